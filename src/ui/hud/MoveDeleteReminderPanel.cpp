/*
 * Freezes the game while the panel is enabled and undoes its own freeze when disabled;
 * `pausedRun_` carries from OnEnable to OnDisable which of the two ways was used.
 */
#include "ui/hud/MoveDeleteReminderPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "ui/hud/DesktopUIManager.h"

namespace vz::game {
namespace {

HudWorld* WorldAbove(const Component& c) {
    auto* hud = c.GetComponentInParent<DesktopUIManager>(true);
    return hud ? hud->world() : nullptr;
}

}  // namespace

void MoveDeleteReminderPanel::OnEnable() {
    // Read before either branch below can change the clock.
    timeScale = Time::timeScale();
    HudWorld* world = WorldAbove(*this);
    pausedRun_ = world && world->IsSimulating() && !world->IsPaused();
    // A run that was already paused matches neither branch, so it is left alone here.
    if (pausedRun_) world->SetPause(true);
    else if (!world || !world->IsSimulating()) Time::SetTimeScale(0.0f);
}

void MoveDeleteReminderPanel::OnDisable() {
    HudWorld* world = WorldAbove(*this);
    if (pausedRun_) {
        if (world && world->IsSimulating() && world->IsPaused()) world->SetPause(false);
    } else if ((!world || !world->IsSimulating()) && Time::timeScale() == 0.0f) {
        Time::SetTimeScale(timeScale);
    }
    pausedRun_ = false;
}

void MoveDeleteReminderPanel::Close() { gameObject()->SetActive(false); }

}  // namespace vz::game
