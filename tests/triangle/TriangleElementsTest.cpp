// The angles, medians, altitudes and bisectors on values, without windows: the
// box's lines, the kinds decided on the integers, the triangle that is not
// there, and the working's chains.
#include "geometry/triangle/TriangleElements.h"
#include "geometry/drawing/WorldCanvas.h"
#include "geometry/drawing/WorldMapping.h"
#include "platform/core/Errors.h"
#include "platform/core/TextConversion.h"
#include "../platform/PinnedSeparator.h"
#include "WorkingChains.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TLatticeTriangle Triangle(int x1, int y1, int x2, int y2, int x3, int y3) { return {{x1, y1}, {x2, y2}, {x3, y3}}; }

TTriangleElementsOutcome Of(const TLatticeTriangle& t, TTriangleElement which) { return TriangleElementsOf(t, which); }

class TriangleElementsTest : public PinnedSeparator {
protected:
    void SetUp() override
    {
        PinnedSeparator::SetUp();
        Use(',');
    }
};

// The right triangle of the textbook, as given and with its orientation reversed
// (a mirror image: clockwise instead of counter-clockwise): the same values.
TEST_F(TriangleElementsTest, TheRightTriangleShowsItsValuesInEitherOrientation)
{
    for (const TLatticeTriangle& t : {Triangle(0, 0, 4, 0, 0, 3), Triangle(0, 0, -4, 0, 0, 3)}) {
        SCOPED_TRACE(t.B.X);
        const double mirror = t.B.X < 0 ? -1 : 1;
        const auto m = [&](const std::string& x) { return mirror < 0 && x != "0" ? "-" + x : x; };
        EXPECT_EQ(Of(t, TTriangleElement::Angles).Lines,
                  (Lines{"∠A = 90°", "∠B = 36,87°", "∠C = 53,13°", "Трикутник прямокутний, різносторонній"}));
        EXPECT_EQ(Of(t, TTriangleElement::Medians).Lines,
                  (Lines{"m_a = 2,5", "m_b = 4,27", "m_c = 3,61", "M₁(" + m("2") + "; 1,5)", "M₂(0; 1,5)",
                         "M₃(" + m("2") + "; 0)", "M(" + m("1,33") + "; 1)"}));
        EXPECT_EQ(Of(t, TTriangleElement::Altitudes).Lines,
                  (Lines{"h_a = 2,4", "h_b = 4", "h_c = 3", "H₁(" + m("1,44") + "; 1,92)", "H₂(0; 0)", "H₃(0; 0)",
                         "H(0; 0)"}));
        EXPECT_EQ(Of(t, TTriangleElement::Bisectors).Lines,
                  (Lines{"l_a = 2,42", "l_b = 4,22", "l_c = 3,35", "L₁(" + m("1,71") + "; 1,71)", "L₂(0; 1,33)",
                         "L₃(" + m("1,5") + "; 0)", "I(" + m("1") + "; 1)"}));
    }
}

// The vertices named in another order: the values follow their vertices.
TEST_F(TriangleElementsTest, RenamedVerticesCarryTheirValues)
{
    const auto angles = Of(Triangle(0, 0, 0, 3, 4, 0), TTriangleElement::Angles);
    EXPECT_EQ(angles.Lines, (Lines{"∠A = 90°", "∠B = 53,13°", "∠C = 36,87°", "Трикутник прямокутний, різносторонній"}));
    const auto medians = Of(Triangle(4, 0, 0, 3, 0, 0), TTriangleElement::Medians);
    EXPECT_EQ(medians.Lines[0], "m_a = 4,27");
    EXPECT_EQ(medians.Lines[1], "m_b = 3,61");
    EXPECT_EQ(medians.Lines[2], "m_c = 2,5");
}

