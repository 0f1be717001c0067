#include "geometry/polygon/HullEvaluations.h"

#include "geometry/polygon/ConvexHull.h"
#include "geometry/polygon/HullWorking.h"
#include "geometry/polygon/PolygonRules.h"
#include "geometry/polygon/VertexText.h"
#include "platform/core/NumberFormat.h"

namespace {

// The hull becomes the figure: its lines, then the area and the perimeter of
// the closed figure, each into the working as it is found.
void ListAndMeasure(THullOutcome& out, bool countLine)
{
    const std::vector<TVertex>& hull = *out.Hull;
    out.Stop.At = THullStage::List;
    if (countLine) out.Lines.push_back(std::to_string(hull.size()));
    for (const TVertex& corner : hull) {
        ++out.Stored;
        out.Lines.push_back(FormatVertexLine(corner.X, corner.Y));
    }
    AddHullCorners(out.Working, hull);

    out.Stop.At = THullStage::Area;
    out.Area = platform::FormatTwoDecimals(PolygonArea(hull, &out.Working));
    out.Working.Result("S", *out.Area);
    out.Stop.At = THullStage::Perimeter;
    out.Perimeter = platform::FormatTwoDecimals(PolygonPerimeter(hull, &out.Working));
    out.Working.Result("P", *out.Perimeter);
}

}  // namespace

THullOutcome EvaluateAutomaticHull(const THullInput& input)
{
    THullOutcome out;
    out.Working = HullSection("N-кутник — Побудова опуклої оболонки (Авт.)", input.Points);
    RunEvaluation(out.Working, out.Stop, [&] {
        out.Stop.At = THullStage::Corners;
        std::vector<TVertex> hull;
        for (const int32_t k : AutomaticHull(input.Points, &out.Working)) hull.push_back(input.Points[k]);
        out.Hull = std::move(hull);
        ListAndMeasure(out, false);
    });
    return out;
}

THullOutcome EvaluateJarvisHull(const THullInput& input)
{
    THullOutcome out;
    out.Working = HullSection("N-кутник — Побудова опуклої оболонки (Джарвіса)", input.Points);
    RunEvaluation(out.Working, out.Stop, [&] {
        out.Stop.At = THullStage::Corners;
        out.Hull = JarvisMarch(input.Points, &out.Working);
        ListAndMeasure(out, true);
    });
    return out;
}
