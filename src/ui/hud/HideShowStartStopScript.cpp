/*
 * Switches its own object on or off from two message handlers, registered in `Start` and removed
 * in `OnDestroy`.
 */
#include "ui/hud/HideShowStartStopScript.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void HideShowStartStopScript::Start() {
    Messenger::AddListener(StaticStrings::Start, this, &HideShowStartStopScript::OnStart);
    Messenger::AddListener(StaticStrings::Stop, this, &HideShowStartStopScript::OnStop);
    listening_ = true;
    // No message has arrived yet, so the building state is applied at once.
    OnStop();
}

void HideShowStartStopScript::OnDestroy() {
    // `OnDestroy` can come without `Start` having run; then there is nothing to remove.
    if (!listening_) return;
    Messenger::RemoveListener(StaticStrings::Start, this, &HideShowStartStopScript::OnStart);
    Messenger::RemoveListener(StaticStrings::Stop, this, &HideShowStartStopScript::OnStop);
    listening_ = false;
}

void HideShowStartStopScript::OnStart() { gameObject()->SetActive(!hideOnStart); }

void HideShowStartStopScript::OnStop() { gameObject()->SetActive(hideOnStart); }

}  // namespace vz::game
