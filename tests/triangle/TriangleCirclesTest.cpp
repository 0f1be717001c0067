// The circumscribed and inscribed circles: centres, radii and pixel boxes from
// the routines, then the pictures the three menu commands leave.
#include "app/drawing/Drawing.h"
#include "TriangleFixture.h"
#include "geometry/drawing/WorldCanvas.h"
#include "geometry/triangle/TriangleCircles.h"

#include <QAction>
#include <cmath>
#include <optional>
#include <sstream>

using platform::clRed;
using platform::clWhite;

namespace {

// Expected values of one circle. The centre and radius are world values rounded to four decimals.
// The box is what CircleBox gives on a 500 by 500 surface whose window is [min, max] on both axes.
// The y axis is flipped: for the start triangle's circle, centre (2, 1.5) and radius 2.5 in [-1,
// 5], one unit is 500/6 ≈ 83.3 px. So X1 = (−0.5 + 1)·83.3 ≈ 42 and Y1 = 500 − (−1 + 1)·83.3 =
// 500, which gives {42, 500, 458, 83}.
struct Expected {
    double x, y, radius;
    TPixelBox box;
};

// One triangle and what each construction should give for it. firstMethod is absent where the
// crossing of CircumcentreLines gives no point. In that case the second method is checked against
// circumscribed instead.
struct CircleCase {
    const char* name;
    TTrianglePoints points;
    double min, max;                        // the window the construction fits
    std::optional<Expected> firstMethod;    // the circumscribed circle of "Вписане коло"
    std::optional<Expected> circumscribed;  // what "Описане коло" draws, by either method
    std::optional<Expected> inscribed;
};

// Shared by CentresRadiiAndBoxes, which checks the routines, and by the command test, which checks
// the pictures. A change to a box here changes both tests.
const CircleCase kCases[] = {
    {"start triangle", {{{0, 0}, {4, 0}, {0, 3}}}, -1, 5,
     std::nullopt, Expected{2, 1.5, 2.5, {42, 500, 458, 83}}, Expected{1, 1, 1, {83, 417, 250, 250}}},
    {"no level side", {{{1, 0}, {5, 1}, {2, 4}}}, -1, 6,
     Expected{2.7, 1.7, 2.4042, {93, 479, 436, 135}}, Expected{2.7, 1.7, 2.4042, {93, 479, 436, 135}},
     Expected{2.6507, 1.6507, 1.2011, {175, 396, 347, 225}}},
    {"level top side", {{{0, 0}, {4, 3}, {0, 3}}}, -1, 5,
     std::nullopt, Expected{2, 1.5, 2.5, {42, 500, 458, 83}}, Expected{1, 2, 1, {83, 333, 250, 167}}},
    {"level lowest side given last", {{{4, 0}, {0, 3}, {0, 0}}}, -1, 5,
     std::nullopt, Expected{2, 1.5, 2.5, {42, 500, 458, 83}}, Expected{1, 1, 1, {83, 417, 250, 250}}},
    // The level side's midpoint on the Y axis: its bisector comes out very steep, not upright.
    {"level side about the Y axis", {{{-2, 0}, {2, 0}, {1, 3}}}, -3, 4,
     Expected{0, 1, 2.2361, {55, 374, 374, 55}}, Expected{0, 1, 2.2361, {55, 374, 374, 55}},
     Expected{0.5402, 1.0522, 1.0522, {178, 286, 328, 135}}},
    {"the same moved right", {{{-1, 0}, {3, 0}, {2, 3}}}, -2, 4,
     std::nullopt, Expected{1, 1, 2.2361, {64, 436, 436, 64}},
     Expected{1.5402, 1.0522, 1.0522, {207, 333, 383, 158}}},
    // Isosceles with a level base: the bisector at the apex is upright, or upright but for a
    // rounding remainder that puts the slopes' crossing below the base. The coordinates give
    // the inscribed circle's centre.
    {"isosceles, apex above", {{{0, 0}, {6, 0}, {3, 4}}}, -1, 7,
     std::nullopt, Expected{3, 0.875, 3.125, {55, 578, 445, 188}}, Expected{3, 1.5, 1.5, {156, 438, 344, 250}}},
    {"isosceles, apex below", {{{2, 0}, {0, 3}, {4, 3}}}, -1, 5,
     std::nullopt, Expected{2, 2.1667, 2.1667, {69, 417, 431, 56}}, Expected{2, 1.9296, 1.0704, {161, 345, 339, 167}}},
    {"isosceles, apex almost upright", {{{0, 0}, {4, 0}, {2, 3}}}, -1, 5,
     std::nullopt, Expected{2, 0.8333, 2.1667, {69, 528, 431, 167}}, Expected{2, 1.0704, 1.0704, {161, 417, 339, 238}}},
};

// Printed beside a failed presence check, so a circle found where none was expected shows its
// values.
std::string Describe(const std::optional<TCircle>& c)
{
    if (!c) return "none";
    std::ostringstream s;
    s << "(" << c->Centre.X << ", " << c->Centre.Y << ") r " << c->Radius;
    return s.str();
}

// The assertion on presence returns from this helper only, so the caller goes on to the next
// circle. The tolerance of 5e-5 is half a unit in the fourth decimal of the expected values.
void ExpectCircle(const std::optional<TCircle>& got, const std::optional<Expected>& want, double min, double max,
                  const char* what)
{
    SCOPED_TRACE(what);
    ASSERT_EQ(got.has_value(), want.has_value()) << Describe(got);
    if (!want) return;
    EXPECT_NEAR(got->Centre.X, want->x, 5e-5);
    EXPECT_NEAR(got->Centre.Y, want->y, 5e-5);
    EXPECT_NEAR(got->Radius, want->radius, 5e-5);
    // The canvas is built without an image; only the box CircleBox returns is read here.
    platform::TCanvas nowhere;
    const TWorldCanvas world{nowhere, {min, max, min, max}, 500, 500};
    EXPECT_EQ(world.CircleBox(got->Centre.X, got->Centre.Y, got->Radius), want->box);
}

// The circumscribed circle as the bisector method builds it. The centre is the crossing of
// CircumcentreLines on the points sorted by Y. The radius comes from MeasureTriangle, not from the
// distance to the crossing. When the lines do not cross, there is no circle.
std::optional<TCircle> FirstMethod(const TTrianglePoints& points)
{
    const TTrianglePoints sorted = SortByY(points);
    const TTriangleMeasures m = MeasureTriangle(sorted, false);
    const auto [line1, line2] = CircumcentreLines(sorted);
    const std::optional<TVertex> centre = LineIntersection(line1, line2);
    if (!centre) return std::nullopt;
    return TCircle{*centre, m.CircumRadius};
}

// The bisectors' crossing where it is the centre, else the centre from the coordinates.
std::optional<TCircle> Inscribed(const TTrianglePoints& points)
{
    const TTrianglePoints sorted = SortByY(points);
    const TTriangleMeasures m = MeasureTriangle(sorted, true);
    const auto [line1, line2] = IncentreLines(sorted, m.Alpha, m.Gamma);
    const std::optional<TVertex> crossing = LineIntersection(line1, line2);
    // The weights use the points in the order given, while the lines use them sorted. The crossing
    // is kept only when IsTheIncentre accepts it against this centre. For "isosceles, apex almost
    // upright" the crossing falls below the base, so the weighted centre (2, 1.0704) is used. The
    // radius is InRadius either way.
    const TWeightedIncentre byWeights = IncentreBySideWeights(points[0], points[1], points[2]);
    if (crossing && IsTheIncentre(*crossing, byWeights)) return TCircle{*crossing, m.InRadius};
    if (!byWeights.Centre) return std::nullopt;
    return TCircle{*byWeights.Centre, m.InRadius};
}

// The six edit texts in the order x1, y1, x2, y2, x3, y3, as Type expects them.
std::array<QString, 6> Fields(const TTrianglePoints& p)
{
    std::array<QString, 6> texts;
    for (int i = 0; i < 3; ++i) {
        texts[2 * i] = QString::number(p[i].X);
        texts[2 * i + 1] = QString::number(p[i].Y);
    }
    return texts;
}

}  // namespace

