/*
 * Builds the outcome of each convex-hull command. A working section is headed with the given
 * points, and then, inside RunEvaluation, one of two routines finds the hull, ListAndMeasure lists
 * its corners and works out its area and perimeter to two decimals. Stop.At is moved forward
 * before each stage, so a fault leaves it on the stage that failed, and NameTheStep puts that
 * stage's name in front of the failure text. The outcome's fields are filled as their stages
 * finish, so the fields before a fault stay set.
 */
#include "geometry/polygon/HullEvaluations.h"

#include "geometry/polygon/ConvexHull.h"
#include "geometry/polygon/HullWorking.h"
#include "geometry/polygon/PolygonRules.h"
#include "geometry/polygon/PolygonWorking.h"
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
    // Stored is raised before the corner's line is formatted, so a fault in FormatVertexLine
    // leaves it counting the corner whose line failed.
    for (const TVertex& corner : hull) {
        ++out.Stored;
        out.Lines.push_back(FormatVertexLine(corner.X, corner.Y));
    }
    AddHullCorners(out.Working, hull);

    out.Stop.At = THullStage::Area;
    const double area = PolygonArea(hull, &out.Working);
    out.Area = platform::FormatTwoDecimals(area);
    AddFieldResult(out.Working, "S", *out.Area, area, kAreaUnit);
    out.Stop.At = THullStage::Perimeter;
    const double perimeter = PolygonPerimeter(hull, &out.Working);
    out.Perimeter = platform::FormatTwoDecimals(perimeter);
    AddFieldResult(out.Working, "P", *out.Perimeter, perimeter, kLengthUnit);
}

// Where the hull stopped, before the cause in words.
void NameTheStep(THullOutcome& out)
{
    if (!out.Stop.Faulted()) return;
    static constexpr const char* kSteps[] = {"пошук вершин оболонки", "список вершин", "площа S", "периметр P"};
    // kSteps is indexed by the stage's enum value (Corners 0 up to Perimeter 3), so its order must
    // follow THullStage.
    out.Working.Failure = std::string(kSteps[int(out.Stop.At)]) + ": " + out.Working.Failure;
}

}  // namespace

THullOutcome EvaluateAutomaticHull(const THullInput& input)
{
    THullOutcome out;
    out.Working = HullSection("N-кутник — Побудова опуклої оболонки (Авт.)", input.Points);
    RunEvaluation(out.Working, out.Stop, [&] {
        out.Stop.At = THullStage::Corners;
        std::vector<TVertex> hull;
        // AutomaticHull gives indices into the points, and they are turned into vertices in the
        // order it returns them.
        for (const int32_t k : AutomaticHull(input.Points, &out.Working)) hull.push_back(input.Points[k]);
        out.Hull = std::move(hull);
        ListAndMeasure(out, false);
    });
    NameTheStep(out);
    return out;
}

THullOutcome EvaluateJarvisHull(const THullInput& input)
{
    THullOutcome out;
    out.Working = HullSection("N-кутник — Побудова опуклої оболонки (Джарвіса)", input.Points);
    RunEvaluation(out.Working, out.Stop, [&] {
        out.Stop.At = THullStage::Corners;
        // JarvisMarch gives the corners as vertices; the true argument puts the count line first,
        // for example "4" followed by four corner lines.
        out.Hull = JarvisMarch(input.Points, &out.Working);
        ListAndMeasure(out, true);
    });
    NameTheStep(out);
    return out;
}
