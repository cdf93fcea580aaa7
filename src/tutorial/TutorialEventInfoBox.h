#pragma once

#include <string>

#include "engine/time/Routine.h"
#include "tutorial/TutorialEvent.h"

namespace vz::game {

// A text box of the HUD for its step. It appears after `delay` seconds of real time (even when the
// step has ended meanwhile), hides while a run goes on, can hide itself after five seconds of game
// time, and can end its step when the player taps the cover over it. Every info box with a term
// shows its text again, in the new language, when the language changes, shown or not.
class TutorialEventInfoBox : public TutorialEvent {
public:
    // Seconds of game time after which an auto-hiding box hides.
    static constexpr float kAutoHideSeconds = 5.0f;

    std::string message = "Message goes here";
    bool hideDuringSimulation = true;
    // A localisation term; the text of the box when not empty.
    std::string localizedKey;
    // Whether the reactions to "Start", "Stop" and the auto-hide still act.
    bool peformCallbacks = true;
    bool playSound = true;
    bool autoHide = false;
    // The box ends its step when its cover is tapped.
    bool swallowTouches = false;
    // The left-hand box instead of the main one.
    bool otherSide = false;

    void Start() override;
    void ShowEvent() override;
    void HideEvent() override;

private:
    Routine ShowAfterDelay();
    Routine AutoHideAfterGameTime();
    void Display();
    void ShowText(const std::string& text, bool sound);
    // "Start" and the auto-hide.
    void HideHandler();
    // "Stop".
    void ShowHandler();
    void LanguageChanged();
};

}  // namespace vz::game
