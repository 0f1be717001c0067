/*
 * Turns the quadrilateral tab's typed X and Y into a vertex outcome, reading both as whole
 * numbers.
 */
#include "geometry/quadrilateral/QuadrilateralEntry.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/TextConversion.h"

TQuadrilateralEntryOutcome EvaluateQuadrilateralEntry(const TQuadrilateralEntryInput& input)
{
    TQuadrilateralEntryOutcome out;
    // With all four slots filled, the outcome comes back not advanced and with no values.
    if (input.Cursor >= kQuadrilateralVertices) return out;
    out.Advanced = true;
    out.Slot = input.Cursor + 1;
    TWorkingSection unshown;  // the entry shows no working
    RunEvaluation(unshown, out.Stop, [&] {
        // The stage is set before each conversion, so a refused text leaves Stop at the field it
        // came from, and X is already kept when only Y fails.
        out.Stop.At = TQuadrilateralEntryStage::X;
        out.X = platform::StrToInt(input.XText);
        out.Stop.At = TQuadrilateralEntryStage::Y;
        out.Y = platform::StrToInt(input.YText);
        out.Line = platform::FloatToStr(*out.X) + "  " + platform::FloatToStr(*out.Y);
    });
    return out;
}
