// Run control of the world controller: starting and stopping a run, its speed and pause, the judging
// of a won run and what it records, breaks with their debris and dust, and the boat impacts.
#include <algorithm>
#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "creator/CreatorUIGameSpaceUI.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/Camera.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/LevelManager.h"
#include "levels/LevelParametersScript.h"
#include "levels/NodeEventManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/BaseRopePiece.h"
#include "pieces/BrokenPieceScript.h"
#include "pieces/PickupColliderScript.h"
#include "pieces/PieceTemplates.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/PistonSliderComponent.h"
#include "pieces/TitleLetterAttachToAnchors.h"
#include "pieces/VRope.h"
#include "progress/ProgressStore.h"
#include "tutorial/TutorialManager.h"
#include "world/BridgeFeedback.h"
#include "world/LinesCanvasManager.h"
#include "world/RunJudging.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Type = BaseGamePiece::ObjectType;

constexpr const char* kStartRoutine = "StartSimulationWithDelay";
constexpr const char* kStopRecordingRoutine = "StopRecordingAfterWin";
constexpr const char* kResetEventQueueRoutine = "ResetEventQueueRoutine";
// Dust only while the debris list is short: the first three breaks of a run (two halves and one
// burst each).
constexpr size_t kMaxBrokenForBurst = 9;
constexpr int kBreakBurstParticles = 10;
constexpr int kRoadAnchorBurstParticles = 2;
constexpr Color kRoadAnchorBurstColor{0.2f, 0.2f, 0.2f, 1.0f};
constexpr float kShipTumbleDepth = -2.0f;
constexpr float kShipTumbleSeconds = 1.0f;

BaseGamePiece* PieceOf(GameObject* go) { return go ? go->GetComponent<BaseGamePiece>() : nullptr; }

const LevelManager::Level* CurrentLevel() { return LevelManager::Instance()->CurrentActiveLevel(); }

bool IsConnectingType(Type type) {
    switch (type) {
        case Type::Road:
        case Type::Segment:
        case Type::SegmentStrong:
        case Type::Piston:
        case Type::Rope:
        case Type::Suspension:
        case Type::SuspensionSegment:
        case Type::CableStrong: return true;
        default: return false;
    }
}

}  // namespace

// The event run-time of the level being played: its own, else the scene's.
static NodeEventManager* RunEvents(GameObject* level) {
    if (level)
        if (auto* own = level->GetComponentInChildren<NodeEventManager>(true)) return own;
    return NodeEventManager::For(nullptr);
}

// --- Starting and stopping -----------------------------------------------------------------------

bool WorldBehaviourScript::CanStartSimulation() const {
    if (const TutorialManager* tutorial = tutorialManager.get();
        tutorial && tutorial->IsTutorialActive() && tutorial->disableSimulation)
        return false;
    if (IsAudienceLevel()) return false;
    if (preloading) return false;
    // The sandbox's level creator has no rule of its own yet: a run there waits for the camera too.
    return !cameraAnimating;
}

void WorldBehaviourScript::GUIStartStop() {
    InterruptDrawing();
    InterruptPasting(false);
    if (cameraAnimating) return;
    if (simulating)
        StopSimulation(true, true);
    else
        StartSimulation();
}

void WorldBehaviourScript::StopSimulationIfNeeded() {
    if (simulating) StopSimulation(true, false);
}

void WorldBehaviourScript::StartSimulation() {
    if (CanStartSimulation()) BeginRun();
}

