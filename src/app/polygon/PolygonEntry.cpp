// The polygon tab's entry commands: typed vertices one by one, or random ones.
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Memo.h"
#include "platform/core/Random.h"
#include "platform/core/TextConversion.h"
#include "platform/widgets/UpDown.h"
#include "geometry/polygon/PolygonEntry.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

bool TForm1::AcceptVertexCount(int32_t n)
{
    // The store has MaxVertices slots; a count it cannot hold never reaches it.
    if (n >= 0 && n <= MaxVertices) return true;
    platform::Dialogs().MessageBox(
        this, "Помилка",
        QString("Кількість вершин має бути від 0 до %1, а введено %2").arg(MaxVertices).arg(n));
    return false;
}

bool TForm1::RefuseUnfinishedEntry()
{
    // Only slots 1..EntryCursor hold this figure; the rest are what earlier figures left.
    if (!EntryUnfinished) return false;
    const int32_t typed = std::clamp(EntryCursor, 0, VertexCount);
    platform::Dialogs().MessageBox(this, "Помилка",
                                   QString("Фігуру введено не до кінця: введено %1 з %2 вершин. Щоб побудувати її, "
                                           "додайте ще %3.")
                                       .arg(typed)
                                       .arg(VertexCount)
                                       .arg(VertexCount - typed));
    return true;
}

void TForm1::Button1Click()
{
    const TVertexEntryOutcome entry = EvaluateVertexEntry(
        {Text(Edit7), Text(Edit8), Text(Edit9), EntryCursor, platform::DecimalSeparator()});
    if (!entry.Count) entry.Stop.Raise();  // a count that is no number changes nothing
    if (!AcceptVertexCount(*entry.Count)) return;
    VertexCount = *entry.Count;
    EntryUnfinished = EntryCursor < VertexCount;
    Edit7->setReadOnly(false);
    UpDown1->setEnabled(false);

    if (!entry.CoordinatesValid) platform::Dialogs().MessageBox(this, "Помилка", "Не правильно введені координати");

    if (entry.Advanced) {
        // The cursor moves first, then X and Y as far as their texts convert.
        EntryCursor = entry.Slot;
        if (entry.X) Vertices[EntryCursor].X = *entry.X;
        if (entry.Y) Vertices[EntryCursor].Y = *entry.Y;
        entry.Stop.Raise();
        Memo1->Add(QString::fromStdString(*entry.Line));
    }
    EntryUnfinished = EntryCursor < VertexCount;
    if (EntryCursor == VertexCount) {
        Button1->setEnabled(false);
        EntryCursor = 0;
    }
}

void TForm1::Button4Click()
{
    const TRandomPointsOutcome points = EvaluateRandomPoints({Text(Edit7), platform::RandomSeed()});
    if (!points.Count) points.Stop.Raise();
    if (!AcceptVertexCount(*points.Count)) return;
    VertexCount = *points.Count;
    EntryUnfinished = false;
    platform::TMemoLines list(*Memo1);  // one edit of the list for all the points
    for (size_t i = 0; i < points.Points.size(); ++i) {
        Vertices[i + 1] = points.Points[i];
        list.Add(QString::fromStdString(points.Lines[i]));
    }
}
