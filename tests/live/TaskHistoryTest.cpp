/*
 * Checks TTaskHistory as named undo and redo stacks of task snapshots, each told apart only by its
 * PolygonCount text. Record takes the snapshot from before a change. Undo and Redo take the
 * current snapshot, hand back the one to restore and move the given one to the other stack. Depth
 * limits and same-key joining are tested too.
 */
#include "geometry/task/TaskHistory.h"

#include <gtest/gtest.h>

namespace {

// A snapshot told apart by the polygon's count field.
TTaskSnapshot Task(const char* count)
{
    TTaskSnapshot s;
    s.Task.PolygonCount = count;
    return s;
}

QString Count(const TTaskSnapshot& s) { return s.Task.PolygonCount; }

}  // namespace

TEST(TaskHistoryTest, UndoAndRedoWalkTheStepsBothWaysWithTheirNames)
{
    TTaskHistory history;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    history.Record(Task("1"), "перший");
    history.Record(Task("2"), "другий");
    EXPECT_EQ(history.UndoName(), "другий");

    // The "3" given here is what the second Redo below hands back.
    EXPECT_EQ(Count(history.Undo(Task("3"))), "2");
    EXPECT_EQ(history.UndoName(), "перший");
    EXPECT_EQ(history.RedoName(), "другий");
    EXPECT_EQ(Count(history.Undo(Task("2"))), "1");
    EXPECT_FALSE(history.CanUndo());

    EXPECT_EQ(Count(history.Redo(Task("1"))), "2");
    EXPECT_EQ(Count(history.Redo(Task("2"))), "3");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoName(), "другий");

    // A new step after an undo: what was undone is gone.
    history.Undo(Task("3"));
    // After the undo the stacks are undo [1] and redo [3]; recording drops the redo side, so undo
    // becomes [1, 2].
    history.Record(Task("2"), "третій");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoCount(), 2u);
}

TEST(TaskHistoryTest, KeepsTheNewestStepsUpToItsDepth)
{
    TTaskHistory history(100);
    // Depth 100 with 130 records keeps snapshots 30 to 129, so the last undo gives "30".
    for (int i = 0; i < 130; ++i) history.Record(Task(QByteArray::number(i).constData()), "крок");
    EXPECT_EQ(history.UndoCount(), 100u);
    QString last;
    while (history.CanUndo()) last = Count(history.Undo(Task("x")));
    EXPECT_EQ(last, "30");  // the 30 oldest went
    EXPECT_EQ(history.RedoCount(), 100u);
    EXPECT_GE(TTaskHistory::kDefaultDepth, 100u);
}

TEST(TaskHistoryTest, StepsOfOneKeyInARowJoinUntilAnUndoOrAnotherStep)
{
    TTaskHistory history;
    history.Record(Task("0"), "переміщення вершини B", "keys-2");
    history.Record(Task("1"), "переміщення вершини B", "keys-2");
    history.Record(Task("2"), "переміщення вершини B", "keys-2");
    // The three records join into one step that keeps the first snapshot, "0".
    ASSERT_EQ(history.UndoCount(), 1u);
    history.Record(Task("3"), "інший");
    history.Record(Task("4"), "переміщення вершини B", "keys-2");
    EXPECT_EQ(history.UndoCount(), 3u);
    // Undone and done again, a step takes no more in.
    history.Redo(history.Undo(Task("5")));
    history.Record(Task("5"), "переміщення вершини B", "keys-2");
    EXPECT_EQ(history.UndoCount(), 4u);
    EXPECT_EQ(Count(history.Undo(Task("6"))), "5");
    EXPECT_EQ(Count(history.Undo(Task("5"))), "4");
    EXPECT_EQ(Count(history.Undo(Task("4"))), "3");
    EXPECT_EQ(Count(history.Undo(Task("3"))), "0");
}
