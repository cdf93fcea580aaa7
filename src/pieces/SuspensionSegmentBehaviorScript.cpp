/*
 * Sets up a suspension link as a distance piece with its own type, breaking point and broken
 * colour.
 */
#include "pieces/SuspensionSegmentBehaviorScript.h"

#include "core/ParameterManager.h"

namespace vz::game {

SuspensionSegmentBehaviorScript::SuspensionSegmentBehaviorScript() {
    objectType = ObjectType::SuspensionSegment;
    isPartOfSuspension = true;
}

void SuspensionSegmentBehaviorScript::StartSimulation() {
    // Read anew at each start and set before the base class starts, so the run begins with the
    // current value.
    breakingPoint =
        ParameterManager::Instance()->GetParameterFloat(ParameterManager::ParameterType::SuspensionSegmentBreakPoint);
    BaseDistancePiece::StartSimulation();
}

Color SuspensionSegmentBehaviorScript::GetBrokenColor() {
    return Color{30.0f / 255.0f, 30.0f / 255.0f, 30.0f / 255.0f, 1.0f};
}

}  // namespace vz::game
