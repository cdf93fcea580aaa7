/*
 * Turns game events into sound-group names and hands them to the sound system. Interface and
 * building sounds go through PlaySound, which checks the effect level, and are then forgotten.
 * Hydraulic start sounds go to the sound system directly and leave a voice in a map keyed by
 * piston, which ends by a cancel, a close, or the sweep in Update once the piston is gone.
 */
#include "core/SFXManager.h"

#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/audio/SoundSystem.h"
#include "engine/math/Random.h"

namespace vz::game {
namespace {

// PlaySound takes a std::string, and a string_view does not convert to one implicitly.
std::string Name(std::string_view s) { return std::string(s); }

}  // namespace

void SFXManager::Awake() { DontDestroyOnLoad(gameObject()); }

void SFXManager::Update() {
    for (auto it = hydraulicSoundsActive.begin(); it != hydraulicSoundsActive.end();) {
        // The handle tests false once its piston is destroyed. The voice is stopped before the
        // erase, which drops the only copy kept here.
        if (!it->second.piston) {
            it->second.voice.Stop();
            // Erasing invalidates the iterator, so the loop continues from the one erase returns
            // and advances by itself only in the other branch.
            it = hydraulicSoundsActive.erase(it);
        } else {
            ++it;
        }
    }
}

void SFXManager::PlaySound(const std::string& s) {
    // Read on each call, so a changed level counts from the next sound on.
    if (SettingsManager::Instance()->sfxLevel <= 0.0f) return;
    SoundSystem::Instance().PlaySound(s);
}

void SFXManager::PlayConnectionSoundForBrush(WorldBehaviourScript::BrushType soundBrush) {
    using B = WorldBehaviourScript::BrushType;
    switch (soundBrush) {
        case B::BrushRoad: PlaySound(Name(StaticStrings::SoundCreateRoad)); break;
        case B::BrushSegment: PlaySound(Name(StaticStrings::SoundCreateWood)); break;
        case B::BrushSegmentStrong: PlaySound(Name(StaticStrings::SoundCreateSteel)); break;
        case B::BrushPiston: PlaySound(Name(StaticStrings::SoundCreateHydraulic)); break;
        // Rope and strong cable share one sound; brushes without a case stay silent.
        case B::BrushRope:
        case B::BrushCableStrong: PlaySound(Name(StaticStrings::SoundCreateCable)); break;
        case B::BrushSuspension: PlaySound(Name(StaticStrings::SoundCreateSuspension)); break;
        default: break;
    }
}

void SFXManager::PlayDeleteSound() { PlaySound("ui_redo"); }
void SFXManager::PlayWinSound() { PlaySound(Name(StaticStrings::SoundSuccess2)); }
void SFXManager::PlayErrorSound() { PlaySound(Name(StaticStrings::SoundError)); }
void SFXManager::PlayUndoSound() { PlaySound(Name(StaticStrings::SoundUndo)); }
void SFXManager::PlayAttentionSound() { PlaySound(Name(StaticStrings::SoundUIAttention)); }
void SFXManager::PlayMaterialSelectSound() { PlaySound("ui_button_press"); }
void SFXManager::PlayDialogOpen() { PlaySound(Name(StaticStrings::SoundClick)); }
void SFXManager::PlayDialogClose() { PlaySound(Name(StaticStrings::SoundClickAlt)); }
void SFXManager::PlayInfoBoxSound() { PlaySound(Name(StaticStrings::SoundInfo)); }
void SFXManager::PlayVehicleCrashRock() { PlaySound(Name(StaticStrings::VehicleCrash)); }
void SFXManager::PlayLevelTransition() { PlaySound(Name(StaticStrings::SoundLevelSwipe)); }
void SFXManager::PlayJointSplit() { PlaySound(Name(StaticStrings::SoundCreateHydraulicSplit)); }
void SFXManager::PlayCheckpointCollect() { PlaySound("UI_checkpoint_collect"); }
// The upper bound is exclusive, so the suffix runs from R1 to R4.
void SFXManager::PlaySandboxScribble() { PlaySound("UI_sandbox_mode_scribble_R" + std::to_string(Random::Range(1, 5))); }
void SFXManager::PlayShareReplay() { PlaySound("UI_sharereplay"); }
void SFXManager::PlayFailSound() { PlaySound(Name(StaticStrings::SoundSuccess2)); }
void SFXManager::PlayRedoSound() { PlaySound("ui_redo"); }

void SFXManager::PlayHydraulicStartFor(GameObject* go) {
    if (!go) return;
    // The assignment below would overwrite an older voice for this piston, leaving it playing with
    // nothing here able to stop it.
    CancelHydraulicSoundFor(go);
    SoundVoice voice = SoundSystem::Instance().PlaySoundWithHandle(Name(StaticStrings::HydroStart));
    hydraulicSoundsActive[go->instanceId()] = TrackedVoice{go, voice};
}

// Does nothing for null or an untracked piston, so it can be called repeatedly.
void SFXManager::CancelHydraulicSoundFor(GameObject* go) {
    if (!go) return;
    auto it = hydraulicSoundsActive.find(go->instanceId());
    if (it == hydraulicSoundsActive.end()) return;
    it->second.voice.Stop();
    hydraulicSoundsActive.erase(it);
}

// The closing sound is not tracked, and it plays even when go is null or has no start sound.
void SFXManager::PlayHydraulicCloseFor(GameObject* go) {
    SoundSystem::Instance().PlaySound(Name(StaticStrings::HydroStop));
    CancelHydraulicSoundFor(go);
}

// Tells whether an entry exists, not whether the sound is still audible: a start sound that ends
// by itself keeps its entry.
bool SFXManager::IsTrackingHydraulicFor(const GameObject* go) const {
    return go && hydraulicSoundsActive.count(go->instanceId()) > 0;
}

}  // namespace vz::game
