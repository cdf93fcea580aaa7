#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

// One snapshot of the streamer's bridge in the history list; a click loads it.
class KelvaTwitchUIHistoryItem : public Component {
public:
    // The snapshot's bridge save string (encoded).
    std::string savefile;

    // Keeps the save string and shows the label.
    void Set(const std::string& s, const std::string& time);
    void Click();
};

}  // namespace vz::game
