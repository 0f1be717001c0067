// The coordinate page's evaluations on values: the points' texts in, the
// answers, the picture and the working out, without a window.
#include "WorkingChains.h"
#include "geometry/coordinates/CoordinateDrawing.h"
#include "geometry/coordinates/CoordinateEvaluations.h"
#include "geometry/coordinates/CoordinateNumber.h"
#include "platform/core/Canvas.h"
#include "platform/core/Errors.h"
#include "platform/core/TextConversion.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

namespace {

using C = TCoordinateCommand;

// SetUp makes ',' the decimal separator, so texts such as "0,1" are read as numbers and answers
// print like "2,5". The helpers pull out of an outcome its answers, its stop message and its
// worked solution as plain text.
class CoordinateEvaluationTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetDecimalSeparator(','); }

    // The eight texts are x then y for A, B, C and D in turn, so index 3 is B's y and index 7 is
    // D's y; Ratio defaults to "1".
    static TCoordinateInput Points(std::array<const char*, 8> xy, const char* ratio = "1")
    {
        TCoordinateInput input;
        for (size_t i = 0; i < 8; ++i) input.Points[i] = xy[i];
        input.Ratio = ratio;
        return input;
    }
    static std::string Answers(const TCoordinateOutcome& out)
    {
        std::string all;
        // Starting at 1 skips the caption, and substr(2) drops the two-space indent. Answers are
        // joined with '\n', so an expected fragment can span several answer lines.
        for (size_t i = 1; i < out.Lines.size(); ++i) all += out.Lines[i].substr(2) + "\n";
        return all;
    }
    static std::string Message(const TCoordinateOutcome& out)
    {
        try {
            // If Raise does not throw, the helper returns an empty string.
            out.Stop.Raise();
        } catch (const platform::Error& e) {
            return e.Message();
        }
        return {};
    }
    static std::string Working(const TCoordinateOutcome& out)
    {
        std::string all;
        for (const TSectionLine& line : SectionLines(out.Working)) all += line.Text + "\n";
        return all;
    }
};

