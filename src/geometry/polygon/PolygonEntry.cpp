/*
 * Turns the entry texts into outcomes inside RunEvaluation. Stop.At is set before each conversion,
 * so a text the conversion refuses faults at that stage. Both commands convert N first. When N is
 * outside 0 to MaxVertices they return quietly, with CountInStore false and no fault.
 */
#include "geometry/polygon/PolygonEntry.h"

#include "geometry/polygon/VertexText.h"
#include "geometry/values/VertexSlots.h"
#include "platform/core/Random.h"
#include "platform/core/TextConversion.h"

namespace {

// Both ends are inclusive, so N = 0 fits the store.
bool InStore(int32_t n) { return n >= 0 && n <= MaxVertices; }

}  // namespace

TVertexEntryOutcome EvaluateVertexEntry(const TVertexEntryInput& input)
{
    TVertexEntryOutcome out;
    TWorkingSection unshown;  // the entry shows no working
    RunEvaluation(unshown, out.Stop, [&] {
        out.Stop.At = TVertexEntryStage::Count;
        out.Count = platform::StrToInt(input.CountText);
        out.CountInStore = InStore(*out.Count);
        if (!out.CountInStore) return;
        out.Stop.At = TVertexEntryStage::Coordinates;
        const char separator = input.DecimalSeparator;
        out.CoordinatesValid = IsCoordinateText(input.XText, separator) && IsCoordinateText(input.YText, separator);
        // Cursor < Count means the figure still has a free slot: with N = 4 and Cursor 4, nothing
        // advances. Both texts are tested before either one is converted.
        if (!(input.Cursor < *out.Count && out.CoordinatesValid)) return;
        out.Advanced = true;
        // Advanced and Slot are set before StrToFloat runs, so a fault on X or Y leaves the cursor
        // moved.
        out.Slot = input.Cursor + 1;
        out.Stop.At = TVertexEntryStage::X;
        out.X = platform::StrToFloat(input.XText);
        out.Stop.At = TVertexEntryStage::Y;
        out.Y = platform::StrToFloat(input.YText);
        out.Line = FormatVertexLine(*out.X, *out.Y);
    });
    return out;
}

TRandomPointsOutcome EvaluateRandomPoints(const TRandomPointsInput& input)
{
    TRandomPointsOutcome out;
    TWorkingSection unshown;
    RunEvaluation(unshown, out.Stop, [&] {
        out.Stop.At = TRandomPointsStage::Count;
        out.Count = platform::StrToInt(input.CountText);
        out.CountInStore = InStore(*out.Count);
        if (!out.CountInStore) return;
        out.Stop.At = TRandomPointsStage::Points;
        platform::TRandom random(input.Seed);
        out.Points.reserve(size_t(*out.Count));
        out.Lines.reserve(size_t(*out.Count));
        for (int32_t i = 1; i <= *out.Count; ++i) {
            // X first, then Y, from the one generator.
            const double x = 50 - random.Int(100);
            const double y = 50 - random.Int(100);
            out.Points.push_back({x, y});
            out.Lines.push_back(FormatVertexLine(x, y));
        }
    });
    return out;
}
