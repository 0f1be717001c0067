// The regular polygon's evaluations on values: the tab's texts in, the polygon,
// its lines, S and the working out, without a window.
#include "geometry/regular/RegularEvaluations.h"
#include "geometry/regular/RegularPolygon.h"
#include "platform/core/Errors.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class RegularEvaluationTest : public ::testing::Test {
protected:
    // Every expected text below uses a comma as the decimal separator, for example "2,89". Setting
    // it before each test keeps these tests independent of the polygon tests, which switch to '.'
    // and back.
    void SetUp() override { platform::SetDecimalSeparator(','); }

    // Raises the outcome's stored stop again and returns the platform::Error text. It returns an
    // empty string when Raise comes back without throwing, so a missing fault fails as a mismatch
    // instead of crashing the test.
    static std::string Message(const TRegularOutcome& out)
    {
        try {
            out.Stop.Raise();
        } catch (const platform::Error& e) {
            return e.Message();
        }
        return {};
    }
    // Keeps only each step's text and drops its kind, so whole workings compare as plain string
    // vectors.
    static std::vector<std::string> StepTexts(const TWorkingSection& working)
    {
        std::vector<std::string> texts;
        for (const TWorkingStep& step : working.Steps) texts.push_back(step.Text);
        return texts;
    }
};

// The same three texts go to both evaluations. The area run must reach exactly the vertices and
// lines of the build run, and add its area on top.
TEST_F(RegularEvaluationTest, AreaAndBuildGiveTheSamePolygonBitForBit)
{
    struct Case {
        const char *n, *degrees, *area;
        std::vector<std::string> lines;
    };
    // The side is always 5 (see the input below). For n = 4 at 0°, R = 5 / (2 sin 45°) ≈ 3,54, so
    // the first vertex line is "3,54      0". At 45° the same vertex becomes 3,5355 · cos 45° =
    // 2,5 on both axes. Each line is X, six spaces, then Y.
    const Case cases[] = {
        {"3", "0", "10,83", {"2,89      0", "-1,44      2,5", "-1,44      -2,5"}},
        {"4", "0", "25", {"3,54      0", "0      3,54", "-3,54      0", "0      -3,54"}},
        {"4", "45", "25", {"2,5      2,5", "-2,5      2,5", "-2,5      -2,5", "2,5      -2,5"}},
        {"4", "17,5", "25", {"3,37      1,06", "-1,06      3,37", "-3,37      -1,06", "1,06      -3,37"}},
        {"5", "0", "43,01", {"4,25      0", "1,31      4,05", "-3,44      2,5", "-3,44      -2,5", "1,31      -4,05"}},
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
        // A successful outcome still records the last stage it reached. The area run ends at Area,
        // while the build run stops after the inscribed radius and never computes S.
        EXPECT_EQ(area.Stop.At, TRegularStage::Area);
        EXPECT_EQ(build.Stop.At, TRegularStage::InscribedRadius);
        EXPECT_EQ(area.Area, c.area);
        EXPECT_FALSE(build.Area);
        EXPECT_EQ(area.Working.Results, (std::vector<TWorkingResult>{{"S", c.area, kAreaUnit}}));
        EXPECT_TRUE(build.Working.Results.empty());
        EXPECT_EQ(area.Lines, c.lines);
        EXPECT_EQ(build.Lines, c.lines);
        // This is exact equality with the library radius. The evaluation must keep the computed
        // double, not a value read back from the rounded "3,54".
        EXPECT_EQ(area.Radius, RegularPolygonRadius(TRegularCircle::Circumscribed, std::stoi(c.n), 5));
        ASSERT_EQ(area.Vertices.size(), c.lines.size());
        ASSERT_EQ(build.Vertices.size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            // Raw doubles are compared because the lines round to two decimals and could hide a
            // difference in the last bits.
            EXPECT_EQ(area.Vertices[i].X, build.Vertices[i].X) << i;
            EXPECT_EQ(area.Vertices[i].Y, build.Vertices[i].Y) << i;
        }
        // The build's working is the area's up to the area's own steps.
        const std::vector<std::string> buildSteps = StepTexts(build.Working);
        const std::vector<std::string> areaSteps = StepTexts(area.Working);
        // This assertion protects the iterator arithmetic below: begin() + buildSteps.size() would
        // run past the end if the build had more steps than the area.
        ASSERT_LT(buildSteps.size(), areaSteps.size());
        EXPECT_EQ(buildSteps, std::vector<std::string>(areaSteps.begin(), areaSteps.begin() + buildSteps.size()));
    }
}

