/*
 * Keeps two stacks of whole-task snapshots: Record pushes the state before a step and empties
 * redo, while Undo and Redo move one step across, returning the stored snapshot in place of the
 * caller's current one.
 */
#include "geometry/task/TaskHistory.h"

#include <utility>

void TTaskHistory::Record(TTaskSnapshot before, const QString& name, const QString& joinKey)
{
    redo_.clear();
    // A joined step is not pushed, so one undo goes back past the whole run.
    if (joinable_ && !joinKey.isEmpty() && !undo_.empty() && undo_.back().JoinKey == joinKey) return;
    undo_.push_back({std::move(before), name, joinKey});
    if (undo_.size() > depth_) undo_.pop_front();
    joinable_ = !joinKey.isEmpty();
}

TTaskSnapshot TTaskHistory::Undo(TTaskSnapshot current)
{
    TStep step = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back({std::move(current), step.Name, step.JoinKey});
    joinable_ = false;
    return std::move(step.Snapshot);
}

TTaskSnapshot TTaskHistory::Redo(TTaskSnapshot current)
{
    TStep step = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back({std::move(current), step.Name, step.JoinKey});
    if (undo_.size() > depth_) undo_.pop_front();
    joinable_ = false;
    return std::move(step.Snapshot);
}

void TTaskHistory::Clear()
{
    undo_.clear();
    redo_.clear();
    joinable_ = false;
}
