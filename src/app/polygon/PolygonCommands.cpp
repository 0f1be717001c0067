// The polygon menu's measures and the figure check behind the hidden button "Перевірка".
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Memo.h"
#include "app/polygon/StoredFigureCheck.h"
#include "app/polygon/StoredMeasures.h"
#include "app/main/Form1.h"
#include "app/state/VertexStore.h"
#include "app/working/FormWorking.h"

#include <QLineEdit>

// A figure still being typed is not measured: its later slots belong to earlier figures.
void TForm1::N9Click()
{
    if (RefuseUnfinishedEntry()) return;
    WriteStoredArea("N-кутник — Площа", Edit15);
}

void TForm1::N10Click()
{
    if (RefuseUnfinishedEntry()) return;
    WriteStoredConvexity("N-кутник — Опуклість", Edit10);
}

void TForm1::ErrorClick()
{
    const TFigureCheckOutcome check = EvaluateFigureCheck(StoredFigureCheckInput());
    ApplyStoredFigureCheck(check);
    if (check.ShowsWorking()) AppendWorking(check.Working);
    check.Stop.Raise();
    // The regular polygon's list gets the crossing test's verdict on every run.
    Memo3->Add(QString::fromStdString(*check.CrossingLine));
    FigureAccepted = true;
    if (!check.Question) return;
    const platform::TAnswer answer =
        platform::Dialogs().Question(this, "Перевірка", QString::fromStdString(*check.Question));
    // Giving up on a faulty figure resets the entry tabs, exactly as the initial-state button does.
    if (answer == platform::TAnswer::No) Button3Click();
}
