/*
 * Each frame multiplies a small turn, scaled by frame time, onto the object's rotation; a frame of
 * 0.02 s turns it 0.3 degrees.
 */
#include "levels/RotateObject.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vz::game {

void RotateObject::Update() {
    const Quaternion turn = Quaternion::AngleAxis(kDegreesPerSecond * Time::deltaTime(), Vector3::up());
    // The new turn stands on the left, so the axis stays the world's up even when the object is
    // tilted.
    transform()->SetRotation(turn * transform()->rotation());
}

}  // namespace vz::game
