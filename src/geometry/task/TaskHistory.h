#pragma once
// Undo and redo of the task: whole snapshots of it, each with the name of the
// step that left it behind. A plain value; the windows record into it.
#include "geometry/task/TaskFile.h"

#include <QString>
#include <cstddef>
#include <deque>

// The task as it stood, and whether its figure was on the drawing then.
struct TTaskSnapshot {
    TTask Task;
    bool Drawn = false;
};

class TTaskHistory {
public:
    // Steps kept each way; past it the oldest are forgotten.
    static constexpr size_t kDefaultDepth = 200;
    explicit TTaskHistory(size_t depth = kDefaultDepth) : depth_(depth < 1 ? 1 : depth) {}

    // A step was done; `before` is the task it changed. Whatever was undone is
    // gone for good. A step with the same non-empty `joinKey` as the step just
    // recorded joins it (the arrow presses that move one vertex make one step).
    void Record(TTaskSnapshot before, const QString& name, const QString& joinKey = {});

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The name of the step an undo or a redo would take back or do again.
    QString UndoName() const { return undo_.empty() ? QString() : undo_.back().Name; }
    QString RedoName() const { return redo_.empty() ? QString() : redo_.back().Name; }
    size_t UndoCount() const { return undo_.size(); }
    size_t RedoCount() const { return redo_.size(); }

    // `current` is what the windows hold now; the result is what they take.
    // Only when CanUndo() (CanRedo()).
    TTaskSnapshot Undo(TTaskSnapshot current);
    TTaskSnapshot Redo(TTaskSnapshot current);

    void Clear();

private:
    struct TStep {
        TTaskSnapshot Snapshot;
        QString Name;
        QString JoinKey;
    };
    std::deque<TStep> undo_;
    std::deque<TStep> redo_;
    size_t depth_;
    // The newest undo step may still take in a step of the same key.
    bool joinable_ = false;
};
