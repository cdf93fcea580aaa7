#pragma once

#include "core/Static.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

namespace vz::game {

// The one-time notice box: its text, a don't-show-again toggle and a close control, or, when it
// hides by itself, the bare text for three seconds and a one-second fade (real seconds at any
// running speed).
class NotificationBox : public Component {
public:
    Handle<GameObject> textObject;
    Handle<GameObject> options;
    Handle<GameObject> dontShowAgainToggle;
    TweenSequence seq;
    Static::UserNotification notification = Static::UserNotification::Count;

    void Show(Static::UserNotification n, bool autoHide);
    // The close control: tells the HUD above (with the toggle's state) and closes.
    void Dismiss();
    void Deactivate();
};

}  // namespace vz::game