void WorldBehaviourScript::BeginRun() {
    // A second start changes nothing: the pieces run already and the camera stays where it is.
    if (simulating) {
        Log::Info("already simulating!");
        return;
    }
    InterruptDrawing();
    InterruptPasting(false);
    DeselectAllObjects();
    maxStress = -1.0f;
    jointBrokeThisRun_ = false;
    brokenPieceLog_.clear();
    lastCompletion_.reset();
    runJudged_ = false;
    ++runsStarted_;
    runStartTime_ = Time::timeAsDouble();
    runStartFrame_ = Time::frameCount();
    deletingActivated = false;
    if (GameObject* box = deleteBoxGameObject.get()) box->SetActive(false);
    Time::SetTimeScale(1.0f);
    simulationState = SimulationState::Unknown;
    Messenger::Broadcast(StaticStrings::PrepareForSimulation);
    PrepareForSimulation();
    if (NodeEventManager* events = RunEvents(currentLevelGroup.get())) events->PrepareForSimulation();
    AnimateCameraToSimulationMode(cameraChangeDuration);
    simulating = true;
    if (GameObject* cursor = gridSnappingCursor.get()) cursor->SetActive(false);
    StopCoroutine(kStopRecordingRoutine);
    StartCoroutine(kStartRoutine, StartSimulationWithDelay());
    if (stressShowing) EnableStressColors(true);
    SetMovingHandlesVisible(false);
    SetVisibilityForJointChoosers(false);
    CreatorUIGameSpaceUI::Instance()->ToggleVisibilityForItems(false);
    LinesCanvasManager::Instance()->LineTracerSetVisibilityForSimulation(false);
    Feedback().ShowLineTracerPanel(false, true);
    Messenger::Broadcast(StaticStrings::Start);
    if (!IsIntroLevel()) Messenger::Broadcast(StaticStrings::TransitionToSimulationMusic);
}

Routine WorldBehaviourScript::StartSimulationWithDelay() {
    DeselectAllObjects();
    drawBridgePhases.Clear();
    if (GameObject* slider = selectedPistonSlider.get()) {
        if (auto* handle = slider->GetComponent<PistonSliderComponent>())
            if (PistonBehaviourScript* piston = handle->piston.get()) piston->SetExtenderPreviewVisibility(false);
        selectedPistonSlider = nullptr;
    }
    co_await Wait::Seconds(cameraChangeDuration);
    for (GameObject* go : GetAllSimulationObjects(true, true)) {
        BaseGamePiece* piece = PieceOf(go);
        if (!piece) continue;
        if (auto* anchor = dynamic_cast<AnchorBehaviourScript*>(piece)) anchor->SetRightMargin(static_cast<float>(worldBoundRight - 12));
        piece->StartSimulation();
    }
    if (IsIntroLevel()) SetTitleLettersSimulating(true);
    SetLayoutAnimationsEnabled(true);
    if (savedTimeScale == 0.0f) savedTimeScale = 1.0f;
    Time::SetTimeScale(savedTimeScale);
    if (NodeEventManager* events = RunEvents(currentLevelGroup.get())) events->StartEventQueue();
}

void WorldBehaviourScript::StopSimulation(bool resetPositions, bool saveCameraValues) {
    // A stop within the camera move must not let the pieces start afterwards.
    StopCoroutine(kStartRoutine);
    StopCoroutine(kStopRecordingRoutine);
    StopCoroutine(kResetEventQueueRoutine);
    SetPause(false);
    Time::SetTimeScale(1.0f);
    SetLayoutAnimationsEnabled(false);
    // The next run opens on the view the player last had, presets included.
    if (Camera* camera = Camera::main(); camera && saveCameraValues) {
        const Vector3 pos = camera->transform()->position();
        const Vector3 rot = camera->transform()->eulerAngles();
        SaveSimulationCameraValues(pos.x, pos.y, pos.z, rot.x, rot.y, rot.z, camera->orthographicSize());
    }
    if (resetPositions) AnimateCameraToEditingMode(false, cameraChangeDuration);
    std::vector<GameObject*> order = GetAllSimulationObjects(true, false);
    for (GameObject* go : order)
        if (BaseGamePiece* piece = PieceOf(go)) piece->StopSimulation();
    if (resetPositions)
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            if (BaseGamePiece* piece = PieceOf(*it)) piece->ResetPosition();
    EnableStressColors(false);
    if (IsIntroLevel()) SetTitleLettersSimulating(false);
    for (auto it = _brokenPieces.rbegin(); it != _brokenPieces.rend(); ++it)
        if (GameObject* go = it->get()) Destroy(go);
    _brokenPieces.clear();
    simulating = false;
    pickupsCollected = 0;
    for (PickupColliderScript* pickup : FindObjectsOfType<PickupColliderScript>(true)) pickup->gameObject()->SetActive(true);
    if (NodeEventManager* events = RunEvents(currentLevelGroup.get())) events->Reset();
    CreatorUIGameSpaceUI::Instance()->ToggleVisibilityForItems(true);
    const LevelManager::Level* level = CurrentLevel();
    if (level && level->levelCategory == LevelManager::LevelCategory::Sandbox) Feedback().ShowSandboxSwitchButton(true);
    Messenger::Broadcast(StaticStrings::StopRecording);
    Messenger::Broadcast(StaticStrings::Stop);
    if (!IsIntroLevel()) Messenger::Broadcast(StaticStrings::TransitionToConstructionMusic);
    if (preloadHappened) DestroyUpcomingLevelGroup();
}

