/*
 * Looks up a pair of colours by category and writes it to the material of the quad, either at once
 * or through two tweens. The table is filled in Awake, so a lookup before that finds no record and
 * yields transparent black. Both paths fetch the material through the same helper and give up
 * after its warning when there is none. Separately, a bus listener registered in Start and removed
 * in OnDestroy turns a copy component on the camera on or off.
 */
#include "levels/BackgroundManager.h"

#include <utility>

#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"
#include "levels/CopyToScreenRT.h"

namespace vz::game {
namespace {

using Category = LevelManager::LevelCategory;
constexpr const char* kTopColor = "_TopColor";
constexpr const char* kBottomColor = "_BottomColor";

BackgroundManager::BackgroundSetting Sky(Category theme, const char* top, const char* bottom) {
    return {theme, Utilities::HexToColor(top), Utilities::HexToColor(bottom)};
}

}  // namespace

std::vector<BackgroundManager::BackgroundSetting> BackgroundManager::DefaultSettings() {
    // The last two digits of each text are never read: every sky colour is opaque.
    return {
        Sky(Category::Alpine, "B4DAE1FF", "5D514400"),
        Sky(Category::Ancient, "BBF8FFFF", "12333100"),
        Sky(Category::Desert, "FFF5D5FF", "53394400"),
        Sky(Category::Funland, "2A4E5DFF", "5B879800"),
        Sky(Category::Snow, "F3EAFFFF", "3D4E7300"),
        Sky(Category::Zen, "CBF6FFFF", "683F3F00"),
        Sky(Category::Tropical, "F9FAD0FF", "41839100"),
        Sky(Category::Sandbox, "6B84B3FF", "1F2F3E00"),
        Sky(Category::Other, "B4DAE1FF", "5D514400"),
        Sky(Category::Tutorial, "B4DAE1FF", "5D514400"),
        Sky(Category::Area51, "0E2630F", "63777E00"),
    };
}

void BackgroundManager::Awake() {
    // This assignment replaces whatever the public table held before.
    backgroundSettings = DefaultSettings();
    if (quad && !quadRenderer) quadRenderer = quad->GetComponent<Renderer>();
}

void BackgroundManager::Start() {
    Messenger::AddListener(StaticStrings::ChangeAOState, this, &BackgroundManager::AOChanged);
    AOChanged(SettingsManager::Instance()->ao);
}

void BackgroundManager::OnDestroy() {
    if (Messenger::HasEvent(StaticStrings::ChangeAOState))
        Messenger::RemoveListener(StaticStrings::ChangeAOState, this, &BackgroundManager::AOChanged);
}

Material* BackgroundManager::SkyMaterial() {
    // Tries again here because a call may come before Awake, or the quad may have been assigned
    // after it.
    if (!quadRenderer && quad) quadRenderer = quad->GetComponent<Renderer>();
    Material* material = quadRenderer ? quadRenderer->sharedMaterial().get() : nullptr;
    if (!material) Log::Warning("The sky backdrop has no quad material to colour");
    return material;
}

BackgroundManager::BackgroundSetting BackgroundManager::GetBackgroundSetting(Category theme) const {
    for (const BackgroundSetting& s : backgroundSettings)
        if (s.theme == theme) return s;
    // The default record has Tutorial as its theme whatever was asked for, so callers can go by
    // its colours alone.
    return {};
}

void BackgroundManager::SetLevelCategory(Category theme) {
    Material* material = SkyMaterial();
    if (!material) return;
    const BackgroundSetting s = GetBackgroundSetting(theme);
    // The material is shared, so anything else drawn with it changes colour too.
    material->SetColor(kTopColor, s.topColor);
    material->SetColor(kBottomColor, s.bottomColor);
}

void BackgroundManager::AnimateLevelCategory(Category theme, float duration) {
    // A non-null result also proves that quadRenderer is set, which the dereference below relies
    // on.
    Material* material = SkyMaterial();
    if (!material) return;
    const BackgroundSetting s = GetBackgroundSetting(theme);
    // The shared material lives as long as the quad's renderer holds it; the tweens die with this.
    std::shared_ptr<Material> held = quadRenderer->sharedMaterial();
    // The tween lambdas outlive this call; they copy the name pointer, which stays valid because
    // it points at a string literal.
    const std::pair<const char*, Color> targets[] = {{kTopColor, s.topColor}, {kBottomColor, s.bottomColor}};
    for (const auto& [property, end] : targets) {
        Tween::To([held, property] { return held->GetColor(property); },
                  [held, property](Color c) { held->SetColor(property, c); }, end, duration)
            ->SetTarget(this);
    }
}

void BackgroundManager::AOChanged(bool value) {
    if (!cam) return;
    if (auto* copy = cam->GetComponent<CopyToScreenRT>()) copy->SetEnabled(value);
}

}  // namespace vz::game
