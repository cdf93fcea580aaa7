/*
 * Reads the wood break point and the god-mode flag from the parameter table at every simulation
 * start, so changed tuning applies to the next run. Both are set before the base class starts; the
 * mesh property block is removed after it stops.
 */
#include "pieces/SegmentBehaviourScript.h"

#include "core/ParameterManager.h"

namespace vz::game {

SegmentBehaviourScript::SegmentBehaviourScript() { objectType = ObjectType::Segment; }

void SegmentBehaviourScript::StartSimulation() {
    ParameterManager* table = ParameterManager::Instance();
    breakingPoint = table->GetParameterFloat(ParameterManager::ParameterType::SegmentBreakPoint);
    unbreakable = table->IsGodMode();
    BaseDistancePiece::StartSimulation();
}

void SegmentBehaviourScript::StopSimulation() {
    BaseDistancePiece::StopSimulation();
    RemoveMeshPropertyBlock();
}

// The wood colour at half strength and half opacity.
Color SegmentBehaviourScript::GetBrokenColor() {
    return Color{110.0f / 255.0f, 66.5f / 255.0f, 5.0f / 255.0f, 0.5f};
}

}  // namespace vz::game
