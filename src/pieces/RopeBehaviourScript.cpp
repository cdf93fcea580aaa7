/*
 * Passes the rope's type, break-point parameter and verlet template to BaseRopePiece, and gives
 * broken ropes an opaque near-black.
 */
#include "pieces/RopeBehaviourScript.h"

namespace vz::game {

RopeBehaviourScript::RopeBehaviourScript()
    : BaseRopePiece(ObjectType::Rope, ParameterManager::ParameterType::RopeBreakPoint, kVerletTemplate) {}

Color RopeBehaviourScript::GetBrokenColor() { return Color{30.0f / 255.0f, 30.0f / 255.0f, 30.0f / 255.0f, 1.0f}; }

}  // namespace vz::game
