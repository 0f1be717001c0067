// The polygon menu's two convex hulls: each replaces the figure by its hull,
// lists it, measures it and builds it.
#include "app/drawing/Form2.h"
#include "app/drawing/PointMarksOverlay.h"
#include "platform/widgets/Memo.h"
#include "platform/core/NumberFormat.h"
#include "geometry/polygon/ConvexHull.h"
#include "geometry/polygon/HullWorking.h"
#include "geometry/polygon/PolygonRules.h"
#include "geometry/polygon/PolygonWorking.h"
#include "geometry/polygon/VertexText.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"
#include "app/working/FormWorking.h"

#include <vector>

#include <QLineEdit>
#include <QScopeGuard>

namespace {

// The figure's points, copied before the hull replaces them.
std::vector<TVertex> FigurePoints()
{
    const std::span<const TVertex> figure = StoredFigure(VertexCount);
    return std::vector<TVertex>(figure.begin(), figure.end());
}

// The hull becomes the figure: the store and its list, then the area and the
// perimeter (which write the closing copy), each into the working as it is
// found. The construction follows once the section is in.
void StoreHull(TForm1& form, const std::vector<TVertex>& hull, bool countLine, TWorkingSection& section)
{
    VertexCount = int32_t(hull.size());
    EntryUnfinished = false;
    form.Memo1->Clear();
    {
        // The lines reach the list together, also when one cannot be formatted.
        platform::TMemoLines list(*form.Memo1);
        if (countLine) list.Add(QString::number(VertexCount));
        for (int32_t i = 1; i <= VertexCount; ++i) {
            Vertices[i] = hull[i - 1];
            list.Add(QString::fromStdString(FormatVertexLine(Vertices[i].X, Vertices[i].Y)));
        }
    }
    AddHullCorners(section, hull);
    WriteClosingCopies(VertexCount);
    const std::span<const TVertex> figure = StoredFigure(VertexCount);
    const std::string areaText = platform::FormatTwoDecimals(PolygonArea(figure, &section));
    form.Edit15->setText(QString::fromStdString(areaText));
    section.Result("S", areaText);
    const std::string perimeterText = platform::FormatTwoDecimals(PolygonPerimeter(figure, &section));
    form.Edit23->setText(QString::fromStdString(perimeterText));
    section.Result("P", perimeterText);
}

// The hull is built like every figure; the points it wraps are marked beside it.
void BuildHull(TForm1& form, const std::vector<TVertex>& points, const std::vector<TVertex>& hull)
{
    form.N8Click();
    if (FigureAccepted) Form2->HullPointsOverlay->ShowPointSet(points, hull);
}

}  // namespace

void TForm1::N20Click()
{
    if (RefuseUnfinishedEntry()) return;
    const std::vector<TVertex> points = FigurePoints();
    TWorkingSection section = HullSection("N-кутник — Побудова опуклої оболонки (Авт.)", points);
    std::vector<TVertex> hull;
    RecordWorking(section, [&] {
        std::vector<int32_t> corners;
        bool finished = false;
        {
            // Also while a fault unwinds, before the section is added.
            const auto steps = qScopeGuard([&] { AddAutomaticHullSteps(section, points, corners, finished); });
            corners = AutomaticHull(points);
            finished = true;
        }
        for (const int32_t k : corners) hull.push_back(points[k]);
        StoreHull(*this, hull, false, section);
    });
    BuildHull(*this, points, hull);
}

void TForm1::N24Click()
{
    if (RefuseUnfinishedEntry()) return;
    const std::vector<TVertex> points = FigurePoints();
    TWorkingSection section = HullSection("N-кутник — Побудова опуклої оболонки (Джарвіса)", points);
    std::vector<TVertex> hull;
    RecordWorking(section, [&] {
        TJarvisTrace trace;
        trace.CountedSteps = HullWorkingSteps;
        bool finished = false;
        {
            // After a fault too: the steps before it still show, and where it stopped.
            const auto steps = qScopeGuard([&] { AddJarvisSteps(section, points, trace, finished); });
            hull = TracedJarvisMarch(points, trace);
            finished = true;
        }
        StoreHull(*this, hull, true, section);
    });
    BuildHull(*this, points, hull);
}
