#pragma once
// Undo and redo of the task ("Правка"): every command that changes the task is
// a step, named after the command; the task as it stood before it is kept.
#include "geometry/task/TaskHistory.h"

#include <QString>
#include <functional>

TTaskHistory& TaskHistory();

// The task the windows hold now, and whether its figure is on the drawing.
TTaskSnapshot CaptureSnapshot();

// Records a step done since `before` under `name`, when it changed the task.
void RecordTaskStep(TTaskSnapshot before, const QString& name, const QString& joinKey = {});
// Runs a command as one step: recorded when it changed the task, also when it
// failed midway (what it changed before the error stays changed).
void RunTaskStep(const QString& name, const std::function<void()>& run);

// The items "Скасувати" and "Повторити": on only with something to take back
// or do again, and naming it.
void UpdateEditItems();

// Every command of the windows' tables runs as a step from now on; the items'
// shortcuts work in every window. Called once the windows exist.
void InstallTaskHistory();