// Equal Y keep their input order. (5, 2) comes before (3, 2), and a level triangle comes back
// unchanged.
TEST(TriangleCircles, SortByYIsStable)
{
    const TTrianglePoints sorted = SortByY({{{5, 2}, {1, 0}, {3, 2}}});
    EXPECT_EQ(sorted[0].X, 1.0);
    EXPECT_EQ(sorted[1].X, 5.0);
    EXPECT_EQ(sorted[2].X, 3.0);
    const TTrianglePoints level = SortByY({{{0, 1}, {4, 1}, {2, 1}}});
    EXPECT_EQ(level[0].X, 0.0);
    EXPECT_EQ(level[1].X, 4.0);
    EXPECT_EQ(level[2].X, 2.0);
    const TTrianglePoints reversed = SortByY({{{0, 3}, {1, 2}, {2, 1}}});
    EXPECT_EQ(reversed[0].Y, 1.0);
    EXPECT_EQ(reversed[2].Y, 3.0);
}

// The equations are checked only where the bisectors found no circle, since there both commands
// fall back to the second method.
TEST(TriangleCircles, CentresRadiiAndBoxes)
{
    for (const CircleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ExpectCircle(FirstMethod(c.points), c.firstMethod, c.min, c.max, "first method");
        ExpectCircle(Inscribed(c.points), c.inscribed, c.min, c.max, "inscribed");
        if (!c.firstMethod && c.circumscribed)
            ExpectCircle(CircumcircleByEquations(c.points[0], c.points[1], c.points[2]), c.circumscribed, c.min,
                         c.max, "second method");
    }
}

