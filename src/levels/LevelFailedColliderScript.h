#pragma once

#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

namespace vz::game {

// A failure zone: the first vehicle that touches it before reaching its goal flag fails the run,
// with "LevelFailed" broadcast one second of game time later and "StopRecording" after two. The
// zone fires at most once until the run stops.
class LevelFailedColliderScript : public Component {
public:
    enum class PlaySound : int32_t { None = 0, Crash = 1, Splash = 2 };

    // Crash plays the vehicle-hits-rock sound on a solid contact; the splash is the water's.
    PlaySound soundToPlay = PlaySound::None;
    // Fired in this run.
    bool executed = false;
    // Its timed broadcasts are pending.
    bool sequenceTriggerd = false;
    TweenSequence mySequence;

    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

    // On "Stop": re-arms the zone. A pending failure still broadcasts "StopRecording" once, now, and
    // its timed broadcasts are dropped, so a quick restart can neither lose nor hasten the next
    // run's "LevelFailed".
    void Reset();

private:
    void VehicleEntered(GameObject* other, bool collision);
    void FailureSequence();
    void FailureBroadcast();
    void StopRecordingBroadcast();
};

}  // namespace vz::game
