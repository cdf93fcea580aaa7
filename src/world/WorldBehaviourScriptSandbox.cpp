/*
 * Moves the world controller between the layout creator and bridge building, and drives the
 * hydraulics controller's view of pistons and split anchors. SwitchToBuildingMode copies the
 * creator's amounts into the layout's level parameters, then either starts a run or frames the
 * editing view; SwitchToCreatorMode pushes the user's group back and takes the contrast away. Both
 * share creatorModeActive and the creator's saved camera pose. currentLevelGroup has to be set
 * first, because the parameters and the level's own events are looked up beneath it. The
 * hydraulics part keeps one event object as its target and marks the pistons and split anchors
 * which that object activates.
 */
#include <algorithm>
#include <vector>

#include "core/PrefabManager.h"
#include "core/StaticStrings.h"
#include "creator/CreatorUIGameSpaceUI.h"
#include "creator/CreatorUIManager.h"
#include "creator/node_editor/NodeEditorCanvas.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelParametersScript.h"
#include "levels/LevelToolTarget.h"
#include "levels/NodeEventManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseGamePiece.h"
#include "pieces/PistonBehaviourScript.h"
#include "world/BridgeFeedback.h"
#include "world/LinesCanvasManager.h"
#include "world/SandboxFeedback.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Resource = Static::ResourceType;

// How far below the default framing a picture of the layout is taken.
constexpr float kPreviewLowering = 5.0f;
// The player's group stands behind the layout while the creator shows.
constexpr float kCreatorUserGroupDepth = 10.0f;

// The layout's first level parameters, none (with the error) when it has none.
LevelParametersScript* FindSandboxParameters(GameObject* level) {
    // A tagged object without the component is passed over, so the first one that really carries a
    // LevelParametersScript wins.
    for (GameObject* go : WorldBehaviourScript::FindTagInChildren("LevelParameters", level, true))
        if (auto* parameters = go->GetComponent<LevelParametersScript>()) return parameters;
    Log::Error("bad");
    return nullptr;
}

// Objects that are inactive in the hierarchy keep the mode they had; the component search is also
// asked to leave out inactive children.
void SetShownPiecesToSandboxMode(const std::vector<GameObject*>& objects, bool value) {
    for (GameObject* go : objects)
        if (go->activeInHierarchy())
            if (auto* piece = go->GetComponentInChildren<BaseGamePiece>(false)) piece->SetToSandboxMode(value);
}

}  // namespace

// Created on first use and then kept, so state held by the feedback object survives between calls.
// The method is const so that const members can reach it too.
SandboxFeedback& WorldBehaviourScript::Sandbox() const {
    if (!sandboxFeedback_) sandboxFeedback_ = std::make_shared<SandboxFeedback>();
    return *sandboxFeedback_;
}

// Finds an id that no anchor in the given list holds, for callers that know of anchors still
// waiting to be registered. If the generator offers 7 while the list holds 7 and 8, the loop steps
// to 9. Null entries and objects without an anchor script count as holding no id.
int32_t WorldBehaviourScript::GenerateUniqueObjectIDSkipping(const std::vector<GameObject*>& later) const {
    auto taken = [&later](int32_t candidate) {
        return std::any_of(later.begin(), later.end(), [candidate](GameObject* go) {
            auto* anchor = go ? go->GetComponent<AnchorBehaviourScript>() : nullptr;
            return anchor && anchor->objectID == candidate;
        });
    };
    int32_t id = GenerateUniqueObjectID();
    while (taken(id)) ++id;
    return id;
}

// The level's own event manager takes precedence, and the search includes inactive children; the
// shared instance serves a level without one, or no level.
NodeEventManager* WorldBehaviourScript::CurrentLevelEvents() const {
    if (GameObject* level = currentLevelGroup.get())
        if (auto* own = level->GetComponentInChildren<NodeEventManager>(true)) return own;
    return NodeEventManager::Instance();
}

// Without level parameters the answer is false, so a world that is not set up yet counts as an
// ordinary level.
bool WorldBehaviourScript::IsSandbox() const { return levelParameters && levelParameters->isSandbox; }

