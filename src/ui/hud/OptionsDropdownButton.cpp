/*
 * Opens and shuts a drop-down by its vertical scale. The state-changing methods all reach
 * AnimateHeight, and `expanded` is set by its callers when the motion starts, so IsOpen tells
 * where the drop-down is heading, not how much of it is visible.
 */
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
    // Without this, a closing tween still running would hide a drop-down that has just been opened
    // again.
    Tween::Kill(go);
    Transform* t = go->transform();
    const float target = static_cast<float>(height);
    // A shut drop-down is also hidden, so nothing of it shows or takes the pointer at zero height.
    if (height > 0) go->SetActive(true);
    if (duration <= 0.0f) {
        Vector3 s = t->localScale();
        t->SetLocalScale({s.x, target, s.z});
        if (height <= 0) go->SetActive(false);
        return;
    }
    Handle<GameObject> h = go;
    Tween::To([t] { return t->localScale().y; },
              [t](float y) {
                  Vector3 s = t->localScale();
                  t->SetLocalScale({s.x, y, s.z});
              },
              target, duration)
        ->SetUpdate(true)
        ->SetTarget(go)
        ->OnComplete([h, height] {
            // Hiding waits for the end, so the shrinking stays visible; an opening tween passes
            // height 1 and hides nothing.
            if (h && height <= 0) h->SetActive(false);
        });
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
    // Since it is expanded, Toggle takes its closing branch and the advert hook isn't reached.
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
