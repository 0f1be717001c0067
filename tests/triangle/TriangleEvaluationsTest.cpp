// The triangle menu's evaluations on values, without windows: what each
// command reaches, the texts its fields receive and where a fault stops it.
#include "geometry/triangle/TriangleEvaluations.h"
#include "platform/core/Errors.h"
#include "platform/core/TextConversion.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The six texts in the order x1, y1, x2, y2, x3, y3, left unparsed so a case can test what the
// conversion accepts.
TTriangleFields Fields(std::array<std::string, 6> texts) { return {texts}; }

TTriangleFields Fields(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return {{std::to_string(x1), std::to_string(y1), std::to_string(x2), std::to_string(y2), std::to_string(x3),
             std::to_string(y3)}};
}

// Raise rethrows the fault the stop holds, and its what() text is returned; the empty string comes
// back when Raise returns without throwing.
template <class Stage>
std::string Message(const TStop<Stage>& stop)
{
    try {
        stop.Raise();
    } catch (const platform::Error& e) {
        return e.what();
    }
    return {};
}

// Matches one step's whole text. HasStepContaining below matches a substring instead, for steps
// whose full text depends on other numbers.
bool HasStep(const TWorkingSection& s, const std::string& text)
{
    return std::any_of(s.Steps.begin(), s.Steps.end(), [&](const TWorkingStep& step) { return step.Text == text; });
}

bool HasStepContaining(const TWorkingSection& s, const std::string& part)
{
    return std::any_of(s.Steps.begin(), s.Steps.end(),
                       [&](const TWorkingStep& step) { return step.Text.find(part) != std::string::npos; });
}

// Both circle phases at once, with no construction between them.
TCirclesOutcome Circles(const TTriangleFields& fields, TTriangleCircles which)
{
    // The first call stops where the window would build the figure. The second runs the remaining
    // stages on the same outcome in place.
    TCirclesOutcome circles = EvaluateTriangleCircles({fields, which});
    ContinueTriangleCircles(circles);
    return circles;
}

TAreasOutcome Areas(const TTriangleFields& fields)
{
    // The same two phases for the areas: the first stops at Check and the second reaches Pick, as
    // ThreeAreasInTwoPhases shows.
    TAreasOutcome areas = EvaluateTriangleAreas(fields);
    ContinueTriangleAreas(areas);
    return areas;
}

// The integer conversion's message for the comma-decimal text used in the bad-field tests.
const std::string kBadInteger = "'2,5' is not a valid integer value";

// "5" of "AB=4  BC=5   AC=3" for "BC=", as the label shows it.
std::string CaptionNumber(const std::string& caption, const std::string& name)
{
    // Worked: in "AB=4  BC=5   AC=3", "BC=" starts at 6, so from is 9. The next space is at 10,
    // which gives "5". For "AC=", the last entry, no space follows: find gives npos and substr
    // takes the rest of the string.
    const size_t from = caption.find(name) + name.size();
    return caption.substr(from, caption.find(' ', from) - from);
}

// A result named like the working's R and r, carrying the length unit.
TWorkingResult Length(const char* name, const char* text) { return {name, text, kLengthUnit}; }

}  // namespace

