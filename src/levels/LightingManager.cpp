/*
 * Keeps a table of light settings keyed by level category and applies an entry to the main and
 * fill lights, at once or through tweens. Awake fills the table and both ways of applying look it
 * up through GetLightSetting, so before Awake a lookup yields the zeroed setting. The two lights
 * are handled separately: a missing one does not hold back the other.
 */
#include "levels/LightingManager.h"

#include "core/Utilities.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"

namespace vz::game {
namespace {

using Category = LevelManager::LevelCategory;

LightingManager::LightSetting Lights(Category theme, const char* main, const char* fill, float mainIntensity,
                                     float fillIntensity) {
    // The values fill LightSetting by position, so their order must follow its field order.
    return {theme, Utilities::HexToColor(main), Utilities::HexToColor(fill), mainIntensity, fillIntensity};
}

}  // namespace

LightingManager::SceneLights LightingManager::MakeSceneLights() {
    auto* mainLight = Light::Create("Main Light", {35, -30, 0});
    // Shadows are switched on for the main light alone; the fill light keeps what Light::Create
    // gives it.
    mainLight->SetShadows(true);
    return {mainLight, Light::Create("Fill Light", {-20, 45, 0})};
}

// Each category appears once, so the first match of a lookup is also the only one.
std::vector<LightingManager::LightSetting> LightingManager::DefaultSettings() {
    return {
        Lights(Category::Alpine, "FFE3C3FF", "6EC4FFFF", 0.9f, 0.2f),
        Lights(Category::Ancient, "FFE6DBFF", "C6D5FFFF", 0.8f, 0.35f),
        Lights(Category::Desert, "EABBA9FF", "5AF9FFFF", 0.95f, 0.2f),
        Lights(Category::Funland, "FFFFFFFF", "B3E3FFFF", 0.9f, 0.1f),
        Lights(Category::Snow, "FFFFFFFF", "FFC0B3FF", 0.7f, 0.25f),
        Lights(Category::Zen, "FFF2E1FF", "B3FFF5FF", 0.8f, 0.25f),
        Lights(Category::Tropical, "FFE5C3FF", "95D3D6FF", 0.9f, 0.25f),
        Lights(Category::Sandbox, "FFFFFFFF", "6ED4FFFF", 0.7f, 0.2f),
        Lights(Category::Other, "FFFFFFFF", "6ED4FFFF", 0.7f, 0.2f),
        Lights(Category::Tutorial, "FFE3C3FF", "6EC4FFFF", 0.9f, 0.2f),
        Lights(Category::Area51, "E7FCFFFF", "3DECFFFF", 0.9f, 0.2f),
    };
}

void LightingManager::Awake() { lightSettings = DefaultSettings(); }

LightingManager::LightSetting LightingManager::GetLightSetting(Category theme) const {
    for (const LightSetting& s : lightSettings)
        if (s.theme == theme) return s;
    // A miss returns the struct's defaults, whose theme reads Tutorial, so the theme field does
    // not tell a miss from a hit.
    return {};
}

void LightingManager::SetLevelCategory(Category theme) {
    const LightSetting s = GetLightSetting(theme);
    SetMainLight(s.mainColor, s.mainIntensity);
    SetFillLight(s.fillColor, s.fillIntensity);
}

void LightingManager::SetMainLight(Color c, float intensity) {
    if (!mainLight) return;
    mainLight->SetColor(c);
    mainLight->SetIntensity(intensity);
}

void LightingManager::SetFillLight(Color c, float intensity) {
    if (!fillLight) return;
    fillLight->SetColor(c);
    fillLight->SetIntensity(intensity);
}

void LightingManager::AnimateToLevelCategory(Category theme, float duration) {
    const LightSetting s = GetLightSetting(theme);
    AnimateLight(mainLight.get(), s.mainColor, s.mainIntensity, duration);
    AnimateLight(fillLight.get(), s.fillColor, s.fillIntensity, duration);
}

void LightingManager::AnimateLight(Light* light, Color color, float intensity, float duration) {
    // The lambdas below capture the raw pointer and use it unchecked, so a missing light has to be
    // turned away before a tween is built.
    if (!light) return;
    // The light is the target: its tweens end quietly should it go before they finish.
    Tween::To([light] { return light->color(); }, [light](Color c) { light->SetColor(c); }, color, duration)
        ->SetTarget(light);
    Tween::To([light] { return light->intensity(); }, [light](float v) { light->SetIntensity(v); }, intensity, duration)
        ->SetTarget(light);
}

}  // namespace vz::game
