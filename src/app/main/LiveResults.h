#pragma once
// The results on display for the figure in the store. Every computing command
// that showed a result of it leaves here, under its own key, how to compute that
// result again. When the figure changes under the student's hand (a vertex
// dragged or moved by the keys, a coordinate typed, an undo) they are all
// computed again, silently: nothing is asked, nothing raised, each command's
// working section is rewritten in place, and a faulty figure shows "—".
//
// A command joins with one line after it has shown its results:
//     LiveResults().Remember("triangle-areas", section, {[this] { return …; }, {Edit16, Edit18, Edit21}});
#include "geometry/values/Vertex.h"
#include "geometry/working/WorkingSection.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// One command computed again.
struct TLiveRun {
    // Its working, to take the place of its section; none where it keeps none.
    std::optional<TWorkingSection> Working;
    // A text did not convert or the arithmetic failed: its fields show "—".
    bool Faulted = false;
};

struct TLiveResult {
    // Computes the command again from the store and the page's fields and shows
    // what it reached. Asks nothing and raises nothing.
    std::function<TLiveRun()> Rerun;
    // Its result fields, labels and boxes (QLineEdit, QLabel, TMemo): "—" while there is no result.
    std::vector<QWidget*> Fields;
};

class TLiveResults {
public:
    // A command showed results of the figure now in the store; `section` is the
    // id of its working section (0: none). Results of another figure are
    // forgotten first; the same key replaces its entry.
    void Remember(const std::string& key, int section, TLiveResult result);
    // The results held are of the figure now in the store.
    bool OfStoredFigure() const;
    bool Empty() const { return entries_.empty(); }
    void Forget();
    // The figure in the store changed under the hand: the results now speak of
    // it. A faulty figure has no results: each shows "—"; otherwise each is
    // computed again and its section rewritten.
    void Follow(bool faulty);

private:
    struct TEntry {
        std::string Key;
        int Section = 0;
        TLiveResult Result;
    };
    std::vector<TEntry> entries_;
    std::vector<TVertex> figure_;
    int32_t count_ = -1;
};

TLiveResults& LiveResults();

// "—" in each field or label.
void ShowNoResult(const std::vector<QWidget*>& fields);
