#include "app/task/TaskUndo.h"

#include "app/drawing/Construction.h"
#include "app/drawing/Form2.h"
#include "app/main/Form1.h"
#include "app/main/LiveResults.h"
#include "app/polygon/StoredFigureCheck.h"
#include "app/task/TaskCommands.h"
#include "platform/widgets/CommandTable.h"

#include <QAction>
#include <QKeySequence>

#include <cstring>

namespace {

// A step in progress: the commands it runs from code are part of it.
int stepDepth = 0;

// The task the windows take on an undo or a redo: its figure drawn again when
// it was on the drawing then, and the results on display following it.
void Restore(const TTaskSnapshot& snapshot)
{
    const bool live = !LiveResults().Empty() && LiveResults().OfStoredFigure();
    ApplyTask(snapshot.Task, *Form1, *Form2);
    const bool faulty = StoredFigureFaulty();
    if (snapshot.Drawn) RedrawStoredFigure(*Form1, *Form2, faulty, Form2->isVisible());
    if (live) LiveResults().Follow(faulty);
}

}  // namespace

TTaskHistory& TaskHistory()
{
    static TTaskHistory history;
    return history;
}

TTaskSnapshot CaptureSnapshot() { return {CaptureTask(*Form1, *Form2), Form2->isVisible()}; }

void RecordTaskStep(TTaskSnapshot before, const QString& name, const QString& joinKey)
{
    if (SameTask(before.Task, CaptureTask(*Form1, *Form2))) return;
    TaskHistory().Record(std::move(before), name, joinKey);
    UpdateEditItems();
}

void RunTaskStep(const QString& name, const std::function<void()>& run)
{
    if (stepDepth > 0 || !Form1 || !Form2) {
        run();
        return;
    }
    TTaskSnapshot before = CaptureSnapshot();
    ++stepDepth;
    try {
        run();
    } catch (...) {
        --stepDepth;
        RecordTaskStep(std::move(before), name);
        throw;
    }
    --stepDepth;
    RecordTaskStep(std::move(before), name);
}

void UpdateEditItems()
{
    if (!Form1 || !Form1->NUndo) return;
    const TTaskHistory& history = TaskHistory();
    Form1->NUndo->setEnabled(history.CanUndo());
    Form1->NUndo->setText(history.CanUndo() ? "Скасувати: " + history.UndoName() : QString("Скасувати"));
    Form1->NRedo->setEnabled(history.CanRedo());
    Form1->NRedo->setText(history.CanRedo() ? "Повторити: " + history.RedoName() : QString("Повторити"));
}

void InstallTaskHistory()
{
    TaskHistory().Clear();
    platform::SetCommandRunner([](const QString& step, const char* name, const std::function<void()>& run) {
        // Undo and redo are no steps of their own.
        if (std::strcmp(name, "NUndo") == 0 || std::strcmp(name, "NRedo") == 0) run();
        else RunTaskStep(step, run);
    });
    Form1->NRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // From the drawing and the working windows as well; a field being typed in
    // keeps Ctrl+Z for its own undo.
    for (QAction* item : {Form1->NUndo, Form1->NRedo}) item->setShortcutContext(Qt::ApplicationShortcut);
    UpdateEditItems();
}

void TForm1::NUndoClick()
{
    if (!TaskHistory().CanUndo()) return;
    Restore(TaskHistory().Undo(CaptureSnapshot()));
    UpdateEditItems();
}

void TForm1::NRedoClick()
{
    if (!TaskHistory().CanRedo()) return;
    Restore(TaskHistory().Redo(CaptureSnapshot()));
    UpdateEditItems();
}