// --- Speed and pause -----------------------------------------------------------------------------

void WorldBehaviourScript::SetTimeScale(float value) {
    timeScale = value;
    savedTimeScale = value;
    if (paused) {
        SetPause(false);
        return;
    }
    Time::SetTimeScale(value);
}

void WorldBehaviourScript::SetPause(bool value) {
    if (!simulating) return;
    if (value && !paused) {
        savedTimeScale = Time::timeScale();
        Time::SetTimeScale(0.0f);
    } else if (!value && paused) {
        Time::SetTimeScale(savedTimeScale);
    }
    paused = value;
    Messenger::Broadcast(value ? StaticStrings::Pause : StaticStrings::Unpause);
}

float WorldBehaviourScript::TogglePause() {
    SetPause(!paused);
    return Time::timeScale();
}

void WorldBehaviourScript::UpdateTimeScale(float value) { Time::SetTimeScale(value); }

std::string WorldBehaviourScript::GetSimulationStateString() const {
    switch (simulationState) {
        case SimulationState::Fail: return "Fail";
        case SimulationState::Win: return "Win";
        default: return "Unknown";
    }
}

// --- Stress display ------------------------------------------------------------------------------

bool WorldBehaviourScript::ToggleStress() {
    if (TutorialActive()) return stressShowing;
    stressShowing = !stressShowing;
    if (simulating) EnableStressColors(stressShowing);
    SettingsManager* settings = SettingsManager::Instance();
    settings->showStress = stressShowing ? 1 : 0;
    settings->SaveChanges();
    return stressShowing;
}

void WorldBehaviourScript::WillTakeGIFSnapshot() {
    if (!simulating || !stressShowing) return;
    for (GameObject* go : GetAllConnectingObjects())
        if (auto* piece = go->GetComponent<BaseConnectingPiece>()) piece->SetStressColorsHidden(true);
}

void WorldBehaviourScript::HasTakenGIFSnapshot() {
    if (!simulating || !stressShowing) return;
    for (GameObject* go : GetAllConnectingObjects())
        if (auto* piece = go->GetComponent<BaseConnectingPiece>()) piece->SetStressColorsHidden(false);
}

// Every letter, not only the first found: a title of several letters swings as one.
void WorldBehaviourScript::SetTitleLettersSimulating(bool value) {
    for (TitleLetterAttachToAnchors* letter : FindObjectsOfType<TitleLetterAttachToAnchors>(false))
        value ? letter->StartSimulation() : letter->StopSimulation();
}

// --- Judging -------------------------------------------------------------------------------------

