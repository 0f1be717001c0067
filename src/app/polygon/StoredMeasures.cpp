/*
 * Measures the stored figure's area or convexity, fills the given field, adds the working section
 * and registers a recomputation keyed by measure and caption for when the figure moves. Each run
 * first writes the closing copy into the store, so the measure sees a closed figure.
 */
#include "app/polygon/StoredMeasures.h"

#include "app/main/LiveResults.h"
#include "app/state/VertexStore.h"
#include "app/working/FormWorking.h"

#include <QLineEdit>

namespace {

// The field gets its text only when the measure reached it; the section comes
// next, with what was reached; then the fault, if any, goes on.
template <class Outcome>
int ApplyMeasure(const Outcome& outcome, const std::optional<std::string>& text, QLineEdit* field,
                 TOwnSectionFirst* order)
{
    if (text) field->setText(QString::fromStdString(*text));
    // With order, the section joins the command's own sequence; without it, it goes straight to
    // the working. The returned index is what LiveResults remembers.
    const int section = order ? order->Append(outcome.Working) : AppendWorking(outcome.Working);
    outcome.Stop.Raise();
    return section;
}

// The measure again, for a figure moved by hand.
template <class Outcome>
TLiveRun MeasureAgain(const Outcome& outcome, const std::optional<std::string>& text, QLineEdit* field)
{
    if (text) field->setText(QString::fromStdString(*text));
    // A recomputation appends no section and raises nothing; it hands back the working and whether
    // it faulted.
    return {outcome.Working, outcome.Stop.Faulted()};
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
    const int section = ApplyMeasure(area, area.AreaText, field, nullptr);
    // The lambda keeps caption as a pointer, so the text must outlive the registration, as the
    // string literals the menus pass do.
    LiveResults().Remember(std::string("area:") + caption, section, {[caption, field] {
        const TAreaOutcome again = EvaluateStoredArea(ClosedStoredFigure(caption));
        return MeasureAgain(again, again.AreaText, field);
    }, {field}});
}

void WriteStoredConvexity(const char* caption, QLineEdit* field, TOwnSectionFirst* order)
{
    const TConvexityOutcome convexity = EvaluateStoredConvexity(ClosedStoredFigure(caption));
    const int section = ApplyMeasure(convexity, convexity.VerdictText, field, order);
    LiveResults().Remember(std::string("convexity:") + caption, section, {[caption, field] {
        const TConvexityOutcome again = EvaluateStoredConvexity(ClosedStoredFigure(caption));
        return MeasureAgain(again, again.VerdictText, field);
    }, {field}});
}
