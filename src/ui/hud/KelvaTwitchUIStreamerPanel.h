#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// The streamer's panel inside the HUD, as far as the HUD drives it: the viewer count and emptying
// its suggestion and snapshot lists.
class KelvaTwitchUIStreamerPanel : public Component {
public:
    Handle<GameObject> viewerCountLabel, suggestionList, historyList;

    void UpdateViewerCountLabel(int count);
    void ClearSuggestions();
    void ClearHistory();
};

}  // namespace vz::game
