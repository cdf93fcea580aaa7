// The life of the world controller: creation, start-up, taking and activating a level, the set-up
// for building, world bounds, the level description and the teardown.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ParameterManager.h"
#include "core/PrefabManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "creator/CreatorUIGameSpaceUI.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Format.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "levels/AnimateTextureOffset.h"
#include "levels/KelvaWaterShaderController.h"
#include "levels/LevelContainer.h"
#include "levels/LevelManager.h"
#include "levels/LevelParametersScript.h"
#include "levels/LevelToolTarget.h"
#include "levels/NodeEventManager.h"
#include "levels/RotateObject.h"
#include "levels/TerrainComponent.h"
#include "online/KelvaTwitchManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/UIManager.h"
#include "world/LevelMarkers.h"
#include "world/WorldBehaviourScript.h"
#include "world/WorldBounds.h"

namespace vz::game {
namespace {

using Category = LevelManager::LevelCategory;
using FileType = LevelManager::FileType;

constexpr float kFramingCameraZ = -30.0f;
// Share of the orthographic half-height by which the framed camera is lowered, which raises the
// level on screen. A half-height of 16 lowers it by 2.5 units.
constexpr float kFramingLift = 0.15625f;

// The event run-time of a level object: its own, else the scene's.
NodeEventManager* LevelEvents(GameObject* level) {
    if (level)
        if (auto* own = level->GetComponentInChildren<NodeEventManager>(true)) return own;
    return NodeEventManager::Instance();
}

const LevelManager::Level* CurrentLevel() { return LevelManager::Instance()->CurrentActiveLevel(); }

bool CurrentIs(Category category) {
    // There may be no current level at all, and then the answer is false for whichever category is
    // asked about.
    const LevelManager::Level* level = CurrentLevel();
    return level && level->levelCategory == category;
}

// The scene's HUD, when it has one; the world goes on without.
DesktopUIManager* Hud() { return UIManager::Instance()->instance.get(); }

bool IsSandboxParameters(const LevelParametersScript* parameters) {
    // Either source is enough: a level counts as sandbox through its own parameters or through its
    // catalogue category, so null parameters still give a usable answer.
    return (parameters && parameters->isSandbox) || CurrentIs(Category::Sandbox);
}

// The level's parameters hand their tools to the building screen and their budget to the world.
class ToolTarget final : public LevelToolTarget {
public:
    // Keeps a reference to the world, not a copy, so the world must outlive the adapter.
    explicit ToolTarget(WorldBehaviourScript& world) : world_(world) {}
    void ResetDrawingTools() override { UIManager::Instance()->ResetDrawingTools(); }
    void AddDrawingTool(BrushType brush) override { UIManager::Instance()->AddDrawingTool(brush); }
    bool UnlimitedMaterials() const override { return world_.unlimitedMaterials; }
    void SetBudgetAvailable(int32_t amount) override { world_.SetBudgetAvailable(amount); }

private:
    WorldBehaviourScript& world_;
};

// The active objects tagged "Level", in scene order.
std::vector<GameObject*> ActiveLevelObjects() {
    std::vector<GameObject*> out;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Level"))
        if (go->activeInHierarchy()) out.push_back(go);
    return out;
}

void CollectTagged(Transform* parent, std::string_view tag, bool recursive, std::vector<GameObject*>& out) {
    for (int i = 0; i < parent->childCount(); ++i) {
        Transform* child = parent->GetChild(i);
        // Descending before testing the child puts tagged descendants ahead of their tagged
        // ancestor. If A holds B and both carry the tag, the result is B, A. Callers that take
        // front() depend on this order. The parent passed in is never tested itself.
        if (recursive) CollectTagged(child, tag, true, out);
        if (child->gameObject()->CompareTag(tag)) out.push_back(child->gameObject());
    }
}

}  // namespace

// --- Creation, start-up and teardown -------------------------------------------------------------

std::vector<GameObject*> WorldBehaviourScript::FindTagInChildren(std::string_view tag, GameObject* parent, bool recursive) {
    std::vector<GameObject*> out;
    // A null parent gives an empty list, so callers can pass currentLevelGroup.get() without
    // checking it first.
    if (parent) CollectTagged(parent->transform(), tag, recursive, out);
    return out;
}

GameObject* WorldBehaviourScript::FindChildWithName(std::string_view name, GameObject* parent, bool /*recursive*/) {
    if (!parent) return nullptr;
    Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == name) return t->GetChild(i)->gameObject();
    return nullptr;
}

