/*
 * Checks how the world changes between creator and building mode, and how the hydraulics
 * controller ties piston events to pistons and split anchors. The base fixture supplies a camera,
 * a tagged level layout and a recording HUD, so a test begins in the creator without a switch
 * having run. Tests call the world's switch methods, then read its fields, the HUD's records and
 * the shared bridge material. Camera positions are checked after Settle, while many other effects
 * are checked before another frame runs. A second fixture adds a bridge with pistons and starts in
 * building mode.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../pieces/BridgeBuilder.h"
#include "BridgeEditingFixture.h"
#include "core/PrefabManager.h"
#include "creator/CreatorUIManager.h"
#include "creator/node_editor/NodeEditorCanvas.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "levels/EventActivatePistons.h"
#include "levels/LevelParametersScript.h"
#include "levels/NodeEventManager.h"
#include "online/KelvaTwitchManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/PistonBehaviourScript.h"
#include "world/CameraViews.h"
#include "world/SandboxFeedback.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
// Camera values arrive through an animated move, so they are compared within this margin and not
// exactly.
constexpr float kTol = 1e-3f;

// Records what the switch asks of the HUD, in order.
class RecordingSandboxHud : public SandboxFeedback {
public:
    // Logs the call but leaves the tools list alone, so that list keeps growing over several
    // switches and its first entries belong to the first one.
    void ResetDrawingTools() override { calls.push_back("reset tools"); }
    void AddDrawingTool(Brush brush) override { tools.push_back(brush); }
    void AnimateForLevelDescriptionDismissal() override {}
    void ShowPleaseWaitPanel(bool value) override { pleaseWait = value; }
    void ShowSandboxSwitchButton(bool value) override { switchShown = value; }
    void SetSandboxSwitchButtonInteractable(bool value) override { switchInteractable = value; }
    void RefreshSaveLoadButtonsInSandbox() override {}
    void ToggleStartStopGUI() override { calls.push_back("start look"); }
    // Keeps each value and not just the last, so a test can compare one entry per switch to
    // building mode.
    void SetHydraulicToolEnabled(bool value) override { hydraulicTool.push_back(value); }
    void HideAllForTransition(bool) override { calls.push_back("hide all"); }
    void CloseRadialMenuIfNecessary() override {}
    void SetHydraulicControllerOperationsPanelVisible(bool value) override { operationsPanel = value; }
    // Null unless a test sets the pointer, so the switches in the other tests run without a
    // description editor.
    GameObject* LevelDescriptionNodeEditor() override { return descriptionEditor; }
    GameObject* HydraulicsControllerNodeEditor() override { return hydraulicsEditor; }
    void ResizeNodeEditorContainerCampaign(GameObject*) override {}

    std::vector<std::string> calls;
    std::vector<Brush> tools;
    std::vector<bool> hydraulicTool;
    bool pleaseWait = false;
    bool switchShown = false;
    // Starts true, unlike the other flags, so that reading false proves the switch disabled the
    // button.
    bool switchInteractable = true;
    bool operationsPanel = false;
    GameObject* descriptionEditor = nullptr;
    GameObject* hydraulicsEditor = nullptr;
};

// The creator screen's side of the switch.
class RecordingCreatorUI : public CreatorUIManager {
public:
    // Runs the real switch first, so the counter rises once the base class has returned.
    void SwitchToCreatorMode() override {
        CreatorUIManager::SwitchToCreatorMode();
        ++creatorSwitches;
    }
    int creatorSwitches = 0;
};

// BridgeEditing must be set up first, because the setup here already needs world().
class SandboxModeSwitch : public BridgeEditing {
protected:
    void SetUp() override {
        BridgeEditing::SetUp();
        // The first camera test computes its expected framing from the same 1920 by 1080, so the
        // two sizes must stay equal.
        Screen::SetSize(1920, 1080);
        PrefabManager::Instance();
        GameObject* cam = GameObject::Create("camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(creatorSize);
        cam->transform()->SetPosition(creatorPos);
        world()->gridObject = GameObject::Create("grid");

        // A layout: the level object with its parameters and an events holder.
        level = GameObject::Create("Level");
        level->SetTag("Level");
        GameObject* parameters = GameObject::Create("Parameters");
        parameters->SetTag("LevelParameters");
        parameters->transform()->SetParent(level->transform());
        layoutParameters = parameters->AddComponent<LevelParametersScript>();
        layoutParameters->isSandbox = true;
        eventsHolder = GameObject::Create("Events");
        eventsHolder->SetTag("Events");
        eventsHolder->transform()->SetParent(level->transform());

        hud = std::make_shared<RecordingSandboxHud>();
        world()->SetSandboxFeedback(hud);
        creatorUI = GameObject::Create("Creator")->AddComponent<RecordingCreatorUI>();
        world()->CreateStuffForSandboxBuildingMode();
        // Set directly, not through SwitchToCreatorMode, so creatorSwitches is still 0 and the HUD
        // log still empty when a test starts.
        world()->creatorModeActive = true;
    }

    // Puts the event under the layout's events holder. Add it before the switch that should notice
    // it, since the hydraulics tool is decided during that call.
    GameObject* AddPistonEvent(int32_t order) {
        GameObject* go = GameObject::Create("PistonEvent");
        go->transform()->SetParent(eventsHolder->transform());
        go->AddComponent<EventActivatePistons>()->order = order;
        return go;
    }
    // Besides position and size it demands zero rotation, so a view the player tilted must come
    // back level. The label tells which of a test's checks failed.
    void ExpectCamera(const char* what, Vector3 pos, float size) const {
        SCOPED_TRACE(what);
        const Vector3 p = camera->transform()->position();
        EXPECT_NEAR(p.x, pos.x, kTol);
        EXPECT_NEAR(p.y, pos.y, kTol);
        EXPECT_NEAR(p.z, pos.z, kTol);
        EXPECT_NEAR(camera->orthographicSize(), size, kTol);
        const Vector3 r = camera->transform()->eulerAngles();
        EXPECT_NEAR(r.x, 0.0f, kTol);
        EXPECT_NEAR(r.y, 0.0f, kTol);
        EXPECT_NEAR(r.z, 0.0f, kTol);
    }
    // Reads the one material shared through PrefabManager, so a change shows for the whole bridge:
    // 1 in normal building mode, 0 in the creator and in the hydraulics controller.
    static float BridgeContrast() { return PrefabManager::Instance()->defaultColorMaterialBridge->GetFloat("_Contrast"); }
    // The camera moves take 0.2 s; a second settles every fade and callback.
    static void Settle() { Frames(60); }

    // The camera starts at this pose, so the first return to the creator must bring it back.
    const Vector3 creatorPos{3.0f, 1.0f, -30.0f};
    const float creatorSize = 6.0f;
    Camera* camera = nullptr;
    GameObject* level = nullptr;
    GameObject* eventsHolder = nullptr;
    LevelParametersScript* layoutParameters = nullptr;
    // The world is handed this same pointer, so tests read the records that the world writes.
    std::shared_ptr<RecordingSandboxHud> hud;
    RecordingCreatorUI* creatorUI = nullptr;
};

// Goes to building, creator, building and creator again, moving the camera once in each mode. A
// pose shared by both modes, or one saved too early, would show up as a wrong position or size.
TEST_F(SandboxModeSwitch, EachModeGetsItsOwnCameraBack) {
    world()->SwitchToBuildingMode(false);
    Settle();
    // Building mode the first time: the default framing of the layout.
    const CameraViews::Pose framing = CameraViews::DefaultEditingView(world()->worldBoundRight, 1920, 1080);
    ExpectCamera("first building view", framing.position, framing.size);

    // The player pans and zooms in building mode, then goes back to the creator.
    const Vector3 buildingPos{-2.0f, 4.0f, -30.0f};
    camera->transform()->SetPosition(buildingPos);
    // The tilt is not part of the remembered view: the later check expects this position and size
    // 9, but angles of zero.
    camera->transform()->SetEulerAngles({10.0f, 5.0f, 0.0f});
    camera->SetOrthographicSize(9.0f);
    world()->SwitchToCreatorMode();
    Settle();
    ExpectCamera("creator view", creatorPos, creatorSize);

    // The creator camera moves; building mode returns to where the player left it.
    camera->transform()->SetPosition({8.0f, 8.0f, -30.0f});
    world()->SwitchToBuildingMode(false);
    Settle();
    ExpectCamera("building view kept", buildingPos, 9.0f);
    world()->SwitchToCreatorMode();
    Settle();
    // Only the position was changed in the creator, so the size is still 6.
    ExpectCamera("moved creator view kept", {8.0f, 8.0f, -30.0f}, creatorSize);
}

// No frame runs between the switches and the checks, so all of this must happen inside the switch
// methods and not in a later update.
TEST_F(SandboxModeSwitch, BuildingModeTakesTheCreatorsAmountsAndShowsTheBridgeInColour) {
    world()->SwitchToBuildingMode(false);
    EXPECT_FALSE(world()->creatorModeActive);
    EXPECT_EQ(world()->levelParameters.get(), layoutParameters);
    EXPECT_EQ(world()->budgetAvailable, 0);
    // The fixture leaves these six amounts alone, so the 99 must come from the switch. The list
    // copies the values, so it has to be built after the call.
    for (int32_t count : {layoutParameters->numRoads, layoutParameters->numSegments, layoutParameters->numSegmentsStrong,
                          layoutParameters->numPistons, layoutParameters->numRopes, layoutParameters->numCablesStrong})
        EXPECT_EQ(count, 99);
    // Stops here if fewer than two tools were added, because the next lines index the list. What
    // follows the first two is left open.
    ASSERT_GE(hud->tools.size(), 2u);
    EXPECT_EQ(hud->tools[0], Brush::BrushMove);
    EXPECT_EQ(hud->tools[1], Brush::BrushDelete);
    EXPECT_FLOAT_EQ(BridgeContrast(), 1.0f);
    // The player's bridge lies at z 0 while building. In the creator it goes to z 10, which puts
    // it 40 instead of 30 in depth from a camera at z -30.
    EXPECT_EQ(world()->GetUserGroup()->transform()->position(), Vector3::zero());
    EXPECT_TRUE(world()->cleanUpNextFrame);
    // The switch button waits for the layout's water.
    EXPECT_TRUE(hud->pleaseWait);
    EXPECT_TRUE(hud->switchShown);
    EXPECT_FALSE(hud->switchInteractable);

    // Nothing has settled yet, so this also switches back before the camera has finished its move
    // to the building view.
    world()->SwitchToCreatorMode();
    EXPECT_TRUE(world()->creatorModeActive);
    EXPECT_EQ(creatorUI->creatorSwitches, 1);
    EXPECT_FLOAT_EQ(BridgeContrast(), 0.0f);
    EXPECT_EQ(world()->GetUserGroup()->transform()->position(), (Vector3{0.0f, 0.0f, 10.0f}));
    EXPECT_FALSE(hud->switchShown);
    EXPECT_TRUE(world()->gridObject->activeSelf());
}

// Passing true starts the simulation in the same call. Passing false stops one that is running and
// leaves the world in the editing state.
TEST_F(SandboxModeSwitch, AutoPlayRunsAtOnceAndOtherwiseARunIsStoppedFirst) {
    // Two fixed anchors 4 apart, joined by one road. The numbers in the second list are indices
    // into the first.
    Bridge bridge = BuildBridge({{{{-2, 0}, true}, {{2, 0}, true}}, {{0, 1, Brush::BrushRoad}}});
    Frames(1);
    world()->SwitchToBuildingMode(true);
    // The run starts within the step, after the camera began its move.
    EXPECT_TRUE(world()->IsSimulating());
    EXPECT_TRUE(world()->IsCameraAnimating());
    EXPECT_EQ(world()->cameraState, WorldBehaviourScript::CameraState::Simulating);
    // Searches the whole log, because other HUD calls are recorded there as well and their order
    // is not the point here.
    EXPECT_NE(std::find(hud->calls.begin(), hud->calls.end(), "start look"), hud->calls.end());
    EXPECT_FALSE(world()->m_bSubmitToWorkshop);
    Settle();

    world()->SwitchToCreatorMode();
    Settle();
    // Started from the creator, so that the next switch meets a running simulation.
    world()->StartSimulation();
    Settle();
    // Without this, the check for a stopped run could pass although no run had begun.
    ASSERT_TRUE(world()->IsSimulating());
    world()->SwitchToBuildingMode(false);
    EXPECT_FALSE(world()->IsSimulating());
    EXPECT_EQ(world()->cameraState, WorldBehaviourScript::CameraState::Editing);
}

// With no parameters in the layout the switch must give up before it changes anything: mode, HUD
// log, tool list and push mark all keep their old values.
TEST_F(SandboxModeSwitch, WithoutLevelParametersNothingSwitches) {
    Destroy(layoutParameters->gameObject());
    // Gives the destroyed object a frame to leave the scene before the switch looks for its
    // parameters.
    Frames(1);
    // Suggestions are open, so a switch would mark a push.
    KelvaTwitchManager::Instance()->acceptingSuggestions = true;
    // Created just before the switch, so that messages from the setup do not count.
    vz::LogCapture log;
    world()->SwitchToBuildingMode(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad"));
    EXPECT_TRUE(world()->creatorModeActive);
    EXPECT_TRUE(hud->calls.empty());
    EXPECT_TRUE(hud->tools.empty());
    EXPECT_FALSE(world()->m_kelvaTwitchNeedsPush);
}

// The hydraulics brush has to give way to the road brush, seen as one road reset. A segment brush
// causes none.
TEST_F(SandboxModeSwitch, TheHydraulicsBrushFallsBackToRoadInTheCreator) {
    struct Row {
        Brush brush;
        int roadResets;
    };
    for (const Row& row : {Row{Brush::BrushHydraulicController, 1}, Row{Brush::BrushSegment, 0}}) {
        SCOPED_TRACE(static_cast<int>(row.brush));
        // Both rows share one world, so the counter is cleared to count this row's switch alone.
        feedback->roadResets = 0;
        // The row before left the world in the creator. Setting the flag is enough to make the
        // next switch a real one.
        world()->creatorModeActive = false;
        world()->brushType = row.brush;
        world()->SwitchToCreatorMode();
        EXPECT_EQ(feedback->roadResets, row.roadResets);
    }
}

// Events are looked up anew on each switch to building mode: the first finds none and records
// false, the second finds the added one and records true. The switch to the creator records
// nothing, or the list would be longer.
TEST_F(SandboxModeSwitch, TheHydraulicsToolShowsOnlyWithPistonEvents) {
    world()->SwitchToBuildingMode(false);
    world()->SwitchToCreatorMode();
    AddPistonEvent(1);
    world()->SwitchToBuildingMode(false);
    EXPECT_EQ(hud->hydraulicTool, (std::vector<bool>{false, true}));
}

// Hiding comes one frame late: the curves are still shown when the switch returns and gone after
// the next frame.
TEST_F(SandboxModeSwitch, AfterTheSwitchFrameTheDescriptionGraphHidesItsCurves) {
    GameObject* editor = GameObject::Create("editor");
    auto* canvas = editor->AddComponent<NodeEditorCanvas>();
    // Must be set before the switch, since the world gets the editor through the HUD.
    hud->descriptionEditor = editor;
    world()->SwitchToBuildingMode(false);
    EXPECT_TRUE(canvas->curvesShown);
    Frames(1);
    EXPECT_FALSE(canvas->curvesShown);
}

// Ids 0 and -1 count as missing and are replaced by positive ones, while 1 and 7 stay. Counting up
// from 1 would collide with the fourth row, so a new id has to avoid those in use. The movable
// anchor is not listed at all.
TEST_F(SandboxModeSwitch, FixedAnchorsOfANewLayoutAreListedOnceWithIds) {
    // Level anchors as a layout file leaves them: without ids, and one whose id a fresh id would take.
    struct Row {
        Vector2 at;
        bool fixed;
        int32_t id;
    };
    const std::vector<Row> rows{{{-4, 0}, true, 0}, {{-2, 0}, true, -1}, {{0, 0}, false, 0}, {{2, 0}, true, 1},
                                {{4, 0}, true, 7}};
    std::vector<AnchorBehaviourScript*> anchors;
    for (const Row& row : rows) {
        auto* anchor = world()->CreateAnchorAtPosition(row.at, row.fixed)->GetComponent<AnchorBehaviourScript>();
        anchor->gameObject()->SetTag("Anchor");
        anchor->isKinematic = row.fixed;
        // Overwrites whatever id the creation gave, to stand for an anchor read from a layout.
        anchor->objectID = row.id;
        anchors.push_back(anchor);
    }
    world()->NewSandboxLayoutLoaded();
    // The repeated call must add nothing: four of the five rows are fixed, so the list holds 4 and
    // not 8.
    world()->NewSandboxLayoutLoaded();
    ASSERT_EQ(world()->_staticAnchors.size(), 4u);
    std::vector<int32_t> ids;
    for (const auto& h : world()->_staticAnchors) ids.push_back(h->GetComponent<AnchorBehaviourScript>()->objectID);
    std::vector<int32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // Equal ids are neighbours once sorted, so finding no equal pair means all four differ. Ids 1,
    // 1, 2, 7 would be caught at the first pair.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "ids must differ";
    for (int32_t id : ids) EXPECT_GT(id, 0);
    // Ids already given stay.
    EXPECT_EQ(anchors[3]->objectID, 1);
    EXPECT_EQ(anchors[4]->objectID, 7);
    for (const auto& h : world()->_staticAnchors) EXPECT_NE(h.get(), anchors[2]->gameObject());

    world()->RemoveStaticAnchor(anchors[4]->gameObject());
    EXPECT_EQ(world()->_staticAnchors.size(), 3u);
    EXPECT_FALSE(world()->IsObjectInLists(anchors[4]->gameObject()));
}

// The roads run from (-3,0) over (0,0) to (3,0), and a piston from each end meets the other at
// (0,2). Two events are there so that a change to one can be checked against the other.
class SandboxHydraulicsController : public SandboxModeSwitch {
protected:
    void SetUp() override {
        SandboxModeSwitch::SetUp();
        world()->creatorModeActive = false;
        eventA = AddPistonEvent(1);
        eventB = AddPistonEvent(2);
        bridge = BuildBridge({{{{-3, 0}, true}, {{0, 0}}, {{3, 0}, true}, {{0, 2}}},
                              {{0, 1, Brush::BrushRoad}, {1, 2, Brush::BrushRoad}, {0, 3, Brush::BrushPiston},
                               {2, 3, Brush::BrushPiston}}});
        // Makes the middle anchor something an event can drive, next to the two pistons.
        bridge.anchor(1)->shouldSplitForDrawBridge = true;
        Frames(1);
        events = NodeEventManager::Instance();
    }
    // Pieces 2 and 3 are the pistons and anchor 1 is the splitting one, so the list has three ids.
    std::vector<int32_t> Segments() const {
        return {bridge.piece(2)->objectID, bridge.piece(3)->objectID, bridge.anchor(1)->objectID};
    }
    // Gives 0 when the event drives none of the three and 3 when it drives them all.
    int Driven(GameObject* event) const {
        int n = 0;
        for (int32_t id : Segments()) n += events->DoesEventObjectActivateSegmentId(event, id) ? 1 : 0;
        return n;
    }

    GameObject* eventA = nullptr;
    GameObject* eventB = nullptr;
    Bridge bridge;
    NodeEventManager* events = nullptr;
};

// A new event drives every segment, so the counts begin at 3 and the clearing is what has to be
// shown. The second event is the control that must stay at 3.
TEST_F(SandboxHydraulicsController, SelectNoneExcludesEverySegmentFromTheChosenEventOnly) {
    // Without a target the buttons do nothing.
    world()->EnableHydraulicsControllerMode(true);
    world()->HydraulicControllerSelectAll(false);
    EXPECT_EQ(Driven(eventA), 3);

    world()->SetHydraulicsControllerTarget(eventA);
    EXPECT_TRUE(hud->operationsPanel);
    world()->HydraulicControllerSelectAll(false);
    EXPECT_EQ(Driven(eventA), 0);
    EXPECT_EQ(Driven(eventB), 3);
    world()->HydraulicControllerSelectAll(true);
    EXPECT_EQ(Driven(eventA), 3);
}

TEST_F(SandboxHydraulicsController, TheChosenEventsPistonsStandOutOverAFadedBridge) {
    GameObject* panel = GameObject::Create("panel");
    auto* canvas = panel->AddComponent<NodeEditorCanvas>();
    hud->hydraulicsEditor = panel;
    world()->EnableHydraulicsControllerMode(true);
    // The bridge fades on entering the mode, before an event has been chosen.
    EXPECT_FLOAT_EQ(BridgeContrast(), 0.0f);
    EXPECT_TRUE(canvas->hydraulicControllerMode);
    EXPECT_FALSE(world()->hydraulicsControllerEventTarget);

    world()->SetHydraulicsControllerTarget(eventB);
    EXPECT_EQ(world()->hydraulicsControllerEventTarget.get(), eventB);
    // The cast holds because piece 2 was built with the piston brush.
    auto* piston = static_cast<PistonBehaviourScript*>(bridge.piece(2));
    ASSERT_TRUE(piston->filterLine);
    EXPECT_TRUE(piston->filterLine->activeSelf());

    // Leaving undoes it all: colour returns, the target is cleared and the filter line goes off,
    // so no highlight stays behind in normal building.
    world()->EnableHydraulicsControllerMode(false);
    EXPECT_FLOAT_EQ(BridgeContrast(), 1.0f);
    EXPECT_FALSE(world()->hydraulicsControllerEventTarget);
    EXPECT_FALSE(piston->filterLine->activeSelf());
}

}  // namespace
}  // namespace vz::game::testing