void WorldBehaviourScript::AllEventsComplete() {
    if (simulationState == SimulationState::Unknown) simulationState = SimulationState::Win;
    if (IsIntroLevel()) {
        // The main menu's demonstration is never judged: it starts over, again and again.
        StartCoroutine(kResetEventQueueRoutine, ResetEventQueueRoutine());
        return;
    }
    if (!simulating || simulationState == SimulationState::Fail || runJudged_) return;
    runJudged_ = true;

    const LevelManager::Level* level = CurrentLevel();
    RunJudging::Run run;
    run.workshopItem = level && level->fileType == LevelManager::FileType::WorkshopItem;
    // A world without a catalogue entry is a test bench: played, never recorded.
    run.category = level ? level->levelCategory : LevelManager::LevelCategory::Other;
    run.unlimitedBudget = unlimitedBudget;
    run.unlimitedMaterials = unlimitedMaterials;
    run.spent = CalculateTotalSpentMoney();
    run.budget = levelParameters ? levelParameters->budgetAvailable : 0;
    run.anyJointBroke = jointBrokeThisRun_;
    const RunJudging::Outcome outcome = RunJudging::Judge(run);
    for (CompletionState state : outcome.recorded) LevelManager::Instance()->SetLevelCompleted(level->levelName, state);
    if (outcome.increaseWinCount) ProgressStore::Current().IncreaseWinCount();
    if (outcome.preloadNextLevel) PreloadNextLevel();
    lastCompletion_ = outcome.shown;

    Messenger::Broadcast(StaticStrings::LevelWon);
    Feedback().ShowLevelComplete(outcome.shown, outcome.submitStatistics, run.spent, outcome.checkValue);
    StartCoroutine(kStopRecordingRoutine, StopRecordingAfterWin());
    if (m_bSubmitToWorkshop) {
        Feedback().ShowWorkshopSubmissionPanel();
        m_bSubmitToWorkshop = false;
    }
}

Routine WorldBehaviourScript::StopRecordingAfterWin() {
    co_await Wait::Seconds(1.0);
    Messenger::Broadcast(StaticStrings::StopRecording);
}

Routine WorldBehaviourScript::ResetEventQueueRoutine() {
    co_await Wait::EndOfFrame();
    // The main menu's bridge stands through one crossing after another. A road is held twice along
    // its length (its deck hinged between the anchors and the measuring rod between them), and every
    // crossing leaves the two pulling against each other a little more: a tension and a compression
    // that cancel at the anchors, which the solver carries over from step to step and never takes
    // out. After some crossings that tension alone breaks the deck. Built afresh from where the
    // pieces stand, the joints start without it, as at the first crossing.
    for (Joint2D* joint : FindObjectsOfType<Joint2D>(false)) joint->Rebuild();
    NodeEventManager* events = RunEvents(currentLevelGroup.get());
    if (events) {
        events->Reset();
        events->PrepareForSimulation();
    }
    co_await Wait::EndOfFrame();
    if ((events = RunEvents(currentLevelGroup.get()))) events->StartEventQueue();
    for (GameObject* go : GameObject::FindGameObjectsWithTag("TargetFlag"))
        if (auto* flag = go->GetComponent<ColoredFlagTarget>()) flag->hit = false;
}

// --- Breaks --------------------------------------------------------------------------------------

