#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// A marker left on info-box objects of material lessons; it has no behaviour.
class TutorialEventInfoBoxMaterialSelect : public Component {};

}  // namespace vz::game
