/*
 * Turns two bus messages into replay state: a failed level is noted as the outcome, and a stop
 * request ends the screen recording. Start registers the listeners only where a recorder is
 * available, and listening_ carries that fact to OnDestroy, which otherwise has nothing to undo.
 */
#include "online/GIFRecoder.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/platform/ScreenRecorder.h"

namespace vz::game {

void GIFRecoder::Awake() { DontDestroyOnLoad(gameObject()); }

void GIFRecoder::Start() {
    if (!ScreenRecorder::IsAvailable()) return;
    Messenger::AddListener(StaticStrings::LevelFailed, this, &GIFRecoder::LevelFailed);
    Messenger::AddListener(StaticStrings::StopRecording, this, &GIFRecoder::StopRecording);
    Messenger::MarkAsPermanent(StaticStrings::LevelFailed);
    Messenger::MarkAsPermanent(StaticStrings::StopRecording);
    listening_ = true;
}

void GIFRecoder::OnDestroy() {
    if (!listening_) return;
    // Each event is looked up first, so removal is attempted only while the bus still has it.
    if (Messenger::HasEvent(StaticStrings::LevelFailed))
        Messenger::RemoveListener(StaticStrings::LevelFailed, this, &GIFRecoder::LevelFailed);
    if (Messenger::HasEvent(StaticStrings::StopRecording))
        Messenger::RemoveListener(StaticStrings::StopRecording, this, &GIFRecoder::StopRecording);
}

void GIFRecoder::LevelFailed() { replayState = ReplayState::Fail; }

void GIFRecoder::StopRecording() {
    ScreenRecorder::Stop();
    recording = false;
}

}  // namespace vz::game
