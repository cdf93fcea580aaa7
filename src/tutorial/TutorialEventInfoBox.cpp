/*
 * Shows a HUD text box by way of a coroutine: ShowEvent only starts the wait, and Display then
 * sets the text and adds the listeners. The flag peformCallbacks gates what run start, run stop
 * and the auto-hide timer may still do to the box.
 */
#include "tutorial/TutorialEventInfoBox.h"

#include "core/StaticStrings.h"
#include "tutorial/TutorialHud.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

void TutorialEventInfoBox::Start() { Listen(StaticStrings::LanguageChanged, [this] { LanguageChanged(); }); }

void TutorialEventInfoBox::ShowEvent() { StartCoroutine(ShowAfterDelay()); }

void TutorialEventInfoBox::HideEvent() {
    if (hideDuringSimulation) {
        Unlisten(StaticStrings::Start);
        Unlisten(StaticStrings::Stop);
        peformCallbacks = false;
    }
    Hud().HideInfoBox();
}

Routine TutorialEventInfoBox::ShowAfterDelay() {
    // Real time: the wait runs on while the game is paused.
    if (delay > 0.0f) co_await Wait::RealSeconds(delay);
    Display();
}

void TutorialEventInfoBox::Display() {
    peformCallbacks = true;
    ShowText(localizedKey.empty() ? message : ScriptLocalization::Get(localizedKey), playSound);
    if (hideDuringSimulation) {
        Listen(StaticStrings::Start, [this] { HideHandler(); });
        Listen(StaticStrings::Stop, [this] { ShowHandler(); });
    }
    if (autoHide) StartCoroutine(AutoHideAfterGameTime());
    if (swallowTouches) {
        Hud().EnabledInfoBoxSwallow(true);
        Listen(StaticStrings::InfoPanelClicked, [this] {
            // Removed before advancing, so a second tap does not skip a further step.
            Unlisten(StaticStrings::InfoPanelClicked);
            NextStep();
        });
    }
}

Routine TutorialEventInfoBox::AutoHideAfterGameTime() {
    co_await Wait::Seconds(kAutoHideSeconds);
    HideHandler();
}

void TutorialEventInfoBox::ShowText(const std::string& text, bool sound) {
    if (otherSide) Hud().ShowLeftInfoWithText(text, Vector2{}, sound, false, 0.0f);
    else Hud().ShowInfoWithText(text, Vector2{}, sound, false, 0.0f);
}

void TutorialEventInfoBox::HideHandler() {
    // Once the flag is cleared, a timer still waiting ends without closing a box that a later step
    // may have opened.
    if (peformCallbacks) Hud().HideInfoBox();
}

void TutorialEventInfoBox::ShowHandler() {
    // An auto-hiding box stays away after a run, since its time may already be up.
    if (peformCallbacks && !autoHide) Hud().ShowInfoBox();
}

void TutorialEventInfoBox::LanguageChanged() {
    // Refreshes without the sound; a box with only a fixed message has nothing to translate.
    if (!localizedKey.empty()) ShowText(ScriptLocalization::Get(localizedKey), false);
}

}  // namespace vz::game
