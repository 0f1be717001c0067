// The polygon commands' evaluations on values, without windows: what each
// outcome holds for its fields, lists and working, and where a fault stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "PolygonFixtures.h"
#include "platform/core/Errors.h"
#include "platform/core/TextConversion.h"
#include "geometry/polygon/PolygonEntry.h"
#include "geometry/polygon/PolygonEvaluations.h"
#include "geometry/polygon/PolygonWorking.h"
#include "geometry/polygon/VertexText.h"

namespace {

// Only platform::Error is caught; any other exception leaves this function and ends the test with
// it.
std::string FaultMessage(const std::exception_ptr& fault)
{
    try {
        std::rethrow_exception(fault);
    } catch (const platform::Error& e) {
        return e.Message();
    }
}

// For kArrow the shoelace terms 0, -4, 12 and 0 sum to 8, so its area is 4, and its vertex (2,1)
// points inward. kBowTie's sides (0,0)-(4,4) and (4,0)-(0,4) cross.
const std::vector<TVertex> kArrow = {{0, 0}, {2, 1}, {4, 0}, {2, 3}};
const std::vector<TVertex> kBowTie = {{0, 0}, {4, 4}, {4, 0}, {0, 4}};
// The star of the example task: it turns one way at every vertex, yet its sides cross.
const std::vector<TVertex> kStar = {{0, 5}, {3, -4}, {-5, 2}, {5, 2}, {-3, -4}};

// True when any step's text equals the given text exactly; a step that only contains it does not
// count.
bool HasStep(const TWorkingSection& section, const std::string& text)
{
    return std::any_of(section.Steps.begin(), section.Steps.end(),
                       [&](const TWorkingStep& step) { return step.Text == text; });
}

TEST(PolygonEvaluations, AreaAndConvexityOfSoundFigures)
{
    struct Case {
        const char* name;
        std::vector<TVertex> figure;
        const char* area;
        const char* verdict;
    };
    const Case cases[] = {
        {"arrow", kArrow, "4", "Неопуклий"},
        {"fractions", {{0, 0}, {0.5, 0}, {0.5, 0.25}}, "0,06", "Опуклий"},
        {"clockwise square", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, "16", "Опуклий"},
        {"pentagram", Pentagram(), nullptr, "Неопуклий"},
        {"star", kStar, nullptr, "Неопуклий"},
        // The same square whichever way it is listed, with a vertex on its lowest side.
        {"square, vertex on a side, cw", {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {2, 0}}, "16", "Опуклий"},
        {"square, vertex on a side, ccw", {{2, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, "16", "Опуклий"},
        {"no vertices", {}, "0", "Опуклий"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TAreaOutcome area = EvaluateStoredArea({"caption", c.figure});
        EXPECT_FALSE(area.Stop.Faulted());
        EXPECT_EQ(area.Stop.At, TAreaStage::Field);
        ASSERT_TRUE(area.Area && area.AreaText);
        EXPECT_EQ(*area.Area, PolygonArea(c.figure));
        if (c.area) {
            EXPECT_EQ(*area.AreaText, c.area);
        }
        EXPECT_EQ(area.Working.Caption, "caption");
        EXPECT_EQ(area.Working.Figure, PolygonGiven(c.figure));
        ASSERT_EQ(area.Working.Results.size(), 1u);
        EXPECT_EQ(area.Working.Results[0].Name, "S");
        EXPECT_EQ(area.Working.Results[0].Text, *area.AreaText);
        EXPECT_EQ(area.Working.Results[0].Unit, kAreaUnit);
        EXPECT_TRUE(area.Working.Failure.empty());

        const TConvexityOutcome convexity = EvaluateStoredConvexity({"caption", c.figure});
        EXPECT_FALSE(convexity.Stop.Faulted());
        ASSERT_TRUE(convexity.VerdictText);
        EXPECT_EQ(*convexity.VerdictText, c.verdict);
        // The verdict follows IsConvexFigure, which also looks for crossing sides, so the star is
        // refused even though all its turns have one sign.
        EXPECT_EQ(*convexity.Convex, IsConvexFigure(c.figure));
        EXPECT_EQ(convexity.Working.Results, (std::vector<TWorkingResult>{{"", c.verdict}}));
    }
    // The star's working says which sides cross; the check asks the question it always put.
    const std::string star = SectionPlainText(EvaluateStoredConvexity({"caption", kStar}).Working);
    EXPECT_NE(star.find("Сторони AB і CD мають спільну точку, хоч вони й не сусідні: многокутник перетинає сам себе"),
              std::string::npos)
        << star;
    // The question is the caption "Многокутник: ", then each found slot text, then " Виконувати?".
    // The crossing text carries its own spaces, which gives the two double gaps.
    EXPECT_EQ(EvaluateFigureCheck({kStar}).Question, "Многокутник:  перетин сторін  Виконувати?");
}

// A fault leaves the field without a text and closes the working with the
// steps reached, the step that says where, and the cause.
TEST(PolygonEvaluations, MeasuresStopWhereTheyFault)
{
    // The second term is 1e200 · 1e200 = 1e400, past the double range, so the sum stops there with
    // an overflow naming vertices B and C. The first term, 0, is already among the steps.
    const std::vector<TVertex> hugeTerm = {{0, 0}, {1e200, 0}, {1e200, 1e200}};
    const TAreaOutcome sum = EvaluateStoredArea({"S", hugeTerm});
    ASSERT_TRUE(sum.Stop.Faulted());
    EXPECT_EQ(sum.Stop.At, TAreaStage::Sum);
    EXPECT_EQ(FaultMessage(sum.Stop.Fault), platform::kOverflow);
    EXPECT_FALSE(sum.Area);
    EXPECT_FALSE(sum.AreaText);
    EXPECT_EQ(sum.Working.Failure, "сума Σ: " + FailureInWords(platform::kOverflow));
    EXPECT_TRUE(sum.Working.Results.empty());
    EXPECT_EQ(sum.Working.Steps.back().Text, "На доданку x₂y₃ − x₃y₂ (вершини B і C) сума виходить за межі чисел, які "
                                             "зберігає програма");
    // The steps before the fault are there: the first term and the one that overflowed.
    EXPECT_TRUE(HasStep(sum.Working, "x₁y₂ − x₂y₁ = 0 · 0 − (1 · 10²⁰⁰) · 0 = 0"));
    EXPECT_TRUE(HasStep(sum.Working, "x₂y₃ − x₃y₂ = (1 · 10²⁰⁰) · (1 · 10²⁰⁰) − (1 · 10²⁰⁰) · 0 — число за межами тих, "
                                     "які зберігає програма"));

    // The sum is fine; its two-decimal rounding for the field is not.
    const TAreaOutcome field = EvaluateStoredArea({"S", {{0, 0}, {1e9, 0}, {0, 1e9}}});
    ASSERT_TRUE(field.Stop.Faulted());
    EXPECT_EQ(field.Stop.At, TAreaStage::Field);
    EXPECT_EQ(FaultMessage(field.Stop.Fault), platform::kInvalidOperation);
    EXPECT_EQ(field.Area, 5e17);
    EXPECT_FALSE(field.AreaText);
    EXPECT_EQ(field.Working.Steps.back().Text, "S = ½ · |Σ| = ½ · |1 · 10¹⁸| = " + SchoolNumber(5e17) + " (кв. од.)");
    EXPECT_EQ(field.Working.Failure,
              "S для поля «Площа» (до двох знаків): " + FailureInWords(platform::kInvalidOperation));
    EXPECT_TRUE(field.Working.Results.empty());

    // The side from -1e308 to 1e308 is 2e308, beyond the largest double, so the turn at B
    // overflows before any verdict exists.
    const TConvexityOutcome turns = EvaluateStoredConvexity({"C", {{-1e308, 0}, {1e308, 0}, {0, 1}}});
    ASSERT_TRUE(turns.Stop.Faulted());
    EXPECT_EQ(turns.Stop.At, TConvexityStage::Turns);
    EXPECT_EQ(FaultMessage(turns.Stop.Fault), platform::kOverflow);
    EXPECT_FALSE(turns.Convex);
    EXPECT_FALSE(turns.VerdictText);
    EXPECT_TRUE(turns.Working.Results.empty());
    EXPECT_EQ(turns.Working.Failure, "повороти: " + FailureInWords(platform::kOverflow));
    EXPECT_EQ(turns.Working.Steps.back().Text,
              "На повороті у вершині B сторона чи добуток виходить за межі чисел, які зберігає програма");
}

// Messages is indexed by slot number 1 to 5. The bow-tie sets slots 1 and 3 and the crossing line,
// the repeated vertex sets slots 2 and 4, an empty figure sets slot 5, and a square sets none. The
// expected question joins the set slots' texts in slot order, and nothing is asked when nothing
// was found. Every outcome ends with one result.
TEST(PolygonEvaluations, CheckFillsItsSlotsAndAsksOnlyAboutProblems)
{
    struct Case {
        const char* name;
        std::vector<TVertex> figure;
        std::vector<int> slots;  // found
        const char* crossingLine;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {}, ""},
        {"bow-tie", kBowTie, {1, 3}, " перетин сторін "},
        {"repeated vertex", {{0, 0}, {3, 0}, {3, 0}, {0, 3}}, {2, 4}, ""},
        {"none", {}, {5}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TFigureCheckOutcome check = EvaluateFigureCheck({c.figure});
        EXPECT_FALSE(check.Stop.Faulted());
        EXPECT_EQ(check.Stop.At, TCheckStage::Question);
        std::string question = "Многокутник: ";
        for (int slot = 1; slot <= 5; ++slot) {
            const bool found = std::find(c.slots.begin(), c.slots.end(), slot) != c.slots.end();
            EXPECT_EQ(check.Messages[size_t(slot)], found ? CheckSlotText(slot) : "") << slot;
            if (found) question += CheckSlotText(slot);
        }
        EXPECT_EQ(check.CrossingLine, c.crossingLine);
        const bool problem = !c.slots.empty();
        EXPECT_EQ(check.ShowsWorking(), problem);
        EXPECT_EQ(check.Question, problem ? std::optional(question + " Виконувати?") : std::nullopt);
        // One finding a problem, the part "Знайдено" first.
        EXPECT_EQ(check.Working.Steps.size(), problem ? c.slots.size() + 1 : 0u);
        EXPECT_EQ(check.Working.Results.size(), 1u);
    }
}

// The crossing test cannot round 1e17 to two decimals: the coinciding vertices
// found before stay in their slot and the working, and nothing is asked.
TEST(PolygonEvaluations, FaultingCheckKeepsWhatItFound)
{
    const TFigureCheckOutcome check = EvaluateFigureCheck({{{0, 0}, {1e17, 0}, {0, 1e17}, {0, 0}}});
    ASSERT_TRUE(check.Stop.Faulted());
    EXPECT_EQ(check.Stop.At, TCheckStage::CrossingSides);
    EXPECT_EQ(FaultMessage(check.Stop.Fault), platform::kInvalidOperation);
    EXPECT_EQ(check.Messages[2], CheckSlotText(2));
    // Only slot 2 is set. ShowsWorking is still true because that finding was made before the
    // fault.
    for (size_t slot : {1u, 3u, 4u, 5u}) EXPECT_EQ(check.Messages[slot], "") << slot;
    EXPECT_FALSE(check.CrossingLine);
    EXPECT_FALSE(check.Question);
    EXPECT_TRUE(check.ShowsWorking());
    std::vector<std::string> steps;
    for (const TWorkingStep& step : check.Working.Steps) steps.push_back(step.Text);
    const std::vector<std::string> expected = {
        "Знайдено",
        "Вершини A і D збігаються: A(0; 0), D(0; 0)",
    };
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(check.Working.Failure, "тест перетину сторін: " + FailureInWords(platform::kInvalidOperation));
    EXPECT_TRUE(check.Working.Results.empty());
}

// The stages run Count, Coordinates, X, Y, and the stop shows how far a vertex got. A count past
// the store and invalid texts stop without a fault. A cursor already at the count (2 of 2) stops
// at Coordinates with valid texts but no advance. In the last two cases the cursor advances to
// Cursor + 1 before conversion fails, and "y refused" keeps X = 2 but has no Y or line.
TEST(PolygonEvaluations, TypedVertexGoesAsFarAsItsTextsConvert)
{
    platform::SetDecimalSeparator(',');
    struct Case {
        const char* name;
        TVertexEntryInput input;
        TVertexEntryStage stage;
        const char* fault;  // empty: none
        bool countInStore, valid, advanced;
        std::optional<double> x, y;
        std::optional<std::string> line;
    };
    const Case cases[] = {
        {"vertex", {"3", "-1,5", "2", 0, ','}, TVertexEntryStage::Y, "", true, true, true, -1.5, 2, "-1,5      2"},
        {"count no number", {"три", "1", "1", 0, ','}, TVertexEntryStage::Count,
         "'три' is not a valid integer value", false, false, false, {}, {}, {}},
        {"count past the store", {"1001", "1", "1", 0, ','}, TVertexEntryStage::Count, "", false, false, false,
         {}, {}, {}},
        {"invalid coordinates", {"3", "1.5", "1", 0, ','}, TVertexEntryStage::Coordinates, "", true, false, false,
         {}, {}, {}},
        {"figure complete", {"2", "1", "1", 2, ','}, TVertexEntryStage::Coordinates, "", true, true, false, {}, {},
         {}},
        {"point separator", {"3", "1.5", "1", 0, '.'}, TVertexEntryStage::Y, "", true, true, true, 1.5, 1, "1.5      1"},
        // The texts pass the entry's test but not the conversion: the cursor has moved.
        {"x refused", {"3", "-", "1", 0, ','}, TVertexEntryStage::X, "'-' is not a valid floating point value",
         true, true, true, {}, {}, {}},
        {"y refused", {"3", "2", ",", 1, ','}, TVertexEntryStage::Y, "',' is not a valid floating point value",
         true, true, true, 2, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The separator is taken from the input only for the call and reset to the comma before
        // the checks, so no case leaves the point setting behind.
        platform::SetDecimalSeparator(c.input.DecimalSeparator);
        const TVertexEntryOutcome entry = EvaluateVertexEntry(c.input);
        platform::SetDecimalSeparator(',');
        EXPECT_EQ(entry.Stop.At, c.stage);
        // An unfaulted stop is compared as an empty message, matching the empty fault column.
        EXPECT_EQ(entry.Stop.Faulted() ? FaultMessage(entry.Stop.Fault) : "", c.fault);
        EXPECT_EQ(entry.CountInStore, c.countInStore);
        EXPECT_EQ(entry.CoordinatesValid, c.valid);
        EXPECT_EQ(entry.Advanced, c.advanced);
        if (c.advanced) {
            EXPECT_EQ(entry.Slot, c.input.Cursor + 1);
        }
        EXPECT_EQ(entry.X, c.x);
        EXPECT_EQ(entry.Y, c.y);
        EXPECT_EQ(entry.Line, c.line);
    }
}

// Fifty points from seed 7 are whole numbers from -49 to 50, each with its formatted line. The
// same seed repeats them, and seed 8 gives other lines. A count of 1001 is refused without a fault
// and yields no points, while a non-number faults at the Count stage and leaves Count empty.
TEST(PolygonEvaluations, RandomPointsComeFromTheSeed)
{
    const TRandomPointsOutcome first = EvaluateRandomPoints({"50", 7});
    EXPECT_FALSE(first.Stop.Faulted());
    ASSERT_EQ(first.Points.size(), 50u);
    ASSERT_EQ(first.Lines.size(), 50u);
    for (size_t i = 0; i < first.Points.size(); ++i) {
        for (double v : {first.Points[i].X, first.Points[i].Y}) {
            EXPECT_EQ(v, double(int(v)));
            EXPECT_GE(v, -49.0);
            EXPECT_LE(v, 50.0);
        }
        EXPECT_EQ(first.Lines[i], FormatVertexLine(first.Points[i].X, first.Points[i].Y));
    }
    const TRandomPointsOutcome again = EvaluateRandomPoints({"50", 7});
    const TRandomPointsOutcome other = EvaluateRandomPoints({"50", 8});
    EXPECT_EQ(again.Lines, first.Lines);
    EXPECT_NE(other.Lines, first.Lines);

    const TRandomPointsOutcome refused = EvaluateRandomPoints({"1001", 7});
    EXPECT_FALSE(refused.CountInStore);
    EXPECT_TRUE(refused.Points.empty());

    const TRandomPointsOutcome bad = EvaluateRandomPoints({"п'ять", 7});
    ASSERT_TRUE(bad.Stop.Faulted());
    EXPECT_EQ(bad.Stop.At, TRandomPointsStage::Count);
    EXPECT_EQ(FaultMessage(bad.Stop.Fault), "'п'ять' is not a valid integer value");
    EXPECT_FALSE(bad.Count);
    EXPECT_TRUE(bad.Points.empty());
}

}  // namespace