void WorldBehaviourScript::AddListeners() {
    Messenger::AddListener(StaticStrings::InterruptDrawing, this, &WorldBehaviourScript::ForceInterruptDrawing);
    Messenger::AddListener(StaticStrings::WillTakeGIFSnapshot, this, &WorldBehaviourScript::WillTakeGIFSnapshot);
    Messenger::AddListener(StaticStrings::HasTakenGIFSnapshot, this, &WorldBehaviourScript::HasTakenGIFSnapshot);
    // A lambda carries no owner of its own. Passing this as the last argument ties it to the
    // controller, so RemoveListeners can drop it with the others.
    Messenger::AddListener(StaticStrings::LanguageChanged, [this] { UpdateBudgetUI(); }, this);

    KelvaTwitchManager* audience = KelvaTwitchManager::Instance();
    if (audience->kelvaTwitchSessionActive) {
        // With a session running, the push and disable messages matter only on a level that
        // qualifies. Without a session, the controller listens just for one being enabled.
        const bool audienceLevel = KelvaTwitchLevelQualifies();
        if (audienceLevel) {
            Messenger::AddListener(StaticStrings::KelvaTwitchNeedsPush, this, &WorldBehaviourScript::KelvaTwitchNeedsPushStreamer);
            Messenger::AddListener(StaticStrings::KelvaTwitchDisabled, this, &WorldBehaviourScript::KelvaTwitchDisabled);
            // The first push is made right away instead of waiting for a request, since the
            // session was already running before this world listened.
            KelvaTwitchNeedsPushStreamer();
        }
        // Written for both outcomes, so a level that does not qualify also switches off event
        // processing left on by an earlier one.
        audience->processEvents = audienceLevel;
    } else {
        Messenger::AddListener(StaticStrings::KelvaTwitchEnabled, this, &WorldBehaviourScript::KelvaTwitchEnabled);
    }
}

void WorldBehaviourScript::RemoveListeners() {
    // Every listener this controller added goes with it, whatever name it was added under.
    Messenger::RemoveAllListenersOf(this);
}

void WorldBehaviourScript::OnDestroy() {
    // Broadcast first, while this controller's own listeners are still registered and its state is
    // still whole.
    Messenger::Broadcast(StaticStrings::WorldDestroyed);
    RemoveListeners();
    // The scene's materials are shared with what comes next; it must not inherit the faded look.
    SetGrayscaleEnabled(false);
    Platform::SetKeepScreenAwake(false);
}

void WorldBehaviourScript::Start() {
    // A world without a catalogue level loads nothing and keeps the state it was made with.
    if (const LevelManager::Level* level = CurrentLevel()) {
        // The category is applied before PreloadComplete, which runs the whole first activation
        // synchronously, apart from the coroutines it starts.
        ApplyLevelCategory(level->levelCategory);
        PreloadComplete(true);
        SettingsManager* settings = SettingsManager::Instance();
        // The setting is a number, and any value above zero turns the stress display on.
        stressShowing = settings->showStress > 0;
        // After the set-up, so the first level takes the player's snapping even where a tutorial forced it.
        snapEnabled = settings->gridSnap;
        SetGridOpacity(snapEnabled);
    }
    Platform::SetKeepScreenAwake(true);
    Clipboard();
    // Registered after the first level has been taken, so the audience check inside runs against a
    // level that is already set up. Messages broadcast during that set-up do not reach these
    // listeners.
    AddListeners();
    if (const auto& bridge = PrefabManager::Instance()->defaultColorMaterialBridge) bridge->SetFloat("_Contrast", 1.0f);
}

// --- Taking and activating a level ---------------------------------------------------------------

