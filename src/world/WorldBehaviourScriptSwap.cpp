// The next level after a win: loaded hidden beside the shown one, then slid in while the old one
// slides out, within the same world scene.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "levels/KelvaWaterShaderController.h"
#include "levels/LevelLoader.h"
#include "levels/LevelManager.h"
#include "levels/NodeEventManager.h"
#include "online/KelvaTwitchManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/UIManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

// The two levels and the camera move share this duration, which keeps them in step.
constexpr float kSlideSeconds = 0.5f;
constexpr float kTutorialEditingMoveSeconds = 0.2f;
// The slide's step is fixed from its first frame; held within these so a slide always ends and
// never jumps across in one frame.
constexpr float kMinSlideFrame = 1.0f / 240.0f;
constexpr float kMaxSlideFrame = 1.0f / 15.0f;
// A terrain piece stretched or mirrored reaches 12 past its local x.
constexpr float kTerrainReach = 12.0f;
// Added to the measured width, so that the two layouts keep some distance between them.
constexpr float kSlideGap = 4.0f;

// The max x of every mesh renderer under root (inactive ones too), or the min when left is set.
float RendererEdge(GameObject* root, bool left, float start) {
    // The start value also takes part in the comparison: with 0, a right edge is never below 0 and
    // a left edge never above it. It is the result when there is no root or no renderer.
    float edge = start;
    if (!root) return edge;
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) {
        const Bounds b = r->bounds();
        edge = left ? std::min(edge, b.min().x) : std::max(edge, b.max().x);
    }
    return edge;
}

// Searches inactive children as well; a missing level counts as having no tutorial.
bool TutorialOf(GameObject* level) {
    if (!level) return false;
    const auto* tutorial = level->GetComponentInChildren<TutorialManager>(true);
    return tutorial && tutorial->IsTutorialActive();
}

}  // namespace

// Loads the next level while the won one stays shown. canPreload blocks a second preload until
// DestroyUpcomingLevelGroup, or the failure branch below, sets it again.
void WorldBehaviourScript::PreloadNextLevel() {
    if (!canPreload) return;
    // The won level's tutorial step goes before the next level comes in.
    if (TutorialManager* tutorial = tutorialManager.get()) tutorial->StopTutorial();
    LevelManager* levels = LevelManager::Instance();
    const LevelManager::Level* next = levels->GetNextLevel();
    // Returns before any preload flag is touched, so after the last level the state stays as it
    // was.
    if (!next) {
        Log::Warning("No more levels!");
        return;
    }
    canPreload = false;
    // Set before the load, because a level built within the call has to be able to clear it before
    // the call returns.
    preloading = true;
    preloadHappened = true;
    // Kept before loading, as the load puts the new level in currentLevelGroup. It is also what
    // DestroyUpcomingLevelGroup goes back to.
    oldLevelGroup = currentLevelGroup;
    const bool reportedLater = next->fileType == LevelManager::FileType::Scene;
    LevelLoader::Instance()->LoadNextLevel();
    // A level file is built at once; one that could not be built reports nothing, and a preload
    // left waiting would refuse every start of this level.
    if (!reportedLater && preloading) {
        Log::Error("The next level could not be preloaded");
        preloading = false;
        canPreload = true;
        preloadHappened = false;
        oldLevelGroup = nullptr;
    }
}

// Undoes a preload: the waiting level is destroyed and the shown one becomes current again.
// Preloading is allowed again even when there was nothing to destroy.
void WorldBehaviourScript::DestroyUpcomingLevelGroup() {
    canPreload = true;
    if (!preloadHappened || !currentLevelGroup) return;
    // When both handles name the same group no new level was put in place, and destroying it would
    // remove the level on screen.
    if (currentLevelGroup != oldLevelGroup) DestroyImmediate(currentLevelGroup.get());
    preloadHappened = false;
    nextLevelPreloaded = false;
    currentLevelGroup = oldLevelGroup;
    oldLevelGroup = nullptr;
}

