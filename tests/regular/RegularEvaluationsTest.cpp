// The regular polygon's evaluations on values: the tab's texts in, the polygon,
// its lines, S and the working out, without a window.
#include "geometry/regular/RegularEvaluations.h"
#include "geometry/regular/RegularPolygon.h"
#include "platform/core/Errors.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class RegularEvaluationTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetDecimalSeparator(','); }

    static std::string Message(const TRegularOutcome& out)
    {
        try {
            out.Stop.Raise();
        } catch (const platform::Error& e) {
            return e.Message();
        }
        return {};
    }
    static std::vector<std::string> StepTexts(const TWorkingSection& working)
    {
        std::vector<std::string> texts;
        for (const TWorkingStep& step : working.Steps) texts.push_back(step.Text);
        return texts;
    }
};

TEST_F(RegularEvaluationTest, AreaAndBuildGiveTheSamePolygonBitForBit)
{
    struct Case {
        const char *n, *degrees, *area;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"3", "0", "10,83", {"2,89      0", "-1,44      2,5", "-1,44      -2,5"}},
        {"4", "45", "25", {"2,5      2,5", "-2,5      2,5", "-2,5      -2,5", "2,5      -2,5"}},
        {"4", "17,5", "25", {"3,37      1,06", "-1,06      3,37", "-3,37      -1,06", "1,06      -3,37"}},
        {"6", "0", "64,95",
         {"5      0", "2,5      4,33", "-2,5      4,33", "-5      0", "-2,5      -4,33", "2,5      -4,33"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.n) + " " + c.degrees);
        const TRegularInput input{c.n, "5", c.degrees};
        const TRegularOutcome area = EvaluateRegularArea(input);
        const TRegularOutcome build = EvaluateRegularBuild(input);
        EXPECT_FALSE(area.Stop.Faulted());
        EXPECT_FALSE(build.Stop.Faulted());
        EXPECT_EQ(area.Stop.At, TRegularStage::Area);
        EXPECT_EQ(build.Stop.At, TRegularStage::InscribedRadius);
        EXPECT_EQ(area.Area, c.area);
        EXPECT_FALSE(build.Area);
        EXPECT_EQ(area.Working.Results, (std::vector<TWorkingResult>{{"S", c.area}}));
        EXPECT_TRUE(build.Working.Results.empty());
        EXPECT_EQ(area.Lines, c.lines);
        EXPECT_EQ(build.Lines, c.lines);
        EXPECT_EQ(area.Radius, RegularPolygonRadius(TRegularCircle::Circumscribed, std::stoi(c.n), 5));
        ASSERT_EQ(area.Vertices.size(), c.lines.size());
        ASSERT_EQ(build.Vertices.size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(area.Vertices[i].X, build.Vertices[i].X) << i;
            EXPECT_EQ(area.Vertices[i].Y, build.Vertices[i].Y) << i;
        }
        // The build's working is the area's up to the area's own steps.
        const std::vector<std::string> buildSteps = StepTexts(build.Working);
        const std::vector<std::string> areaSteps = StepTexts(area.Working);
        ASSERT_LT(buildSteps.size(), areaSteps.size());
        EXPECT_EQ(buildSteps, std::vector<std::string>(areaSteps.begin(), areaSteps.begin() + buildSteps.size()));
    }
}

