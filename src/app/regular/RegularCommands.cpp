// The regular polygon menu: build the polygon the tab's fields describe, or list
// and measure that same polygon without drawing it.
#include "app/drawing/Form2.h"
#include "platform/widgets/Memo.h"
#include "platform/core/TextConversion.h"
#include "geometry/regular/RegularEvaluations.h"
#include "geometry/values/VertexSlots.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"
#include "app/working/FormWorking.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

// A count the store cannot hold is refused before either command changes anything;
// a text that is no number at all is left to the conversion at its own step.
bool CountFitsTheStore(TForm1& form)
{
    const std::optional<int32_t> n = platform::TryStrToInt(Text(form.Edit19));
    return !n || form.AcceptVertexCount(*n);
}

TRegularInput ReadRegularFields(const TForm1& form)
{
    return TRegularInput{Text(form.Edit19), Text(form.Edit20), Text(form.Edit22)};
}

// The tab's polygon into the store and onto the list, as far as the evaluation got.
void ApplyRegularPolygon(TForm1& form, const TRegularOutcome& out)
{
    if (!out.N) return;
    VertexCount = *out.N;
    EntryUnfinished = false;
    EntryCursor = 1;
    const size_t stored = std::min(out.Vertices.size(), size_t(MaxVertices));
    for (size_t i = 0; i < stored; ++i) Vertices[i + 1] = out.Vertices[i];
    // The lines reach the list together, also when a line could not be formatted.
    platform::TMemoLines list(*form.Memo3);
    for (const std::string& line : out.Lines) list.Add(QString::fromStdString(line));
}

}  // namespace

void TForm1::N18Click()
{
    if (!CountFitsTheStore(*this)) return;

    // The construction's sections (the check's) follow the build's own.
    TOwnSectionFirst order;
    TForm2& form2 = *Form2;
    const bool clearFirst = form2.CheckBox2->isChecked();
    if (clearFirst) form2.Button1Click();

    TRegularOutcome build = EvaluateRegularBuild(ReadRegularFields(*this));
    ApplyRegularPolygon(*this, build);
    // A fault of the construction ends this one too.
    if (!build.Stop.Faulted()) {
        RunEvaluation(build.Working, build.Stop, [&] {
            build.Stop.At = TRegularStage::Construction;
            N8Click();
        });
        if (build.Stop.Faulted()) build.Working.Failure = "побудова: " + build.Working.Failure;
    }
    order.Append(build.Working);
    build.Stop.Raise();
}

void TForm1::N19Click()
{
    if (!CountFitsTheStore(*this)) return;

    Memo3->Clear();
    const TRegularOutcome area = EvaluateRegularArea(ReadRegularFields(*this));
    ApplyRegularPolygon(*this, area);
    if (area.Stop.At >= TRegularStage::Area) WriteClosingCopies(VertexCount);
    if (area.Area) Edit17->setText(QString::fromStdString(*area.Area));
    AppendWorking(area.Working);
    area.Stop.Raise();
}