// Distance from the old layout's right edge to the new layout's left edge, plus the gap. With
// edges at 20 and -18 this gives 20 + 18 + 4 = 42. A missing layout is logged and counts as 0.
float WorldBehaviourScript::GetCurrentLayoutWorldWidth() const {
    GameObject* oldLayout = FindChildWithName("Layout", oldLevelGroup.get(), false);
    GameObject* newLayout = FindChildWithName("Layout", currentLevelGroup.get(), false);
    if (!oldLayout) Log::Error("Can't find old Layout");
    if (!newLayout) Log::Error("Can't find Layout");
    float right = 0.0f;
    if (oldLayout) {
        for (GameObject* terrain : FindTagInChildren("Terrain", oldLayout, false)) {
            const Transform* t = terrain->transform();
            const float scaleX = t->localScale().x;
            const float x = t->localPosition().x;
            // A mirrored piece at x = 10 with scale -1 counts as reaching 22. A scale of exactly 1
            // adds 0 here and leaves the edge to the renderer bounds below.
            const float edge = scaleX > 1.0f ? x - kTerrainReach : scaleX < 1.0f ? x + kTerrainReach : 0.0f;
            right = std::max(right, edge);
        }
        right = RendererEdge(oldLayout, false, right);
    }
    const float left = RendererEdge(newLayout, true, 0.0f);
    return right - left + kSlideGap;
}

void WorldBehaviourScript::ExecuteLevelSwap() {
    // Not before the next level is in, and never twice over one slide.
    if (preloading || transitioning) return;
    // Held until FinishSlideIn clears it. The error returns below must clear it themselves, or
    // later swaps would be refused.
    transitioning = true;
    Messenger::Broadcast(StaticStrings::StopRecording);
    GameObject* oldLevel = oldLevelGroup.get();
    GameObject* newLevel = currentLevelGroup.get();
    if (!oldLevel || !newLevel) {
        Log::Error("Couldn't find both level groups");
        transitioning = false;
        return;
    }
    if (oldLevel == newLevel) {
        Log::Error("old and new level group are the same! Whaaaaat?");
        transitioning = false;
        return;
    }
    Messenger::Broadcast(StaticStrings::PrepareForLevelTransition);
    StartCoroutine("SecondLevelTransitionMessage", SecondLevelTransitionMessage());
    // The tutorial of the level being left decides the camera below.
    const bool leavingTutorial = TutorialActive();
    ActivateLevel(false);

    // Measured before either slide starts, while both layouts still stand at their own places.
    const float width = GetCurrentLayoutWorldWidth();
    oldLevel->SetName("OldLevel");
    // The old bridge slides out with its level and is destroyed in FinishSlideOut, so its group
    // needs a handle of its own.
    oldUserGroup = currentUserGroup;
    // The new level's bridge gets its own group when the slide ends.
    currentUserGroup = nullptr;

    // The view is saved here and put back after the new level is activated, so whatever the
    // activation does to the camera, the slide starts from the same picture.
    Camera* camera = Camera::main();
    Vector3 cameraPos, cameraRot;
    float cameraSize = 0.0f;
    if (camera) {
        cameraPos = camera->transform()->position();
        cameraRot = camera->transform()->eulerAngles();
        cameraSize = camera->orthographicSize();
    }

    AnimateOldLevelOut(width, kSlideSeconds);
    newLevel->SetActive(true);
    ActivateChildren(newLevel);
    AnimateNewLevelIn(width, kSlideSeconds);

    if (auto* water = newLevel->GetComponentInChildren<KelvaWaterShaderController>(true)) water->SetHeightValue(1.0f);
    if (camera) {
        camera->transform()->SetPosition(cameraPos);
        camera->transform()->SetEulerAngles(cameraRot);
        camera->SetOrthographicSize(cameraSize);
    }
    // These belong to the level being left, so they are reset before the new bounds are calculated
    // and the camera is animated.
    savedSimulationCameraPosition = {};
    savedSimulationCameraRotation = {};
    savedSimulationCameraSize = 0.0f;
    CalculateWorldBounds(true);
    if (!leavingTutorial) AnimateCameraToSimulationMode(kSlideSeconds);
    if (const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel())
        AnimateToLevelCategory(level->levelCategory);
    UIManager::Instance()->HideAllForTransition(true);
}

// Repeats the message at the end of the frame, by which time ExecuteLevelSwap has activated the
// new level, so listeners that were inactive for the first one can get it.
Routine WorldBehaviourScript::SecondLevelTransitionMessage() {
    co_await Wait::EndOfFrame();
    Messenger::Broadcast(StaticStrings::PrepareForLevelTransition);
}

// Moves the layout, the events and the player's bridge left by twice the width; a width of 42
// gives a travel to x = -84. Parts that are not found are left out.
void WorldBehaviourScript::AnimateOldLevelOut(float sceneWidth, float duration) {
    GameObject* oldLevel = oldLevelGroup.get();
    std::vector<Handle<GameObject>> parts;
    for (const char* name : {"Layout", "Events"})
        if (GameObject* child = FindChildWithName(name, oldLevel, false)) parts.emplace_back(child);
    if (GameObject* user = oldUserGroup.get()) parts.emplace_back(user);
    ++slidesRunning_;
    StartCoroutine(SlideLevelRoutine(std::move(parts), {}, {-2.0f * sceneWidth, 0.0f, 0.0f}, duration, true));
}

