#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/TweenSequence.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// The error marker: three rings that grow and fade one after another at a point of the level, for
// instance where the line tracer's filling stops. Runs on real time, so it plays while paused.
class ErrorLocation : public Component {
public:
    // The rings: each an interface image with a rectangle, set by the scene.
    Handle<GameObject> node1;
    Handle<GameObject> node2;
    Handle<GameObject> node3;
    // The running animation; a new call stops it where it is, without its resets.
    TweenSequence seq;
    float duration = 0.5f;

    // Seconds between one ring and the next, and the size a ring grows to.
    static constexpr float kRingDelay = 0.1f;
    static constexpr float kRingSize = 2.0f;

    // Restarts the animation at (position, -20), with the error sound when playSound.
    void ShowErrorAtWorldPosition(Vector2 position, bool playSound);
    // Ring 1, 2 or 3 back to size 0 x 0 and alpha 1.
    void Hide1() { HideRing(node1.get()); }
    void Hide2() { HideRing(node2.get()); }
    void Hide3() { HideRing(node3.get()); }

private:
    static void HideRing(GameObject* ring);
    void AddRing(GameObject* ring, float start, void (ErrorLocation::*hide)());
};

}  // namespace vz::game
