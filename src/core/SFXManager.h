#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/Singleton.h"
#include "engine/audio/SoundVoice.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

// The interface and building sounds, by sound-group name, and the start sound of each hydraulic
// piston, tracked so that it can be stopped. Lives for the whole run.
class SFXManager : public Singleton<SFXManager> {
public:
    void Awake() override;
    // Stops the start sound of every piston destroyed since the last frame.
    void Update() override;

    // Plays group s once; silent while the settings' effect level is 0 or below.
    void PlaySound(const std::string& s);

    void PlayConnectionSoundForBrush(WorldBehaviourScript::BrushType soundBrush);
    void PlayDeleteSound();
    void PlayWinSound();
    void PlayErrorSound();
    void PlayUndoSound();
    void PlayAttentionSound();
    void PlayMaterialSelectSound();
    void PlayDialogOpen();
    void PlayDialogClose();
    void PlayInfoBoxSound();
    void PlayVehicleCrashRock();
    void PlayLevelTransition();
    void PlayJointSplit();
    void PlayCheckpointCollect();
    // One of the four scribble groups at random.
    void PlaySandboxScribble();
    void PlayShareReplay();
    void PlayFailSound();
    void PlayRedoSound();

    // The hydraulic sounds ignore the effect level: the audio package's master volume already
    // carries it. Starting again for the same piston stops its previous start sound first.
    void PlayHydraulicStartFor(GameObject* go);
    void CancelHydraulicSoundFor(GameObject* go);
    // Plays the closing sound, then stops the piston's start sound.
    void PlayHydraulicCloseFor(GameObject* go);

    size_t TrackedHydraulicCount() const { return hydraulicSoundsActive.size(); }
    bool IsTrackingHydraulicFor(const GameObject* go) const;

private:
    struct TrackedVoice {
        Handle<GameObject> piston;
        SoundVoice voice;
    };
    // Keyed by the piston's instance id, which no other object ever gets: an entry can outlive
    // its piston for a frame without anything dangling.
    std::unordered_map<uint64_t, TrackedVoice> hydraulicSoundsActive;
};

}  // namespace vz::game