// --- Mode switch ---------------------------------------------------------------------------------

void WorldBehaviourScript::CreateStuffForSandboxBuildingMode() {
    // With several tagged levels the first one is used. With none, the error is logged,
    // currentLevelGroup keeps its value and the user group is still created.
    const std::vector<GameObject*> levels = GameObject::FindGameObjectsWithTag("Level");
    if (levels.empty())
        Log::Error("Couldn't find Level Object in LevelFinishedLoading");
    else
        currentLevelGroup = levels.front();
    currentUserGroup = GameObject::Create("User");
    canPreload = false;
    CalculateWorldBounds(false);
}

// Takes over the creator's amounts as the limits for building. The budget is written to the
// parameters and to budgetAvailable in one statement so that the two agree. When no parameters are
// found, levelParameters and the drawing tools stay as they were.
void WorldBehaviourScript::UpdateLevelParametersInSandbox() {
    LevelParametersScript* parameters = FindSandboxParameters(currentLevelGroup.get());
    if (!parameters) return;
    levelParameters = parameters;
    Sandbox().ResetDrawingTools();
    const CreatorUIManager* creator = CreatorUIManager::Instance();
    budgetAvailable = parameters->budgetAvailable = creator->GetAmountForResource(Resource::Budget);
    parameters->numRoads = creator->GetAmountForResource(Resource::Road);
    parameters->numSegments = creator->GetAmountForResource(Resource::Iron);
    parameters->numSegmentsStrong = creator->GetAmountForResource(Resource::Steel);
    parameters->numPistons = creator->GetAmountForResource(Resource::Hydraulic);
    parameters->numRopes = creator->GetAmountForResource(Resource::Cable);
    parameters->numCablesStrong = creator->GetAmountForResource(Resource::CableStrong);
}

void WorldBehaviourScript::SwitchToBuildingMode(bool autoPlay) {
    // Without parameters the layout cannot be played: nothing of the switch happens.
    if (!FindSandboxParameters(currentLevelGroup.get())) return;
    SandboxFeedback& hud = Sandbox();
    KelvaTwitchNeedsPushStreamer();
    // The routine waits for the end of the frame, so its money count and its resizing come after
    // the steps below.
    StartCoroutine("DoStuffAfterBuildModeSwitch", DoStuffAfterBuildModeSwitch());
    // The creator's view is kept here, before any camera move of this method, so that
    // SwitchToCreatorMode can return to it.
    if (Camera* camera = Camera::main()) {
        oldSandboxCameraPos = camera->transform()->position();
        oldSandboxCameraSize = camera->orthographicSize();
    }

    hud.ResetDrawingTools();
    // This sets levelParameters, which the following lines dereference without a test; the check
    // at the top ensures that there is one to find. It has to run before UpdateEnabledTools, which
    // works from the amounts just copied.
    UpdateLevelParametersInSandbox();
    hud.AddDrawingTool(BrushType::BrushMove);
    hud.AddDrawingTool(BrushType::BrushDelete);
    SandboxToolTarget tools(*this);
    levelParameters->UpdateEnabledTools(tools);
    NodeEventManager* events = CurrentLevelEvents();
    // The events are gathered from the layout as it stands now, and the hydraulic tool near the
    // end is enabled by what was found.
    events->FindEvents(currentLevelGroup.get());
    creatorModeActive = false;

    hud.AnimateForLevelDescriptionDismissal();
    hud.AddUndoAndClearTools();
    Feedback().UpdateBudgetSpent(CalculateTotalSpentMoney());
    Feedback().SetBudget(levelParameters->budgetAvailable);
    // Undoes the depth offset and the zero contrast that SwitchToCreatorMode gave the bridge.
    GetUserGroup()->transform()->SetPosition(Vector3::zero());
    SetContrastForAllBridgePieces(1.0f);

    // A run still going is ended before the bridge is sanitized and its bounds are measured; with
    // autoPlay it is left alone here.
    if (!autoPlay && simulating) StopSimulation(false, false);
    SanitizeCurrentUserGroup();
    cleanUpNextFrame = true;
    CalculateWorldBounds(false);
    hud.ShowPleaseWaitPanel(true);
    if (!autoPlay) {
        // The HUD makes the button usable again once the layout's water is built.
        hud.ShowSandboxSwitchButton(true);
        hud.SetSandboxSwitchButtonInteractable(false);
    }
    hud.RefreshSaveLoadButtonsInSandbox();
    // The counterpart of the call in SwitchToCreatorMode: shown pieces leave their sandbox look.
    SetShownPiecesToSandboxMode(GetAllSimulationObjects(true, true), false);

    if (autoPlay) {
        hud.ToggleStartStopGUI();
        AnimateConstrastOfSimulatorRoutine(0.0f);
        // The run control moves the camera to the run view (0.2 s) and starts the run right after;
        // this start is the switch's own and does not wait for an earlier camera move to settle.
        cameraAnimating = false;
        StartSimulation();
    } else {
        AnimateCameraToEditingMode(false, cameraChangeDuration);
    }
    // SwitchToCreatorMode shows the grid whatever the snap setting is, so it is hidden again here
    // when snapping is off.
    if (!snapEnabled) HideGrid();
    UpdateBudgetUI();
    UpdateResourceLimitUI();
    UpdateVisibilityOfSplitJointChoosers(true);
    hud.SetHydraulicToolEnabled(events->AnyHydraulicEvents());
    m_bSubmitToWorkshop = false;
}

