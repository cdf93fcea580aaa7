/*
 * Shows a notification either until it is dismissed or on a timed sequence that fades the box and
 * then deactivates it. Show prepares both forms; Dismiss ends the first, and the sequence ends the
 * second through Deactivate.
 */
#include "ui/hud/NotificationBox.h"

#include "core/StaticStrings.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudFade.h"

namespace vz::game {

void NotificationBox::Show(Static::UserNotification n, bool autoHide) {
    notification = n;
    // A sequence from an earlier notice would otherwise go on to fade and hide the new one. Alpha
    // goes back to 1 because that fade may have been cut off midway.
    seq.Kill();
    auto* group = GetComponent<ui::CanvasGroup>();
    if (group) group->SetAlpha(1.0f);
    if (GameObject* go = textObject.get())
        if (auto* t = go->GetComponent<ui::Text>()) t->SetText(StaticStrings::GetDisplayStringForNotification(n));
    if (GameObject* go = options.get()) go->SetActive(!autoHide);
    if (auto* background = GetComponent<ui::Image>()) background->SetEnabled(!autoHide);
    if (!autoHide) return;
    // The sequence runs on game time, so its lengths are multiplied by the speed: at speed 2, 6
    // game seconds last 3 real ones. The speed is read once, when the box is shown.
    const float scale = Time::timeScale();
    Handle<NotificationBox> self = this;
    seq = Tween::Sequence();
    seq.AppendInterval(3.0f * scale);
    if (group) seq.Append(FadeCanvasGroup(group, 0.0f, 1.0f * scale));
    else seq.AppendInterval(1.0f * scale);
    seq.AppendCallback([self] {
        if (self) self->Deactivate();
    });
    seq.SetTarget(this);
}

void NotificationBox::Dismiss() {
    auto* hud = GetComponentInParent<DesktopUIManager>(true);
    if (!hud) return;
    bool dontShowAgain = false;
    if (GameObject* go = dontShowAgainToggle.get())
        if (auto* toggle = go->GetComponent<ui::Toggle>()) dontShowAgain = toggle->isOn();
    hud->NotificationBoxDismissed(notification, dontShowAgain);
    gameObject()->SetActive(false);
}

void NotificationBox::Deactivate() {
    seq = {};
    gameObject()->SetActive(false);
}

}  // namespace vz::game
