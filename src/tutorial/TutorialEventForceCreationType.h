#pragma once

#include <cstdint>

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Keeps every new piece of its step on one grid line, of one material and of a minimum length; a
// piece that breaks the rule is taken back. It never ends its step itself.
class TutorialEventForceCreationType : public TutorialEvent {
public:
    enum class CreationType : int32_t { Road = 0, Segment = 1 };

    bool constrainX = true;
    bool constrainY = true;
    Vector2 constrainPosition;
    bool enableLengthCondition = true;
    float lengthCondition = 2.0f;
    CreationType creationType = CreationType::Road;
    BrushType brushTypeRestriction = BrushType::BrushRoad;
    // Pieces accepted so far, over the level's lifetime.
    int32_t counter = 0;
    // Its listener is already removed.
    bool completed = false;

    void ShowEvent() override;
    void HideEvent() override;
    // Exact comparisons: the brush, the constrained coordinates of both ends and the length.
    bool CanConnectPoints(Vector2 firstPos, Vector2 lastPos, BrushType brushType) override;

private:
    void AnchorsConnected();
};

}  // namespace vz::game
