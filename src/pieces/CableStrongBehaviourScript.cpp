/*
 * Hands the cable's object type, break-point parameter and verlet template to the shared rope
 * base, and supplies a dark grey broken colour.
 */
#include "pieces/CableStrongBehaviourScript.h"

namespace vz::game {

CableStrongBehaviourScript::CableStrongBehaviourScript()
    : BaseRopePiece(ObjectType::CableStrong, ParameterManager::ParameterType::CableStrongBreakPoint, kVerletTemplate) {}

Color CableStrongBehaviourScript::GetBrokenColor() { return Color{30.0f / 255.0f, 30.0f / 255.0f, 30.0f / 255.0f, 1.0f}; }

}  // namespace vz::game