void WorldBehaviourScript::PreloadComplete(bool firstLoad) {
    // Takes the level that has just come in. On the first load it is shown and activated at once.
    // On later loads it is only recorded as the current group and hidden, and ActivateLevel is not
    // called from here.
    preloading = false;
    canPreload = true;
    if (!firstLoad) {
        nextLevelPreloaded = true;
        // The level being left, when the swap did not name it.
        if (!oldLevelGroup) oldLevelGroup = currentLevelGroup;
    }
    // The search must come before the SetActive call below, because it lists active objects only
    // and would miss a level that has already been hidden.
    std::vector<GameObject*> levels = ActiveLevelObjects();
    // The last active level that is not the old one wins. With A being left and the scene holding
    // A and B, B becomes current. With A alone nothing is assigned, current stays A, and the check
    // below catches it.
    for (GameObject* go : levels)
        if (go != oldLevelGroup.get()) currentLevelGroup = go;
    if (levels.empty() && !currentLevelGroup) Log::Error("Couldn't find level group");
    if (!firstLoad && currentLevelGroup && currentLevelGroup == oldLevelGroup) {
        // Nothing new came in: the shown level must not be hidden as if it were the next one.
        Log::Error("Couldn't find new level group");
        // Takes back the flag set at the top of the method. canPreload stays true, and forgetting
        // the old group lets the next call work out afresh which level is being left.
        nextLevelPreloaded = false;
        preloadHappened = false;
        oldLevelGroup = nullptr;
        return;
    }
    // True shows the first level. False keeps a later one out of sight while the old level is
    // still in use.
    if (GameObject* level = currentLevelGroup.get()) level->SetActive(firstLoad);
    if (firstLoad) ActivateLevel(true);
    Log::Info("Preload finished");
}

void WorldBehaviourScript::ActivateLevel(bool firstLoad) {
    preloadHappened = false;
    LevelManager* levels = LevelManager::Instance();
    // The world's own flag is worked out again only while the LevelManager option is on, and the
    // level can still refuse it. With the option off, the flag keeps its value.
    if (levels->unlimitedBudget) {
        unlimitedBudget = levels->IsUnlimitedBudgetAllowOnCurrentLevel();
        if (unlimitedBudget) {
            // Zero stands for no limit. UpdateLevelDescriptionUI shows it as unlimited for levels
            // that come from a file.
            budgetAvailable = 0;
            UpdateBudgetUI();
        }
    }
    // Has to be settled before ApplyLevelParameters, because the parameters' Setup can read this
    // flag through ToolTarget.
    if (levels->unlimitedMaterials) unlimitedMaterials = levels->IsUnlimitedMaterialsAllowOnCurrentLevel();

    std::vector<GameObject*> parameterObjects = FindTagInChildren("LevelParameters", currentLevelGroup.get(), true);
    LevelParametersScript* parameters =
        parameterObjects.empty() ? nullptr : parameterObjects.front()->GetComponent<LevelParametersScript>();
    // Without parameters the activation ends here: levelParameters keeps its former value, the
    // camera is not framed and WorldCreated is not broadcast.
    if (!parameters) {
        Log::Error("bad");
        return;
    }
    levelParameters = parameters;
    ApplyLevelParameters(*parameters);

    DesktopUIManager* hud = Hud();
    const bool tutorialLevel = parameters->isTutorial;
    if (hud) {
        hud->SetToolTipVisibilityOnToolWheel(!tutorialLevel);
        hud->LineTracerEnableTool(!tutorialLevel);
        hud->SetHydraulicToolEnabled(parameters->hydraulicControllerEnabled);
    }

    // A sandbox leaves early, with WorldCreated already broadcast. Its children are activated and
    // LevelFinishedLoading is run by FinishedLoadingSandbox instead.
    creatorModeActive = IsSandboxParameters(parameters);
    if (creatorModeActive) {
        UIManager::Instance()->HideAllForTransition(false);
        Messenger::Broadcast(StaticStrings::WorldCreated);
        StartCoroutine("LoadSandboxShit", LoadSandboxShit());
        return;
    }
    KelvaTwitchManager::Instance()->NewLevelLoadedByStreamer();
    NodeEventManager* events = LevelEvents(currentLevelGroup.get());
    // A level swapped in later gets its event queue and a hidden grid here. The rest of the
    // method, from the splash screen to the autosave, belongs to the first load.
    if (!firstLoad) {
        events->PrepareEventQueue(currentLevelGroup.get());
        HideGrid();
        return;
    }

    Messenger::Broadcast(StaticStrings::FadeOutSplashScreen);
    ActivateChildren(currentLevelGroup.get());
    // The argument is true only for the intro, whose scenery keeps moving. For other levels
    // LevelFinishedLoading switches the layout animations off.
    LevelFinishedLoading(parameters->isIntro);

    // TutorialActive can be asked only now, since LevelFinishedLoading has just found and started
    // the tutorial manager, or cleared it.
    if (!TutorialActive() && !parameters->isIntro) {
        events->FindEvents(currentLevelGroup.get());
        UpdateLevelDescriptionUI();
        if (hud && !IsAudienceLevel()) {
            const LevelManager::Level* level = CurrentLevel();
            hud->ShowLevelDescription(level && level->fileType == FileType::WorkshopItem ? level->author : std::string(),
                                      simulating);
        }
        UIManager::Instance()->HideAllForTransition(false);
    }
    // Must follow LevelFinishedLoading, which creates a new user group and sets budgetSpent to
    // zero. Loaded any earlier, the autosave would be followed by those resets.
    LoadFromAutosaveSlot(false);
    PrepareForEditing();

    // Uses worldBoundRight, which LevelFinishedLoading has refreshed through CalculateWorldBounds.
    FrameCameraOnWholeLevel();

    // The intro goes straight to the running view: the camera moves there with a duration of zero,
    // and LoadIntroShit starts the pieces after the end of the frame. Other levels open in the
    // grey building view.
    if (parameters->isIntro) {
        SetGrayscaleEnabled(false);
        AnimateCameraToSimulationMode(0.0f);
        events->GenerateNodeSystemIfAbsent(currentLevelGroup.get());
        events->PrepareForSimulation();
        UIManager::Instance()->HideAllForTransition(false);
        PrepareForSimulation();
        StartCoroutine("LoadIntroShit", LoadIntroShit());
    } else {
        SetGrayscaleEnabled(true);
        if (GameObject* cursor = gridSnappingCursor.get()) cursor->SetActive(false);
        // The broadcast waits for the end of the frame, so listeners receive WorldCreated, sent
        // below, before PrepareForConstruction.
        StartCoroutine("PrepareForConstruction", PrepareForConstructionAtEndOfFrame());
        CreatorUIGameSpaceUI::Instance()->ToggleVisibilityForItems(true);
    }
    Messenger::Broadcast(StaticStrings::WorldCreated);
}

