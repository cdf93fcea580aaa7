#include "tutorial/TutorialEventShowSwipeGesturesPanel.h"

#include "core/StaticStrings.h"
#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventShowSwipeGesturesPanel::ShowEvent() {
    Listen(StaticStrings::StartRecording, [this] { RecordingStarted(); });
}

void TutorialEventShowSwipeGesturesPanel::HideEvent() {
    Unlisten(StaticStrings::StartRecording);
    Unlisten(StaticStrings::StopRecording);
    Hud().ShowSwipeGesturesPanel(false);
}

void TutorialEventShowSwipeGesturesPanel::RecordingStarted() {
    Hud().ShowSwipeGesturesPanel(true);
    // One stop listener per recording, so a recording that starts twice hides the panel once.
    Unlisten(StaticStrings::StopRecording);
    Listen(StaticStrings::StopRecording, [this] { RecordingStopped(); });
}

void TutorialEventShowSwipeGesturesPanel::RecordingStopped() {
    Unlisten(StaticStrings::StopRecording);
    Hud().ShowSwipeGesturesPanel(false);
}

}  // namespace vz::game
