/*
 * Runs the world map: gives each cube its level and material, keeps a marker on one cube and the
 * camera on one world, and starts the marked level. Start fills `cubes` in world order, and the
 * arrows, the reach limit and the opening position all use indexes into that list. The current
 * cube, category and world index are separate fields that must move together: an arrow steps the
 * marker and brings the camera along when the world changes, while a swipe changes the world and
 * brings the marker along. Starting a level shows the loading cover first and loads from its
 * callback.
 */
#include "ui/menus/LevelSelectManager.h"

#include <algorithm>
#include <cmath>

#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Adverts.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progress/PlayGamesManager.h"
#include "progress/UserProgressManager.h"
#include "ui/menus/LevelSelectCubeItem.h"
#include "ui/menus/MenuWidgets.h"

namespace vz::game {
namespace {

using Category = LevelManager::LevelCategory;
using State = LevelManager::CompletionState;

// These helpers skip unset handles, so callers need not test each label or panel.
void SetActive(const Handle<GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

bool IsShown(const Handle<GameObject>& go) { return go && go->activeSelf(); }

void SetText(const Handle<ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Count(int completed, int of) { return std::to_string(completed) + "/" + std::to_string(of); }

}  // namespace

// One camera stop per world, in world index order. GoToWorld and PlaceCameraBetween take x and y
// from here but use kCameraZ for the depth.
const std::array<Vector3, LevelSelectManager::kWorldCount> LevelSelectManager::cameraPositions = {{
    {11.0f, 16.0f, -35.0f},
    {94.0f, 16.0f, -35.0f},
    {175.0f, 18.0f, -35.0f},
    {254.0f, 16.0f, -35.0f},
    {330.0f, 16.0f, -35.0f},
    {415.0f, 16.0f, -35.0f},
    {494.0f, 16.0f, -35.0f},
    {577.0f, 16.0f, -35.0f},
}};

// The inverse of LevelCategoryForIndex. Alpine has no case of its own: it shares 0 with every
// category that has no world here.
int LevelSelectManager::IndexForLevelCategory(LevelCategory category) {
    switch (category) {
        case Category::Desert: return 1;
        case Category::Snow: return 2;
        case Category::Ancient: return 3;
        case Category::Funland: return 4;
        case Category::Zen: return 5;
        case Category::Tropical: return 6;
        case Category::Area51: return 7;
        default: return 0;
    }
}

LevelManager::LevelCategory LevelSelectManager::LevelCategoryForIndex(int index) {
    // This order has to match IndexForLevelCategory, the titles, the camera positions and the tile
    // groups in Start; a new world needs an entry at the same index in each.
    static constexpr Category kWorlds[kWorldCount] = {Category::Alpine, Category::Desert, Category::Snow,
                                                      Category::Ancient, Category::Funland, Category::Zen,
                                                      Category::Tropical, Category::Area51};
    return index >= 0 && index < kWorldCount ? kWorlds[index] : Category::Alpine;
}

const char* LevelSelectManager::TitleTermForIndex(int index) {
    // These are localization terms, not enum names or display text: Snow, for example, uses
    // "SnowDrift". An index out of range gives an empty term.
    static constexpr const char* kTitles[kWorldCount] = {"Alpine", "Desert", "SnowDrift", "Ancient",
                                                         "Funland", "ZenGardens", "TropicalParadise", "Area51"};
    return index >= 0 && index < kWorldCount ? kTitles[index] : "";
}

Camera* LevelSelectManager::MainCamera() { return Camera::main(); }

// --- Opening the map -------------------------------------------------------------------------------

void LevelSelectManager::Awake() { maxWorldCount = kRegularWorldCount; }

// The order matters. The world limit comes first because GoToWorld clamps to it, the cubes and
// playableCount_ must be ready before the totals and the marker use them, and currentCategory is
// read last, from the world that the marker's placement chose.
void LevelSelectManager::Start() {
    LevelManager* levels = LevelManager::Instance();
    if (levels->IsSecretWorldUnlocked()) maxWorldCount += 1;
    // Listed in world index order, which also fixes the order of `cubes`.
    const Handle<GameObject>* groups[kWorldCount] = {&alpineTilesGroup, &desertTilesGroup, &snowTilesGroup,
                                                     &ancientTilesGroup, &funlandTilesGroup, &zenTilesGroup,
                                                     &tropicalTilesGroup, &secretTilesGroup};
    cubes.clear();
    for (int i = 0; i < kWorldCount; ++i) PopulateLevelCategory(LevelCategoryForIndex(i), groups[i]->get());
    if (defaultMaterial) defaultMaterial->SetFloat("_Contrast", 1.0f);
    // The map runs at normal speed, whatever time scale was in force before.
    Time::SetTimeScale(1.0f);
    playableCount_ = levels->PlaybleCampaignLevelsCount(true);
    UpdateTotals();
    PlaceInitialMarker();
    UpdateLevelStringUI();
    currentCategory = LevelCategoryForIndex(currentWorldIndex);
}

int LevelSelectManager::PlayableCubeCount() const { return playableCount_; }

// Pairs children and levels by position: child p gets level p of the category, so the order of the
// group's children decides which cube stands for which level. A child beyond the last level, or
// one that is no cube, is left out of `cubes`.
void LevelSelectManager::PopulateLevelCategory(LevelCategory category, GameObject* group) {
    if (!group) return;
    std::vector<const LevelManager::Level*> levels = LevelManager::Instance()->GetLevelsOfCategory(category);
    Transform* t = group->transform();
    for (int p = 0; p < t->childCount(); ++p) {
        auto* cube = t->GetChild(p)->gameObject()->GetComponent<LevelSelectCubeItem>();
        if (!cube || p >= static_cast<int>(levels.size())) continue;
        cube->SetLevel(*levels[p]);
        cube->SetLevelSelectManager(this);
        cubes.push_back(cube);
        if (cube->cube)
            if (auto* renderer = cube->cube->GetComponent<Renderer>()) renderer->SetSharedMaterial(MaterialFor(levels[p]->levelName));
    }
}

const std::shared_ptr<Material>& LevelSelectManager::MaterialFor(const std::string& levelName) const {
    LevelManager* levels = LevelManager::Instance();
    // Asked from the best result down, since a level can hold several completion states and the
    // first match decides the material.
    if (levels->HasLevelBeenCompleted(levelName, State::UnderBudgetNoBreak)) return levelCubeCompletedNoBreaksMaterial;
    if (levels->HasLevelBeenCompleted(levelName, State::UnderBudget)) return levelCubeCompletedUnderBudgetMaterial;
    if (levels->HasLevelBeenCompleted(levelName, State::Normal)) return levelCubeCompletedMaterial;
    return levelCubeUnlockedMaterial;
}

void LevelSelectManager::UpdateTotals() {
    LevelManager* levels = LevelManager::Instance();
    const int n = playableCount_;
    SetText(totalLabel, Count(levels->CompletedLevelsCount(State::Normal, true), n));
    SetText(totalUnderBudgetLabel, Count(levels->CompletedLevelsCount(State::UnderBudget, true), n));
    SetText(totalUnderBudgetNoBreaksLabel, Count(levels->CompletedLevelsCount(State::UnderBudgetNoBreak, true), n));
}

// Picks the opening cube and world from the last played level. The moves use a duration of 0, so
// the camera is placed at once.
void LevelSelectManager::PlaceInitialMarker() {
    // Without cubes there is no marker to place, but the camera and the interface still need a
    // world.
    if (cubes.empty()) {
        GoToWorld(0, false, 0.0f);
        return;
    }
    const std::string& last = SettingsManager::Instance()->GetLastPlayedLevel();
    int start = -1;
    if (!last.empty())
        for (size_t i = 0; i < cubes.size(); ++i)
            if (cubes[i] && cubes[i]->level.levelName == last) {
                start = static_cast<int>(i);
                break;
            }
    // Nothing played, or a level the map has no cube for: the map opens at its start.
    if (start < 0) {
        MovePlaceholderOnLevelCube(cubes.front().get());
        GoToWorld(0, false, 0.0f);
        return;
    }
    // Forward to the first level still to be done, never past the last one the player can reach.
    const int last_reachable = std::clamp(playableCount_ - 1, 0, static_cast<int>(cubes.size()) - 1);
    // A last played level beyond the reach is pulled back first: with 80 playable levels, index 85
    // becomes 79. From index 10, with 10 and 11 completed, the loop stops at 12. It also stops at
    // the last reachable cube when that one is completed.
    int i = std::min(start, last_reachable);
    LevelManager* levels = LevelManager::Instance();
    while (i < last_reachable && cubes[i] && levels->HasLevelBeenCompleted(cubes[i]->level.levelName, State::Normal)) ++i;
    MovePlaceholderOnLevelCube(cubes[i].get());
    GoToWorld(IndexForLevelCategory(cubes[i]->level.levelCategory), false, 0.0f);
}

// --- Marker, title, world interface ------------------------------------------------------------------

int LevelSelectManager::IndexOfCube(const LevelSelectCubeItem* cube) const {
    for (size_t i = 0; i < cubes.size(); ++i)
        if (cubes[i].get() == cube) return static_cast<int>(i);
    // StepMarker relies on -1 for a cube that is not in the list.
    return -1;
}

// Makes a cube the current one: hangs the marker on it, raises it and sets the arrows. It does not
// lower the previous cube, so a caller that moves on must do that first, while currentCube still
// names it. A null cube changes nothing.
void LevelSelectManager::MovePlaceholderOnLevelCube(LevelSelectCubeItem* cube) {
    if (!cube) return;
    // Both arrows are shown first and hidden again below at the ends of the reachable range.
    SetActive(prevWorldPanel, true);
    SetActive(nextWorldPanel, true);
    SetActive(currentLevelPlaceHolder, true);
    if (GameObject* marker = currentLevelPlaceHolder.get()) {
        // The marker becomes a child of the moving part where there is one, so it rises and falls
        // with the cube.
        Transform* parent = cube->moveGroup ? cube->moveGroup->transform() : cube->transform();
        marker->transform()->SetParent(parent, false);
        marker->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    }
    cube->AnimateUp(0.1f);
    currentCube = cube;
    if (cube->level.levelName == "Easy_001") SetActive(prevWorldPanel, false);
    // With 80 playable levels the cube at index 79 is the last one, and the forward arrow
    // disappears there.
    if (IndexOfCube(cube) >= playableCount_ - 1) SetActive(nextWorldPanel, false);
}

void LevelSelectManager::UpdateLevelStringUI() {
    LevelSelectCubeItem* cube = currentCube.get();
    if (!cube) return;
    LevelManager* levels = LevelManager::Instance();
    const LevelManager::Level& level = cube->level;
    std::string title = levels->PrefixForLevel(level);
    const std::string& language = SettingsManager::Instance()->language;
    // Other languages get the prefix alone. Both spellings of English are accepted.
    if (language == "en" || language == "English") title += ": " + level.displayName;
    SetText(levelTitle, title);
    SetActive(star1_fill, levels->HasLevelBeenCompleted(level.levelName, State::Normal));
    SetActive(star2_fill, levels->HasLevelBeenCompleted(level.levelName, State::UnderBudget));
    SetActive(star3_fill, levels->HasLevelBeenCompleted(level.levelName, State::UnderBudgetNoBreak));
}

// Refreshes everything that depends on currentWorldIndex, so the index must be set before the
// call. The arrows are the exception: they depend on currentCube.
void LevelSelectManager::UpdateInterfaceStuff() {
    SetActive(prevWorldPanel, true);
    SetActive(nextWorldPanel, true);
    SetActive(nextWorldIlluminatiPanel, false);
    LevelManager* levels = LevelManager::Instance();
    Category category = Category::Alpine;
    if (currentWorldIndex >= 0 && currentWorldIndex < kWorldCount) {
        category = LevelCategoryForIndex(currentWorldIndex);
        SetText(worldTitle, MenuWidgets::Term(TitleTermForIndex(currentWorldIndex)));
        // Finishing the whole world offers the budget toggle, and finishing it under budget offers
        // the materials toggle. The panel around them appears when at least one is on offer.
        const bool budgetOffered = levels->HasWorldBeenCompleted(category, State::Normal);
        const bool materialsOffered = levels->HasWorldBeenCompleted(category, State::UnderBudget);
        if (unlimitedBudget) unlimitedBudget->gameObject()->SetActive(budgetOffered);
        if (unlimitedMaterials) unlimitedMaterials->gameObject()->SetActive(materialsOffered);
        SetActive(modifiersPanel, budgetOffered || materialsOffered);
        // Index 6 is Tropical, the neighbour of the secret world at 7, so the extra panel appears
        // just before that world and only once it is unlocked.
        if (currentWorldIndex == 6 && levels->IsSecretWorldUnlocked()) SetActive(nextWorldIlluminatiPanel, true);
    } else {
        SetText(worldTitle, "");
    }
    const int of = levels->GetLevelsCountForCategory(category);
    SetText(worldLevelsCompletedLabel, Count(levels->GetLevelsCompletedCountForCategory(category, State::Normal), of));
    SetText(worldLevelsCompletedUnderBudgetLabel,
            Count(levels->GetLevelsCompletedCountForCategory(category, State::UnderBudget), of));
    SetText(worldLevelsCompletedUnderBudgetNoBreaksLabel,
            Count(levels->GetLevelsCompletedCountForCategory(category, State::UnderBudgetNoBreak), of));
    // The marker's arrows follow the marker, not the world.
    if (LevelSelectCubeItem* cube = currentCube.get()) {
        // Repeats the end tests of MovePlaceholderOnLevelCube, because both arrows were switched
        // on again at the top of this method.
        if (cube->level.levelName == "Easy_001") SetActive(prevWorldPanel, false);
        if (IndexOfCube(cube) >= playableCount_ - 1) SetActive(nextWorldPanel, false);
    }
}

// --- Camera ------------------------------------------------------------------------------------------

void LevelSelectManager::GoToWorld(int num, bool animateInterface, float duration) {
    // With a limit of 7 worlds, a request for 9 ends at 6. The inner max keeps the range valid if
    // the limit is 0.
    num = std::clamp(num, 0, std::max(0, maxWorldCount - 1));
    currentWorldIndex = num;
    const Vector3 target{cameraPositions[num].x, cameraPositions[num].y, kCameraZ};
    Camera* camera = MainCamera();
    // A duration of 0 or less means a jump: no sequence is made and the interface is refreshed at
    // once.
    if (duration <= 0.0f) {
        StopCameraMovement();
        if (camera) camera->transform()->SetPosition(target);
        UpdateInterfaceStuff();
    } else {
        // Level info stays blocked until the callback at the end of the sequence allows it again.
        canShowInfo = false;
        StopCameraMovement();
        cameraSequence = Tween::Sequence();
        Handle<LevelSelectManager> self = this;
        if (animateInterface && canvasObject) {
            SFXManager::Instance()->PlayLevelTransition();
            if (auto* group = canvasObject->GetComponent<ui::CanvasGroup>()) {
                TweenSequence fade = Tween::Sequence();
                fade.Append(MenuWidgets::FadeGroup(group, 0.0f, duration, true));
                // Placed between the two fades, so the texts and panels change while the group is
                // faded out.
                fade.AppendCallback([self] {
                    if (self) self->UpdateInterfaceStuff();
                });
                fade.Append(MenuWidgets::FadeGroup(group, 1.0f, duration, true));
                fade.SetUpdate(true);
            } else {
                UpdateInterfaceStuff();
            }
        } else {
            UpdateInterfaceStuff();
        }
        // The glide takes kGlideSeconds. `duration` decides whether there is a glide at all and
        // times the two fades.
        if (camera) cameraSequence.Append(Tween::LocalMove(camera->transform(), target, kGlideSeconds));
        // Swiping, which the release of a drag blocks, opens again here. A released drag must
        // therefore end in an animated GoToWorld, even if it returns to the same world.
        cameraSequence.AppendCallback([self] {
            if (!self) return;
            self->canShowInfo = true;
            self->canSwipe = true;
        });
        cameraSequence.SetUpdate(true);
        cameraSequence.SetTarget(gameObject());
    }
    // Stores the clamped index, not the one asked for.
    UserProgressManager::Instance()->SetCurrentWorldIndex(num);
}

void LevelSelectManager::StopCameraMovement() { cameraSequence.Kill(false); }

// Follows the finger between two worlds: weight 0 is `from` and 1 is `to`. From world 0 to 1 at
// 0.25, x is 11 + 83 * 0.25 = 31.75. Both indexes must lie in the table.
void LevelSelectManager::PlaceCameraBetween(int from, int to, float weight) {
    Camera* camera = MainCamera();
    if (!camera) return;
    const Vector3 a{cameraPositions[from].x, cameraPositions[from].y, kCameraZ};
    const Vector3 b{cameraPositions[to].x, cameraPositions[to].y, kCameraZ};
    camera->transform()->SetPosition(a + (b - a) * weight);
}

// --- Touch -------------------------------------------------------------------------------------------

void LevelSelectManager::Update() {
    // Just the first touch is read; further fingers have no effect on the map.
    if (Input::touchCount() > 0) ProcessTouch(Input::GetTouch(0));
}

void LevelSelectManager::ProcessTouch(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            touchStartPosition = touch.position;
            // Decided once per touch: a touch that begins while swiping is blocked is ignored
            // through to its release, even if the glide ends meanwhile.
            processInput = canSwipe;
            swipeDelta = 0.0f;
            return;
        case TouchPhase::Moved: {
            if (!processInput) return;
            // Positive when the finger has moved left, which leads to the next world.
            const float dx = touchStartPosition.x - touch.position.x;
            // Until the finger first passes this threshold swipeDelta stays 0, and the release can
            // still count as a tap.
            if (std::fabs(dx) < kDragThresholdPixels) return;
            swipeDelta = dx / kSwipeWidthPixels;
            // There is no world beyond either end, so the drag is voided: the camera stays and the
            // release switches nothing. This also keeps `neighbour` within the reachable worlds.
            if ((dx > 0.0f && currentWorldIndex >= maxWorldCount - 1) || (dx < 0.0f && currentWorldIndex <= 0)) {
                swipeDelta = 0.0f;
                return;
            }
            const int neighbour = currentWorldIndex + (dx > 0.0f ? 1 : -1);
            // Capped at 1 so that a long drag stops at the neighbour and does not run past it.
            PlaceCameraBetween(currentWorldIndex, neighbour, std::min(1.0f, std::fabs(swipeDelta)));
            return;
        }
        case TouchPhase::Ended: {
            if (!processInput) return;
            // Zero means that no drag took effect. A drag voided at either end arrives here too,
            // and the `still` test keeps it from counting as a tap.
            if (swipeDelta == 0.0f) {
                const bool still = (touch.position - touchStartPosition).magnitude() < kDragThresholdPixels;
                ui::EventSystem& events = ui::EventSystem::Current();
                // The interface sees a mouse as pointer -1 and a finger as pointer 0.
                const bool overInterface = events.IsPointerOverGameObject() || events.IsPointerOverGameObject(0);
                if (still && touch.tapCount == 1 && !overInterface && !events.currentSelectedGameObject())
                    TapAt(touch.position);
                return;
            }
            // Blocks new drags while the camera glides; the callback in GoToWorld lifts this.
            canSwipe = false;
            processInput = false;
            // A slow release needs more than kSwitchFraction of the swipe width to change worlds,
            // otherwise the camera glides back. A fast one switches at any dragged distance, in
            // the direction of the whole drag.
            if (std::fabs(touch.deltaPosition.x) < kFlickPixels) {
                if (swipeDelta > kSwitchFraction)
                    SwitchWorld(1);
                else if (swipeDelta < -kSwitchFraction)
                    SwitchWorld(-1);
                else
                    GoToWorld(currentWorldIndex, false, kSwipeSeconds);
            } else {
                SwitchWorld(swipeDelta > 0.0f ? 1 : -1);
            }
            swipeDelta = 0.0f;
            return;
        }
        default: return;
    }
}

void LevelSelectManager::SwitchWorld(int direction) {
    const int target = std::clamp(currentWorldIndex + direction, 0, std::max(0, maxWorldCount - 1));
    currentWorldIndex = target;
    currentCategory = LevelCategoryForIndex(target);
    // This sets the arrows from the old cube; moving the marker below sets them again for the new
    // one.
    GoToWorld(target, false, kSwipeSeconds);
    // Lowered before the marker moves, because that overwrites currentCube. If old and new are the
    // same cube, the raise is the later call.
    if (LevelSelectCubeItem* old = currentCube.get()) old->AnimateDown(0.1f);
    MovePlaceholderOnLevelCube(FindPlayableLevelCubeForLevelCategory(currentCategory));
    UpdateLevelStringUI();
}

// The first tap on a cube moves the marker there; a tap on the marked cube or on the marker itself
// starts the level.
void LevelSelectManager::TapAt(Vector2 screen) {
    Camera* camera = MainCamera();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    RaycastHit hit = Physics::Raycast(ray.origin, ray.direction);
    if (!hit) return;
    GameObject* go = hit.collider->gameObject();
    // Cubes are recognised by exact object name, so an instance must keep kObjectName, and its
    // collider must sit on the object that holds the component.
    if (go->name() == LevelSelectCubeItem::kObjectName) {
        auto* cube = go->GetComponent<LevelSelectCubeItem>();
        if (!cube) return;
        if (cube == currentCube.get()) {
            StartLevelBiatch();
            return;
        }
        if (LevelSelectCubeItem* old = currentCube.get()) old->AnimateDown(0.1f);
        MovePlaceholderOnLevelCube(cube);
        UpdateLevelStringUI();
    } else if (go->name() == kMarkerName) {
        StartLevelBiatch();
    }
}

// Prefers the first uncompleted cube of the category in list order: with the first three
// completed, it returns the fourth. A category that is all completed gives its first cube, and one
// without cubes gives the first cube of the map.
LevelSelectCubeItem* LevelSelectManager::FindPlayableLevelCubeForLevelCategory(LevelCategory category) const {
    LevelManager* levels = LevelManager::Instance();
    LevelSelectCubeItem* first = nullptr;
    for (const auto& handle : cubes) {
        LevelSelectCubeItem* cube = handle.get();
        if (!cube || cube->level.levelCategory != category) continue;
        if (!first) first = cube;
        if (!levels->HasLevelBeenCompleted(cube->level.levelName, State::Normal)) return cube;
    }
    if (first) return first;
    return cubes.empty() ? nullptr : cubes.front().get();
}

// --- Arrows ------------------------------------------------------------------------------------------

void LevelSelectManager::NextWorldClicked() { StepMarker(1); }

// Steps the marker one cube back, not one world; the world changes only if that cube belongs to
// another one.
void LevelSelectManager::PrevWorldClicked() { StepMarker(-1); }

void LevelSelectManager::StepMarker(int direction) {
    const int i = IndexOfCube(currentCube.get());
    const int to = i + direction;
    // Stops when there is no listed current cube or the step leaves the list: with 3 cubes, a step
    // forward from index 2 gives 3 and does nothing.
    if (i < 0 || to < 0 || to >= static_cast<int>(cubes.size())) return;
    currentCube->AnimateDown(0.1f);
    LevelSelectCubeItem* cube = cubes[to].get();
    MovePlaceholderOnLevelCube(cube);
    UpdateLevelStringUI();
    // Crossing into another world brings the camera along. It comes after the marker move, so the
    // interface refresh in GoToWorld sees the new cube.
    if (cube && cube->level.levelCategory != currentCategory) {
        currentCategory = cube->level.levelCategory;
        currentWorldIndex = IndexForLevelCategory(currentCategory);
        GoToWorld(currentWorldIndex, false, kSwipeSeconds);
    }
}

// --- Leaving the map -----------------------------------------------------------------------------------

void LevelSelectManager::StartLevelBiatch() {
    if (!currentCube) return;
    LevelManager* levels = LevelManager::Instance();
    // Copies just the toggles that are on offer. A hidden toggle leaves the level manager's flag
    // as it was.
    if (IsShown(modifiersPanel)) {
        if (unlimitedBudget && unlimitedBudget->gameObject()->activeSelf()) levels->unlimitedBudget = unlimitedBudget->isOn();
        if (unlimitedMaterials && unlimitedMaterials->gameObject()->activeSelf())
            levels->unlimitedMaterials = unlimitedMaterials->isOn();
    }
    LoadWithCover(currentCube->level);
}

void LevelSelectManager::LevelButtonClickedForLevel(const LevelManager::Level& level) {
    // A placeholder entry has no level to enter, so the click is ignored.
    if (level.fileType == LevelManager::FileType::Placeholder) return;
    LoadWithCover(level);
}

void LevelSelectManager::LoadWithCover(const LevelManager::Level& level) {
    // Kept in a member because the callback reads it from there and may run after the caller's
    // reference has gone.
    levelToLoad = level;
    Handle<LevelSelectManager> self = this;
    MenuWidgets::ShowLoadingCover(levelLoadingPanel.get(), [self] {
        if (!self) return;
        SFXManager::Instance()->PlayDialogOpen();
        LevelManager::Instance()->LoadLevelByName(self->levelToLoad.levelName);
    });
}

void LevelSelectManager::GoToMainMenu() {
    SFXManager::Instance()->PlayDialogClose();
    // The callback captures nothing, so it does not depend on this map still existing.
    MenuWidgets::ShowLoadingCover(levelLoadingPanel.get(), [] { LevelManager::Instance()->LoadMainMenu(); });
}

void LevelSelectManager::LoadTrailerLevel() {
    // Nothing happens if the catalogue has no level of that name.
    if (const LevelManager::Level* trailer = LevelManager::Instance()->GetLevelByName("TrailerTunnelLevel"))
        LoadWithCover(*trailer);
}

// Loads directly, without the cover that LoadWithCover shows.
void LevelSelectManager::LoadLevelByName(const std::string& levelName) { LevelManager::Instance()->LoadLevelByName(levelName); }

void LevelSelectManager::ReplayTutorial() { LevelManager::Instance()->LoadFirstLevel(true); }

void LevelSelectManager::ToggleTutorialPanel(bool value) {
    // Called on opening only; closing the panel just hides it.
    if (value) Adverts::Call("ShowPause");
    SetActive(tutorialPanel, value);
}

void LevelSelectManager::LockedButtonPressed() { SFXManager::Instance()->PlayErrorSound(); }

void LevelSelectManager::HideLevelInfo() { SetActive(levelInfoPanel, false); }

void LevelSelectManager::ShowLeadboards() { PlayGamesManager::Instance()->ShowLeaderboards(); }

void LevelSelectManager::ShowAchievements() { PlayGamesManager::Instance()->ShowAchievements(); }

void LevelSelectManager::ShowLevelInfoForLevel(const LevelManager::Level& level, Vector3 pos) {
    // No info while the camera glides, since the panel is placed once from the cube's position on
    // screen and would not follow it.
    if (!canShowInfo || !levelInfoPanel) return;
    SetActive(levelInfoIconCompleted, false);
    SetActive(levelInfoIconCompletedUnderBudget, false);
    SetActive(levelInfoIconCompletedNoBreak, false);
    levelInfoPanel->SetActive(true);
    if (Camera* camera = MainCamera()) {
        const Vector3 screen = camera->WorldToScreenPoint(pos);
        ui::Canvas* canvas = levelInfoPanel->GetComponentInParent<ui::Canvas>();
        const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
        // Whole screen pixels are divided by the canvas scale to get canvas units: at scale 2, x =
        // 301.4 becomes 301 and then 150.5. Without a usable canvas scale, 1 is used.
        if (auto* rt = ui::RectTransform::Of(levelInfoPanel.get()))
            rt->SetAnchoredPosition({std::nearbyint(screen.x) / scale, std::nearbyint(screen.y) / scale});
    }
    LevelManager* levels = LevelManager::Instance();
    SetText(levelInfoTitle, levels->PrefixForLevel(level));
    // Display names are shown in English only; other languages get an empty description, which
    // also clears the previous level's text.
    SetText(levelInfoDescription, SettingsManager::Instance()->IsEnglish() ? level.displayName : std::string());
    SetActive(levelInfoIconCompleted, levels->HasLevelBeenCompleted(level.levelName, State::Normal));
    SetActive(levelInfoIconCompletedUnderBudget, levels->HasLevelBeenCompleted(level.levelName, State::UnderBudget));
    SetActive(levelInfoIconCompletedNoBreak, levels->HasLevelBeenCompleted(level.levelName, State::UnderBudgetNoBreak));
}

}  // namespace vz::game
