/*
 * Keeps one shared record of the results on display. It pairs each command's key with the closure
 * that computes its result again, and ties all of them to a copy of the store's figure: its vertex
 * count and vertices. Remember drops the record when the figure has changed since the last copy.
 * Follow takes a fresh copy and reruns every entry in order, or shows "—" in each one.
 */
#include "app/main/LiveResults.h"
#include "platform/widgets/Memo.h"

#include "app/state/VertexStore.h"
#include "app/working/FormWorking.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstring>

namespace {

const QString kNoResult = QStringLiteral("—");

// Compares the raw bytes of the vertices. Two empty figures count as the same without calling
// memcmp.
bool SameFigure(const std::vector<TVertex>& held, std::span<const TVertex> stored)
{
    return held.size() == stored.size() &&
           (held.empty() || std::memcmp(held.data(), stored.data(), held.size() * sizeof(TVertex)) == 0);
}

}  // namespace

TLiveResults& LiveResults()
{
    // A function-local static, created on the first call and shared by every caller.
    static TLiveResults results;
    return results;
}

// Widgets of any other type keep their text.
void ShowNoResult(const std::vector<QWidget*>& fields)
{
    for (QWidget* field : fields) {
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->setText(kNoResult);
        else if (auto* label = qobject_cast<QLabel*>(field)) label->setText(kNoResult);
        else if (auto* memo = qobject_cast<platform::TMemo*>(field)) memo->SetLines({kNoResult});
    }
}

void TLiveResults::Remember(const std::string& key, int section, TLiveResult result)
{
    // Results held for another figure, or none held since Forget, are dropped, and the current
    // figure becomes the one they describe.
    if (!OfStoredFigure()) {
        entries_.clear();
        const std::span<const TVertex> figure = StoredFigure(VertexCount);
        figure_.assign(figure.begin(), figure.end());
        count_ = VertexCount;
    }
    const auto same = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& e) { return e.Key == key; });
    // A command run again drops its old entry, so its new one goes to the end of the order.
    if (same != entries_.end()) entries_.erase(same);
    entries_.push_back({key, section, std::move(result)});
}

bool TLiveResults::OfStoredFigure() const
{
    return count_ == VertexCount && SameFigure(figure_, StoredFigure(VertexCount));
}

void TLiveResults::Forget()
{
    entries_.clear();
    figure_.clear();
    count_ = -1;
}

void TLiveResults::Follow(bool faulty)
{
    // The copy is taken first, so OfStoredFigure is true afterwards, even when no entries are
    // held.
    const std::span<const TVertex> figure = StoredFigure(VertexCount);
    figure_.assign(figure.begin(), figure.end());
    count_ = VertexCount;
    for (TEntry& entry : entries_) {
        if (faulty) {
            ShowNoResult(entry.Result.Fields);
            continue;
        }
        const TLiveRun run = entry.Result.Rerun();
        if (run.Faulted) ShowNoResult(entry.Result.Fields);
        // Section 0 means the command keeps no working. A run that faulted still rewrites its
        // section when it returns a working.
        if (run.Working && entry.Section != 0 && FormWorking) FormWorking->Replace(entry.Section, *run.Working);
    }
}
