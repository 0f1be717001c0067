// The triangle menu's evaluations on values, without windows: what each
// command reaches, the texts its fields receive and where a fault stops it.
#include "geometry/triangle/TriangleEvaluations.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TTriangleFields Fields(std::array<std::string, 6> texts) { return {texts}; }

TTriangleFields Fields(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return {{std::to_string(x1), std::to_string(y1), std::to_string(x2), std::to_string(y2), std::to_string(x3),
             std::to_string(y3)}};
}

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

bool HasStepContaining(const TWorkingSection& s, const std::string& part)
{
    return std::any_of(s.Steps.begin(), s.Steps.end(),
                       [&](const TWorkingStep& step) { return step.Text.find(part) != std::string::npos; });
}

const std::string kBadInteger = "'2,5' is not a valid integer value";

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
        // A double rounding of a sum would turn it down.
        {Fields(0, 0, 1, 1, 3, 3), "Трикутник існує", "AB=1,41  BC=2,83   AC=4,24"},
        {Fields(-3, 8, -3, 8, -3, 8), "Трикутник не існує", "AB=0  BC=0   AC=0"},
        // What the integer conversion takes.
        {Fields({" $10", "-0", "x20", "+5", "0", "0x7"}), "Трикутник існує", "AB=16,76  BC=32,06   AC=17,46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const TExistenceOutcome existence = EvaluateTriangleExistence(c.fields);
        EXPECT_FALSE(existence.Stop.Faulted());
        EXPECT_EQ(existence.Stop.At, TExistenceStage::Inequalities);
        EXPECT_EQ(existence.Verdict, c.verdict);
        EXPECT_EQ(existence.Working.Results, (std::vector<TWorkingResult>{{"", c.verdict}}));

        const TSideLengthsOutcome sides = EvaluateTriangleSideLengths(c.fields);
        EXPECT_FALSE(sides.Stop.Faulted());
        EXPECT_EQ(sides.Caption, c.caption);
        EXPECT_EQ(sides.Working.Results, (std::vector<TWorkingResult>{{"", c.caption}}));
    }
}