// Second half of SwitchToBuildingMode, left to the end of the frame. The editor may be null, in
// which case it is not resized; the budget is counted again in either case.
Routine WorldBehaviourScript::DoStuffAfterBuildModeSwitch() {
    co_await Wait::EndOfFrame();
    GameObject* editor = Sandbox().LevelDescriptionNodeEditor();
    if (editor) Sandbox().ResizeNodeEditorContainerCampaign(editor);
    if (NodeEditorCanvas* canvas = SandboxFeedback::CanvasOf(editor)) canvas->ShowStuff(false);
    budgetSpent = CalculateTotalSpentMoney();
    UpdateBudgetUI();
    CreatorUIGameSpaceUI::Instance()->CheckAndResolveOverlaps();
}

// Puts the bridge behind the layout and hands the screen to the creator. Drawing, selection and
// pasting are ended first, while the world is still in building mode.
void WorldBehaviourScript::SwitchToCreatorMode() {
    Camera* camera = Camera::main();
    if (camera) {
        // The building view is kept in a pair of fields of its own, apart from the creator view in
        // oldSandboxCameraPos and oldSandboxCameraSize.
        oldCameraPos = camera->transform()->position();
        oldCameraSize = camera->orthographicSize();
    }
    InterruptDrawing();
    InterruptSelectionAndPasting();
    creatorModeActive = true;
    // The hydraulic controller brush belongs to building, so it is swapped for the road before the
    // creator takes over.
    if (brushType == BrushType::BrushHydraulicController) Feedback().ResetToRoad();
    CreatorUIManager::Instance()->SwitchToCreatorMode();
    LinesCanvasManager::Instance()->LineTracerClear();
    Feedback().LineTracerClear(*this);

    SandboxFeedback& hud = Sandbox();
    hud.HideAllForTransition(true);
    hud.ShowSandboxSwitchButton(false);
    Messenger::Broadcast(StaticStrings::PrepareForSimulation);
    GetUserGroup()->transform()->SetPosition(Vector3{0.0f, 0.0f, kCreatorUserGroupDepth});
    SetContrastForAllBridgePieces(0.0f);
    CurrentLevelEvents()->PrepareForSimulation();
    ShowGrid();
    SetShownPiecesToSandboxMode(GetAllSimulationObjects(true, false), true);
    hud.CloseRadialMenuIfNecessary();
    DeselectAllObjects();
    // Before building mode was ever entered there is no creator camera to go back to (size 0):
    // the camera stays where it is.
    if (oldSandboxCameraSize > 0.0f)
        PerformCameraMovement(oldSandboxCameraPos, Vector3::zero(), oldSandboxCameraSize, cameraChangeDuration);
}