void WorldBehaviourScript::ApplyLevelParameters(LevelParametersScript& parameters) {
    // The adapter lives only for this call, so Setup has to finish with it before returning.
    ToolTarget tools(*this);
    parameters.Setup(tools);
}

// Sizes the view so that its width equals the right bound, with its left edge at x = -6. For right
// = 60 on a 1920 by 1080 screen, aspect is 1.778, size is 30 / 1.778 = 16.875, x is 24 and y is
// 16.875 - 4.9 - 2.637 = 9.338. The view then runs from -6 to 54.
void WorldBehaviourScript::FrameWholeLevel(int32_t right, float screenWidth, float screenHeight, float& size,
                                           Vector3& position) {
    const float r = static_cast<float>(right);
    // A height of zero would divide by zero, so the view is treated as square.
    const float aspect = screenHeight > 0.0f ? screenWidth / screenHeight : 1.0f;
    size = (r * 0.5f) / aspect;
    position = {(r - 12.0f) * 0.5f, size - 5.0f + 0.1f - size * kFramingLift, kFramingCameraZ};
}

void WorldBehaviourScript::FrameCameraOnWholeLevel() {
    Camera* camera = Camera::main();
    if (!camera) return;
    float size = 0.0f;
    Vector3 position;
    FrameWholeLevel(worldBoundRight, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), size, position);
    camera->SetOrthographicSize(size);
    camera->transform()->SetPosition(position);
    // Clears any tilt, since the framing assumes a camera looking straight along z.
    camera->transform()->SetLocalEulerAngles({});
}

Routine WorldBehaviourScript::PrepareForConstructionAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    Messenger::Broadcast(StaticStrings::PrepareForConstruction);
}

Routine WorldBehaviourScript::LoadSandboxShit() {
    co_await Wait::EndOfFrame();
    Time::SetTimeScale(1.0f);
}

