/*
 * Works as the wood segment does, but with the strong break point and an opaque grey broken
 * colour. The limit and the god-mode flag are in place before the base start runs; the property
 * block goes after the base stop.
 */
#include "pieces/SegmentStrongerBehaviourScript.h"

#include "core/ParameterManager.h"

namespace vz::game {

SegmentStrongerBehaviourScript::SegmentStrongerBehaviourScript() { objectType = ObjectType::SegmentStrong; }

void SegmentStrongerBehaviourScript::StartSimulation() {
    ParameterManager* table = ParameterManager::Instance();
    breakingPoint = table->GetParameterFloat(ParameterManager::ParameterType::SegmentStrongBreakPoint);
    unbreakable = table->IsGodMode();
    BaseDistancePiece::StartSimulation();
}

void SegmentStrongerBehaviourScript::StopSimulation() {
    BaseDistancePiece::StopSimulation();
    RemoveMeshPropertyBlock();
}

Color SegmentStrongerBehaviourScript::GetBrokenColor() {
    return Color{100.0f / 255.0f, 100.0f / 255.0f, 110.0f / 255.0f, 1.0f};
}

}  // namespace vz::game
