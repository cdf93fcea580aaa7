/*
 * Keeps suggestions newest first and snapshots in the order they were added. Neighbours are found
 * by position, so a lower index means newer, and a suggestion that is not queued has no
 * neighbours. Entries are shared pointers, so a change to one is seen by everyone who holds it.
 */
#include "online/KelvaTwitchSuggestionQueue.h"

#include <algorithm>

namespace vz::game {

bool KelvaTwitchSuggestionQueue::Queue(SuggestionRef s) {
    // Null is refused here, which lets the other methods dereference entries unchecked.
    if (!s) return false;
    const bool known = std::any_of(suggestions_.begin(), suggestions_.end(),
                                   [&](const SuggestionRef& q) { return q->payloadurl == s->payloadurl; });
    if (known) return false;
    suggestions_.insert(suggestions_.begin(), std::move(s));
    return true;
}

std::vector<KelvaTwitchSuggestionQueue::SuggestionRef> KelvaTwitchSuggestionQueue::TakeLatest() {
    std::vector<SuggestionRef> fresh;
    for (const SuggestionRef& s : suggestions_)
        if (!s->consumed) {
            // The mark is set on the shared object, so a second call returns only suggestions
            // queued since.
            s->consumed = true;
            fresh.push_back(s);
        }
    return fresh;
}

int KelvaTwitchSuggestionQueue::IndexOf(const SuggestionRef& s) const {
    // Compares pointers, not contents: an equal copy is not found and gives -1.
    auto it = std::find(suggestions_.begin(), suggestions_.end(), s);
    return it == suggestions_.end() ? -1 : static_cast<int>(it - suggestions_.begin());
}

bool KelvaTwitchSuggestionQueue::HasOlder(const SuggestionRef& s) const {
    const int i = IndexOf(s);
    return i >= 0 && i + 1 < static_cast<int>(suggestions_.size());
}

KelvaTwitchSuggestionQueue::SuggestionRef KelvaTwitchSuggestionQueue::Newer(const SuggestionRef& s) const {
    const int i = IndexOf(s);
    // Index 0 has nothing newer and -1 is not queued; both give null.
    return i > 0 ? suggestions_[i - 1] : nullptr;
}

KelvaTwitchSuggestionQueue::SuggestionRef KelvaTwitchSuggestionQueue::Older(const SuggestionRef& s) const {
    return HasOlder(s) ? suggestions_[IndexOf(s) + 1] : nullptr;
}

// Does nothing when s is not queued.
void KelvaTwitchSuggestionQueue::Remove(const SuggestionRef& s) { std::erase(suggestions_, s); }

void KelvaTwitchSuggestionQueue::AddSnapshot(std::string savefile, double timestamp) {
    history_.push_back(std::make_shared<KelvaTwitchClient::HistoryItem>(KelvaTwitchClient::HistoryItem{std::move(savefile), timestamp}));
}

void KelvaTwitchSuggestionQueue::Clear() {
    suggestions_.clear();
    history_.clear();
}

}  // namespace vz::game
