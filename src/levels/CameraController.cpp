/*
 * Records two poses of the main camera as position, Euler angles and orthographic size, and blends
 * between them for a value from 0 to 1. The arrow keys do not touch the camera here: they change
 * the slider's value, and CameraJogged turns a value into a pose. That pose goes to the live
 * camera during a simulation and otherwise to the world object.
 */
#include "levels/CameraController.h"

#include "core/SettingsManager.h"
#include "engine/input/Input.h"
#include "engine/math/Format.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

// Component-wise along the shorter way round, then normalised.
Quaternion LerpRotation(Quaternion a, Quaternion b, float t) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same turn, so a negative dot flips b to take the
    // shorter arc: from 350 to 10 degrees about y the dot is about -0.98, and halfway comes out at
    // 0 degrees, not 180.
    const float sign = dot < 0.0f ? -1.0f : 1.0f;
    const float u = 1.0f - t;
    return Quaternion{a.x * u + b.x * sign * t, a.y * u + b.y * sign * t, a.z * u + b.z * sign * t,
                      a.w * u + b.w * sign * t}
        .normalized();
}

}  // namespace

bool CameraController::ReadRate(float& rate) const {
    if (!rateField) return false;
    auto* field = rateField->GetComponentInChildren<ui::InputField>(true);
    return field && Format::ParseFloat(field->text(), rate);
}

void CameraController::Update() {
    if (!SettingsManager::Instance()->IsTrailerModeEnabled() || !jogSlider) return;
    const bool right = Input::GetKey(KeyCode::RightArrow);
    const bool left = Input::GetKey(KeyCode::LeftArrow);
    if (!right && !left) return;
    float rate = 0.0f;
    if (!ReadRate(rate)) return;
    // A rate of 50 moves the slider by 0.5 a real second, whatever the time scale.
    const float step = rate * 0.01f * Time::unscaledDeltaTime();
    if (right) jogSlider->SetValue(jogSlider->value() + step);
    if (left) jogSlider->SetValue(jogSlider->value() - step);
}

void CameraController::SetStart() {
    Camera* cam = Camera::main();
    // Without a main camera the previously recorded pose stays.
    if (!cam) return;
    startPos = cam->transform()->position();
    startRotation = cam->transform()->eulerAngles();
    startSize = cam->orthographicSize();
}

void CameraController::SetEnd() {
    Camera* cam = Camera::main();
    if (!cam) return;
    endPos = cam->transform()->position();
    endRotation = cam->transform()->eulerAngles();
    endSize = cam->orthographicSize();
}

void CameraController::CameraJogged(float value) {
    const float t = Mathf::Clamp01(value);
    const Vector3 pos = startPos + (endPos - startPos) * t;
    const Quaternion rot = LerpRotation(Quaternion::Euler(startRotation), Quaternion::Euler(endRotation), t);
    const float size = Mathf::Lerp(startSize, endSize, t);
    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    if (world->simulating) {
        Camera* cam = Camera::main();
        if (!cam) return;
        cam->transform()->SetPositionAndRotation(pos, rot);
        cam->SetOrthographicSize(size);
        return;
    }
    // The world call takes plain angles, so the blended rotation goes back to Euler form.
    const Vector3 euler = rot.eulerAngles();
    world->SaveSimulationCameraValues(pos.x, pos.y, pos.z, euler.x, euler.y, euler.z, size);
}

void CameraController::Toggle() {
    if (child) child->SetActive(!child->activeSelf());
}

}  // namespace vz::game