TEST_F(TriangleElementsTest, KindsAreDecidedOnTheIntegers)
{
    struct Case {
        const char* name;
        TLatticeTriangle t;
        TAngleKind angles;
        TSideKind sides;
    };
    const Case cases[] = {
        {"obtuse", Triangle(0, 0, 10, 0, 1, 2), TAngleKind::Obtuse, TSideKind::Scalene},
        {"acute", Triangle(0, 0, 4, 0, 1, 3), TAngleKind::Acute, TSideKind::Scalene},
        {"isosceles", Triangle(0, 0, 4, 0, 2, 5), TAngleKind::Acute, TSideKind::Isosceles},
        {"right isosceles, clockwise", Triangle(0, 0, 0, 7, 7, 0), TAngleKind::Right, TSideKind::Isosceles},
        {"as near equilateral as integers go", Triangle(0, 0, 56, 0, 28, 48), TAngleKind::Acute, TSideKind::Isosceles},
        // 89,99…°: a right angle by rounded degrees, acute on the integers.
        {"almost right", Triangle(0, 0, 100000, 0, 1, 100000), TAngleKind::Acute, TSideKind::Scalene},
        {"huge", Triangle(-2000000000, -2000000000, 2000000000, -2000000000, -2000000000, 2000000000),
         TAngleKind::Right, TSideKind::Isosceles},
        {"the ends of the range", Triangle(-2147483647 - 1, -2147483647 - 1, 2147483647, -2147483647 - 1, 2147483647,
                                           2147483647),
         TAngleKind::Right, TSideKind::Isosceles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = Of(c.t, TTriangleElement::Angles);
        ASSERT_TRUE(out.Values);
        EXPECT_EQ(out.AngleKind, c.angles);
        EXPECT_EQ(out.SideKind, c.sides);
        const auto& a = *out.Values;
        EXPECT_NEAR(a[0] + a[1] + a[2], 180, 1e-9);
        for (double angle : a) EXPECT_TRUE(angle > 0 && angle < 180);
        // Every element of a triangle: finite, and its feet on the right lines.
        for (auto which : {TTriangleElement::Medians, TTriangleElement::Altitudes, TTriangleElement::Bisectors}) {
            const auto e = Of(c.t, which);
            ASSERT_TRUE(e.Values && e.Feet && e.Centre);
            for (double v : *e.Values) EXPECT_TRUE(std::isfinite(v) && v > 0);
            EXPECT_TRUE(std::isfinite(e.Centre->X) && std::isfinite(e.Centre->Y));
        }
    }
}

// Independent formulas at the ends of the 32-bit range: no overflow, no lost digits.
TEST_F(TriangleElementsTest, HugeTrianglesKeepTheirPrecision)
{
    const TLatticeTriangle t = Triangle(-2000000000, -2000000000, 2000000000, -1999999999, 7, 2000000000);
    const long double ax = t.A.X, ay = t.A.Y, bx = t.B.X, by = t.B.Y, cx = t.C.X, cy = t.C.Y;
    const long double a = std::hypot(cx - bx, cy - by), b = std::hypot(cx - ax, cy - ay),
                      c = std::hypot(bx - ax, by - ay);
    const long double s2 = std::fabs((bx - ax) * (cy - ay) - (cx - ax) * (by - ay));
    const auto heights = *Of(t, TTriangleElement::Altitudes).Values;
    EXPECT_NEAR(heights[0], double(s2 / a), 1e-6);
    EXPECT_NEAR(heights[1], double(s2 / b), 1e-6);
    const auto medians = *Of(t, TTriangleElement::Medians).Values;
    EXPECT_NEAR(medians[2], double(std::sqrt(2 * a * a + 2 * b * b - c * c) / 2), 1e-6);
    const auto bisectors = *Of(t, TTriangleElement::Bisectors).Values;
    EXPECT_NEAR(bisectors[0], double(std::sqrt(b * c * (b + c - a) * (b + c + a)) / (b + c)), 1e-5);
    // The orthocentre lies on the altitude from A: (H − A)·(C − B) = 0.
    const TVertex h = *Of(t, TTriangleElement::Altitudes).Centre;
    EXPECT_NEAR(double(((h.X - ax) * (cx - bx) + (h.Y - ay) * (cy - by)) / (a * a)), 0, 1e-9);
}

TEST_F(TriangleElementsTest, ATriangleThatIsNotThereSaysWhyAndDrawsNothing)
{
    struct Case {
        const char* name;
        TLatticeTriangle t;
        TTriangleShape shape;
        const char* line;
    };
    const Case cases[] = {
        {"one point", Triangle(2, 2, 2, 2, 2, 2), TTriangleShape::OnePoint,
         "Трикутник не існує: вершини A, B і C збігаються"},
        {"A = C", Triangle(1, 1, 5, 2, 1, 1), TTriangleShape::Coinciding, "Трикутник не існує: вершини A і C збігаються"},
        {"on a line", Triangle(0, 0, 1, 1, 3, 3), TTriangleShape::Collinear,
         "Трикутник не існує: точки A, B і C лежать на одній прямій"},
        {"on a huge line", Triangle(-2000000000, -2000000000, 0, 0, 2000000000, 2000000000), TTriangleShape::Collinear,
         "Трикутник не існує: точки A, B і C лежать на одній прямій"},
    };
    for (const Case& c : cases)
        for (auto which : {TTriangleElement::Angles, TTriangleElement::Medians, TTriangleElement::Altitudes,
                           TTriangleElement::Bisectors}) {
            SCOPED_TRACE(std::string(c.name) + " " + TriangleElementCaption(which));
            const auto out = Of(c.t, which);
            EXPECT_EQ(out.Shape, c.shape);
            EXPECT_EQ(out.Lines, Lines{c.line});
            EXPECT_FALSE(out.Values);
            EXPECT_TRUE(out.Drawing.Empty());
            EXPECT_FALSE(out.Stop.Faulted());
            ASSERT_FALSE(out.Working.Steps.empty());
            EXPECT_EQ(out.Working.Steps.back().Kind, TWorkingStepKind::Note);
            ASSERT_EQ(out.Working.Results.size(), 1u);
            EXPECT_EQ(out.Working.Results[0].Text, "Трикутник не існує");
        }
}

TEST_F(TriangleElementsTest, TextTypedBadlyKeepsItsConversionMessage)
{
    const auto out = EvaluateTriangleElements({{{"0", "0", "4", "abc", "0", "3"}}, TTriangleElement::Medians});
    ASSERT_TRUE(out.Stop.Faulted());
    EXPECT_EQ(out.Stop.At, TElementsStage::Read);
    EXPECT_FALSE(out.Triangle);
    EXPECT_TRUE(out.Lines.empty());
    std::string message;
    try {
        out.Stop.Raise();
    } catch (const platform::Error& e) {
        message = e.Message();
    }
    std::string expected;
    try {
        platform::StrToInt("abc");
    } catch (const platform::Error& e) {
        expected = e.Message();
    }
    EXPECT_EQ(message, expected);
    EXPECT_FALSE(out.Working.Failure.empty());
}

// The steps a teacher reads for the textbook triangle: formula, numbers, value.
TEST_F(TriangleElementsTest, TheWorkingReadsAsAModelSolution)
{
    const auto texts = [](const TTriangleElementsOutcome& out) {
        std::vector<std::string> all;
        for (const TWorkingStep& step : out.Working.Steps) all.push_back(step.Text);
        return all;
    };
    const auto has = [](const std::vector<std::string>& all, const std::string& text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    };
    const TLatticeTriangle t = Triangle(0, 0, 4, 0, 0, 3);
    const auto angles = texts(Of(t, TTriangleElement::Angles));
    EXPECT_TRUE(has(angles, "Сторони: a = BC = √((0 − 4)² + (3 − 0)²) = √25 = 5")) << angles[0];
    EXPECT_TRUE(has(angles, "cos A = (b² + c² − a²) / (2bc) = (9 + 16 − 25) / (2 · 3 · 4) = 0 / 24 = 0; ∠A = 90°"));
    EXPECT_TRUE(has(angles, "cos B = (a² + c² − b²) / (2ac) = (25 + 16 − 9) / (2 · 5 · 4) = 32 / 40 = 0,8; ∠B ≈ 36,87°"));
    EXPECT_TRUE(has(angles, "∠A + ∠B + ∠C ≈ 90° + 36,87° + 53,13° = 180°"));
    EXPECT_TRUE(has(angles, "Вид за кутами: a² = b² + c² (25 = 9 + 16), тож за теоремою, оберненою до теореми Піфагора, "
                            "∠A = 90° — трикутник прямокутний"));
    const auto medians = texts(Of(t, TTriangleElement::Medians));
    EXPECT_TRUE(has(medians, "m_a = ½·√(2b² + 2c² − a²) = ½·√(2 · 9 + 2 · 16 − 25) = ½·√25 = 2,5"));
    EXPECT_TRUE(has(medians, "m_b = ½·√(2a² + 2c² − b²) = ½·√(2 · 25 + 2 · 16 − 9) = ½·√73 ≈ 4,27"));
    EXPECT_TRUE(has(medians, "M₁ — середина сторони BC: M₁((x₂ + x₃)/2; (y₂ + y₃)/2) = ((4 + 0)/2; (0 + 3)/2) = (2; 1,5)"));
    EXPECT_TRUE(has(medians, "M — точка перетину медіан: M((x₁ + x₂ + x₃)/3; (y₁ + y₂ + y₃)/3) = ((0 + 4 + 0)/3; "
                             "(0 + 0 + 3)/3) ≈ (1,33; 1)"));
    const auto altitudes = texts(Of(t, TTriangleElement::Altitudes));
    EXPECT_TRUE(has(altitudes, "h_a = 2S / a = 2 · 6 / 5 = 2,4"));
    EXPECT_TRUE(has(altitudes, "Розв'язок системи: H = (0; 0)"));
    const auto bisectors = texts(Of(t, TTriangleElement::Bisectors));
    EXPECT_TRUE(has(bisectors, "l_a = 2bc·cos(A/2) / (b + c) = 2 · 3 · 4 · cos 45° / (3 + 4) ≈ 2,42"));
    EXPECT_TRUE(has(bisectors, "I — точка перетину бісектрис (центр вписаного кола): I((a·x₁ + b·x₂ + c·x₃)/(a + b + c); "
                               "(a·y₁ + b·y₂ + c·y₃)/(a + b + c)) = ((5 · 0 + 3 · 4 + 4 · 0)/(5 + 3 + 4); "
                               "(5 · 0 + 3 · 0 + 4 · 3)/(5 + 3 + 4)) = (1; 1)"));
}

// An obtuse triangle: two altitudes meet the extensions of their sides, drawn
// dashed from the side's end to the foot; the orthocentre lies outside.
TEST_F(TriangleElementsTest, AnObtuseTrianglesAltitudesReachTheExtensions)
{
    const auto out = Of(Triangle(0, 0, 10, 0, 1, 2), TTriangleElement::Altitudes);
    int dashed = 0;
    for (const TElementSegment& s : out.Drawing.Segments) dashed += s.Dashed;
    // The extensions of AC beyond C and of BC beyond C, and the lines of the
    // three altitudes on to H.
    EXPECT_EQ(dashed, 5);
    const TVertex h = *out.Centre;
    EXPECT_NEAR(h.X, 1, 1e-12);
    EXPECT_NEAR(h.Y, 4.5, 1e-12);
    // The foot from B on the line AC lies beyond C: t = 2.
    const TVertex foot = (*out.Feet)[1];
    EXPECT_NEAR(foot.X, 2, 1e-12);
    EXPECT_NEAR(foot.Y, 4, 1e-12);
}

// Drawn on a bare image in the construction's fitted window: every foot and
// common point is a dot on its computed pixel, the extensions dashed.
TEST_F(TriangleElementsTest, TheDrawnFeetStandWhereTheyWereComputed)
{
    const TLatticeTriangle t = Triangle(0, 0, 10, 0, 1, 2);
    const std::vector<TVertex> figure = {{0, 0}, {10, 0}, {1, 2}};
    for (auto which : {TTriangleElement::Medians, TTriangleElement::Altitudes, TTriangleElement::Bisectors}) {
        SCOPED_TRACE(TriangleElementCaption(which));
        QImage image(500, 500, QImage::Format_RGB32);
        image.fill(Qt::white);
        platform::TCanvas canvas(&image);
        const TWorldCanvas world{canvas, FitWorldWindow(figure), 500, 500};
        const auto out = Of(t, which);
        DrawTriangleElements(world, out.Drawing);
        ASSERT_EQ(out.Drawing.Points.size(), 4u);
        for (const TElementPoint& point : out.Drawing.Points) {
            SCOPED_TRACE(point.Name);
            const double x = world.ExactX(point.At.X);
            const double y = world.ExactY(point.At.Y);
            const int px = world.X(point.At.X);
            const int py = world.Y(point.At.Y);
            EXPECT_LE(std::fabs(px - x), 1);
            EXPECT_LE(std::fabs(py - y), 1);
            // The dot of five pixels across round that pixel.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(canvas.Pixel(px + dx, py + dy), out.Drawing.Color);
        }
        EXPECT_EQ(canvas.Pen.Color, platform::clBlack);  // the pen as it was
    }
    // The altitude from B meets the line AC beyond C: from C to the foot every
    // few pixels are drawn, and the gaps between them are not.
    QImage image(500, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::TCanvas canvas(&image);
    const TWorldCanvas world{canvas, FitWorldWindow(figure), 500, 500};
    const auto out = Of(t, TTriangleElement::Altitudes);
    TElementsDrawing extensions;
    extensions.Color = out.Drawing.Color;
    for (const TElementSegment& s : out.Drawing.Segments)
        if (s.Dashed) extensions.Segments.push_back(s);
    DrawTriangleElements(world, extensions);
    const TVertex c{1, 2}, foot = (*out.Feet)[1];
    int drawn = 0, blank = 0;
    for (int i = 1; i < 40; ++i) {
        const double f = i / 40.0;
        const int x = world.X(c.X + (foot.X - c.X) * f);
        const int y = world.Y(c.Y + (foot.Y - c.Y) * f);
        (canvas.Pixel(x, y) == extensions.Color ? drawn : blank)++;
    }
    EXPECT_GT(drawn, 10);
    EXPECT_GT(blank, 5);
}

// A fixed world window far smaller than the figure leaves the extensions
// kilometres of pixels long: they are cut to the picture and cost nothing.
TEST_F(TriangleElementsTest, ExtensionsFarOffThePictureAreCut)
{
    const auto out = Of(Triangle(-2000000000, 0, 2000000000, 0, -1999999999, 1), TTriangleElement::Altitudes);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::TCanvas canvas(&image);
    const TWorldCanvas world{canvas, {-10, 10, -10, 10}, 200, 200};
    DrawTriangleElements(world, out.Drawing);
    // A window so narrow that the lines are beyond any count of pixels: it ends,
    // at most with the mapping's own fault, as the construction's would.
    const TWorldCanvas narrow{canvas, {0, 1e-300, 0, 1e-300}, 200, 200};
    try {
        DrawTriangleElements(narrow, Of(Triangle(0, 0, 10, 0, 1, 2), TTriangleElement::Altitudes).Drawing);
    } catch (const platform::Error&) {
    }
    EXPECT_EQ(canvas.Pen.Color, platform::clBlack);
}

// Every chain of every section, read as a teacher reads it, holds for the
// numbers as printed: right, obtuse, acute, isosceles, clockwise, huge, flat.
TEST_F(TriangleElementsTest, EveryChainHoldsForTheNumbersPrinted)
{
    const TLatticeTriangle triangles[] = {
        Triangle(0, 0, 4, 0, 0, 3),   Triangle(0, 0, 0, 3, 4, 0),     Triangle(0, 0, 10, 0, 1, 2),
        Triangle(0, 0, 4, 0, 1, 3),   Triangle(0, 0, 4, 0, 2, 5),     Triangle(-3, -1, 6, 0, 1, 5),
        Triangle(0, 0, 56, 0, 28, 48), Triangle(2, 2, 2, 2, 2, 2),    Triangle(0, 0, 1, 1, 3, 3),
        Triangle(-2000000000, -2000000000, 2000000000, -1999999999, 7, 2000000000),
    };
    for (const TLatticeTriangle& t : triangles)
        for (auto which : {TTriangleElement::Angles, TTriangleElement::Medians, TTriangleElement::Altitudes,
                           TTriangleElement::Bisectors}) {
            SCOPED_TRACE(std::to_string(t.C.X) + " " + TriangleElementCaption(which));
            EXPECT_EQ(WorkingFaults(Of(t, which).Working), std::vector<std::string>{});
        }
}

}  // namespace
