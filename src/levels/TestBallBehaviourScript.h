#pragma once

#include "pieces/BaseGamePiece.h"

namespace vz::game {

// A bridge piece with nothing of its own, for trying the piece base in a scene; the game never
// makes one.
class TestBallBehaviourScript : public BaseGamePiece {};

}  // namespace vz::game
