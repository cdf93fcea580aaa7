#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "levels/LevelManager.h"

namespace vz {
class Light;
}  // namespace vz

namespace vz::game {

// Gives the world scene's main light and fill light the colour and intensity of the level's
// category; the world controller drives it.
class LightingManager : public Component {
public:
    struct LightSetting {
        LevelManager::LevelCategory theme = LevelManager::LevelCategory::Tutorial;
        Color mainColor{0, 0, 0, 0};
        Color fillColor{0, 0, 0, 0};
        float mainIntensity = 0.0f;
        float fillIntensity = 0.0f;
    };

    // Set by the scene; either may be missing, and that light is then left alone.
    Handle<Light> mainLight;
    Handle<Light> fillLight;
    // One record per category, fixed when the component is created.
    std::vector<LightSetting> lightSettings;

    void Awake() override;

    // Both lights at once.
    void SetLevelCategory(LevelManager::LevelCategory theme);
    void SetMainLight(Color c, float intensity);
    void SetFillLight(Color c, float intensity);
    // Four tweens at once (both colours, both intensities) from the lights' current values over
    // `duration` seconds (default ease, scaled time).
    void AnimateToLevelCategory(LevelManager::LevelCategory theme, float duration);
    // The first record of the category; zeros (black lights at intensity 0) for one with none.
    LightSetting GetLightSetting(LevelManager::LevelCategory theme) const;

    // The light table in the same order as the sky table.
    static std::vector<LightSetting> DefaultSettings();

    // Creates a scene's "Main Light" (casting shadows) and "Fill Light" at the angles the levels are
    // lit from, for the scene to hand to its LightingManager.
    struct SceneLights {
        Light* main;
        Light* fill;
    };
    static SceneLights MakeSceneLights();

private:
    void AnimateLight(Light* light, Color color, float intensity, float duration);
};

}  // namespace vz::game
