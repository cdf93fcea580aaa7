/*
 * Switches the object's pulse animation by bus messages. Awake finds the animation and turns it
 * off, Start subscribes, and OnDestroy unsubscribes again.
 */
#include "ui/hud/AnimationStartStopScript.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "ui/hud/PulseAnimation.h"

namespace vz::game {

void AnimationStartStopScript::Awake() {
    animator = GetComponent<PulseAnimation>();
    if (animator) animator->SetEnabled(false);
}

void AnimationStartStopScript::Start() {
    Messenger::AddListener(StaticStrings::Start, this, &AnimationStartStopScript::OnStart);
    Messenger::AddListener(StaticStrings::Stop, this, &AnimationStartStopScript::OnStop);
    listening_ = true;
}

void AnimationStartStopScript::OnDestroy() {
    // A component destroyed before its Start ran has registered nothing, so the flag skips both
    // removals; clearing it below makes a second call harmless.
    if (!listening_) return;
    Messenger::RemoveListener(StaticStrings::Start, this, &AnimationStartStopScript::OnStart);
    Messenger::RemoveListener(StaticStrings::Stop, this, &AnimationStartStopScript::OnStop);
    listening_ = false;
}

void AnimationStartStopScript::OnStart() {
    if (animator) animator->SetEnabled(true);
}

void AnimationStartStopScript::OnStop() {
    if (animator) animator->SetEnabled(false);
}

}  // namespace vz::game
