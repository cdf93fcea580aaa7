/*
 * Drives the sound group that belongs to the engine type: StartEngine plays it and keeps the
 * voice, Update sets its pitch, and StopEngine, FadeOut or destruction ends it. Pitch and stop
 * calls address the whole group, so engines of one type share them. Start decides once whether
 * this component is silent; a later change of the effect level does not alter that.
 */
#include "levels/EngineSound.h"

#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/audio/SoundSystem.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "levels/VehicleBaseBehaviourScript.h"

namespace vz::game {

std::string EngineSound::SoundGroupFromEngineType(EngineType type) {
    switch (type) {
        case EngineType::Mower: return "engine_01";
        case EngineType::Truck: return "engine_02";
        case EngineType::Barge: return "engine_barge";
    }
    // Reached only by a value outside the enum, which then sounds like a mower.
    return "engine_01";
}

void EngineSound::Start() {
    if (SettingsManager::Instance()->sfxLevel <= 0.0f) {
        // The vehicle handle stays unset on this path, so Update returns early.
        disableSounds = true;
    } else {
        soundVariationName = group() + std::to_string(index);
        startingVolume = SoundSystem::Instance().GetGroupVolume(group());
        vehicle = GetComponent<VehicleBaseBehaviourScript>();
    }
    Messenger::AddListener(StaticStrings::LevelFailed, this, &EngineSound::FadeOut);
}

void EngineSound::Update() {
    VehicleBaseBehaviourScript* v = vehicle.get();
    if (!v || v->IsIdle()) return;
    // A speed delta of 2 gives 0.5 * 2 + 1 = 2; negative deltas stay at 1, and from 8 upwards the
    // pitch stays at 5.
    const float pitch = Mathf::Clamp(0.5f * v->GetSpeedDelta() + 1.0f, 1.0f, 5.0f);
    if (!disableSounds) SoundSystem::Instance().SetGroupPitch(group(), pitch);
}

void EngineSound::OnDestroy() {
    // During shutdown the group is left alone; otherwise the noise would outlast its vehicle.
    if (!disableSounds && !SoundSystem::Instance().appIsShuttingDown()) SoundSystem::Instance().StopAllOfSound(group());
    if (Messenger::HasEvent(StaticStrings::LevelFailed))
        Messenger::RemoveListener(StaticStrings::LevelFailed, this, &EngineSound::FadeOut);
}

void EngineSound::StartEngine() {
    if (disableSounds) return;
    soundResult = SoundSystem::Instance().PlaySoundWithHandle(group(), 1.0f);
    SoundSystem::Instance().SetGroupPitch(group(), 1.0f);
}

void EngineSound::StopEngine() {
    if (!disableSounds) SoundSystem::Instance().StopAllOfSound(group());
}

void EngineSound::IdleEngine() {
    if (!disableSounds) SoundSystem::Instance().SetGroupPitch(group(), 1.0f);
}

void EngineSound::FadeOut() {
    if (!disableSounds && soundResult.isPlaying()) soundResult.FadeOut(1.0f);
}

}  // namespace vz::game