Routine WorldBehaviourScript::LoadIntroShit() {
    // The solution is loaded before the wait, so its pieces are in the world when the loop below
    // starts them.
    GUILoadSolution();
    if (auto* water = FindObjectOfType<KelvaWaterShaderController>(false)) water->SetHeightValue(1.0f);
    co_await Wait::EndOfFrame();
    Messenger::Broadcast(StaticStrings::Start);
    AnimateCameraToSimulationMode(0.0f);
    Time::SetTimeScale(1.0f);
    // Set before the pieces start, so code reached from StartSimulation already sees a running
    // world.
    simulating = true;
    for (GameObject* go : GetAllSimulationObjects(true, true))
        if (auto* piece = go->GetComponent<BaseGamePiece>()) piece->StartSimulation();
    SetTitleLettersSimulating(true);
    // Pieces and title letters start at normal speed. Only afterwards does the world's own time
    // scale take over.
    Time::SetTimeScale(timeScale);
    NodeEventManager* events = LevelEvents(currentLevelGroup.get());
    // The order matters: the events are reset, prepared again after that reset, and only then is
    // the queue started.
    events->Reset();
    events->PrepareForSimulation();
    events->StartEventQueue();
}

// --- Set-up for building -------------------------------------------------------------------------

void WorldBehaviourScript::LevelFinishedLoading(bool startEventQueue) {
    // Only active levels are listed, so a preloaded level that PreloadComplete has hidden cannot
    // be picked here. If none is found, the group recorded earlier is kept.
    std::vector<GameObject*> levels = ActiveLevelObjects();
    if (levels.empty())
        Log::Error("Couldn't find Level Object in LevelFinishedLoading");
    else
        currentLevelGroup = levels.front();
    GameObject* level = currentLevelGroup.get();
    if (!startEventQueue) SetLayoutAnimationsEnabled(false);
    // The level's parameters may have set their own budget since ActivateLevel wrote zero, so the
    // unlimited value is put back.
    if (unlimitedBudget) {
        budgetAvailable = 0;
        UpdateBudgetUI();
    }
    NodeEventManager* events = LevelEvents(currentLevelGroup.get());
    // Comes before PrepareEventQueue and LevelMarkers::Place, which both work with this event
    // manager.
    events->GenerateNodeSystemIfAbsent(level);

    std::vector<GameObject*> anchors = FindTagInChildren("Anchor", level, true);
    // Walked by index because the id step needs the anchors that follow the current one.
    for (size_t i = 0; i < anchors.size(); ++i) {
        GameObject* go = anchors[i];
        auto* anchor = go->GetComponent<AnchorBehaviourScript>();
        if (!anchor) continue;
        Vector3 p = go->transform()->position();
        anchor->origin = {p.x, p.y};
        // A negative id means none has been assigned. With ids -1, 4, -1, the first anchor gets a
        // new id that skips the 4 still ahead of it, and the last has no later anchors to skip.
        if (anchor->objectID < 0) {
            // A fresh id skips every id a level anchor found later carries, so no two share one.
            anchor->objectID = GenerateUniqueObjectIDSkipping({anchors.begin() + static_cast<std::ptrdiff_t>(i) + 1, anchors.end()});
        }
        // The cast drops the fraction towards zero: a z of 2.9 gives depth 2, and -0.5 gives 0.
        anchor->depth = static_cast<int32_t>(p.z);
        // Only an anchor that is movable and not kinematic goes into _anchors. A movable but
        // kinematic one counts as static.
        if (!anchor->isMovable || anchor->isKinematic)
            _staticAnchors.emplace_back(go);
        else
            _anchors.emplace_back(go);
    }

    drawingLocked = false;
    pickupsCollected = 0;
    events->PrepareEventQueue(level);
    brushType = BrushType::BrushRoad;
    budgetSpent = 0;
    currentUserGroup = GameObject::Create("User");
    // Called after budgetSpent has been cleared, so the display starts from nothing spent.
    UpdateBudgetUI();

    std::vector<GameObject*> tutorials = FindTagInChildren("TutorialManager", level, true);
    TutorialManager* tutorial = tutorials.empty() ? nullptr : tutorials.front()->GetComponent<TutorialManager>();
    if (!tutorial) {
        // No sequencer: no tutorial and no constraints on this level.
        Log::Error("Couldn't find tutorial manager!");
        tutorialManager.reset();
    } else {
        tutorialManager = tutorial;
        tutorial->StartTutorial();
        // Only a tutorial that is really running after StartTutorial forces snapping and automatic
        // triangles. A manager that stays inactive leaves the player's choices alone.
        if (tutorial->tutorialActive) {
            snapEnabled = true;
            SetGridOpacity(true);
            SettingsManager::Instance()->SetAutoTriangleEnabled(true);
        }
    }
    UIManager* ui = UIManager::Instance();
    // Depends on tutorialManager having been set or cleared above, otherwise the UI would follow
    // the previous level's tutorial.
    ui->EnableTutorialMode(TutorialActive());
    ui->SetLevelTitleString(LevelManager::Instance()->GetCurrentLevelDisplayString(true));

    canPreload = true;
    currentDepth = 0;
    splitJointChoosersShowing = false;
    DesktopUIManager* hud = Hud();
    const bool sandbox = IsSandboxParameters(levelParameters.get());
    if (hud && hud->IsHydraulicControllerAvailable() && !sandbox)
        hud->ShowNotificationBox(Static::UserNotification::ExplainHydraulicController);

    const bool intro = levelParameters && levelParameters->isIntro;
    // Sandbox, intro and audience levels need only their bounds. They are neither remembered as
    // last played nor given level markers.
    if (sandbox || intro || IsAudienceLevel()) {
        CalculateWorldBounds(true);
    } else {
        const LevelManager::Level* current = CurrentLevel();
        // Tutorials and levels of category Other are left out, so the remembered level stays the
        // last regular one.
        if (current && !(levelParameters && levelParameters->isTutorial) && current->levelCategory != Category::Other)
            SettingsManager::Instance()->SetLastPlayedLevel(current->levelName);
        const bool hasCheckpoints = LevelMarkers::Place(level, *events, *CreatorUIGameSpaceUI::Instance());
        CalculateWorldBounds(true);
        if (hasCheckpoints && hud) hud->ShowNotificationBox(Static::UserNotification::ExplainCheckpoints);
    }
    // Sent last, when anchors, tutorial state and world bounds are all in place for listeners to
    // read.
    Messenger::Broadcast(StaticStrings::LevelFinishedLoading);
    Messenger::Broadcast(StaticStrings::PerformUnlockables);
}

