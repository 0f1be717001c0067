// The polygon menu's two convex hulls: each replaces the figure by its hull,
// lists it, measures it and builds it.
#include "app/drawing/Form2.h"
#include "app/drawing/PointMarksOverlay.h"
#include "platform/widgets/Memo.h"
#include "geometry/polygon/HullEvaluations.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"
#include "app/working/FormWorking.h"

#include <vector>

#include <QLineEdit>

namespace {

// The figure's points, copied before the hull replaces them.
THullInput ReadHullInput()
{
    const std::span<const TVertex> figure = StoredFigure(VertexCount);
    return THullInput{std::vector<TVertex>(figure.begin(), figure.end())};
}

// The hull becomes the figure: the store and its list, the closing copy, then
// the area and the perimeter, as far as the evaluation got.
void ApplyHull(TForm1& form, const THullOutcome& out)
{
    if (!out.Hull) return;
    VertexCount = int32_t(out.Hull->size());
    EntryUnfinished = false;
    form.Memo1->Clear();
    for (int32_t i = 1; i <= out.Stored; ++i) Vertices[i] = (*out.Hull)[i - 1];
    {
        // The lines reach the list together, also when one could not be formatted.
        platform::TMemoLines list(*form.Memo1);
        for (const std::string& line : out.Lines) list.Add(QString::fromStdString(line));
    }
    if (out.Stop.At >= THullStage::Area) WriteClosingCopies(VertexCount);
    if (out.Area) form.Edit15->setText(QString::fromStdString(*out.Area));
    if (out.Perimeter) form.Edit23->setText(QString::fromStdString(*out.Perimeter));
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
    const THullInput input = ReadHullInput();
    const THullOutcome hull = EvaluateAutomaticHull(input);
    ApplyHull(*this, hull);
    AppendWorking(hull.Working);
    hull.Stop.Raise();
    BuildHull(*this, input.Points, *hull.Hull);
}

void TForm1::N24Click()
{
    if (RefuseUnfinishedEntry()) return;
    const THullInput input = ReadHullInput();
    const THullOutcome hull = EvaluateJarvisHull(input);
    ApplyHull(*this, hull);
    AppendWorking(hull.Working);
    hull.Stop.Raise();
    BuildHull(*this, input.Points, *hull.Hull);
}
