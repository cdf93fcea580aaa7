#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Marks the split lesson's steps; it allows every connection.
class TutorialEventRestrictAnchorSplitting : public TutorialEvent {};

}  // namespace vz::game