void WorldBehaviourScript::SetLayoutAnimationsEnabled(bool value) {
    // During a swap both the level being left and the new one may be held, so both are covered. A
    // missing group, container or layout is skipped.
    for (GameObject* level : {oldLevelGroup.get(), currentLevelGroup.get()}) {
        auto* container = level ? level->GetComponent<LevelContainer>() : nullptr;
        GameObject* layout = container ? container->layoutContainer.get() : nullptr;
        if (!layout) continue;
        // The layout's moving scenery: turning parts and scrolling textures.
        for (RotateObject* rotate : layout->GetComponentsInChildren<RotateObject>(true)) rotate->SetEnabled(value);
        for (AnimateTextureOffset* scroll : layout->GetComponentsInChildren<AnimateTextureOffset>(true)) scroll->SetEnabled(value);
    }
}

int WorldBehaviourScript::CheckpointIdForTargetId(int checkpointId, int targetId) const {
    return LevelMarkers::CheckpointIdForTargetId(currentLevelGroup.get(), checkpointId, targetId);
}

void WorldBehaviourScript::CalculateWorldBounds(bool useLocalPosition) {
    // Falls back to a search by tag, so bounds can be requested before any level group has been
    // recorded.
    if (!currentLevelGroup) currentLevelGroup = GameObject::FindWithTag("Level");
    WorldBounds bounds = WorldBounds::Compute(currentLevelGroup.get(), useLocalPosition);
    worldBoundLeft = bounds.left;
    worldBoundRight = bounds.right;
    maxTerrainHeight = bounds.maxTerrainHeight;
    minTerrainHeight = bounds.minTerrainHeight;
}

void WorldBehaviourScript::CalculateWorldBoundAfterEndOfFrame() { StartCoroutine("CalculateWorldBoundAfterEndOfFrame", BoundsAfterEndOfFrame()); }

Routine WorldBehaviourScript::BoundsAfterEndOfFrame() {
    co_await Wait::EndOfFrame();
    // Measures again at the end of the frame, this time without local positions. The camera is
    // framed afterwards because it reads the new right bound.
    CalculateWorldBounds(false);
    FrameCameraOnWholeLevel();
}

void WorldBehaviourScript::ActivateChildren(GameObject* go) {
    if (!go) return;
    Transform* t = go->transform();
    // Only direct children are switched on. Deeper objects keep their own active flag, so parts
    // hidden on purpose inside a child stay hidden.
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(true);
}