// Each stage that can fault, in the order the fields are read and the values computed.
TEST_F(RegularEvaluationTest, FaultKeepsTheStageTheValuesReachedAndTheStepItStoppedAt)
{
    // Each row gives the texts typed, the stage expected to fault, its message, the figure line,
    // the steps written before the fault, and how many vertices and lines were produced.
    struct Case {
        const char *n, *side, *degrees;
        TRegularStage stage;
        const char* message;
        const char* figure;
        std::vector<std::string> steps;
        size_t vertices, lines;
    };
    // Rows follow the stage order Count, Side, Radius, StartAngle, Vertices. Every field before
    // the faulting one is valid. For example, n = 0 parses and the side parses, but 180°/0 then
    // faults at Radius.
    const Case cases[] = {
        {"abc", "5", "0", TRegularStage::Count, "'abc' is not a valid integer value", "", {}, 0, 0},
        {"4", "5 см", "0", TRegularStage::Side, "'5 см' is not a valid floating point value",
         "правильний n-кутник, n = 4", {}, 0, 0},
        {"0", "5", "0", TRegularStage::Radius, platform::kDivisionByZero, "правильний n-кутник, n = 0, a = 5",
         {"Задано n = 0: правильного многокутника з менш ніж трьома вершинами не буває; програма рахує за "
          "формулами те, що вони дають.",
          "Радіус описаного кола", "R = a / (2 sin(180°/n)) = 5 / (2 sin(180°/0))",
          "180°/n при n = 0 — ділення на нуль: многокутника без вершин не буває"},
         0, 0},
        {"4", "5", "45°", TRegularStage::StartAngle, "'45°' is not a valid floating point value",
         "правильний n-кутник, n = 4, a = 5",
         {"Радіус описаного кола", "R = a / (2 sin(180°/n)) = 5 / (2 sin 45°) ≈ 3,54 (од.)"}, 0, 0},
        // One vertex: sin π is not quite 0 in extended precision, so R is some 5E19,
        // beyond the two-decimal rounding of its line; the vertex is walked all the same.
        {"1", "5", "0", TRegularStage::Vertices, platform::kInvalidOperation,
         "правильний n-кутник, n = 1, a = 5, φ₀ = 0°", {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Both evaluations share every stage up to the vertices, so each fault must look identical
        // in both.
        for (auto evaluate : {EvaluateRegularBuild, EvaluateRegularArea}) {
            const TRegularOutcome out = evaluate(TRegularInput{c.n, c.side, c.degrees});
            ASSERT_TRUE(out.Stop.Faulted());
            EXPECT_EQ(out.Stop.At, c.stage);
            EXPECT_EQ(Message(out), c.message);
            // This relies on the order of TRegularStage: a value is present only for stages
            // strictly before the one that faulted. A fault at Radius leaves N and Side set, and
            // Radius and StartAngle empty.
            EXPECT_EQ(out.N.has_value(), c.stage > TRegularStage::Count);
            EXPECT_EQ(out.Side.has_value(), c.stage > TRegularStage::Side);
            EXPECT_EQ(out.Radius.has_value(), c.stage > TRegularStage::Radius);
            EXPECT_EQ(out.StartAngle.has_value(), c.stage > TRegularStage::StartAngle);
            EXPECT_EQ(out.Working.Figure, c.figure);
            // The one-vertex row leaves its step list empty in the table, so the steps it does
            // write are not compared.
            if (c.stage != TRegularStage::Vertices) {
                EXPECT_EQ(StepTexts(out.Working), c.steps);
            }
            EXPECT_EQ(out.Vertices.size(), c.vertices);
            EXPECT_EQ(out.Lines.size(), c.lines);
            EXPECT_FALSE(out.Area);
            // The field or the step, then what was wrong, in words.
            static constexpr const char* kWhere[] = {"поле «Кількість вершин»: ", "поле «Довжина сторони»: ",
                                                     "радіус R: ", "поле «Початковий кут»: ", "вершини: "};
            EXPECT_EQ(out.Working.Failure, kWhere[int(c.stage)] + FailureInWords(c.message));
            EXPECT_TRUE(out.Working.Results.empty());
        }
    }
    // FailureInWords is checked once against a fixed text. This way the failure expectation above
    // is not only compared with itself.
    EXPECT_EQ(FailureInWords(platform::kDivisionByZero), "ділення на нуль");
}

TEST_F(RegularEvaluationTest, AreaWorkingGoesFromTheSideToTheVerticesAndTheArea)
{
    // With n = 4 and a = 5, R ≈ 3,5355. At φ₀ = 30° the first vertex is (3,5355 · cos 30°, 3,5355
    // · sin 30°) ≈ (3,06; 1,77), and each next vertex is turned by 90°.
    const TRegularOutcome out = EvaluateRegularArea(TRegularInput{"4", "5", "30"});
    EXPECT_EQ(out.Working.Caption, "Правильний n-кутник — Площа");
    EXPECT_EQ(out.Working.Figure, "правильний n-кутник, n = 4, a = 5, φ₀ = 30°");
    EXPECT_EQ(out.Working.Find, "S");
    const std::vector<std::string> expected = {
        "Радіус описаного кола",
        "R = a / (2 sin(180°/n)) = 5 / (2 sin 45°) ≈ 3,54 (од.)",
        "Вершини",
        "Вершини лежать на колі радіуса R з центром O(0; 0), кожна наступна повернута на 360°/4 від попередньої: "
        "xₖ = R cos(φ₀ + (k − 1) · 360°/n), yₖ = R sin(φ₀ + (k − 1) · 360°/n), k = 1, …, 4",
        "A(3,06; 1,77)",
        "B(−1,77; 3,06)",
        "C(−3,06; −1,77)",
        "D(1,77; −3,06)",
        "Радіус вписаного кола",
        "r = a / (2 tg(180°/n)) = 5 / (2 tg 45°) = 2,5 (од.)",
    };
    // Then the area from the vertices by the shoelace sum, the polygon measure's own
    // steps, and beside it the school's S = ½·P·r.
    const std::vector<std::string> steps = StepTexts(out.Working);
    // min() keeps the slice inside the vector, so a short working fails the comparison instead of
    // reading past its end.
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + std::min(steps.size(), expected.size())), expected);
    // For the square with side 5 the shoelace sum is Σ = 50, twice the area, so S = 25. The check
    // gives P = 20, r = 2,5 and ½ · 20 · 2,5 = 25.
    const std::vector<std::string> tail = {
        "S = ½ · |Σ| = ½ · |50| = 25 (кв. од.)",
        "Перевірка: площа правильного многокутника через периметр",
        "P = n · a = 4 · 5 = 20 (од.)",
        "S = ½ · P · r = ½ · 20 · 2,5 = 25 (кв. од.)",
        "Поле «Площа» отримує суму Σ за координатами вершин; формула ½ · P · r дає те саме число з точністю до "
        "округлення.",
    };
    // The tail is matched from the end, so the number of shoelace terms in the middle is left
    // free.
    EXPECT_EQ(std::vector<std::string>(steps.end() - std::ptrdiff_t(tail.size()), steps.end()), tail);
    EXPECT_EQ(out.Area, "25");
    EXPECT_EQ(out.Working.Results, (std::vector<TWorkingResult>{{"S", "25", kAreaUnit}}));
    // No radian and no tan anywhere: degrees and tg, as a school writes them.
    const std::string text = SectionPlainText(out.Working);
    EXPECT_EQ(text.find(" рад\n"), std::string::npos);
    EXPECT_EQ(text.find("tan"), std::string::npos);
    EXPECT_EQ(text.find("π"), std::string::npos);
}

