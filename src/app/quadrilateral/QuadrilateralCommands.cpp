// The quadrilateral tab's entry and the menu's area and convexity of the current figure.
#include "platform/widgets/Memo.h"
#include "geometry/quadrilateral/QuadrilateralEntry.h"
#include "app/polygon/StoredMeasures.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"
#include "app/working/FormWorking.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

void TForm1::Button2Click()
{
    const TQuadrilateralEntryOutcome entry = EvaluateQuadrilateralEntry({Text(Edit11), Text(Edit12), EntryCursor});
    VertexCount = kQuadrilateralVertices;
    EntryUnfinished = EntryCursor < VertexCount;
    // The cursor is shared with the polygon tab and moves before the texts are
    // converted, so a refused text leaves it advanced.
    if (entry.Advanced) {
        EntryCursor = entry.Slot;
        if (entry.X) Vertices[EntryCursor].X = *entry.X;
        if (entry.Y) Vertices[EntryCursor].Y = *entry.Y;
        entry.Stop.Raise();
        Memo2->Add(QString::fromStdString(*entry.Line));
    }
    EntryUnfinished = EntryCursor < VertexCount;
    if (EntryCursor == kQuadrilateralVertices) {
        Button2->setEnabled(false);
        EntryCursor = 0;
    }
}

// A figure still being typed is neither measured nor checked, as it is not built:
// its later slots belong to earlier figures.
void TForm1::N13Click()
{
    if (RefuseUnfinishedEntry()) return;
    // The menu's caption keeps its spelling; the working's heading is spelt right.
    WriteStoredArea("Чотирикутник — Площа", Edit14);
}

void TForm1::N12Click()
{
    if (RefuseUnfinishedEntry()) {
        FigureAccepted = false;
        return;
    }
    // Two phases: the check may ask and, on No, reset the tabs; the verdict
    // follows either way, on the figure the store holds then. Its section comes
    // first, the check's after it.
    TOwnSectionFirst order;
    ErrorClick();
    WriteStoredConvexity("Чотирикутник — Опуклість", Edit13, &order);
}