void WorldBehaviourScript::UpdateLevelDescriptionUI() {
    if (DesktopUIManager* hud = Hud()) hud->ResizeNodeEditorContainerCampaign(hud->GetNodeEditor(), true);
    UIManager* ui = UIManager::Instance();
    const LevelManager::Level* level = CurrentLevel();
    std::string title;
    if (level) {
        if (level->fileType == FileType::WorkshopItem) {
            title = level->displayName;
        } else {
            // Catalogue levels are titled by prefix, and the display name is added only in
            // English. Prefix P and name N give "P: N" in English and P alone in other languages.
            title = LevelManager::Instance()->PrefixForLevel(*level);
            if (SettingsManager::Instance()->IsEnglish()) title += ": " + level->displayName;
        }
    }
    ui->SetLevelDescriptionTitle(title);
    std::string budget;
    // Levels from a file take the budget text from the world's budgetAvailable, with zero shown as
    // unlimited. Other levels use the description text in their parameters, or nothing when there
    // are none.
    const bool fileLevel = level && (level->fileType == FileType::WorkshopItem || level->fileType == FileType::JSON);
    if (fileLevel)
        budget = budgetAvailable == 0 ? ScriptLocalization::Unlimited() : "$" + Format::Grouped(static_cast<int64_t>(budgetAvailable));
    else if (levelParameters)
        budget = levelParameters->GetDescriptionBudget();
    std::string materials = levelParameters ? levelParameters->GetDescriptionMaterials() : std::string();
    LevelManager* levels = LevelManager::Instance();
    // These overrides come last so they replace whatever text was chosen above, and only where the
    // current level allows the option.
    if (unlimitedBudget && levels->IsUnlimitedBudgetAllowOnCurrentLevel()) budget = ScriptLocalization::Unlimited();
    if (unlimitedMaterials && levels->IsUnlimitedMaterialsAllowOnCurrentLevel()) materials = ScriptLocalization::Unlimited();
    ui->SetLevelDescriptionBudget(budget);
    ui->SetLevelDescriptionMaterials(materials);
}

void WorldBehaviourScript::FinishedLoadingSandbox() {
    // Same order as the first load in ActivateLevel: children are switched on before
    // LevelFinishedLoading searches and sets up the level.
    ActivateChildren(currentLevelGroup.get());
    LevelFinishedLoading(false);
}

void WorldBehaviourScript::ClearAllLevelForLoading(bool /*immediate*/) {
    // A run in progress is ended first, which destroys the broken pieces and clears simulating
    // before the remaining objects are removed.
    if (simulating) PrepareForNewLevel();
    for (GameObject* go : GetAllSimulationObjects(false, false)) RemoveGameObject(go, false, false, true);
    _staticAnchors.clear();
}

void WorldBehaviourScript::PrepareForNewLevel() {
    SetTitleLettersSimulating(false);
    // Entries can refer to pieces that are already gone, so each is checked before Destroy. The
    // list is emptied only after the walk.
    for (auto it = _brokenPieces.rbegin(); it != _brokenPieces.rend(); ++it)
        if (GameObject* go = it->get()) Destroy(go);
    _brokenPieces.clear();
    simulating = false;
    pickupsCollected = 0;
}

void WorldBehaviourScript::LevelDescriptionDismissed() {
    // Only a camera still in the run view needs the change to building. In other states,
    // dismissing the description just refreshes the budget display.
    if (cameraState == CameraState::Simulating) {
        // The stored views belong to the level before. They are cleared ahead of the camera move
        // so it cannot return to them.
        oldCameraPos = {};
        oldCameraSize = 0.0f;
        savedSimulationCameraPosition = {};
        savedSimulationCameraRotation = {};
        savedSimulationCameraSize = 0.0f;
        // The description was read over the run view of the level before: building starts in the
        // default editing view.
        AnimateCameraToEditingMode(true, 0.2f);
        UIManager::Instance()->ResetToDefaults();
        Messenger::Broadcast(StaticStrings::LevelDescriptionDismissed);
        Messenger::Broadcast(StaticStrings::PrepareForConstruction);
        Messenger::Broadcast(StaticStrings::TransitionToConstructionMusic);
        CreatorUIGameSpaceUI::Instance()->ToggleVisibilityForItems(true);
    }
    UpdateBudgetUI();
}

void WorldBehaviourScript::ExitingWorld() {
    // Leaving a world whose current level is in the Tutorial category is what marks the tutorial
    // as completed. Other categories, or no level, change nothing.
    if (CurrentIs(Category::Tutorial)) LevelManager::Instance()->SetTutorialCompleted();
}

}  // namespace vz::game