TEST(TriangleEvaluations, ExistenceAndSideLengths)
{
    struct Case {
        TTriangleFields fields;
        const char* verdict;
        const char* caption;
    };
    const Case cases[] = {
        {Fields(0, 0, 4, 0, 0, 3), "Трикутник існує", "AB=4  BC=5   AC=3"},
        {Fields(0, 0, 1, 0, 2, 0), "Трикутник не існує", "AB=1  BC=1   AC=2"},
        {Fields(0, 0, 1, 1, 2, 2), "Трикутник не існує", "AB=1,41  BC=1,41   AC=2,83"},
        {Fields(0, 0, 1, 1, 0, 2), "Трикутник існує", "AB=1,41  BC=1,41   AC=2"},
        {Fields(0, 0, 70000, 0, 0, 70000), "Трикутник існує", "AB=70000  BC=98994,95   AC=70000"},
        // A double rounding of a sum would turn it down.
        {Fields(0, 0, 1, 1, 3, 3), "Трикутник існує", "AB=1,41  BC=2,83   AC=4,24"},
        {Fields(-3, 8, -3, 8, -3, 8), "Трикутник не існує", "AB=0  BC=0   AC=0"},
        // What the integer conversion takes.
        {Fields({" $10", "-0", "x20", "+5", "0", "0x7"}), "Трикутник існує", "AB=16,76  BC=32,06   AC=17,46"},
    };
    // In the conversion case, " $10" reads as 16, "x20" as 32, "-0" as 0, "+5" as 5 and "0x7" as
    // 7. That gives A(16,0), B(32,5) and C(0,7), and so AB = √281 ≈ 16,76, BC = √1028 ≈ 32,06 and
    // AC = √305 ≈ 17,46.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const TExistenceOutcome existence = EvaluateTriangleExistence(c.fields);
        EXPECT_FALSE(existence.Stop.Faulted());
        // A finished check stops at its last stage, Inequalities, with no fault: At records where
        // evaluation stopped, faulted or not.
        EXPECT_EQ(existence.Stop.At, TExistenceStage::Inequalities);
        EXPECT_EQ(existence.Verdict, c.verdict);
        // The single result has an empty name and the verdict as its text.
        EXPECT_EQ(existence.Working.Results, (std::vector<TWorkingResult>{{"", c.verdict}}));

        const TSideLengthsOutcome sides = EvaluateTriangleSideLengths(c.fields);
        EXPECT_FALSE(sides.Stop.Faulted());
        // The caption runs AB, BC, AC, while the results run a = BC, b = AC, c = AB. Each number
        // is cut from the caption and passed through SchoolText.
        EXPECT_EQ(sides.Caption, c.caption);
        // The label's numbers, under the school's letters.
        EXPECT_EQ(sides.Working.Results,
                  (std::vector<TWorkingResult>{
                      {"a = BC", SchoolText(CaptionNumber(c.caption, "BC=")), kLengthUnit},
                      {"b = AC", SchoolText(CaptionNumber(c.caption, "AC=")), kLengthUnit},
                      {"c = AB", SchoolText(CaptionNumber(c.caption, "AB=")), kLengthUnit}}));
    }
}

TEST(TriangleEvaluations, ABadFieldStopsEachCommandAtTheReading)
{
    // The fourth field, y of B, is "2,5" and the fifth is "x". Integer readers fail on the fourth
    // and never reach the fifth, so the failure names y of B.
    const TTriangleFields fields = Fields({"0", "0", "4", "2,5", "x", "3"});

    const TExistenceOutcome existence = EvaluateTriangleExistence(fields);
    EXPECT_EQ(existence.Stop.At, TExistenceStage::Read);
    EXPECT_EQ(Message(existence.Stop), kBadInteger);
    // Nothing past the reading is filled in.
    EXPECT_FALSE(existence.Triangle || existence.Verdict);
    EXPECT_EQ(existence.Working.Caption, "Трикутник — Існування");
    EXPECT_EQ(existence.Working.Failure, "координата y точки B: " + FailureInWords(kBadInteger));
    // A reading failure sets only the caption and the failure line; the figure and the steps stay
    // empty.
    EXPECT_TRUE(existence.Working.Figure.empty() && existence.Working.Steps.empty());

    const TSideLengthsOutcome sides = EvaluateTriangleSideLengths(fields);
    EXPECT_EQ(sides.Stop.At, TSideLengthsStage::Read);
    EXPECT_EQ(Message(sides.Stop), kBadInteger);
    EXPECT_FALSE(sides.Caption);
    EXPECT_EQ(sides.Working.Failure, "координата y точки B: " + FailureInWords(kBadInteger));

    TAreasOutcome areas = EvaluateTriangleAreas(fields);
    EXPECT_EQ(areas.Stop.At, TAreasStage::Read);
    ContinueTriangleAreas(areas);  // nothing more after a fault
    EXPECT_EQ(Message(areas.Stop), kBadInteger);
    EXPECT_FALSE(areas.Triangle || areas.Sides || areas.HeronText || areas.VectorText || areas.PickTip ||
                 areas.PickText);
    EXPECT_TRUE(areas.Working.Figure.empty() && areas.Working.Steps.empty() && areas.Working.Results.empty());
    EXPECT_EQ(areas.Working.Failure, "координата y точки B: " + FailureInWords(kBadInteger));

    const TTriangleBuildOutcome build = EvaluateTriangleBuild(fields);
    EXPECT_EQ(Message(build.Stop), kBadInteger);
    // A failed reading leaves the build without points.
    EXPECT_FALSE(build.Points);

    // Only "Вписане коло" reads integers; the other two read "2,5" and stop at the "x".
    const std::pair<TTriangleCircles, std::string> circleCases[] = {
        {TTriangleCircles::Inscribed, kBadInteger},
        {TTriangleCircles::Circumscribed, "'x' is not a valid floating point value"},
        {TTriangleCircles::Both, "'x' is not a valid floating point value"},
    };
    // Circumscribed and Both read decimals, so they accept "2,5" under the comma separator and
    // fail on the "x". Each failure line ends with that message in words, after the field's name.
    for (const auto& [which, message] : circleCases) {
        TCirclesOutcome circles = EvaluateTriangleCircles({fields, which});
        ContinueTriangleCircles(circles);
        EXPECT_EQ(circles.Stop.At, TCirclesStage::Read);
        EXPECT_EQ(Message(circles.Stop), message);
        EXPECT_FALSE(circles.Points || circles.Circumcircle || circles.Incircle);
        EXPECT_TRUE(circles.Working.Failure.ends_with(": " + FailureInWords(message))) << circles.Working.Failure;
    }
}

