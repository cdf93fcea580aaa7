#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Placed in scenes beside the language controls; it does nothing itself.
class LanguageSwitcher : public Component {};

}  // namespace vz::game
