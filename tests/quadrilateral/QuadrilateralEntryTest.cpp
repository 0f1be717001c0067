// The quadrilateral tab's typed vertex and its measures on values, without windows.
#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>

#include "platform/core/Errors.h"
#include "geometry/polygon/PolygonEvaluations.h"
#include "geometry/quadrilateral/QuadrilateralEntry.h"

TEST(QuadrilateralEntry, WholeNumbersAsFarAsTheyConvert)
{
    struct Case {
        const char* name;
        TQuadrilateralEntryInput input;
        bool advanced;
        std::optional<double> x, y;
        std::optional<std::string> line;
        const char* fault;  // empty: none
    };
    const Case cases[] = {
        {"first vertex", {"-3", "12", 0}, true, -3, 12, "-3  12", ""},
        {"fourth vertex", {"0", "0", 3}, true, 0, 0, "0  0", ""},
        {"no room", {"1", "1", 4}, false, {}, {}, {}, ""},
        // The cursor moves before the texts are converted.
        {"x refused", {"1,5", "1", 0}, true, {}, {}, {}, "'1,5' is not a valid integer value"},
        {"y refused", {"1", "", 2}, true, 1, {}, {}, "'' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TQuadrilateralEntryOutcome entry = EvaluateQuadrilateralEntry(c.input);
        EXPECT_EQ(entry.Advanced, c.advanced);
        if (c.advanced) {
            EXPECT_EQ(entry.Slot, c.input.Cursor + 1);
        }
        EXPECT_EQ(entry.X, c.x);
        EXPECT_EQ(entry.Y, c.y);
        EXPECT_EQ(entry.Line, c.line);
        std::string fault;
        try {
            entry.Stop.Raise();
        } catch (const platform::Error& e) {
            fault = e.Message();
        }
        EXPECT_EQ(fault, c.fault);
        if (entry.Stop.Faulted()) {
            EXPECT_EQ(entry.Stop.At, entry.X ? TQuadrilateralEntryStage::Y : TQuadrilateralEntryStage::X);
        }
    }
}

// After the check's No the tabs are reset and the convexity judges no vertices:
// its working says why the verdict is "Опуклий".
TEST(QuadrilateralEntry, ConvexityOfNoVerticesSaysWhy)
{
    const TConvexityOutcome out = EvaluateStoredConvexity({"Чотирикутник — Опуклість", {}});
    ASSERT_FALSE(out.Stop.Faulted());
    EXPECT_EQ(out.Working.Figure, "вершин не задано");
    ASSERT_FALSE(out.Working.Steps.empty());
    const auto& steps = out.Working.Steps;
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [](const TWorkingStep& s) {
        return s.Text == "Вершин не задано: поворотів немає, тож різних знаків теж немає";
    }));
    // And that without vertices there is no polygon to be convex.
    EXPECT_EQ(steps.back().Kind, TWorkingStepKind::Note);
    EXPECT_EQ(out.VerdictText, "Опуклий");
}
