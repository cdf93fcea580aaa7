#pragma once

#include "core/Singleton.h"

namespace vz::game {

// The replay editor's screen; the world ignores input while it shows. Never shown yet.
class ReplayManagerUI : public Singleton<ReplayManagerUI> {
public:
    bool IsShowing() const { return showing; }
    bool showing = false;
};

}  // namespace vz::game