TEST(TriangleEvaluations, ThreeAreasInTwoPhases)
{
    struct Case {
        TTriangleFields fields;
        const char *heron, *vector, *pick, *tip;
    };
    const Case cases[] = {
        {Fields(0, 0, 4, 0, 0, 3), "6", "6", "6", "Внутрішніх точок: 3, граничних: 8"},
        {Fields(0, 0, 1, 0, 2, 0), "0", "0", "0", "Внутрішніх точок: 0, граничних: 3"},
        {Fields(0, 0, 1, 1, 0, 2), "1", "1", "1", "Внутрішніх точок: 0, граничних: 4"},
        {Fields(0, 0, 3, 1, 1, 2), "2,5", "2,5", "2,5", "Внутрішніх точок: 2, граничних: 3"},
        {Fields(-7, -3, 5, -11, 2, 9), "108", "108", "108", "Внутрішніх точок: 105, граничних: 8"},
        // Past the 32-bit squares and determinants, exactly.
        {Fields(0, 0, 70000, 0, 0, 70000), "2450000000", "2450000000", "2450000000",
         "Внутрішніх точок: 2449895001, граничних: 210000"},
        {Fields(-1000000, -1000000, 1000000, -300000, -400000, 1000000), "1790000000000", "1790000000000",
         "1790000000000", "Внутрішніх точок: 1789999800001, граничних: 400000"},
        // Past what two-decimal rounding holds: whole numbers, as they are.
        {Fields(-2147483647 - 1, 0, 2147483647, 0, 0, 50000000), "1,07374182375002E17", "1,07374182375E17",
         "1,07374182375E17", "Внутрішніх точок: 107374180227516289, граничних: 4294967424"},
        // The whole 32-bit box, counted at once.
        {Fields(-2147483647 - 1, -2147483647 - 1, 2147483647, -2147483647 - 1, 2147483647, 2147483647),
         "9,22337203255981E18", "9,22337203255981E18", "9,22337203255981E18",
         "Внутрішніх точок: 9223372026117357571, граничних: 12884901885"},
    };
    // Worked for (0,0),(70000,0),(0,70000): the area is 70000²/2 = 2450000000, past INT32_MAX. The
    // boundary has 70000 points on each leg and on the hypotenuse, 210000 in all. The interior is
    // 2450000000 − 105000 + 1 = 2449895001. In the INT32_MIN-to-INT32_MAX case, Heron's text ends
    // ...002E17 while the two determinant texts end ...E17.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        TAreasOutcome areas = EvaluateTriangleAreas(c.fields);
        // The first phase ends where the check is due, with the triangle to store.
        EXPECT_FALSE(areas.Stop.Faulted());
        // After the first phase the stop stands at Check, with the triangle read and no area text
        // yet.
        EXPECT_EQ(areas.Stop.At, TAreasStage::Check);
        ASSERT_TRUE(areas.Triangle);
        EXPECT_FALSE(areas.HeronText);

        ContinueTriangleAreas(areas);
        EXPECT_FALSE(areas.Stop.Faulted());
        // The second phase runs to Pick, the last stage, and fills all three texts.
        EXPECT_EQ(areas.Stop.At, TAreasStage::Pick);
        EXPECT_EQ(areas.HeronText, c.heron);
        EXPECT_EQ(areas.VectorText, c.vector);
        EXPECT_EQ(areas.PickText, c.pick);
        EXPECT_EQ(areas.PickTip, c.tip);
        ASSERT_TRUE(areas.Determinant && areas.VectorArea && areas.PickArea);
        // The vector area comes from the determinant, so the two must agree exactly.
        EXPECT_EQ(*areas.VectorArea, AreaFromDeterminant(*areas.Determinant));
        // The working ends on the texts the fields show, each after the steps that reach it.
        const std::vector<TWorkingResult>& results = areas.Working.Results;
        // The results follow the order of the fields: Heron, vector, Pick.
        ASSERT_EQ(results.size(), 3u);
        EXPECT_EQ(results[0].Text, SchoolText(c.heron));
        EXPECT_EQ(results[1].Text, SchoolText(c.vector));
        EXPECT_EQ(results[2].Text, SchoolText(c.pick));
    }
}

