#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// The store client's interface. No store runs on this machine, so it is never initialised and every
// caller takes its road for that: the workshop submission shows its error, web pages open in the
// system browser, the main menu shows its store-only panel.
class SteamManager : public Component {
public:
    static bool Initialized();

    // Never read.
    bool enableSteam = false;
};

}  // namespace vz::game
