/*
 * Maps two option numbers onto the ShadowEffect beside this component. Start subscribes to the
 * options message and applies the settings once; after that each broadcast runs the same method,
 * until OnDestroy unsubscribes. The settings are read afresh on every run, so no copy of them can
 * go stale here.
 */
#include "levels/ShadowQualitySettingsUpdater.h"

#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/render/ShadowEffect.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void ShadowQualitySettingsUpdater::Start() {
    Messenger::AddListener(StaticStrings::OptionsSaved, this, &ShadowQualitySettingsUpdater::UpdateShadowQuality);
    // The listener hears only later saves, so the settings already in force are applied directly.
    UpdateShadowQuality();
}

void ShadowQualitySettingsUpdater::OnDestroy() {
    if (Messenger::HasEvent(StaticStrings::OptionsSaved))
        Messenger::RemoveListener(StaticStrings::OptionsSaved, this, &ShadowQualitySettingsUpdater::UpdateShadowQuality);
}

void ShadowQualitySettingsUpdater::UpdateShadowQuality() {
    // Looked up on each call, so an effect added or removed since the last save is taken into
    // account.
    auto* effect = GetComponent<ShadowEffect>();
    if (!effect) return;
    const SettingsManager* settings = SettingsManager::Instance();
    switch (settings->shadowQuality) {
        case 0: effect->SetEnabled(false); break;
        case 1: effect->SetEnabled(true); effect->SetResolution(ShadowResolution::Low); break;
        case 2: effect->SetEnabled(true); effect->SetResolution(ShadowResolution::Medium); break;
        case 3: effect->SetEnabled(true); effect->SetResolution(ShadowResolution::High); break;
        case 4: effect->SetEnabled(true); effect->SetResolution(ShadowResolution::VeryHigh); break;
        default: break;
    }
    // Runs even at quality 0, so the filter is already set when shadows are turned on again.
    switch (settings->shadowFilter) {
        case 0: effect->SetFilter(ShadowFilter::Hard); break;
        case 1: effect->SetFilter(ShadowFilter::Soft2x2); break;
        case 2: effect->SetFilter(ShadowFilter::Soft3x3); break;
        case 3: effect->SetFilter(ShadowFilter::Soft4x4); break;
        default: break;
    }
}

}  // namespace vz::game