// Each stage that can fault, in the order the fields are read and the values computed.
TEST_F(RegularEvaluationTest, FaultKeepsTheStageTheValuesReachedAndTheStepItStoppedAt)
{
    struct Case {
        const char *n, *side, *degrees;
        TRegularStage stage;
        const char* message;
        const char* figure;
        std::vector<std::string> steps;
        size_t vertices, lines;
    };
    const Case cases[] = {
        {"abc", "5", "0", TRegularStage::Count, "'abc' is not a valid integer value", "", {}, 0, 0},
        {"4", "5 см", "0", TRegularStage::Side, "'5 см' is not a valid floating point value", "n = 4", {}, 0, 0},
        {"0", "5", "0", TRegularStage::Radius, platform::kDivisionByZero, "n = 0, a = 5",
         {"Радіус описаного кола", "R = a / (2·sin(π/n)) = 5 / (2·sin(π/0))",
          "π/n при n = 0 — ділення на нуль: многокутника без вершин не буває"},
         0, 0},
        {"4", "5", "45°", TRegularStage::StartAngle, "'45°' is not a valid floating point value", "n = 4, a = 5",
         {"Радіус описаного кола", "R = a / (2·sin(π/n)) = 5 / (2·sin(π/4)) = 3,54"}, 0, 0},
        // One vertex: sin π is not quite 0 in extended precision, so R is some 5E19,
        // beyond the two-decimal rounding of its line; the vertex is walked all the same.
        {"1", "5", "0", TRegularStage::Vertices, platform::kInvalidOperation, "n = 1, a = 5, φ₀ = 0°", {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        for (auto evaluate : {EvaluateRegularBuild, EvaluateRegularArea}) {
            const TRegularOutcome out = evaluate(TRegularInput{c.n, c.side, c.degrees});
            ASSERT_TRUE(out.Stop.Faulted());
            EXPECT_EQ(out.Stop.At, c.stage);
            EXPECT_EQ(Message(out), c.message);
            EXPECT_EQ(out.N.has_value(), c.stage > TRegularStage::Count);
            EXPECT_EQ(out.Side.has_value(), c.stage > TRegularStage::Side);
            EXPECT_EQ(out.Radius.has_value(), c.stage > TRegularStage::Radius);
            EXPECT_EQ(out.StartAngle.has_value(), c.stage > TRegularStage::StartAngle);
            EXPECT_EQ(out.Working.Figure, c.figure);
            if (c.stage != TRegularStage::Vertices) {
                EXPECT_EQ(StepTexts(out.Working), c.steps);
            }
            EXPECT_EQ(out.Vertices.size(), c.vertices);
            EXPECT_EQ(out.Lines.size(), c.lines);
            EXPECT_FALSE(out.Area);
            EXPECT_EQ(out.Working.Failure, FailureInWords(c.message));
            EXPECT_TRUE(out.Working.Results.empty());
        }
    }
}

TEST_F(RegularEvaluationTest, AreaBeyondTheFieldsRoundingFaultsAfterItsSteps)
{
    // Vertices some 7E9 out list well; S = 1E20 is beyond the two-decimal rounding.
    const TRegularOutcome out = EvaluateRegularArea(TRegularInput{"4", "10000000000", "0"});
    EXPECT_EQ(out.Stop.At, TRegularStage::Area);
    EXPECT_EQ(Message(out), platform::kInvalidOperation);
    EXPECT_EQ(out.Lines.size(), 4u);
    EXPECT_FALSE(out.Area);
    EXPECT_TRUE(out.Working.Steps.back().Text.starts_with("S = ½·|Σ|")) << out.Working.Steps.back().Text;
    EXPECT_TRUE(out.Working.Results.empty());
}

TEST_F(RegularEvaluationTest, LineFaultPastTheListedVerticesStillCountsThemAll)
{
    // R = 1E17 from φ₀ = 45°: the vertices' coordinates stay below the rounding's
    // 9.2E16 until the angle passes some 67°, which is vertex 63 of 1000.
    const double side = 1e17 * 2 * std::sin(3.14159265358979323846 / 1000);
    const TRegularOutcome out = EvaluateRegularArea(TRegularInput{"1000", platform::FloatToStr(side), "45"});
    ASSERT_TRUE(out.Stop.Faulted());
    EXPECT_EQ(out.Stop.At, TRegularStage::Vertices);
    EXPECT_EQ(out.Vertices.size(), 63u);
    EXPECT_EQ(out.Lines.size(), 62u);
    EXPECT_EQ(out.Working.Steps.back().Kind, TWorkingStepKind::Summary);
    EXPECT_EQ(out.Working.Steps.back().Text, "… ще 43 вершини (усього 63)");
}

}  // namespace