TEST(TriangleEvaluations, HeronsNegativeProductStopsTheAreasWithTheStepsReached)
{
    // Three points on a line whose rounded sides give a product below zero.
    TAreasOutcome areas = EvaluateTriangleAreas(Fields(0, 0, 3, 24, 15, 120));
    // The continuation stops at the Heron stage with the invalid-operation message.
    ContinueTriangleAreas(areas);
    EXPECT_EQ(areas.Stop.At, TAreasStage::Heron);
    EXPECT_EQ(Message(areas.Stop), platform::kInvalidOperation);
    ASSERT_TRUE(areas.Heron);
    EXPECT_FALSE(areas.Heron->Area);
    // The determinant is already zero, since the points lie on one line. Yet the working has no "D
    // = " step, because that step follows Heron's and is not reached.
    EXPECT_EQ(areas.Determinant, WideInt(0));
    EXPECT_FALSE(areas.HeronText || areas.VectorText || areas.PickTip || areas.PickText);
    const TWorkingSection& s = areas.Working;
    EXPECT_EQ(s.Failure, "S за формулою Герона: " + FailureInWords(platform::kInvalidOperation));
    // Worked: (√9360 + √14625 + √585)/2 ≈ (96,75 + 120,93 + 24,19)/2 ≈ 120,93. A narrow no-break
    // space splits the thousands in 14625.
    EXPECT_TRUE(HasStep(s, "p = (a + b + c) / 2 = (√9360 + √14\u202F625 + √585) / 2 ≈ 120,93"));
    EXPECT_TRUE(HasStepContaining(s, "Точки A, B, C лежать на одній прямій"));
    EXPECT_FALSE(HasStepContaining(s, "D = "));
    EXPECT_TRUE(s.Results.empty());
}

