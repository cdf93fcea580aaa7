#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/TweenSequence.h"
#include "levels/LevelManager.h"

namespace vz {
class Camera;
class Material;
namespace ui {
class Text;
class Toggle;
}  // namespace ui
}  // namespace vz

namespace vz::game {

class LevelSelectCubeItem;

// The campaign's world map: eight worlds of level cubes side by side along x, one shown at a time by
// the main camera. The player swipes between worlds, taps a cube to put the marker on it, taps the
// marked cube (or the marker) to play it, steps through the levels with the arrows, and sees the
// world's and the campaign's completion counts, the marked level's title and stars and, for worlds
// already completed, the two play modifiers. Lives and dies with the scene "LevelSelect".
class LevelSelectManager : public Component {
public:
    using LevelCategory = LevelManager::LevelCategory;
    using CompletionState = LevelManager::CompletionState;

    static constexpr int kWorldCount = 8;
    static constexpr int kRegularWorldCount = 7;
    static constexpr float kCameraZ = -35.0f;
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr float kSwipeSeconds = 0.25f;
    // A touch that moves less than this is no drag, and a tap must end closer than this to its start.
    static constexpr float kDragThresholdPixels = 5.0f;
    // Pixels of horizontal drag for one whole world.
    static constexpr float kSwipeWidthPixels = 500.0f;
    // A slow release switches worlds beyond half a world's drag.
    static constexpr float kSwitchFraction = 0.5f;
    // A release whose last movement was at least this far is a flick.
    static constexpr float kFlickPixels = 2.0f;
    static constexpr const char* kMarkerName = "Bike_PlaceHolder";

    // The world table: camera position, category and title term per world index.
    static const std::array<Vector3, kWorldCount> cameraPositions;
    static int IndexForLevelCategory(LevelCategory category);
    static LevelCategory LevelCategoryForIndex(int index);
    static const char* TitleTermForIndex(int index);

    // --- Scene references ---
    Handle<GameObject> alpineTilesGroup, desertTilesGroup, snowTilesGroup, ancientTilesGroup, funlandTilesGroup,
        zenTilesGroup, tropicalTilesGroup, secretTilesGroup;
    Handle<GameObject> currentLevelPlaceHolder;
    std::shared_ptr<Material> levelCubeUnlockedMaterial, levelCubeLockedMaterial, levelCubeCompletedMaterial,
        levelCubeCompletedUnderBudgetMaterial, levelCubeCompletedNoBreaksMaterial, defaultMaterial;
    Handle<GameObject> canvasObject;
    Handle<ui::Text> worldTitle, levelTitle;
    Handle<ui::Text> worldLevelsCompletedLabel, worldLevelsCompletedUnderBudgetLabel,
        worldLevelsCompletedUnderBudgetNoBreaksLabel;
    Handle<ui::Text> totalLabel, totalUnderBudgetLabel, totalUnderBudgetNoBreaksLabel;
    Handle<GameObject> star1_fill, star2_fill, star3_fill;
    Handle<GameObject> nextWorldPanel, prevWorldPanel, nextWorldIlluminatiPanel;
    // A full-screen cover with a canvas group.
    Handle<GameObject> levelLoadingPanel;
    Handle<GameObject> levelInfoPanel;
    Handle<ui::Text> levelInfoTitle, levelInfoDescription;
    Handle<GameObject> levelInfoIconCompleted, levelInfoIconCompletedUnderBudget, levelInfoIconCompletedNoBreak;
    Handle<GameObject> tutorialPanel;
    Handle<GameObject> modifiersPanel;
    Handle<ui::Toggle> unlimitedBudget, unlimitedMaterials;
    Handle<GameObject> leadeboardsPanel, achievementsPanel;

    // --- State ---
    std::vector<Handle<LevelSelectCubeItem>> cubes;
    Handle<LevelSelectCubeItem> currentCube;
    int currentWorldIndex = 0;
    LevelCategory currentCategory = LevelCategory::Alpine;
    int maxWorldCount = kRegularWorldCount;
    LevelManager::Level levelToLoad;
    TweenSequence cameraSequence;
    bool canShowInfo = true;
    bool canSwipe = true;
    bool processInput = true;
    Vector2 touchStartPosition;
    float swipeDelta = 0.0f;
    int cameraOffset = 10;      // read by nothing
    int cameraWorldJump = 83;   // read by nothing

    void Awake() override;
    // Populates the worlds, writes the totals and puts the marker and the camera where the player left off.
    void Start() override;
    // The first touch of the frame.
    void Update() override;

    // One frame's first touch: drags pan between worlds, a release swipes or glides back, a tap on a
    // cube moves the marker, a tap on the marked cube or the marker plays it.
    void ProcessTouch(const Touch& touch);

    // --- Controls ---
    void NextWorldClicked();
    void PrevWorldClicked();
    void StartLevelBiatch();
    void GoToMainMenu();
    void ReplayTutorial();
    void ToggleTutorialPanel(bool value);
    void LockedButtonPressed();
    void StopCameraMovement();
    void HideLevelInfo();
    void ShowLeadboards();
    void ShowAchievements();
    void LoadTrailerLevel();
    void LoadLevelByName(const std::string& levelName);
    // Like StartLevelBiatch for the given level; placeholders are ignored.
    void LevelButtonClickedForLevel(const LevelManager::Level& level);
    void ShowLevelInfoForLevel(const LevelManager::Level& level, Vector3 pos);

    // Clamps to the reachable worlds, shows that world and stores its index; a positive duration glides.
    void GoToWorld(int num, bool animateInterface, float duration);
    void MovePlaceholderOnLevelCube(LevelSelectCubeItem* cube);
    // The first cube of the category whose level is not completed; the world's first cube when all
    // are; the map's first cube for a world without cubes.
    LevelSelectCubeItem* FindPlayableLevelCubeForLevelCategory(LevelCategory category) const;
    // The number of campaign levels the player can reach (the secret world's only while it is open).
    int PlayableCubeCount() const;

private:
    void PopulateLevelCategory(LevelCategory category, GameObject* group);
    void PlaceInitialMarker();
    void UpdateLevelStringUI();
    void UpdateInterfaceStuff();
    void UpdateTotals();
    void TapAt(Vector2 screen);
    void SwitchWorld(int direction);
    // The arrows: the marker to the next (+1) or previous (-1) cube, the camera after it.
    void StepMarker(int direction);
    void PlaceCameraBetween(int from, int to, float weight);
    void LoadWithCover(const LevelManager::Level& level);
    int IndexOfCube(const LevelSelectCubeItem* cube) const;
    const std::shared_ptr<Material>& MaterialFor(const std::string& levelName) const;
    static Camera* MainCamera();

    int playableCount_ = 0;
};

}  // namespace vz::game