// Calls come in pairs: true stores the view and moves to the picture's framing, false goes back. A
// second true in a row would store the picture's framing as the view to return to. The stored pose
// is the one the mode switch uses as well.
void WorldBehaviourScript::FrameCameraForSandboxPreviewImage(bool value) {
    Camera* camera = Camera::main();
    if (!camera) return;
    if (value) {
        oldSandboxCameraPos = camera->transform()->position();
        oldSandboxCameraSize = camera->orthographicSize();
        AnimateCameraToEditingMode(true, 0.0f);
        // The framing above is asked for with a duration of 0, and the lowering is applied to the
        // position read back after it: a camera at y 12 ends at y 7.
        camera->transform()->SetPosition(camera->transform()->position() - Vector3{0.0f, kPreviewLowering, 0.0f});
    } else if (oldSandboxCameraSize > 0.0f) {
        PerformCameraMovement(oldSandboxCameraPos, Vector3::zero(), oldSandboxCameraSize, 0.0f);
    }
}

void WorldBehaviourScript::SetUserGroupVisibility(bool value) {
    if (GameObject* group = currentUserGroup.get()) group->SetActive(value);
}

// --- Layouts and their fixed anchors -------------------------------------------------------------

void WorldBehaviourScript::NewSandboxLayoutLoaded() {
    // The list is rebuilt from the scene, so handles from the previous layout do not linger.
    _staticAnchors.clear();
    const std::vector<GameObject*> tagged = GameObject::FindGameObjectsWithTag("Anchor");
    for (size_t i = 0; i < tagged.size(); ++i) {
        GameObject* go = tagged[i];
        auto* anchor = go->GetComponent<AnchorBehaviourScript>();
        // Kinematic anchors are the fixed ones; others with the same tag are not collected.
        if (!anchor || !anchor->isKinematic) continue;
        if (std::any_of(_staticAnchors.begin(), _staticAnchors.end(), [go](const Handle<GameObject>& h) { return h.get() == go; }))
            continue;
        // An id of zero or less means that none was given. The anchors after this one are passed
        // along because their stored ids must not be handed out: with ids 0, 5, 0 and a generator
        // offering 5, the first anchor gets 6 and the second keeps 5.
        if (anchor->objectID <= 0)
            anchor->objectID = GenerateUniqueObjectIDSkipping({tagged.begin() + static_cast<std::ptrdiff_t>(i) + 1, tagged.end()});
        _staticAnchors.emplace_back(go);
    }
}

void WorldBehaviourScript::RemoveStaticAnchor(GameObject* anchor) {
    // This test also matters for the erase below, where a null pointer would match emptied
    // handles.
    if (!anchor) return;
    RemoveGameObject(anchor, false, false, true);
    std::erase_if(_staticAnchors, [anchor](const Handle<GameObject>& h) { return h.get() == anchor; });
}

// --- Hydraulics controller -----------------------------------------------------------------------

void WorldBehaviourScript::SetContrastForAllBridgePieces(float value) {
    // The value goes to one shared material, so a single call changes the pieces drawn with it;
    // nothing happens when the material is absent.
    if (const auto& bridge = PrefabManager::Instance()->defaultColorMaterialBridge) bridge->SetFloat("_Contrast", value);
}

// Gives pistons a contrast apart from the shared bridge material. A value below 0.5 is set and
// then cleared, so 0.0 leaves no override of their own, while 1.0 keeps it.
void WorldBehaviourScript::SetContrastForPistonBridgePieces(float val) {
    for (const auto& h : _pistons) {
        auto* piston = h ? h->GetComponent<PistonBehaviourScript>() : nullptr;
        if (!piston) continue;
        piston->SetPropertyBlockContrast(val);
        if (val < 0.5f) piston->ClearPropertyBlockContrast();
    }
}

