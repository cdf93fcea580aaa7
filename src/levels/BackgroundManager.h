#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "levels/LevelManager.h"

namespace vz {
class Camera;
class GameObject;
class Material;
class Renderer;
}  // namespace vz

namespace vz::game {

// Paints the sky backdrop of the world scene: a quad whose material blends "_TopColor" down to
// "_BottomColor", one pair of colours per level category. The world controller drives it; it also
// switches the camera's copy step with the player's ambient-occlusion setting.
class BackgroundManager : public Component {
public:
    struct BackgroundSetting {
        LevelManager::LevelCategory theme = LevelManager::LevelCategory::Tutorial;
        Color topColor{0, 0, 0, 0};
        Color bottomColor{0, 0, 0, 0};
    };

    // The sky backdrop and the camera that may carry a CopyToScreenRT; set by the scene.
    Handle<GameObject> quad;
    Handle<Camera> cam;
    // The quad's renderer; looked up from the quad on first need when the scene did not set it.
    Handle<Renderer> quadRenderer;
    // One record per category, fixed when the component is created.
    std::vector<BackgroundSetting> backgroundSettings;

    // Builds the table and looks up the quad's renderer.
    void Awake() override;
    // Follows "ChangeAOState" from now on and applies the stored ambient-occlusion setting.
    void Start() override;
    void OnDestroy() override;

    // Sets both colours on the quad's shared material at once.
    void SetLevelCategory(LevelManager::LevelCategory theme);
    // Tweens both colours from the material's current ones over `duration` seconds (default ease,
    // scaled time).
    void AnimateLevelCategory(LevelManager::LevelCategory theme, float duration);
    // The first record of the category; a record of zeros (transparent black) for one with none.
    BackgroundSetting GetBackgroundSetting(LevelManager::LevelCategory theme) const;
    // Enables or disables the CopyToScreenRT of `cam`; nothing when the camera has none.
    void AOChanged(bool value);

    // The colour table in its fixed order: Alpine, Ancient, Desert, Funland, Snow, Zen, Tropical,
    // Sandbox, Other, Tutorial, Area51.
    static std::vector<BackgroundSetting> DefaultSettings();

private:
    // The quad's shared material, or null (logged) when there is no quad or it draws with none.
    Material* SkyMaterial();
};

}  // namespace vz::game
