#pragma once

#include <string>
#include <vector>

#include "online/KelvaTwitchClient.h"

namespace vz::game {

// The streamer's received suggestions (index 0 the newest, no limit) and the snapshots of the
// streamer's own bridge (oldest first), as the audience client keeps them for its panels.
class KelvaTwitchSuggestionQueue {
public:
    using SuggestionRef = KelvaTwitchClient::SuggestionRef;
    using HistoryRef = KelvaTwitchClient::HistoryRef;

    // Puts s at the front, unless a queued suggestion has its download address already: every poll
    // lists the same submissions again. False when it was already queued.
    bool Queue(SuggestionRef s);
    const std::vector<SuggestionRef>& suggestions() const { return suggestions_; }
    // Every suggestion not yet handed over, newest first; each is marked handed over.
    std::vector<SuggestionRef> TakeLatest();
    bool HasNewer(const SuggestionRef& s) const { return IndexOf(s) > 0; }
    bool HasOlder(const SuggestionRef& s) const;
    SuggestionRef Newer(const SuggestionRef& s) const;
    SuggestionRef Older(const SuggestionRef& s) const;
    void Remove(const SuggestionRef& s);

    void AddSnapshot(std::string savefile, double timestamp);
    const std::vector<HistoryRef>& history() const { return history_; }

    // A new level: neither suggestions nor snapshots carry over.
    void Clear();

private:
    int IndexOf(const SuggestionRef& s) const;
    std::vector<SuggestionRef> suggestions_;
    std::vector<HistoryRef> history_;
};

}  // namespace vz::game
