#include "app/polygon/StoredMeasures.h"

#include "app/state/VertexStore.h"
#include "app/working/FormWorking.h"

#include <QLineEdit>

namespace {

// The field gets its text only when the measure reached it; the section comes
// next, with what was reached; then the fault, if any, goes on.
template <class Outcome>
void ApplyMeasure(const Outcome& outcome, const std::optional<std::string>& text, QLineEdit* field,
                  TOwnSectionFirst* order)
{
    if (text) field->setText(QString::fromStdString(*text));
    if (order) order->Append(outcome.Working);
    else AppendWorking(outcome.Working);
    outcome.Stop.Raise();
}

}  // namespace

TStoredMeasureInput ClosedStoredFigure(const char* caption)
{
    WriteClosingCopies(VertexCount);
    const std::span<const TVertex> figure = StoredFigure(VertexCount);
    return {caption, std::vector<TVertex>(figure.begin(), figure.end())};
}

void WriteStoredArea(const char* caption, QLineEdit* field)
{
    const TAreaOutcome area = EvaluateStoredArea(ClosedStoredFigure(caption));
    ApplyMeasure(area, area.AreaText, field, nullptr);
}

void WriteStoredConvexity(const char* caption, QLineEdit* field, TOwnSectionFirst* order)
{
    const TConvexityOutcome convexity = EvaluateStoredConvexity(ClosedStoredFigure(caption));
    ApplyMeasure(convexity, convexity.VerdictText, field, order);
}
