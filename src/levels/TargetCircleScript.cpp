/*
 * Switches a circle between hidden at zero scale and growing by frame time. GrowToScale shows it
 * and sets the target, Update does the growing from whatever size it has, and Shrink hides it at
 * once without an animation.
 */
#include "levels/TargetCircleScript.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vz::game {

void TargetCircleScript::Start() {
    _state = State::Default;
    transform()->SetLocalScale(Vector3::zero());
    if (auto* r = GetComponent<Renderer>()) {
        r->SetEnabled(false);
        if (Material* m = r->material()) m->SetRenderQueue(999999);
    }
}

void TargetCircleScript::Update() {
    if (_state != State::Growing) return;
    const Vector3 s = transform()->localScale();
    // The state stays Growing at full size, so this test is what ends the growth. With frames of
    // 0.02 s the step is 0.4, and a target of 1 ends at 1.2.
    if (s.x < scale) {
        const float step = growSpeed * Time::deltaTime();
        transform()->SetLocalScale({s.x + step, s.y + step, s.z + step});
    }
}

void TargetCircleScript::GrowToScale(float newScale) {
    // A target below the present size changes nothing visible, since Update can only enlarge;
    // Shrink has to come first.
    scale = newScale;
    _state = State::Growing;
    if (auto* r = GetComponent<Renderer>()) r->SetEnabled(true);
}

void TargetCircleScript::Shrink() {
    transform()->SetLocalScale(Vector3::zero());
    if (auto* r = GetComponent<Renderer>()) r->SetEnabled(false);
    _state = State::Default;
}

}  // namespace vz::game
