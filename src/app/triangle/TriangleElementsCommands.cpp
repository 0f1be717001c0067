// The triangle menu's angles, medians, altitudes and bisectors: each builds the
// triangle as "Побудова" does, draws its elements over it, shows its lines in
// the box TriangleElements and adds its working.
#include "app/drawing/Drawing.h"
#include "app/drawing/Form2.h"
#include "app/main/Form1.h"
#include "app/main/LiveResults.h"
#include "app/state/VertexStore.h"
#include "app/triangle/TriangleFields.h"
#include "app/working/FormWorking.h"
#include "geometry/triangle/TriangleElements.h"
#include "platform/widgets/Memo.h"

namespace {

// The command's lines replace its former ones; the others' stay, in the menu's order.
void ShowElementLines(TForm1& form, TTriangleElement which, const std::vector<std::string>& lines)
{
    QStringList& own = form.TriangleElementLines[size_t(which)];
    own.clear();
    for (const std::string& line : lines) own << QString::fromStdString(line);
    QStringList all;
    for (const QStringList& commandLines : form.TriangleElementLines) all << commandLines;
    form.TriangleElements->SetLines(all);
}

// The elements of the triangle in the fields, for a figure moved by hand: shown
// and drawn over the figure already drawn again, without the construction.
TLiveRun ElementsAgain(TForm1& form, TTriangleElement which)
{
    TTriangleElementsOutcome out = EvaluateTriangleElements({ReadTriangleFields(form), which});
    if (out.Triangle) {
        ShowElementLines(form, which, out.Lines);
        if (!out.Drawing.Empty())
            RunEvaluation(out.Working, out.Stop, [&] { DrawTriangleElements(Form2->Drawing->World(), out.Drawing); });
    }
    return {out.Working, out.Stop.Faulted()};
}

void RunTriangleElements(TForm1& form, TTriangleElement which)
{
    // The count is the triangle's even when a field then turns the command down.
    VertexCount = 3;
    const TTriangleFields fields = ReadTriangleFields(form);
    TTriangleElementsOutcome out = EvaluateTriangleElements({fields, which});
    if (out.Triangle) {
        ShowElementLines(form, which, out.Lines);
        StoreTriangle(AsPoints(*out.Triangle));
        // The construction's check may question a flat triangle, and its fault
        // ends the command as it ends "Побудова".
        RunEvaluation(out.Working, out.Stop, [&] { form.N8Click(); });
        if (!out.Stop.Faulted() && FigureAccepted && !out.Drawing.Empty())
            RunEvaluation(out.Working, out.Stop, [&] { DrawTriangleElements(Form2->Drawing->World(), out.Drawing); });
    }
    const int section = AppendWorking(out.Working);
    out.Stop.Raise();
    LiveResults().Remember("triangle-elements:" + std::to_string(int(which)), section,
                           {[&form, which] { return ElementsAgain(form, which); }, {form.TriangleElements}});
}

}  // namespace

void TForm1::NAnglesClick() { RunTriangleElements(*this, TTriangleElement::Angles); }

void TForm1::NMediansClick() { RunTriangleElements(*this, TTriangleElement::Medians); }

void TForm1::NAltitudesClick() { RunTriangleElements(*this, TTriangleElement::Altitudes); }

void TForm1::NBisectorsClick() { RunTriangleElements(*this, TTriangleElement::Bisectors); }