// Counterpart of the slide out: the parts start twice the width to the right and end at their
// group's origin. No bridge group is moved, as the new level has none yet.
void WorldBehaviourScript::AnimateNewLevelIn(float sceneWidth, float duration) {
    std::vector<Handle<GameObject>> parts;
    for (const char* name : {"Layout", "Events"})
        if (GameObject* child = FindChildWithName(name, currentLevelGroup.get(), false)) parts.emplace_back(child);
    ++slidesRunning_;
    StartCoroutine(SlideLevelRoutine(std::move(parts), {2.0f * sceneWidth, 0.0f, 0.0f}, {}, duration, false));
}

// The arguments are taken by value because the routine outlives its caller. Handles are resolved
// again on each frame, so a part destroyed during the slide is skipped.
Routine WorldBehaviourScript::SlideLevelRoutine(std::vector<Handle<GameObject>> parts, Vector3 from, Vector3 to,
                                                float duration, bool out) {
    // Bodies of the level sliding out are made kinematic, so that forces and gravity do not move
    // them against the slide.
    if (out)
        for (const auto& part : parts)
            if (GameObject* go = part.get())
                for (Rigidbody2D* body : go->GetComponentsInChildren<Rigidbody2D>(true))
                    body->SetIsKinematic(true);
    const float frame = std::clamp(Time::unscaledDeltaTime(), kMinSlideFrame, kMaxSlideFrame);
    // At 60 frames a second and half a second, each frame advances t by 1/30. A duration of zero
    // gives a step of 2, so the loop runs once and ends.
    const float step = duration > 0.0f ? frame / duration : 2.0f;
    for (float t = 0.0f; t <= 1.0f; t += step) {
        // Fast at first, then slowing: at half the time the sine is about 0.71, so 71 percent of
        // the way is done.
        const float eased = std::sin(t * std::numbers::pi_v<float> * 0.5f);
        for (const auto& part : parts)
            if (GameObject* go = part.get()) go->transform()->SetLocalPosition(from + (to - from) * eased);
        co_await Wait::NextFrame();
    }
    --slidesRunning_;
    if (out)
        FinishSlideOut();
    else
        FinishSlideIn();
}

// The level is cleared while the old groups still exist, then both are destroyed at once and not
// at the end of the frame.
void WorldBehaviourScript::FinishSlideOut() {
    ClearAllLevelForLoading(true);
    Log::Info("Destroy old");
    if (GameObject* oldLevel = oldLevelGroup.get()) DestroyImmediate(oldLevel);
    oldLevelGroup = nullptr;
    if (GameObject* user = oldUserGroup.get()) DestroyImmediate(user);
    oldUserGroup = nullptr;
}

void WorldBehaviourScript::FinishSlideIn() {
    GameObject* level = currentLevelGroup.get();
    // The steps are added up in floats and the last one may stop short of t = 1, so the parts are
    // put exactly at the origin here.
    for (const char* name : {"Layout", "Events"})
        if (GameObject* child = FindChildWithName(name, level, false)) child->transform()->SetLocalPosition({});
    UIManager::Instance()->ResetToDefaults();
    LevelFinishedLoading(false);
    // Cleared only after LevelFinishedLoading, so a swap requested from within that call is still
    // refused.
    transitioning = false;
    KelvaTwitchManager::Instance()->LoadingNewLevel();
    KelvaTwitchNeedsPushStreamer();
    NodeEventManager* events = level ? level->GetComponentInChildren<NodeEventManager>(true) : nullptr;
    // A level without its own event manager falls back to the one given for null, which then
    // searches this level.
    if (!events) events = NodeEventManager::For(nullptr);
    if (events) events->FindEvents(level);
    // A tutorial level opens directly in editing mode and returns here, so neither the level
    // description nor the autosave is loaded for it.
    if (TutorialOf(level)) {
        AnimateCameraToEditingMode(true, kTutorialEditingMoveSeconds);
        Messenger::Broadcast(StaticStrings::Stop);
        Messenger::Broadcast(StaticStrings::TransitionToConstructionMusic);
        Messenger::Broadcast(StaticStrings::PrepareForConstruction);
        UIManager::Instance()->ShowInGame();
        return;
    }
    UIManager::Instance()->HideAllForTransition(true);
    UpdateLevelDescriptionUI();
    if (DesktopUIManager* hud = UIManager::Instance()->instance.get()) hud->ShowLevelDescription(std::string(), simulating);
    LoadFromAutosaveSlot(true);
}

}  // namespace vz::game
