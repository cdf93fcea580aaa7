#pragma once

#include "engine/time/Tweener.h"
#include "tutorial/TutorialEvent.h"

namespace vz::game {

// An object that moves from one object's position to another's in a second, over and over, while
// its step shows (a finger sliding along the stroke to draw).
class TutorialEventAnimateBetweenObjects : public TutorialEvent {
public:
    static constexpr float kMoveDuration = 1.0f;

    Handle<GameObject> animObjectPrefab;
    Handle<GameObject> fromObject;
    Handle<GameObject> toObject;
    // The running move.
    Tweener tw;

    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