TEST_F(CoordinateEvaluationTest, TheStartPointsGiveTheTextbookAnswers)
{
    const TCoordinateInput input;  // A(1; 2), B(4; 6), C(−2; 3), D(5; −1)
    const struct {
        C Command;
        std::vector<std::string> Lines;
    } cases[] = {
        {C::Distance, {"Відстань AB", "  AB = 5"}},
        {C::Midpoint, {"Середина AB", "  M(2,5; 4)"}},
        {C::Divide, {"Поділ AB у відношенні λ", "  P(2,5; 4)"}},
        {C::Line, {"Пряма AB", "  AB: 4x − 3y + 2 = 0", "  y = 4/3x + 2/3"}},
        {C::CircleCentre, {"Коло з центром A через B", "  (x − 1)² + (y − 2)² = 25", "  центр O(1; 2), R = 5"}},
        {C::CircleDiameter, {"Коло на діаметрі AB", "  (x − 2,5)² + (y − 4)² = 6,25", "  центр O(2,5; 4), R = 2,5"}},
        {C::Vectors,
         {"Вектори AB⃗ і CD⃗", "  AB⃗(3; 4), |AB⃗| = 5", "  CD⃗(7; −4), |CD⃗| = √65 ≈ 8,06",
          "  AB⃗ + CD⃗(10; 0), AB⃗ − CD⃗(−4; 8)", "  AB⃗ · CD⃗ = 5", "  φ ≈ 82,87°"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CoordinateCaption(c.Command));
        const TCoordinateOutcome out = EvaluateCoordinates(c.Command, input);
        EXPECT_FALSE(out.Stop.Faulted());
        EXPECT_EQ(out.Lines, c.Lines);
        // Each fault WorkingFaults reports becomes its own failure, and the loop goes on to the
        // next command.
        for (const std::string& fault : WorkingFaults(out.Working)) ADD_FAILURE() << fault;
    }
}

TEST_F(CoordinateEvaluationTest, TheDistanceIsAModelSolution)
{
    const TCoordinateOutcome out = EvaluateCoordinates(C::Distance, TCoordinateInput{});
    // The working runs as a header, then the given, what to find, numbered steps that narrow one
    // chain from formula to number, and the answer with its unit.
    EXPECT_EQ(Working(out), "Координати — Відстань AB\n"
                            "Дано: A(1; 2), B(4; 6).\n"
                            "Знайти: AB.\n"
                            "Розв'язання.\n"
                            "1) AB = √((x₂ − x₁)² + (y₂ − y₁)²) = √((4 − 1)² + (6 − 2)²) = √(3² + 4²) = √25 = 5\n"
                            "Відповідь: AB = 5 од.\n");
}

// Every command on figures that hit its special cases: the answer in words,
// never a fault.
TEST_F(CoordinateEvaluationTest, SpecialCasesGetAPlainAnswer)
{
    const struct {
        // Worked for Divide from A(0; 0) to B(6; 3), P = (A + λB) / (1 + λ): with λ = 2, P =
        // (12/3; 6/3) = (4; 2); with λ = −2, P = (−12/−1; −6/−1) = (12; 6); with λ = −1 the
        // denominator is 0, so there is no point.
        C Command;
        // Worked for CircleThree through (0; 0), (3; 0), (1; 3): the centre has x = 1,5, and 2,25
        // + y² = 0,25 + (3 − y)² gives y = 7/6, so R² = 81/36 + 49/36 = 65/18.
        std::array<const char*, 8> Xy;
        // Worked: the line through (0,1; 0,2) and (0,4; 0,6) scales to whole coefficients, 20x −
        // 15y + 1 = 0, which gives 2 − 3 + 1 = 0 at the first point. The line y = 1 meets the
        // circle of radius 5 where x² = 24, so x ≈ ±4,9.
        const char* Ratio;
        const char* Expected;  // a part of the answers
    } cases[] = {
        {C::Distance, {"1", "1", "1", "1", "0", "0", "0", "0"}, "1", "AB = 0"},
        {C::Distance, {"0", "0", "3", "3", "0", "0", "0", "0"}, "1", "AB = √18 ≈ 4,24"},
        {C::Distance, {"0,1", "0,2", "0,4", "0,6", "0", "0", "0", "0"}, "1", "AB = 0,5"},
        {C::Divide, {"0", "0", "6", "3", "0", "0", "0", "0"}, "2", "P(4; 2)"},
        {C::Divide, {"0", "0", "6", "3", "0", "0", "0", "0"}, "-2", "P(12; 6)"},
        {C::Divide, {"0", "0", "6", "3", "0", "0", "0", "0"}, "-1", "точки P немає"},
        {C::Line, {"2", "2", "2", "2", "0", "0", "0", "0"}, "1", "Точки A і B збігаються"},
        {C::Line, {"1", "0", "1", "5", "0", "0", "0", "0"}, "1", "AB: x − 1 = 0\nпряма вертикальна: x = 1"},
        {C::Line, {"0", "3", "5", "3", "0", "0", "0", "0"}, "1", "AB: y − 3 = 0\ny = 3"},
        {C::Line, {"0,1", "0,2", "0,4", "0,6", "0", "0", "0", "0"}, "1", "AB: 20x − 15y + 1 = 0"},
        {C::Line, {"0", "0", "2", "1", "0", "0", "0", "0"}, "1", "AB: x − 2y = 0\ny = 0,5x"},
        {C::CircleCentre, {"0", "0", "0", "0", "0", "0", "0", "0"}, "1", "радіус дорівнює 0, кола немає"},
        {C::CircleCentre, {"-1", "0", "1", "1", "0", "0", "0", "0"}, "1", "(x + 1)² + y² = 5\nцентр O(−1; 0), R = √5 ≈ 2,24"},
        {C::CircleDiameter, {"3", "3", "3", "3", "0", "0", "0", "0"}, "1", "діаметр дорівнює 0, кола немає"},
        {C::CircleThree, {"0", "0", "4", "0", "0", "3", "0", "0"}, "1", "(x − 2)² + (y − 1,5)² = 6,25\nцентр O(2; 1,5), R = 2,5"},
        {C::CircleThree, {"0", "0", "1", "1", "3", "3", "0", "0"}, "1", "лежать на одній прямій"},
        {C::CircleThree, {"0", "0", "0", "0", "3", "3", "0", "0"}, "1", "лежать на одній прямій"},
        {C::CircleThree, {"0", "0", "1", "0", "0", "1", "0", "0"}, "1", "(x − 0,5)² + (y − 0,5)² = 0,5"},
        {C::CircleThree, {"0", "0", "3", "0", "0", "1", "0", "0"}, "1", "(x − 1,5)² + (y − 0,5)² = 2,5"},
        {C::CircleThree, {"0", "0", "3", "0", "1", "3", "0", "0"}, "1", "(x − 1,5)² + (y − 7/6)² = 65/18"},
        {C::PointPosition, {"0", "0", "5", "0", "3", "4", "0", "0"}, "1", "точка C на колі\nAB: y = 0\nточка C ліворуч"},
        {C::PointPosition, {"0", "0", "5", "0", "1", "-1", "0", "0"}, "1", "точка C усередині кола\nAB: y = 0\nточка C праворуч"},
        {C::PointPosition, {"0", "0", "5", "0", "7", "0", "0", "0"}, "1", "точка C поза колом\nAB: y = 0\nточка C на прямій AB"},
        {C::PointPosition, {"1", "1", "1", "1", "7", "0", "0", "0"}, "1", "кола немає"},
        {C::LinesMeet, {"0", "0", "1", "1", "0", "2", "2", "0"}, "1", "перетин P(1; 1)\nпрямі перпендикулярні"},
        {C::LinesMeet, {"0", "0", "1", "1", "0", "1", "3", "4"}, "1", "паралельні: перетину немає"},
        {C::LinesMeet, {"0", "0", "1", "1", "2", "2", "5", "5"}, "1", "прямі AB і CD збігаються"},
        {C::LinesMeet, {"0", "0", "0", "0", "2", "2", "5", "5"}, "1", "Точки A і B збігаються"},
        {C::LinesMeet, {"0", "0", "3", "1", "0", "1", "1", "0"}, "1", "перетин P(0,75; 0,25)"},
        {C::LineCircle, {"0", "0", "5", "0", "-10", "0", "10", "0"}, "1", "дві точки: P₁(−5; 0), P₂(5; 0)"},
        {C::LineCircle, {"0", "0", "5", "0", "-1", "5", "1", "5"}, "1", "пряма дотикається до кола: P(0; 5)"},
        {C::LineCircle, {"0", "0", "5", "0", "-1", "6", "1", "6"}, "1", "спільних точок немає"},
        {C::LineCircle, {"0", "0", "5", "0", "3", "3", "3", "3"}, "1", "Точки C і D збігаються"},
        {C::LineCircle, {"0", "0", "5", "0", "-1", "1", "1", "1"}, "1", "дві точки: P₁(−4,9; 1), P₂(4,9; 1)"},
        {C::Vectors, {"0", "0", "1", "0", "0", "0", "0", "2"}, "1", "φ = 90°\nвектори перпендикулярні"},
        {C::Vectors, {"0", "0", "1", "1", "0", "0", "-2", "-2"}, "1", "φ = 180°\nвектори колінеарні (протилежно напрямлені)"},
        {C::Vectors, {"0", "0", "1", "1", "5", "5", "7", "7"}, "1", "φ = 0°\nвектори колінеарні (співнапрямлені)"},
        {C::Vectors, {"0", "0", "1", "0", "0", "0", "1", "1"}, "1", "φ ≈ 45°"},
        {C::Vectors, {"0", "0", "0", "0", "0", "0", "1", "1"}, "1", "AB⃗ — нульовий вектор: кута між векторами немає"},
        // At ±10⁹ the sums of squares still fit and stay exact.
        {C::Distance, {"-1000000000", "0", "1000000000", "0", "0", "0", "0", "0"}, "1", "AB = 2\u202F000\u202F000\u202F000"},
        {C::CircleThree, {"-1000000000", "0", "1000000000", "0", "0", "1000000000", "0", "0"}, "1", "x² + y² = 1\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000"},
        {C::LineCircle, {"0", "0", "1000000000", "0", "-7", "1000000000", "9", "1000000000"}, "1", "дотикається до кола: P(0; 1\u202F000\u202F000\u202F000)"},
    };
    for (const auto& c : cases) {
        // The trace shows the command's caption and all eight texts.
        SCOPED_TRACE(CoordinateCaption(c.Command) + " " + c.Xy[0] + " " + c.Xy[1] + " " + c.Xy[2] + " " + c.Xy[3] + " " + c.Xy[4] + " " + c.Xy[5] + " " + c.Xy[6] + " " + c.Xy[7]);
        const TCoordinateOutcome out = EvaluateCoordinates(c.Command, Points(c.Xy, c.Ratio));
        EXPECT_FALSE(out.Stop.Faulted()) << Message(out);
        // The match is a substring search over the joined answers, so an expected text with '\n'
        // must match consecutive answer lines.
        EXPECT_NE(Answers(out).find(c.Expected), std::string::npos) << Answers(out) << "\n" << Working(out);
        // School notation throughout: the minus sign, no powers as E.
        const std::string working = Working(out);
        // The search is bytewise. The typographic minus and the Cyrillic letters are multibyte in
        // UTF-8 and contain no ASCII '-' or 'E' byte, so only a raw number printout would match.
        EXPECT_EQ(working.find('-'), std::string::npos) << working;
        EXPECT_EQ(working.find('E'), std::string::npos) << working;
        // Every chain holds for the numbers as printed.
        for (const std::string& fault : WorkingFaults(out.Working)) ADD_FAILURE() << fault;
    }
}

TEST_F(CoordinateEvaluationTest, ATextThatIsNoNumberStopsAtItsFieldInUkrainian)
{
    // Points[3] is B's y, so the stop is at the Points stage and names that field. The stop
    // message also ends the answers, and the picture stays empty.
    TCoordinateInput input;
    input.Points[3] = "abc";
    const TCoordinateOutcome out = EvaluateCoordinates(C::Distance, input);
    ASSERT_TRUE(out.Stop.Faulted());
    EXPECT_EQ(out.Stop.At, TCoordinateStage::Points);
    EXPECT_EQ(Message(out), "Координата y точки B: «abc» — не число");
    EXPECT_EQ(out.Lines.back(), "  Зупинено: Координата y точки B: «abc» — не число");
    EXPECT_TRUE(out.Picture.Segments.empty());

    // A point the command does not use is not read.
    input = TCoordinateInput{};
    // D's y is empty. CircleThree uses only A, B and C, so it never reads it, while Vectors uses D
    // and stops.
    input.Points[7] = "";
    EXPECT_FALSE(EvaluateCoordinates(C::CircleThree, input).Stop.Faulted());
    EXPECT_TRUE(EvaluateCoordinates(C::Vectors, input).Stop.Faulted());

    input = TCoordinateInput{};
    input.Ratio = "x";
    const TCoordinateOutcome ratio = EvaluateCoordinates(C::Divide, input);
    // A bad ratio stops at its own Ratio stage with its own message.
    EXPECT_EQ(ratio.Stop.At, TCoordinateStage::Ratio);
    EXPECT_EQ(Message(ratio), "Відношення λ: «x» — не число");
}

TEST_F(CoordinateEvaluationTest, DecisionsAreExactWhereFloatingPointWouldMissThem)
{
    // 0,1 + 0,2 is not 0,3 in binary: C lies on AB all the same.
    const TCoordinateOutcome on =
        EvaluateCoordinates(C::PointPosition, Points({"0", "0", "0,1", "0,2", "0,3", "0,6", "0", "0"}));
    // Worked: C(0,3; 0,6) is 3 × B(0,1; 0,2), so 0,1 · 0,6 − 0,2 · 0,3 is exactly 0 with
    // fractions, though not in binary doubles.
    EXPECT_NE(Answers(on).find("точка C на прямій AB"), std::string::npos) << Answers(on);
    // A tangent through decimals.
    const TCoordinateOutcome tangent =
        EvaluateCoordinates(C::LineCircle, Points({"0,1", "0,1", "0,1", "0,4", "-5", "0,4", "5", "0,4"}));
    // The circle has centre (0,1; 0,1) and passes through (0,1; 0,4), so R = 0,3. The line y = 0,4
    // lies exactly 0,3 from the centre and touches the circle at (0,1; 0,4).
    EXPECT_NE(Answers(tangent).find("дотикається до кола: P(0,1; 0,4)"), std::string::npos) << Answers(tangent);
    // Too many digits to keep exact: the same commands on roundings, marked so.
    const TCoordinateOutcome rounded =
        EvaluateCoordinates(C::Line, Points({"0,1234567891", "0", "1", "1", "0", "0", "0", "0"}));
    // With the ten-decimal coordinate, the command still gives an answer, and the working says
    // that the coefficients were rounded.
    EXPECT_FALSE(rounded.Stop.Faulted());
    EXPECT_NE(Working(rounded).find("Коефіцієнти округлено"), std::string::npos);
}

TEST_F(CoordinateEvaluationTest, NumbersKeepTheirFractions)
{
    // −5/2 and 1/64 print as decimals, while 4/3 stays a fraction, and so does 1/128, whose
    // decimal 0,0078125 is one digit longer than 1/64's.
    EXPECT_EQ(CoordinateText(TCN::Fraction(4, 3)), "4/3");
    EXPECT_EQ(CoordinateText(TCN::Fraction(-5, 2)), "−2,5");
    EXPECT_EQ(CoordinateText(TCN::Fraction(1, 64)), "0,015625");
    EXPECT_EQ(CoordinateText(TCN::Fraction(1, 128)), "1/128");
    // CoordinateOperand brackets a negative value so it can stand inside an expression, with the
    // typographic minus.
    EXPECT_EQ(CoordinateOperand(TCN::Fraction(-4, 3)), "(−4/3)");
    // Typed keeps the typed text's value, and the trailing zero is dropped on printing.
    EXPECT_EQ(CoordinateText(TCN::Typed("-0,50", -0.5)), "−0,5");
    // A text in exponent form does not count as exact.
    EXPECT_FALSE(TCN::Typed("1e3", 1000).Exact());
    const TCN third = TCN::Fraction(1, 3);
    EXPECT_EQ(CoordinateText(third + third + third), "1");
    // A product beyond 128 bits turns into a rounding instead of wrapping round.
    TCN big(1000000000000000000LL);
    const TCN huge = big * big * big;
    EXPECT_FALSE(huge.Exact());
    EXPECT_DOUBLE_EQ(huge.Value(), 1e54);
    // RootChain prints "=" after a perfect square and "≈" with two decimals otherwise: √109 =
    // 10,4403… prints as 10,44.
    EXPECT_EQ(RootChain(SquareRoot(TCN(25))), "√25 = 5");
    EXPECT_EQ(RootChain(SquareRoot(TCN(109))), "√109 ≈ 10,44");
    EXPECT_EQ(RootChain(SquareRoot(TCN::Fraction(25, 4))), "√6,25 = 2,5");
}

TEST_F(CoordinateEvaluationTest, ThePictureHoldsTheObjectsAndTheWindowShowsThem)
{
    const TCoordinateOutcome out =
        EvaluateCoordinates(C::LineCircle, Points({"0", "0", "5", "0", "-10", "0", "10", "0"}));
    // One circle of radius 5, one line, the two meeting points as found and A, B, C, D as given.
    ASSERT_EQ(out.Picture.Circles.size(), 1u);
    EXPECT_EQ(out.Picture.Circles[0].R, 5);
    ASSERT_EQ(out.Picture.Lines.size(), 1u);
    ASSERT_EQ(out.Picture.Found.size(), 2u);
    EXPECT_EQ(out.Picture.Given.size(), 4u);
    const TWorldWindow window = FitCoordinateWindow(out.Picture);
    EXPECT_EQ(window.XMin, -11);
    EXPECT_EQ(window.XMax, 11);

    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::TCanvas canvas(&image);
    // TWorldCanvas maps the fitted window onto the 200 × 200 image, so world.X and world.Y give
    // the pixel for a world point.
    const TWorldCanvas world{canvas, window, 200, 200};
    DrawCoordinatePicture(world, out.Picture, platform::clRed, 1);
    // The found point (5; 0) as a dot of the second colour; the circle's top in the pen.
    EXPECT_EQ(platform::FromQRgb(image.pixel(world.X(5), world.Y(0))), kCoordinateSecondColor);
    EXPECT_EQ(platform::FromQRgb(image.pixel(world.X(0), world.Y(5))), platform::clRed);

    // Nothing finite to show: the window falls back rather than failing.
    TCoordinatePicture wild;
    // A point at ±1e308 and an infinite radius: any span computed from them overflows, yet the
    // window must still come out with XMin < XMax.
    wild.Given.push_back({"A", 1e308, -1e308});
    wild.Circles.push_back({0, 0, std::numeric_limits<double>::infinity()});
    const TWorldWindow fallback = FitCoordinateWindow(wild);
    EXPECT_LT(fallback.XMin, fallback.XMax);
}

}  // namespace