TEST(TriangleEvaluations, ABadFieldStopsEachCommandAtTheReading)
{
    const TTriangleFields fields = Fields({"0", "0", "4", "2,5", "x", "3"});

    const TExistenceOutcome existence = EvaluateTriangleExistence(fields);
    EXPECT_EQ(existence.Stop.At, TExistenceStage::Read);
    EXPECT_EQ(Message(existence.Stop), kBadInteger);
    EXPECT_FALSE(existence.Triangle || existence.Verdict);
    EXPECT_EQ(existence.Working.Caption, "Трикутник — !!!!!!!!!");
    EXPECT_EQ(existence.Working.Failure, FailureInWords(kBadInteger));
    EXPECT_TRUE(existence.Working.Figure.empty() && existence.Working.Steps.empty());

    const TSideLengthsOutcome sides = EvaluateTriangleSideLengths(fields);
    EXPECT_EQ(sides.Stop.At, TSideLengthsStage::Read);
    EXPECT_EQ(Message(sides.Stop), kBadInteger);
    EXPECT_FALSE(sides.Caption);
    EXPECT_EQ(sides.Working.Failure, FailureInWords(kBadInteger));

    TAreasOutcome areas = EvaluateTriangleAreas(fields);
    EXPECT_EQ(areas.Stop.At, TAreasStage::Read);
    ContinueTriangleAreas(areas);  // nothing more after a fault
    EXPECT_EQ(Message(areas.Stop), kBadInteger);
    EXPECT_FALSE(areas.Triangle || areas.Sides || areas.HeronText || areas.VectorText || areas.PickTip ||
                 areas.PickText);
    EXPECT_TRUE(areas.Working.Steps.empty());

    const TTriangleBuildOutcome build = EvaluateTriangleBuild(fields);
    EXPECT_EQ(Message(build.Stop), kBadInteger);
    EXPECT_FALSE(build.Points);

    // Only "Вписане коло" reads integers; the other two read "2,5" and stop at the "x".
    const std::pair<TTriangleCircles, std::string> circleCases[] = {
        {TTriangleCircles::Inscribed, kBadInteger},
        {TTriangleCircles::Circumscribed, "'x' is not a valid floating point value"},
        {TTriangleCircles::Both, "'x' is not a valid floating point value"},
    };
    for (const auto& [which, message] : circleCases) {
        TCirclesOutcome circles = EvaluateTriangleCircles({fields, which});
        ContinueTriangleCircles(circles);
        EXPECT_EQ(circles.Stop.At, TCirclesStage::Read);
        EXPECT_EQ(Message(circles.Stop), message);
        EXPECT_FALSE(circles.Points || circles.Circumcircle || circles.Incircle);
        EXPECT_EQ(circles.Working.Failure, FailureInWords(message));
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
        {Fields(0, 0, 3, 1, 1, 2), "2,5", "2,5", "2,5", "Внутрішніх точок: 2, граничних: 3"},
        // Past what two-decimal rounding holds: whole numbers, as they are.
        {Fields(-2147483647 - 1, 0, 2147483647, 0, 0, 50000000), "1,07374182375002E17", "1,07374182375E17",
         "1,07374182375E17", "Внутрішніх точок: 107374180227516289, граничних: 4294967424"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        TAreasOutcome areas = EvaluateTriangleAreas(c.fields);
        // The first phase ends where the check is due, with the triangle to store.
        EXPECT_FALSE(areas.Stop.Faulted());
        EXPECT_EQ(areas.Stop.At, TAreasStage::Check);
        ASSERT_TRUE(areas.Triangle);
        EXPECT_FALSE(areas.HeronText);

        ContinueTriangleAreas(areas);
        EXPECT_FALSE(areas.Stop.Faulted());
        EXPECT_EQ(areas.Stop.At, TAreasStage::Pick);
        EXPECT_EQ(areas.HeronText, c.heron);
        EXPECT_EQ(areas.VectorText, c.vector);
        EXPECT_EQ(areas.PickText, c.pick);
        EXPECT_EQ(areas.PickTip, c.tip);
        ASSERT_TRUE(areas.Determinant && areas.VectorArea && areas.PickArea);
        EXPECT_EQ(*areas.VectorArea, AreaFromDeterminant(*areas.Determinant));
        EXPECT_EQ(areas.Working.Results.size(), 3u);
    }
}

TEST(TriangleEvaluations, HeronsNegativeProductStopsTheAreasWithTheStepsReached)
{
    // Three points on a line whose rounded sides give a product below zero.
    TAreasOutcome areas = EvaluateTriangleAreas(Fields(0, 0, 3, 24, 15, 120));
    ContinueTriangleAreas(areas);
    EXPECT_EQ(areas.Stop.At, TAreasStage::Heron);
    EXPECT_EQ(Message(areas.Stop), platform::kInvalidOperation);
    ASSERT_TRUE(areas.Heron);
    EXPECT_FALSE(areas.Heron->Area);
    EXPECT_EQ(areas.Determinant, WideInt(0));
    EXPECT_FALSE(areas.HeronText || areas.VectorText || areas.PickTip || areas.PickText);
    const TWorkingSection& s = areas.Working;
    EXPECT_EQ(s.Failure, FailureInWords(platform::kInvalidOperation));
    EXPECT_TRUE(HasStepContaining(s, "p = (a + b + c) / 2 = (24,19 + 96,75 + 120,93) / 2 = 120,93"));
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
    const Case cases[] = {
        // The level side leaves the bisectors without a crossing: the coordinates place the centre.
        {"start, both", Fields(0, 0, 4, 0, 0, 3), TTriangleCircles::Inscribed, TCircle{{2, 1.5}, 2.5},
         TCircle{{1, 1}, 1}, std::nullopt, {{"R", "2,5"}, {"r", "1"}}},
        // The equations place it, and their radius is kept.
        {"start, circumscribed", Fields(0, 0, 4, 0, 0, 3), TTriangleCircles::Circumscribed, TCircle{{2, 1.5}, 2.5},
         std::nullopt, 2.5, {{"R", "2,5"}}},
        // An upright AB: the equations would divide by zero; the coordinates place it.
        {"upright AB", Fields(0, 3, 0, 0, 4, 0), TTriangleCircles::Circumscribed, TCircle{{2, 1.5}, 2.5},
         std::nullopt, 2.5, {{"R", "2,5"}}},
        {"from fractions", Fields({"0", "0", "2", "0", "0", "1,5"}), TTriangleCircles::Both, TCircle{{1, 0.75}, 1.25},
         TCircle{{0.5, 0.5}, 0.5}, std::nullopt, {{"R", "1,25"}, {"r", "0,5"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCirclesOutcome circles = EvaluateTriangleCircles({c.fields, c.which});
        EXPECT_EQ(circles.Stop.At, TCirclesStage::Build);
        EXPECT_FALSE(circles.Circumcircle);
        ContinueTriangleCircles(circles);
        EXPECT_FALSE(circles.Stop.Faulted());
        ASSERT_EQ(circles.Circumcircle.has_value(), c.circum.has_value());
        ASSERT_EQ(circles.Incircle.has_value(), c.in.has_value());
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
    };
    const Case cases[] = {
        {Fields(0, 0, 1, 1, 2, 2), TTriangleCircles::Circumscribed, platform::kDivisionByZero, TMeasureStage::Area,
         "S = 0: точки лежать на одній прямій", false},
        {Fields(0, 0, 1, 1, 2, 2), TTriangleCircles::Inscribed, platform::kDivisionByZero, TMeasureStage::InRadius,
         "S = 0: точки лежать на одній прямій", true},
        {Fields(0, 0, 0, 0, 4, 3), TTriangleCircles::Circumscribed, platform::kInvalidOperation, TMeasureStage::Area,
         "Дві вершини збігаються: S = 0 і abc = 0", false},
        {Fields(5, 5, 5, 5, 5, 5), TTriangleCircles::Both, platform::kInvalidOperation, TMeasureStage::Area,
         "усі три вершини збігаються", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        TCirclesOutcome circles = EvaluateTriangleCircles({c.fields, c.which});
        ContinueTriangleCircles(circles);
        EXPECT_EQ(circles.Stop.At, TCirclesStage::Measures);
        EXPECT_EQ(Message(circles.Stop), c.message);
        EXPECT_EQ(circles.Measures.Reached, c.reached);
        EXPECT_FALSE(circles.Circumcircle || circles.Incircle || circles.KeptCircumRadius);
        const TWorkingSection& s = circles.Working;
        EXPECT_EQ(s.Failure, FailureInWords(c.message));
        EXPECT_TRUE(HasStepContaining(s, "S = √(p(p − a)(p − b)(p − c)) = 0"));
        EXPECT_TRUE(HasStepContaining(s, c.reason));
        EXPECT_EQ(HasStepContaining(s, "r = S / p = "), c.inRadiusShown);
        EXPECT_FALSE(HasStepContaining(s, "R = abc / (4S) = "));
        EXPECT_TRUE(s.Results.empty());
    }
}