// Turning the mode on or off forgets the chosen event object. On dims the bridge and opens the
// panel's canvas; off restores the contrast and hides the filter lines.
void WorldBehaviourScript::EnableHydraulicsControllerMode(bool value) {
    hydraulicsControllerEventTarget = nullptr;
    SetContrastForAllBridgePieces(value ? 0.0f : 1.0f);
    for (const auto& h : _pistons)
        if (auto* piston = h ? h->GetComponent<PistonBehaviourScript>() : nullptr) piston->SetToSandboxMode(value);
    if (value) {
        SetContrastForPistonBridgePieces(0.0f);
        GameObject* panel = Sandbox().HydraulicsControllerNodeEditor();
        if (panel) Sandbox().ResizeNodeEditorContainerCampaign(panel);
        if (NodeEditorCanvas* canvas = SandboxFeedback::CanvasOf(panel)) canvas->EnableHydraulicControllerMode();
        return;
    }
    // While the creator is active the pistons stay dim like the rest of its view; otherwise they
    // return to full contrast.
    SetContrastForPistonBridgePieces(creatorModeActive ? 0.0f : 1.0f);
    for (const auto& h : _pistons)
        if (auto* piston = h ? h->GetComponent<PistonBehaviourScript>() : nullptr) piston->SetFilterLineVisible(false);
    for (GameObject* go : GetAllAnchors(true))
        if (auto* anchor = go->GetComponent<AnchorBehaviourScript>()) anchor->SetFilterLineVisible(false);
}

// Shows a filter line on each piston and split anchor, selected when the event activates that id.
// With a null event object the panel and the lines still appear, but the pistons are not
// brightened.
void WorldBehaviourScript::SetHydraulicsControllerTarget(GameObject* eventObject) {
    hydraulicsControllerEventTarget = eventObject;
    Sandbox().SetHydraulicControllerOperationsPanelVisible(true);
    if (eventObject) SetContrastForPistonBridgePieces(1.0f);
    const NodeEventManager* events = CurrentLevelEvents();
    for (const auto& h : _pistons) {
        auto* piston = h ? h->GetComponent<PistonBehaviourScript>() : nullptr;
        if (!piston) continue;
        piston->SetFilterLineVisible(true);
        piston->SetFilterLineSelected(events->DoesEventObjectActivateSegmentId(eventObject, piston->objectID));
    }
    for (GameObject* go : GetAllAnchors(true)) {
        auto* anchor = go->GetComponent<AnchorBehaviourScript>();
        // Only anchors that split for a drawbridge can be driven by an event, so plain anchors get
        // no line.
        if (!anchor || !anchor->shouldSplitForDrawBridge) continue;
        anchor->SetFilterLineVisible(true);
        anchor->SetFilterLineSelected(events->DoesEventObjectActivateSegmentId(eventObject, anchor->objectID));
    }
}

// Does nothing until a target has been chosen.
void WorldBehaviourScript::HydraulicControllerSelectAll(bool selected) {
    GameObject* target = hydraulicsControllerEventTarget.get();
    if (!target) return;
    NodeEventManager* events = CurrentLevelEvents();
    // The event stores exclusions, so the sense is inverted: selecting a piece removes its id from
    // the excluded ones, deselecting adds it.
    auto apply = [&](int32_t id) {
        if (selected)
            events->RemoveExcludedSegmentIdToHydraulicEvent(id, target);
        else
            events->AddExcludedSegmentIdToHydraulicEvent(id, target);
    };
    for (const auto& h : _pistons) {
        auto* piston = h ? h->GetComponent<PistonBehaviourScript>() : nullptr;
        if (!piston) continue;
        apply(piston->objectID);
        // The line is updated by hand along with the event, so the display agrees without another
        // call to SetHydraulicsControllerTarget.
        piston->SetFilterLineSelected(selected);
    }
    for (GameObject* go : GetAllAnchors(true)) {
        auto* anchor = go->GetComponent<AnchorBehaviourScript>();
        if (!anchor || !anchor->shouldSplitForDrawBridge) continue;
        apply(anchor->objectID);
        anchor->SetFilterLineSelected(selected);
    }
}

}  // namespace vz::game
