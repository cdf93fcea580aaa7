/*
 * Keeps the id of the one pending wait in wait_, with 0 for none, so that a disable or a restart
 * can cancel it.
 */
#include "ui/widgets/AutoHideOnEnable.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void AutoHideOnEnable::OnEnable() { Reset(); }

void AutoHideOnEnable::OnDisable() {
    if (wait_) StopCoroutine(wait_);
    wait_ = 0;
}

void AutoHideOnEnable::Reset() {
    if (wait_) StopCoroutine(wait_);
    wait_ = 0;
    if (!isActiveAndEnabled()) return;
    wait_ = StartCoroutine(WaitAndHide());
}

Routine AutoHideOnEnable::WaitAndHide() {
    co_await Wait::Seconds(delay);
    // Cleared before hiding, because deactivating the object leads to OnDisable, which would
    // otherwise stop the routine that is still running.
    wait_ = 0;
    gameObject()->SetActive(false);
}

}  // namespace vz::game