TEST(TriangleEvaluations, CirclesFoundByEachCommand)
{
    struct Case {
        const char* name;
        TTriangleFields fields;
        TTriangleCircles which;
        std::optional<TCircle> circum, in;
        std::optional<double> kept;  // CircumRadius
        std::vector<TWorkingResult> results;
    };
    // Inscribed yields both results, R and r. The kept radius is set only for Circumscribed.
    const Case cases[] = {
        // The level side leaves the bisectors without a crossing: the coordinates place the centre.
        {"start, both", Fields(0, 0, 4, 0, 0, 3), TTriangleCircles::Inscribed, TCircle{{2, 1.5}, 2.5},
         TCircle{{1, 1}, 1}, std::nullopt, {Length("R", "2,5"), Length("r", "1")}},
        // The equations place it, and their radius is kept.
        {"start, circumscribed", Fields(0, 0, 4, 0, 0, 3), TTriangleCircles::Circumscribed, TCircle{{2, 1.5}, 2.5},
         std::nullopt, 2.5, {Length("R", "2,5")}},
        // An upright AB: the equations would divide by zero; the coordinates place it.
        {"upright AB", Fields(0, 3, 0, 0, 4, 0), TTriangleCircles::Circumscribed, TCircle{{2, 1.5}, 2.5},
         std::nullopt, 2.5, {Length("R", "2,5")}},
        {"from fractions", Fields({"0", "0", "2", "0", "0", "1,5"}), TTriangleCircles::Both, TCircle{{1, 0.75}, 1.25},
         TCircle{{0.5, 0.5}, 0.5}, std::nullopt, {Length("R", "1,25"), Length("r", "0,5")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCirclesOutcome circles = EvaluateTriangleCircles({c.fields, c.which});
        // The first phase ends at Build without a circle; circles come only from the continuation.
        EXPECT_EQ(circles.Stop.At, TCirclesStage::Build);
        EXPECT_FALSE(circles.Circumcircle);
        ContinueTriangleCircles(circles);
        EXPECT_FALSE(circles.Stop.Faulted());
        ASSERT_EQ(circles.Circumcircle.has_value(), c.circum.has_value());
        ASSERT_EQ(circles.Incircle.has_value(), c.in.has_value());
        // A found circle is compared with the wanted one field by field. An absent wanted circle
        // was already matched by the has_value checks.
        for (const auto& [got, want] : {std::pair{circles.Circumcircle, c.circum}, std::pair{circles.Incircle, c.in}}) {
            if (!want) continue;
            EXPECT_NEAR(got->Centre.X, want->Centre.X, 1e-12);
            EXPECT_NEAR(got->Centre.Y, want->Centre.Y, 1e-12);
            EXPECT_NEAR(got->Radius, want->Radius, 1e-12);
        }
        EXPECT_EQ(circles.KeptCircumRadius, c.kept);
        EXPECT_EQ(circles.Working.Results, c.results);
    }
}

TEST(TriangleEvaluations, FlatAndPointlikeTrianglesStopTheCirclesInTheMeasures)
{
    struct Case {
        TTriangleFields fields;
        TTriangleCircles which;
        std::string message;
        TMeasureStage reached;
        const char* reason;
        bool inRadiusShown;
        const char* reachedStep;  // the last value computed
    };
    // The zero-area step as written for the collinear Circumscribed case.
    const char* const kZeroArea = "S = √(p(p − a)(p − b)(p − c)) = 0 (кв. од.)";
    const Case cases[] = {
        {Fields(0, 0, 1, 1, 2, 2), TTriangleCircles::Circumscribed, platform::kDivisionByZero, TMeasureStage::Area,
         "S = 0: точки лежать на одній прямій", false, kZeroArea},
        {Fields(0, 0, 1, 1, 2, 2), TTriangleCircles::Inscribed, platform::kDivisionByZero, TMeasureStage::InRadius,
         "S = 0: точки лежать на одній прямій", true, "r = S / p = 0 / ((√2 + √8 + √2) / 2) = 0 (од.)"},
        {Fields(0, 0, 0, 0, 4, 3), TTriangleCircles::Circumscribed, platform::kInvalidOperation, TMeasureStage::Area,
         "Дві вершини збігаються: S = 0 і abc = 0", false,
         "S = √(p(p − a)(p − b)(p − c)) = √(5 · 0 · 0 · 5) = √0 = 0 (кв. од.)"},
        {Fields(5, 5, 5, 5, 5, 5), TTriangleCircles::Both, platform::kInvalidOperation, TMeasureStage::Area,
         "усі три вершини збігаються", false, "S = √(p(p − a)(p − b)(p − c)) = √(0 · 0 · 0 · 0) = √0 = 0 (кв. од.)"},
    };
    // Worked for (0,0),(0,0),(4,3): a = BC = 5, b = AC = 5, c = AB = 0 and p = 5, so the product
    // is 5 · 0 · 0 · 5. By the reasons named, S = 0 with nonzero abc gives division by zero, and S
    // = 0 with abc = 0 gives the invalid operation.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        TCirclesOutcome circles = EvaluateTriangleCircles({c.fields, c.which});
        ContinueTriangleCircles(circles);
        EXPECT_EQ(circles.Stop.At, TCirclesStage::Measures);
        EXPECT_EQ(Message(circles.Stop), c.message);
        EXPECT_EQ(circles.Measures.Reached, c.reached);
        // No circle and no kept radius survive a stop in the measures.
        EXPECT_FALSE(circles.Circumcircle || circles.Incircle || circles.KeptCircumRadius);
        const TWorkingSection& s = circles.Working;
        EXPECT_TRUE(s.Failure.ends_with(": " + FailureInWords(c.message))) << s.Failure;
        EXPECT_TRUE(HasStepContaining(s, "S = √(p(p − a)(p − b)(p − c))"));
        EXPECT_TRUE(HasStep(s, c.reachedStep));
        EXPECT_TRUE(HasStepContaining(s, c.reason));
        // r is written only when the stop comes at the InRadius stage; R is never written.
        EXPECT_EQ(HasStepContaining(s, "r = S / p = "), c.inRadiusShown);
        EXPECT_FALSE(HasStepContaining(s, "R = abc / (4S) = "));
        EXPECT_TRUE(s.Results.empty());
    }
}

TEST(TriangleEvaluations, AnUprightFirstSideGetsItsCentreFromTheCoordinates)
{
    // Worked: A(0,3) and B(0,0) share x, so the bisector equation has no x term: −6y = −9, y =
    // 1,5. With C(4,0) the centre is (2; 1,5) and R = √(4 + 2,25) = 2,5.
    const TWorkingSection s = Circles(Fields(0, 3, 0, 0, 4, 0), TTriangleCircles::Circumscribed).Working;
    SCOPED_TRACE(SectionPlainText(s));
    EXPECT_TRUE(HasStepContaining(s, "а сторона AB вертикальна (x₁ = x₂); тому вона знайшла центр за формулою з "
                                     "координат вершин"));
    EXPECT_TRUE(HasStep(s, "Серединний перпендикуляр до AB: 2·(0 − 0)x + 2·(0 − 3)y = 0² + 0² − 0² − 3², тобто "
                           "−6y = −9"));
    EXPECT_TRUE(HasStep(s, "Центр O(2; 1,5)"));
    EXPECT_TRUE(HasStep(s, "R = OA = √((x₁ − x₀)² + (y₁ − y₀)²) = √((0 − 2)² + (3 − 1,5)²) = 2,5 (од.)"));
    EXPECT_EQ(s.Results, (std::vector<TWorkingResult>{Length("R", "2,5")}));
    EXPECT_TRUE(s.Failure.empty());
}

TEST(TriangleEvaluations, AnUprightBisectorGetsTheIncentreFromTheCoordinates)
{
    struct Case {
        TTriangleFields fields;
        TTriangleCircles which;
        const char* why;
        std::vector<std::string> steps;
        std::vector<TWorkingResult> results;
    };
    // Worked for (0,0),(6,0),(3,4): a = BC = 5, b = AC = 5, c = AB = 6. C's bisector is the line x
    // = 3, and the formulas give x₀ = 48/16 = 3 and y₀ = 24/16 = 1,5.
    const Case cases[] = {
        {Fields(0, 0, 6, 0, 3, 4), TTriangleCircles::Inscribed, "бісектриса кута C вертикальна",
         {"x₀ = (a·x₁ + b·x₂ + c·x₃) / (a + b + c) = (5·0 + 5·6 + 6·3) / (5 + 5 + 6) = 3",
          "y₀ = (a·y₁ + b·y₂ + c·y₃) / (a + b + c) = (5·0 + 5·0 + 6·4) / (5 + 5 + 6) = 1,5", "Центр O₁(3; 1,5)"},
         {Length("R", "3,12"), Length("r", "1,5")}},
        // Negative coordinates take the minus sign.
        {Fields(-5, -2, 1, -2, -2, 2), TTriangleCircles::Both, "бісектриса кута C вертикальна",
         {"x₀ = (a·x₁ + b·x₂ + c·x₃) / (a + b + c) = (5·(−5) + 5·1 + 6·(−2)) / (5 + 5 + 6) = −2",
          "y₀ = (a·y₁ + b·y₂ + c·y₃) / (a + b + c) = (5·(−2) + 5·(−2) + 6·2) / (5 + 5 + 6) = −0,5",
          "Центр O₁(−2; −0,5)"},
         {Length("R", "3,12"), Length("r", "1,5")}},
        // The sides that are roots stay roots: the numbers put in are exact.
        {Fields(2, 0, 0, 3, 4, 3), TTriangleCircles::Inscribed, "бісектриса кута A вертикальна",
         {"x₀ = (a·x₁ + b·x₂ + c·x₃) / (a + b + c) = (4·2 + √13·0 + √13·4) / (4 + √13 + √13) = 2",
          "y₀ = (a·y₁ + b·y₂ + c·y₃) / (a + b + c) = (4·0 + √13·3 + √13·3) / (4 + √13 + √13) ≈ 1,93",
          "Центр O₁(2; 1,93)"},
         {Length("R", "2,17"), Length("r", "1,07")}},
        // The slopes give a crossing, but below the base: it is not the centre.
        {Fields(0, 0, 4, 0, 2, 3), TTriangleCircles::Inscribed,
         "бісектриса кута C майже вертикальна: через округлення її кутовий коефіцієнт вийшов величезним, "
         "і перетин за кутовими коефіцієнтами (2; −0,61) не є центром вписаного кола",
         {"y₀ = (a·y₁ + b·y₂ + c·y₃) / (a + b + c) = (√13·0 + √13·0 + 4·3) / (√13 + √13 + 4) ≈ 1,07",
          "Центр O₁(2; 1,07)"},
         {Length("R", "2,17"), Length("r", "1,07")}},
    };
    // In the last case a = b = √13 and c = 4, so y₀ = 12/(2√13 + 4) ≈ 1,07. The slope crossing the
    // working reports lies below the base.
    for (const Case& c : cases) {
        const TWorkingSection s = Circles(c.fields, c.which).Working;
        SCOPED_TRACE(SectionPlainText(s));
        EXPECT_TRUE(HasStepContaining(s, c.why));
        // Each case points back to the coordinate formula with the same sentence.
        EXPECT_TRUE(HasStepContaining(s, ". Тому центр знайдено за формулою з координат вершин, як вище."));
        for (const std::string& step : c.steps) EXPECT_TRUE(HasStep(s, step)) << step;
        // No case carries a "not drawn" note.
        EXPECT_FALSE(HasStepContaining(s, "не намальовано"));
        EXPECT_EQ(s.Results, c.results);
        EXPECT_TRUE(s.Failure.empty());
    }
}

TEST(TriangleEvaluations, CirclesWorkingFromFloatFields)
{
    struct Case {
        TTriangleFields fields;
        TTriangleCircles which;
        std::vector<TWorkingResult> results;
    };
    const Case cases[] = {
        {Fields({"0", "0", "2", "0", "0", "1,5"}), TTriangleCircles::Both, {Length("R", "1,25"), Length("r", "0,5")}},
        {Fields({"-1", "-1", "3", "-1", "-1", "2"}), TTriangleCircles::Both, {Length("R", "2,5"), Length("r", "1")}},
        {Fields({"-1", "-1", "3", "-1", "-1", "2"}), TTriangleCircles::Circumscribed, {Length("R", "2,5")}},
        {Fields({"0,5", "0", "4,5", "3", "0,5", "3"}), TTriangleCircles::Circumscribed, {Length("R", "2,5")}},
        {Fields({"1", "0", "5", "1", "2", "4"}), TTriangleCircles::Inscribed, {Length("R", "2,4"), Length("r", "1,2")}},
    };
    for (const Case& c : cases) {
        // C's coordinates label the trace.
        SCOPED_TRACE(c.fields.Texts[4] + " " + c.fields.Texts[5]);
        const TCirclesOutcome circles = Circles(c.fields, c.which);
        EXPECT_EQ(circles.Working.Results, c.results) << SectionPlainText(circles.Working);
        EXPECT_TRUE(circles.Working.Failure.empty());
        // Only "Описане коло" keeps its radius.
        EXPECT_EQ(circles.KeptCircumRadius.has_value(), c.which == TTriangleCircles::Circumscribed);
        if (circles.KeptCircumRadius) {
            // Each Circumscribed case here has R = 2,5, so the kept radius prints the same.
            EXPECT_EQ(WorkingNumber(*circles.KeptCircumRadius), "2,5");
        }
    }

    // The decimal separator is global: it is set to '.' for this one evaluation and restored to
    // ',' at once, the comma the other cases expect.
    platform::SetDecimalSeparator('.');
    const TWorkingSection s = Circles(Fields(0, 0, 4, 0, 0, 3), TTriangleCircles::Inscribed).Working;
    platform::SetDecimalSeparator(',');
    // The working's numbers keep the separator in force when they were written: 2.5, even though
    // ',' is back.
    EXPECT_EQ(s.Results, (std::vector<TWorkingResult>{Length("R", "2.5"), Length("r", "1")}));
    EXPECT_TRUE(HasStep(s, "R = abc / (4S) = 5 · 3 · 4 / (4 · 6) = 2.5 (од.)"));
}

TEST(TriangleEvaluations, LatticePointsAreOfferedUpToTheOverlayLimit)
{
    struct Case {
        std::array<int, 6> xy;
        bool shown;
    };
    // Box counts include both ends. x 0..99 gives 100 columns and y 0..199 gives 200 rows, 20000
    // points, the limit itself; the next case gives 100 · 201.
    const Case cases[] = {
        {{0, 0, 99, 0, 0, 199}, true},   // 100 · 200 points in the box: the limit itself
        {{0, 0, 99, 0, 0, 200}, false},  // 100 · 201
        {{-50, 7, 49, 7, -50, -192}, true},
        {{0, 0, 19999, 0, 0, 0}, true},  // a flat one, a single row
    };
    for (const Case& c : cases) {
        // A numeric label built from C: 199, 200, −50192 and 0 for the four cases.
        SCOPED_TRACE(c.xy[4] * 1000 + c.xy[5]);
        const TAreasOutcome areas = Areas(Fields(c.xy[0], c.xy[1], c.xy[2], c.xy[3], c.xy[4], c.xy[5]));
        ASSERT_FALSE(areas.Stop.Faulted());
        const TWorkingSection& s = areas.Working;
        EXPECT_EQ(s.Lattice.has_value(), c.shown);
        if (c.shown) {
            // The overlay's C is the third point as typed.
            EXPECT_EQ(s.Lattice->C, (TLatticePoint{c.xy[4], c.xy[5]}));
            EXPECT_TRUE(s.LatticeNote.empty());
        } else {
            EXPECT_EQ(s.LatticeNote,
                      "Вузлів сітки в межах трикутника забагато, щоб позначити їх на малюнку: понад 20\u202F000.");
        }
    }
    // The whole 32-bit box: its count of points needs 64 bits.
    const int32_t lo = INT32_MIN, hi = INT32_MAX;
    // Besides the whole box, a single row 2^32 points wide is refused. One point at INT32_MAX, a
    // box one wide and one high, fits.
    EXPECT_FALSE(LatticeBoxFits({{lo, lo}, {hi, lo}, {hi, hi}}));
    EXPECT_FALSE(LatticeBoxFits({{lo, 0}, {hi, 0}, {0, 0}}));
    EXPECT_TRUE(LatticeBoxFits({{hi, hi}, {hi, hi}, {hi, hi}}));
}
