#pragma once

#include "core/Singleton.h"

namespace vz::game {

// The replay recorder, as far as the run's outcome reaches it: it follows "LevelFailed" and
// "StopRecording" on the bus and drives the platform's screen recorder. Its listeners exist only
// where a screen recorder is available; the desktop build has none.
class GIFRecoder : public Singleton<GIFRecoder> {
public:
    enum class ReplayState : int32_t { Unknown = 0, Fail = 1, Win = 2 };

    ReplayState replayState = ReplayState::Unknown;
    // The run is being recorded.
    bool recording = false;

    // Survives scene loads.
    void Awake() override;
    // Adds the permanent listeners when the screen recorder is available.
    void Start() override;
    void OnDestroy() override;

    // "LevelFailed": the recorded replay is a failure.
    void LevelFailed();
    // "StopRecording": the screen recorder stops.
    void StopRecording();
    bool WasLastReplayFail() const { return replayState == ReplayState::Fail; }

    // Frames kept for a replay: 15 a second of the chosen length.
    int maxFrameCount = 0;
    void ChangeFrameCount(int seconds) { maxFrameCount = seconds * kFramesPerSecond; }
    static constexpr int kFramesPerSecond = 15;

private:
    bool listening_ = false;
};

}  // namespace vz::game
