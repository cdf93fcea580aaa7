#pragma once

#include <vector>

#include "online/KelvaTwitchClient.h"
#include "online/KelvaTwitchSuggestionQueue.h"

namespace vz::game {

// A client that keeps its suggestions and snapshots in memory, without a service behind it: the
// base of the developer scenes' and the tests' local clients.
class KelvaTwitchLocalClient : public KelvaTwitchClient {
public:
    KelvaTwitchSuggestionQueue queue;

    std::vector<SuggestionRef> GetSuggestions() const override { return queue.suggestions(); }
    std::vector<SuggestionRef> GetLatestSuggestions() override { return queue.TakeLatest(); }
    bool HasNextSuggestionAfter(const SuggestionRef& s) const override { return queue.HasNewer(s); }
    bool HasPrevSuggestionBefore(const SuggestionRef& s) const override { return queue.HasOlder(s); }
    SuggestionRef GetSuggestionAfter(const SuggestionRef& s) const override { return queue.Newer(s); }
    SuggestionRef GetSuggestionBefore(const SuggestionRef& s) const override { return queue.Older(s); }
    std::vector<HistoryRef> GetHistory() const override { return queue.history(); }
};

}  // namespace vz::game
