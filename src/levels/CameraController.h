#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
namespace ui {
class Slider;
}  // namespace ui
}  // namespace vz

namespace vz::game {

// The camera pose tool for trailer recordings: record a start and an end pose of the main camera,
// then jog between them with the slider (or the arrow keys, at the rate typed in the rate field,
// while trailer mode is on). During a run the camera moves at once; while building, the pose is
// handed to the world controller for the next run's start. The scene binds the tool's controls.
class CameraController : public Component {
public:
    Handle<GameObject> child;      // the tool's panel
    Handle<GameObject> rateField;  // carries the rate's input field
    Handle<ui::Slider> jogSlider;
    float movementRate = 0.0f;  // kept for the scene; the rate comes from the field
    Vector3 startPos;
    Vector3 startRotation;
    float startSize = 5.0f;
    Vector3 endPos;
    Vector3 endRotation;
    float endSize = 5.0f;

    // The arrow keys jog the slider by rate x 0.01 a real second; a rate field without a number
    // jogs nothing.
    void Update() override;

    void SetStart();
    void SetEnd();
    // The pose at `value` (clamped to 0..1) between start and end.
    void CameraJogged(float value);
    void Toggle();

private:
    // The number in the rate field, or nothing.
    bool ReadRate(float& rate) const;
};

}  // namespace vz::game