// With A = (0, 3) and B = (0, 0) the first side is upright. The platform error and its exact
// message are what the command tests later expect to see.
TEST(TriangleCircles, SecondMethodDividesByZeroOnAnUprightFirstSide)
{
    try {
        CircumcircleByEquations({0, 3}, {0, 0}, {4, 0});
        FAIL() << "no fault";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
}

// Lines are a point and a direction. On a 0..10 window of 100 px, one unit is 10 px. The circle of
// radius 2 about (5, 5) therefore spans x 30..70, and with y flipped, rows 70..30.
TEST(TriangleCircles, DrawCircleAtIntersectionOnABareImage)
{
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(platform::ToQRgb(clWhite));
    platform::TCanvas canvas(&image);
    const TWorldCanvas world{canvas, {0, 10, 0, 10}, 100, 100};
    // y = x and y = 10 - x cross at (5, 5).
    const TLine rising{{0, 0}, {1, 1}}, falling{{0, 10}, {2, -2}};
    EXPECT_TRUE(DrawCircleAtIntersection(world, clRed, 3, 2, rising, falling));
    EXPECT_EQ(canvas.Pen.Color, clRed);
    EXPECT_EQ(canvas.Pen.Width, 3);

    QImage expected(100, 100, QImage::Format_RGB32);
    expected.fill(platform::ToQRgb(clWhite));
    platform::TCanvas reference(&expected);
    reference.Pen.Color = clRed;
    reference.Pen.Width = 3;
    reference.Arc(30, 70, 70, 30, 0, 0, 0, 0);
    EXPECT_EQ(image, expected);

    // No crossing: an upright direction, or equal slopes.
    const QImage before = image;
    canvas.Pen.Color = platform::clBlack;
    // A zero x direction in the first line, then in the second. The third call uses direction (−2,
    // −2), the same slope 1 as rising, so there is no single crossing.
    EXPECT_FALSE(DrawCircleAtIntersection(world, clRed, 1, 2, {{1, 1}, {0, 1}}, falling));
    EXPECT_FALSE(DrawCircleAtIntersection(world, clRed, 1, 2, rising, {{0, 10}, {0, -1}}));
    EXPECT_FALSE(DrawCircleAtIntersection(world, clRed, 1, 2, rising, {{0, 3}, {-2, -2}}));
    EXPECT_EQ(image, before);
    EXPECT_EQ(canvas.Pen.Color, platform::clBlack);  // the pen is set only for a circle
}

// The construction of the same store on a fresh surface, with these circles drawn in red.
class TriangleCircleCommands : public TriangleTest {
protected:
    // This redraws the construction on the same surface the command used. The command's picture
    // must therefore be copied before this is called. An error from Construct fails the test here.
    QImage Reference(std::initializer_list<TPixelBox> boxes)
    {
        EXPECT_EQ(Construct(), "");
        platform::TCanvas& canvas = Form2->Image1->Canvas();
        canvas.Pen.Color = clRed;
        canvas.Pen.Width = 1;
        for (const TPixelBox& b : boxes) canvas.Arc(b.X1, b.Y1, b.X2, b.Y2, 0, 0, 0, 0);
        return Surface().copy();
    }
};

// N22 draws the circumscribed circle alone; N21 and N23 draw it with the inscribed one. After each
// command, three vertices must be stored, the third vertex must match the third point typed, and
// the window must be the case's window.
TEST_F(TriangleCircleCommands, EachCommandDrawsItsCirclesOverTheConstruction)
{
    for (const CircleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        struct Command {
            const char* name;
            void (TForm1::*handler)();
            const std::optional<Expected>& circumscribed;
            bool inscribed;
        };
        // Each handler runs on fresh field texts for every case, so no command depends on what the
        // one before it stored.
        const Command commands[] = {
            {"N22", &TForm1::N22Click, c.circumscribed, false},
            // Where the bisectors give no crossing, the coordinates give the same circle.
            {"N21", &TForm1::N21Click, c.firstMethod ? c.firstMethod : c.circumscribed, true},
            {"N23", &TForm1::N23Click, c.firstMethod ? c.firstMethod : c.circumscribed, true},
        };
        for (const Command& command : commands) {
            SCOPED_TRACE(command.name);
            Type(Fields(c.points));
            ASSERT_EQ(Run(command.handler), "");
            EXPECT_EQ(VertexCount, 3);
            EXPECT_EQ(Vertices[3].X, c.points[2].X);
            EXPECT_EQ(Form2->Drawing->Window.XMin, c.min);
            EXPECT_EQ(Form2->Drawing->Window.XMax, c.max);
            const QImage drawn = Surface().copy();
            std::vector<TPixelBox> boxes;
            if (command.circumscribed) boxes.push_back(command.circumscribed->box);
            if (command.inscribed && c.inscribed) boxes.push_back(c.inscribed->box);
            QImage expected;
            // Reference takes an initializer list, so each count of boxes needs its own call.
            if (boxes.size() == 2)
                expected = Reference({boxes[0], boxes[1]});
            else if (boxes.size() == 1)
                expected = Reference({boxes[0]});
            else
                expected = Reference({});
            EXPECT_TRUE(drawn == expected);
        }
    }
    // Across all cases and commands, no check or error dialog may appear.
    EXPECT_TRUE(dialogs.Shown.empty());
}

// The triangle (0,0), (4,3), (0,3) has a right angle at (0,3) and a hypotenuse of 5. Its radius is
// therefore 2.5, and N22 leaves that value in CircumRadius.
TEST_F(TriangleCircleCommands, SecondMethodKeepsItsRadius)
{
    Type(0, 0, 4, 3, 0, 3);
    ASSERT_EQ(Run(&TForm1::N22Click), "");
    EXPECT_EQ(CircumRadius, 2.5);
}

// The reference arcs are drawn without setting a pen. The pictures can match only if the
// construction leaves the figure pen on the canvas and the command draws its circles with it. The
// boxes are those of "no level side".
TEST_F(TriangleCircleCommands, CirclesTakeTheFigurePen)
{
    Form2->Drawing->FigurePenColor = 0x00FF00;
    Form2->Drawing->FigurePenWidth = 3;
    Type(1, 0, 5, 1, 2, 4);
    ASSERT_EQ(Run(&TForm1::N21Click), "");
    const QImage drawn = Surface().copy();
    ASSERT_EQ(Construct(), "");
    platform::TCanvas& canvas = Form2->Image1->Canvas();
    canvas.Arc(93, 479, 436, 135, 0, 0, 0, 0);
    canvas.Arc(175, 396, 347, 225, 0, 0, 0, 0);
    EXPECT_TRUE(drawn == Surface());
}

// N21 reads the fields as integers, so "2,5" is refused. The stored figure and the second form
// stay as they were. N22 and N23 take the decimal comma as a fraction and store 2.5. N23 still
// refuses "3." as a floating point value.
TEST_F(TriangleCircleCommands, AFractionalFieldIsRefusedOnlyByTheIntegerCommand)
{
    StoreFigure({{9, 9}, {8, 8}, {7, 7}, {6, 6}});
    Type({"2,5", "0", "4", "0", "0", "3"});
    EXPECT_EQ(Run(&TForm1::N21Click), "'2,5' is not a valid integer value");
    EXPECT_EQ(VertexCount, 3);
    EXPECT_EQ(Vertices[1].X, 9.0);
    EXPECT_FALSE(Form2->isVisible());

    EXPECT_EQ(Run(&TForm1::N22Click), "");
    EXPECT_EQ(Vertices[1].X, 2.5);
    EXPECT_EQ(Run(&TForm1::N23Click), "");

    Form1->Edit6->setText("3.");
    EXPECT_EQ(Run(&TForm1::N23Click), "'3.' is not a valid floating point value");
}

// Three points on one line divide by zero. Two equal points give an invalid operation instead.
TEST_F(TriangleCircleCommands, FlatAndPointlikeTrianglesFailWhereTheRadiiDivide)
{
    struct Case {
        std::array<int, 6> xy;
        void (TForm1::*handler)();
        std::string message;
    };
    const Case cases[] = {
        {{0, 0, 1, 1, 2, 2}, &TForm1::N22Click, "Floating point division by zero"},
        {{0, 0, 1, 1, 2, 2}, &TForm1::N21Click, "Floating point division by zero"},
        {{0, 0, 0, 0, 4, 3}, &TForm1::N22Click, "Invalid floating point operation"},
        {{5, 5, 5, 5, 5, 5}, &TForm1::N21Click, "Invalid floating point operation"},
        {{5, 5, 5, 5, 5, 5}, &TForm1::N22Click, "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        Type(c.xy[0], c.xy[1], c.xy[2], c.xy[3], c.xy[4], c.xy[5]);
        const size_t asked = dialogs.Shown.size();
        EXPECT_EQ(Run(c.handler), c.message);
        EXPECT_EQ(dialogs.Shown.size(), asked + 1);  // the check questioned it, the answer was Yes
        EXPECT_EQ(VertexCount, 3);
    }
}

TEST_F(TriangleCircleCommands, AnUprightFirstSideGetsItsCircleFromTheCoordinates)
{
    // The right triangle with AB upright and BC level: the bisectors have no
    // crossing and the equations would divide by zero.
    Type(0, 3, 0, 0, 4, 0);
    // The circle is the same as the start triangle's, with centre (2, 1.5) and radius 2.5. The run
    // ends with no error and the same box.
    EXPECT_EQ(Run(&TForm1::N22Click), "");
    EXPECT_EQ(CircumRadius, 2.5);
    const QImage drawn = Surface().copy();
    EXPECT_TRUE(drawn == Reference({{42, 500, 458, 83}}));
}

// The determinant has no centre when the points are collinear or two of them coincide. The test
// requires equal distances to all three vertices to 1e-9, even a million units from the origin.
TEST(TriangleCircles, CentreFromTheCoordinates)
{
    struct Case {
        const char* name;
        TTrianglePoints points;
        std::optional<TVertex> centre;
    };
    const Case cases[] = {
        {"upright AB, level BC", {{{0, 3}, {0, 0}, {4, 0}}}, TVertex{2, 1.5}},
        {"start triangle", {{{0, 0}, {4, 0}, {0, 3}}}, TVertex{2, 1.5}},
        {"no level side", {{{1, 0}, {5, 1}, {2, 4}}}, TVertex{2.7, 1.7}},
        {"far from the origin", {{{1e6, 1e6}, {1e6 + 4, 1e6}, {1e6, 1e6 + 3}}}, TVertex{1e6 + 2, 1e6 + 1.5}},
        {"flat", {{{0, 0}, {1, 1}, {2, 2}}}, std::nullopt},
        {"two in one place", {{{0, 0}, {0, 0}, {4, 3}}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TDeterminantCentre d = CircumcentreByDeterminant(c.points[0], c.points[1], c.points[2]);
        ASSERT_EQ(d.Centre.has_value(), c.centre.has_value());
        if (!c.centre) continue;
        EXPECT_NEAR(d.Centre->X, c.centre->X, 1e-9);
        EXPECT_NEAR(d.Centre->Y, c.centre->Y, 1e-9);
        // Equally far from all three vertices.
        const double r = DistanceTo(*d.Centre, c.points[0]);
        EXPECT_NEAR(DistanceTo(*d.Centre, c.points[1]), r, 1e-9);
        EXPECT_NEAR(DistanceTo(*d.Centre, c.points[2]), r, 1e-9);
    }
}

// The crossing flags give, for each case, what the bisector method of the commands meets: no
// crossing, a crossing away from the centre, or the centre itself.
TEST(TriangleCircles, IncentreFromTheCoordinates)
{
    struct Case {
        const char* name;
        TTrianglePoints points;
        std::optional<TVertex> centre;
        // Whether the bisectors' slopes give a crossing, and whether it is the centre.
        bool crossing, crossingIsTheCentre;
    };
    const Case cases[] = {
        {"start triangle", {{{0, 0}, {4, 0}, {0, 3}}}, TVertex{1, 1}, true, true},
        {"no level side", {{{1, 0}, {5, 1}, {2, 4}}}, TVertex{2.6507144315, 1.6507144315}, true, true},
        {"upright bisector at the apex", {{{0, 0}, {6, 0}, {3, 4}}}, TVertex{3, 1.5}, false, false},
        {"upright bisector at the lowest vertex", {{{2, 0}, {0, 3}, {4, 3}}}, TVertex{2, 1.9296324830}, false, false},
        {"almost upright, crossing below the base", {{{0, 0}, {4, 0}, {2, 3}}}, TVertex{2, 1.0703675170}, true, false},
        {"almost upright, crossing sound", {{{-2, 0}, {2, 0}, {0, 3}}}, TVertex{0, 1.0703675170}, true, true},
        {"far from the origin", {{{1e6, 1e6}, {1e6 + 4, 1e6}, {1e6, 1e6 + 3}}}, TVertex{1e6 + 1, 1e6 + 1}, true, true},
        {"all in one place", {{{5, 5}, {5, 5}, {5, 5}}}, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TWeightedIncentre w = IncentreBySideWeights(c.points[0], c.points[1], c.points[2]);
        ASSERT_EQ(w.Centre.has_value(), c.centre.has_value());
        if (!c.centre) continue;
        EXPECT_NEAR(w.Centre->X, c.centre->X, 1e-9);
        EXPECT_NEAR(w.Centre->Y, c.centre->Y, 1e-9);
        // Equally far from the three sides, by S / p.
        const TTrianglePoints sorted = SortByY(c.points);
        const TTriangleMeasures m = MeasureTriangle(sorted, true);
        for (int k = 0; k < 3; ++k) {
            const TVertex& p = c.points[k];
            const TVertex& q = c.points[(k + 1) % 3];
            // The cross product is twice the area of p, q and the centre. Divided by |pq| it gives
            // the distance from the centre to side pq. For the start triangle, side (0,0)–(4,0)
            // with centre (1,1): 4 / 4 = 1, the inradius.
            const double cross = (q.X - p.X) * (w.Centre->Y - p.Y) - (q.Y - p.Y) * (w.Centre->X - p.X);
            EXPECT_NEAR(std::fabs(cross) / DistanceTo(p, q), m.InRadius, 1e-6);
        }
        const auto [line1, line2] = IncentreLines(sorted, m.Alpha, m.Gamma);
        const std::optional<TVertex> crossing = LineIntersection(line1, line2);
        ASSERT_EQ(crossing.has_value(), c.crossing);
        if (crossing) {
            EXPECT_EQ(IsTheIncentre(*crossing, w), c.crossingIsTheCentre);
        }
    }
}

// The action is triggered as a user would, not through Run. No dialog may show.
TEST_F(TriangleCircleCommands, ALargeCircleIsClippedByThePicture)
{
    Type(0, 0, 4, 1, 1, 3);
    Form1->N22->trigger();
    EXPECT_TRUE(dialogs.Shown.empty());
    const std::optional<TCircle> circle = FirstMethod({{{0, 0}, {4, 1}, {1, 3}}});
    ASSERT_TRUE(circle.has_value());
    platform::TCanvas nowhere;
    const TWorldCanvas world{nowhere, {-1, 5, -1, 5}, 500, 500};
    // Y1 is 508, below the 500 px surface, so part of the circle lies outside the picture. The
    // reference draws the same box and must match pixel for pixel.
    EXPECT_EQ(world.CircleBox(circle->Centre.X, circle->Centre.Y, circle->Radius).Y1, 508);
    EXPECT_TRUE(Surface().copy() == Reference({world.CircleBox(circle->Centre.X, circle->Centre.Y, circle->Radius)}));
}

// With CheckBox2 cleared, the second command draws over the first picture.
TEST_F(TriangleCircleCommands, WithoutClearingEarlierCirclesStay)
{
    Form2->CheckBox2->setChecked(false);
    Type(0, 0, 4, 0, 0, 3);
    ASSERT_EQ(Run(&TForm1::N21Click), "");  // the inscribed circle only
    Type(0, 0, 4, 3, 0, 3);
    ASSERT_EQ(Run(&TForm1::N22Click), "");  // in the same window
    // The first command's circle, drawn alone, is still there.
    QImage alone(500, 500, QImage::Format_RGB32);
    alone.fill(platform::ToQRgb(clWhite));
    platform::TCanvas canvas(&alone);
    canvas.Pen.Color = clRed;
    canvas.Arc(83, 417, 250, 250, 0, 0, 0, 0);
    // This counts the pixels of the first command's circle drawn alone, and how many of them are
    // still red on the surface after the second command.
    int outline = 0, kept = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            if (platform::FromQRgb(alone.pixel(x, y)) == clRed) {
                ++outline;
                kept += Pixel(x, y) == clRed;
            }
    // More than 100 outline pixels ensures the 90% share is taken over a real circle.
    ASSERT_GT(outline, 100);
    EXPECT_GT(kept, outline * 9 / 10);  // but where the later axes cross it
}