void WorldBehaviourScript::JointWasBroken(GameObject* go, float force) {
    // Whatever the force says (NaN, -1), a reported break means the run was not without one.
    jointBrokeThisRun_ = true;
    if (force > maxStress) maxStress = force;
    auto* piece = go ? go->GetComponent<BaseConnectingPiece>() : nullptr;
    if (!piece) {
        Log::Warning("A broken joint was reported without its piece");
        Messenger::Broadcast(StaticStrings::JointBroken);
        return;
    }
    brokenPieceLog_.push_back({piece->objectID, static_cast<int32_t>(piece->objectType)});
    GameObject* from = piece->simulationAnchorA.get();
    GameObject* to = piece->simulationAnchorB.get();
    bool measuresCurrent = piece->objectType == Type::Rope || piece->objectType == Type::CableStrong;
    float length = measuresCurrent ? piece->GetCurrentLength() : piece->startingDistance;
    // Drawn even without debris, so the random sequence of a run does not depend on the templates.
    float first = length * static_cast<float>(Random::Range(200, 500)) * 0.001f;
    std::string_view debris = PieceTemplates::BrokenTemplateNameForType(piece->objectType);
    // A rope in its sagging look leaves the same halves as any piece; its snapped chain goes.
    if (auto* rope = dynamic_cast<BaseRopePiece*>(piece); rope && rope->IsUsingVerlet())
        if (VRope* chain = rope->GetVerletRope()) chain->SetMeshVisibility(false);
    if (!from || !to) {
        Messenger::Broadcast(StaticStrings::JointBroken);
        return;
    }
    if (!TemplateRegistry::Has(debris)) {
        Log::Warning("No debris template '{}' for a broken piece", debris);
    } else {
        // One half hangs from each end, the first from A toward B, the other from B with the rest.
        struct Half {
            GameObject* from;
            GameObject* to;
            float length;
        };
        for (const Half& h : {Half{from, to, first}, Half{to, from, length - first}}) {
            Vector3 at = h.from->transform()->position();
            GameObject* half = TemplateRegistry::Instantiate(debris, at, Quaternion::identity(), GetUserGroup()->transform());
            if (!half) continue;
            _brokenPieces.emplace_back(half);
            if (auto* script = half->GetComponent<BrokenPieceScript>()) script->AttachBetween(h.from, h.to, h.length);
        }
    }
    Messenger::Broadcast(StaticStrings::JointBroken);
    if (_brokenPieces.size() > kMaxBrokenForBurst) return;
    const Vector3 a = from->transform()->position();
    const Vector3 b = to->transform()->position();
    const Vector3 direction = (b - a).normalized();
    const Vector3 at = a + direction * first;
    if (GameObject* burst = PrefabManager::Instance()->brokenSegmentParticleFX.Instantiate(at, Quaternion::identity(),
                                                                                          GetUserGroup()->transform())) {
        if (auto* particles = burst->GetComponent<ParticleSystem>()) particles->Emit(kBreakBurstParticles, piece->GetBrokenColor());
        _brokenPieces.emplace_back(burst);
    }
}

void WorldBehaviourScript::RoadJointBreakAtAnchor(GameObject* anchorGo, float force) {
    jointBrokeThisRun_ = true;
    if (force > maxStress) maxStress = force;
    Messenger::Broadcast(StaticStrings::JointBroken);
    if (!anchorGo || _brokenPieces.size() > kMaxBrokenForBurst) return;
    if (GameObject* burst = PrefabManager::Instance()->brokenSegmentParticleFX.Instantiate(
            anchorGo->transform()->position(), Quaternion::identity(), GetUserGroup()->transform())) {
        if (auto* particles = burst->GetComponent<ParticleSystem>()) particles->Emit(kRoadAnchorBurstParticles, kRoadAnchorBurstColor);
        _brokenPieces.emplace_back(burst);
    }
}

void WorldBehaviourScript::ShipEntersAt(Vector2 origin, Vector2 size) {
    std::vector<BaseGamePiece*> hit;
    for (Collider2D* collider : Physics2D::OverlapBoxAll(origin, size, 0.0f)) {
        BaseGamePiece* piece = collider ? collider->GetComponentInParent<BaseGamePiece>() : nullptr;
        // One collider per piece is enough: a piece breaks once.
        if (!piece || !IsConnectingType(piece->objectType) || std::find(hit.begin(), hit.end(), piece) != hit.end()) continue;
        hit.push_back(piece);
    }
    for (BaseGamePiece* piece : hit) {
        piece->PlayFakeDepthAnimation(kShipTumbleDepth, kShipTumbleSeconds);
        piece->ForceBreak();
    }
}

}  // namespace vz::game
