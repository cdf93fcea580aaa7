#include "ui/hud/OptionsDropdownButton.h"

#include "engine/platform/Adverts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"

namespace vz::game {

void OptionsDropdownButton::Start() {
    AnimateHeight(0, 0.0f);
    expanded = false;
}

void OptionsDropdownButton::AnimateHeight(int height, float duration) {
    GameObject* go = dropdown.get();
    if (!go) return;
    Tween::Kill(go);
    Transform* t = go->transform();
    const float target = static_cast<float>(height);
    if (duration <= 0.0f) {
        Vector3 s = t->localScale();
        t->SetLocalScale({s.x, target, s.z});
        return;
    }
    Tween::To([t] { return t->localScale().y; },
              [t](float y) {
                  Vector3 s = t->localScale();
                  t->SetLocalScale({s.x, y, s.z});
              },
              target, duration)
        ->SetUpdate(true)
        ->SetTarget(go);
}

void OptionsDropdownButton::Toggle() {
    if (expanded) {
        AnimateClose();
        return;
    }
    AnimateOpen();
    Adverts::Call("ShowSetting");
}

void OptionsDropdownButton::ToggleToState(bool state) {
    if (state) AnimateOpen();
    else AnimateClose();
}

void OptionsDropdownButton::Collapse() {
    if (expanded) Toggle();
}

void OptionsDropdownButton::Close() {
    AnimateHeight(0, 0.0f);
    expanded = false;
}

void OptionsDropdownButton::AnimateOpen() {
    AnimateHeight(1, kAnimationDuration);
    expanded = true;
}

void OptionsDropdownButton::AnimateClose() {
    AnimateHeight(0, kAnimationDuration);
    expanded = false;
}

}  // namespace vz::game
