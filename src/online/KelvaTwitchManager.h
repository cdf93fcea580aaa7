#pragma once

#include "core/Singleton.h"

namespace vz::game {

// The audience-suggestion client as far as the world asks it: no session is ever opened here, so
// the world takes its road for a game without an audience.
class KelvaTwitchManager : public Singleton<KelvaTwitchManager> {
public:
    bool kelvaTwitchSessionActive = false;
    bool acceptingSuggestions = false;
    bool processEvents = false;

    // Called when the world activates a level; nothing to tell without a session.
    void NewLevelLoadedByStreamer() {}
    void LoadingNewLevel() {}
};

}  // namespace vz::game