TEST_F(RegularEvaluationTest, AreaResultIsTheFieldsText)
{
    // The rows cover a negative start angle, a fractional side and a thousand vertices.
    const char* cases[][3] = {{"3", "5", "0"}, {"7", "2,5", "-15"}, {"12", "0,1", "90"}, {"1000", "1", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        const TRegularOutcome out = EvaluateRegularArea(TRegularInput{c[0], c[1], c[2]});
        ASSERT_FALSE(out.Stop.Faulted());
        ASSERT_TRUE(out.Area);
        ASSERT_EQ(out.Working.Results.size(), 1u);
        EXPECT_EQ(out.Working.Results[0].Text, SchoolText(*out.Area));  // the field's number, digits grouped
        // The shoelace step ends at the number the field shows.
        const std::vector<std::string> steps = StepTexts(out.Working);
        // The search runs backwards to find the last shoelace step, the one that carries the final
        // sum.
        const auto sum = std::find_if(steps.rbegin(), steps.rend(), [](const std::string& s) {
            return s.starts_with("S = ½ · |Σ| ");
        });
        ASSERT_NE(sum, steps.rend());
        EXPECT_TRUE(sum->ends_with(" " + SchoolText(*out.Area) + " (кв. од.)")) << *sum;
    }
}

TEST_F(RegularEvaluationTest, BothRadiiFromTheSide)
{
    for (auto evaluate : {EvaluateRegularBuild, EvaluateRegularArea}) {
        const TRegularOutcome out = evaluate(TRegularInput{"4", "5", "0"});
        const std::vector<std::string> steps = StepTexts(out.Working);
        ASSERT_GT(steps.size(), 5u);
        // Index 1 is the R formula. Index 4 is the first vertex, after the caption, the R line,
        // "Вершини" and the rule for the vertices.
        EXPECT_EQ(steps[1], "R = a / (2 sin(180°/n)) = 5 / (2 sin 45°) ≈ 3,54 (од.)");
        EXPECT_EQ(steps[4], "A(3,54; 0)");
        EXPECT_NE(std::find(steps.begin(), steps.end(), "r = a / (2 tg(180°/n)) = 5 / (2 tg 45°) = 2,5 (од.)"),
                  steps.end());
    }
    // Only the caption and the empty results separate the build's working from the area's.
    const TRegularOutcome build = EvaluateRegularBuild(TRegularInput{"4", "5", "0"});
    EXPECT_EQ(build.Working.Caption, "Правильний n-кутник — Побудувати");
    EXPECT_TRUE(build.Working.Results.empty());

    // Two vertices have no inscribed circle to speak of; the build still lists them.
    const std::vector<std::string> steps = StepTexts(EvaluateRegularArea(TRegularInput{"2", "5", "0"}).Working);
    EXPECT_TRUE(std::none_of(steps.begin(), steps.end(), [](const std::string& s) { return s.starts_with("r = "); }));
}

// A side that is no length and a count below three make no regular polygon: the
// working says so in a note and does not state the formulas' numbers as radii.
TEST_F(RegularEvaluationTest, NoPolygonIsSaidPlainly)
{
    // Collects just the steps of kind Note. Other steps, such as the "за формулою" line, are left
    // out.
    const auto notes = [](const TWorkingSection& section) {
        std::vector<std::string> texts;
        for (const TWorkingStep& step : section.Steps)
            if (step.Kind == TWorkingStepKind::Note) texts.push_back(step.Text);
        return texts;
    };
    const std::string noSide = "Сторона a = −5 — не довжина: многокутника з такою стороною немає. Числа нижче — лише "
                               "те, що дають формули; радіусами кіл вони не є.";
    for (auto evaluate : {EvaluateRegularBuild, EvaluateRegularArea}) {
        // A negative side does not fault. R is shown as a bare formula value of ≈ −4,25, without
        // the unit.
        const TRegularOutcome negative = evaluate(TRegularInput{"5", "-5", "0"});
        ASSERT_FALSE(negative.Stop.Faulted());
        EXPECT_EQ(notes(negative.Working), std::vector<std::string>{noSide});
        const std::vector<std::string> steps = StepTexts(negative.Working);
        EXPECT_NE(std::find(steps.begin(), steps.end(),
                            "за формулою R = a / (2 sin(180°/n)) = (−5) / (2 sin 36°) ≈ −4,25"),
                  steps.end());
        // No "R = … −4,25 (од.)": a length of −4,25 units is stated nowhere.
        EXPECT_EQ(SectionPlainText(negative.Working).find("−4,25 (од.)"), std::string::npos);

        const TRegularOutcome zero = evaluate(TRegularInput{"5", "0", "0"});
        ASSERT_EQ(notes(zero.Working).size(), 1u);
        EXPECT_TRUE(notes(zero.Working)[0].starts_with("Сторона a = 0 — не довжина"));

        const TRegularOutcome two = evaluate(TRegularInput{"2", "5", "0"});
        EXPECT_EQ(notes(two.Working),
                  std::vector<std::string>{"Задано n = 2: правильного многокутника з менш ніж трьома вершинами не "
                                           "буває; програма рахує за формулами те, що вони дають."});

        // A valid pentagon produces no note at all.
        EXPECT_TRUE(notes(evaluate(TRegularInput{"5", "5", "0"}).Working).empty());
    }
    // The area keeps the field's number; ½·P·r is shown only for a polygon there is.
    const TRegularOutcome negative = EvaluateRegularArea(TRegularInput{"5", "-5", "0"});
    // A negative R puts each vertex at (−x; −y), which is the pentagon turned by 180°. So |Σ| and
    // the area stay 43,01, the same as for a side of 5.
    EXPECT_EQ(negative.Area, "43,01");
    const std::string text = SectionPlainText(negative.Working);
    EXPECT_EQ(text.find("½ · P · r"), std::string::npos);
    // The side as typed, also in P = n · a.
    const std::string typed = SectionPlainText(EvaluateRegularArea(TRegularInput{"7", "2,125", "0"}).Working);
    EXPECT_NE(typed.find("a = 2,125"), std::string::npos);
    EXPECT_NE(typed.find("P = n · a = 7 · 2,125 = 14,875 (од.)"), std::string::npos) << typed;
}

TEST_F(RegularEvaluationTest, ManyVerticesEndInASummary)
{
    // Twenty vertices are listed, A through T, and the summary counts the other five.
    const TRegularOutcome out = EvaluateRegularArea(TRegularInput{"25", "1", "0"});
    const std::vector<TWorkingStep>& steps = out.Working.Steps;
    const auto summary = std::find_if(steps.begin(), steps.end(),
                                      [](const TWorkingStep& s) { return s.Kind == TWorkingStepKind::Summary; });
    ASSERT_NE(summary, steps.end());
    EXPECT_EQ(summary->Text, "… ще 5 вершин (усього 25)");
    EXPECT_TRUE((summary - 1)->Text.starts_with("T(")) << (summary - 1)->Text;  // the twentieth
}

TEST_F(RegularEvaluationTest, AreaBeyondTheFieldsRoundingFaultsAfterItsSteps)
{
    // Vertices some 7E9 out list well; S = 1E20 is beyond the two-decimal rounding.
    const TRegularOutcome out = EvaluateRegularArea(TRegularInput{"4", "10000000000", "0"});
    EXPECT_EQ(out.Stop.At, TRegularStage::Area);
    EXPECT_EQ(Message(out), platform::kInvalidOperation);
    EXPECT_EQ(out.Lines.size(), 4u);
    EXPECT_FALSE(out.Area);
    // The shoelace step is written before the rounding fails, so it stays as the last step.
    EXPECT_TRUE(out.Working.Steps.back().Text.starts_with("S = ½ · |Σ|")) << out.Working.Steps.back().Text;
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
    // Vertex 63 is computed, but its line fails, so there is one line fewer than vertices. The
    // summary still counts all 63, twenty listed and 43 more.
    EXPECT_EQ(out.Vertices.size(), 63u);
    EXPECT_EQ(out.Lines.size(), 62u);
    EXPECT_EQ(out.Working.Steps.back().Kind, TWorkingStepKind::Summary);
    EXPECT_EQ(out.Working.Steps.back().Text, "… ще 43 вершини (усього 63)");
}

}  // namespace
