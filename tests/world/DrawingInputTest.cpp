/*
 * Drives the building screen with scripted pointer and key events and checks what the controller
 * draws, builds, moves or refuses. A typical test places anchors, picks a tool, then presses,
 * drags and releases, with a frame run for each step, and reads the controller's lists, the undo
 * count and the drag line. The tool and any setting must be in place before the press, since the
 * press decides what the gesture becomes. Tests that loop over cases reset the engine and call
 * SetUp again for each case, and must fetch the controller anew after that.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrawingInputFixture.h"
#include <functional>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/time/MainLoop.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "levels/LevelParametersScript.h"
#include "online/ReplayManagerUI.h"
#include "pieces/BridgeLayers.h"
#include "pieces/JointSplitChooser.h"
#include "pieces/PistonSliderComponent.h"
#include "pieces/RoadAndChooserTemplates.h"
#include "tutorial/TutorialAnchorSplitComponent.h"
#include "tutorial/VuzazevOverlay.h"
#include "world/LinesCanvasManager.h"

namespace vz::game::testing {
namespace {

using Rule = BridgeFeedback::TutorialRule;

// Returns the last point of the line drawn during a drag. The line must already have points, so
// call it after a press and a drag frame. The callers start from an anchor at the origin, which
// makes the vector's length the length of the piece and its angle the direction.
Vector2 DragLineEnd() {
    LineRenderer* line = LinesCanvasManager::Instance()->dragLine.get();
    return line->points().back().xy();
}

// Adds nothing to the fixture; it gives the tests their suite name.
class DrawingTools : public DrawingInput {};

TEST_F(DrawingTools, AWoodBeamDraggedPastItsReachStopsOnTheCircleAndBuildsThere) {
    struct Row {
        bool snap;
        Vector2 pointer;
        Vector2 built;  // where the new anchor lands
    };
    // For the pointer at 3, 3 the circle is met at about 1.435, 1.435. The snapped end must stay
    // inside it: 1.25, 1.25 is 1.77 long, while 1.5, 1.5 would be 2.12, over the limit of 2.03.
    const std::vector<Row> rows = {
        // On the grid inside the 2.03 circle.
        {true, {4.0f, 0.0f}, {2.0f, 0.0f}},
        {true, {3.0f, 3.0f}, {1.25f, 1.25f}},
        // Without snapping exactly on the circle while dragging; the anchor is rounded to tenths.
        {false, {4.0f, 0.0f}, {2.0f, 0.0f}},
    };
    for (const Row& r : rows) {
        // Starts each row on a fresh engine, or the anchors and undo steps of the row before would
        // be counted again below. SetUp has to follow, because it builds the camera, the feedback
        // and the settings anew.
        MainLoop::ResetEngine();
        SetUp();
        WorldBehaviourScript* w = world();
        Anchor({0, 0}, true);
        w->snapEnabled = r.snap;
        w->GUIBrushSegment();
        Press({0, 0});
        ASSERT_TRUE(w->drawing);
        EXPECT_FLOAT_EQ(w->drawingMaxLength, 2.03f);
        DragAlong({0, 0}, r.pointer, 0.5f);
        const Vector2 end = DragLineEnd();
        EXPECT_LE(end.magnitude(), 2.03f + 1e-4f);
        // Without snapping the end lies on the circle itself, so the length is checked from both
        // sides. With snapping it may stop well short of it, and just the upper bound holds.
        if (!r.snap) {
            EXPECT_NEAR(end.magnitude(), 2.03f, 1e-4f);
        }
        EXPECT_TRUE(LinesCanvasManager::Instance()->crossHair->activeSelf());
        EXPECT_TRUE(LinesCanvasManager::Instance()->circleDistanceLine->gameObject()->activeSelf());
        Release(r.pointer);
        // Anchors made with true as second argument are not in this list, so the one entry is the
        // anchor that the release created.
        ASSERT_EQ(w->_anchors.size(), 1u) << r.pointer.x;
        EXPECT_NEAR(At(w->_anchors[0].get()).x, r.built.x, 1e-4f) << At(w->_anchors[0].get()).x;
        EXPECT_NEAR(At(w->_anchors[0].get()).y, r.built.y, 1e-4f);
        EXPECT_EQ(w->_segments.size(), 1u);
        // The new anchor and its beam form a single undo step.
        EXPECT_EQ(Undo()->undoCount, 1);
        EXPECT_FALSE(w->drawing);
        EXPECT_FALSE(w->selectedAnchor);
        EXPECT_FALSE(LinesCanvasManager::Instance()->dragLine->gameObject()->activeSelf());
    }
}

// Past the circle over empty space a release still builds at the limit; here an anchor lies under
// the pointer, 2.3 away with a reach of 2.03, and the gesture is refused instead of being
// shortened.
TEST_F(DrawingTools, AReleaseNearAnAnchorBeyondTheMaximumIsTooFar) {
    WorldBehaviourScript* w = world();
    Anchor({0, 0}, true);
    Anchor({2.3f, 0}, true);
    w->GUIBrushSegment();
    Press({0, 0});
    DragAlong({0, 0}, {2.3f, 0}, 0.5f);
    // Created right before the release, so that the captured text comes from the refusal and not
    // from the drag. The message gives the distance and then the limit.
    LogCapture cap;
    Release({2.3f, 0});
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "2.3:2.03"));
    EXPECT_EQ(feedback->boxes, std::vector<std::string>{"TooFar"});
    EXPECT_TRUE(w->GetAllConnectingObjects().empty());
    EXPECT_TRUE(w->_anchors.empty());
    EXPECT_FALSE(w->drawing);
}

TEST_F(DrawingTools, ATapOnTheStartAnchorCancelsWithoutTheEndOfTheRelease) {
    WorldBehaviourScript* w = world();
    Anchor({0, 0}, true);
    int checks = 0;
    // The listener holds a reference to a local counter, so it has to be removed before the test
    // returns; a later message would otherwise write to a dead variable.
    const auto id = Messenger::AddListener(StaticStrings::CheckTutorialSteps, [&checks] { ++checks; });
    Press({0, 0});
    EXPECT_TRUE(w->drawing);
    // 0.1 units is 4 pixels, well within the finger distance of one unit, so it still counts as
    // the start anchor.
    Release({0.1f, 0});
    EXPECT_FALSE(w->drawing);
    EXPECT_TRUE(w->GetAllConnectingObjects().empty());
    EXPECT_EQ(checks, 0);
    Messenger::RemoveListener(StaticStrings::CheckTutorialSteps, id);
}

TEST_F(DrawingTools, AutoDrawChainsPiecesAndAReleaseSoonAfterBuildsNothing) {
    WorldBehaviourScript* w = world();
    SettingsManager::Instance()->autoDrawEnabled = true;
    Anchor({0, 0}, true);
    w->GUIBrushRoad();
    Press({0, 0});
    // 7 units in steps of 0.25 take 28 frames, about 0.47 s. Roads reach 2 units, so at least
    // three whole ones fit into the distance.
    DragAlong({0, 0}, {7.0f, 0}, 0.25f);
    const size_t chained = w->_roads.size();
    EXPECT_GE(chained, 3u);
    // Each piece starts where the one before ended, none longer than a road.
    for (const auto& h : w->_roads) {
        auto* road = h->GetComponent<BaseConnectingPiece>();
        EXPECT_LE(road->GetLength(), 2.0f + 1e-4f);
    }
    // Auto-draw records an undo step for each piece, not one for the whole drag.
    EXPECT_EQ(Undo()->undoCount, static_cast<int>(chained));
    // Within 0.5 s of the last connection a release over empty space builds nothing.
    Release({7.0f, 0});
    EXPECT_EQ(w->_roads.size(), chained);

    // The same chain, held still for more than 0.5 s before the release, builds the last piece.
    w->selectedAnchor = w->_anchors.back().get();
    const Vector2 last = At(w->_anchors.back().get());
    // Turned off so that the next drag ends in a piece built by the release, and not by the
    // chaining.
    SettingsManager::Instance()->autoDrawEnabled = false;
    Press(last);
    DragTo(last + Vector2{1.0f, 0});
    // 40 frames are about 0.67 s, past the 0.5 s in which a release is ignored.
    Frames(40);
    Release(last + Vector2{1.0f, 0});
    EXPECT_EQ(w->_roads.size(), chained + 1);
}

// The three pointers belong to one press, so the direction is worked out anew in each frame from
// the start anchor. Their own directions are about 56.3, 11.3 and 138.0 degrees, which are nearest
// to 60, 15 and 135.
TEST_F(DrawingTools, RoadsSteerInFifteenDegreeSteps) {
    WorldBehaviourScript* w = world();
    SettingsManager::Instance()->autoDrawEnabled = true;  // steering needs auto-draw and snapping
    Anchor({0, 0}, true);
    w->GUIBrushRoad();
    Press({0, 0});
    struct Row {
        Vector2 pointer;
        float degrees;  // the 15-degree step nearest the pointer's direction
    };
    // The steered end is snapped to the grid afterwards, which may turn it by a few degrees.
    for (const Row& r : std::vector<Row>{{{0.8f, 1.2f}, 60.0f}, {{1.5f, 0.3f}, 15.0f}, {{-1.0f, 0.9f}, 135.0f}}) {
        DragTo(r.pointer);
        const Vector2 end = DragLineEnd();
        // atan2 keeps the quadrant, so the third row gives 135 and not -45. The tolerance of 4
        // degrees leaves room for the grid but is under half a step of 15, so a neighbouring step
        // fails.
        EXPECT_NEAR(std::atan2(end.y, end.x) * 180.0f / 3.14159265f, r.degrees, 4.0f) << r.pointer.x << "," << r.pointer.y;
    }
}

TEST_F(DrawingTools, TheMoveModifierTurnsAnyPressIntoAMoveOfOneUndoStep) {
    WorldBehaviourScript* w = world();
    GameObject* fixed = Anchor({0, 0}, true);
    GameObject* free = Anchor({1, 0});
    Connect(fixed, free, Brush::BrushSegment);
    Frames(1);
    // Taken after the beam is connected, so that the comparison below counts the move alone.
    const int steps = Undo()->undoCount;
    w->GUIBrushRoad();
    Key(KeyCode::LeftShift, true);
    // The key needs a frame of its own: the flag has to be set before the press, which decides
    // between moving and drawing.
    Frames(1);
    EXPECT_TRUE(w->movingAchorActivated);
    Press({1, 0});
    EXPECT_TRUE(w->drawingStartedWithMove);
    // Four drag frames, yet the undo count rises by one. The beam grows from 1 to about 1.41,
    // still within its reach of 2.03.
    DragAlong({1, 0}, {1, 1}, 0.25f);
    Release({1, 1});
    EXPECT_EQ(At(free), (Vector2{1, 1}));
    EXPECT_EQ(Undo()->undoCount, steps + 1);
    // The road tool was in hand, but the modifier took the press, so no road was started.
    EXPECT_EQ(w->_roads.size(), 0u);
    // The key still held keeps the move flag after the release; letting go ends it.
    EXPECT_TRUE(w->movingAchorActivated);
    Key(KeyCode::LeftShift, false);
    Frames(1);
    EXPECT_FALSE(w->movingAchorActivated);
}

// The percentage is the rate minus 1: 1.25 gives +25% and 0.75 gives -25%. A rate of exactly 1 has
// a text of its own, without a number.
TEST_F(DrawingTools, PistonRateTexts) {
    struct Row {
        float rate;
        std::string text;
    };
    for (const Row& r : std::vector<Row>{{1.5f, "Expand +50%"},
                                         {1.25f, "Expand +25%"},
                                         {1.0f, "Hold Length"},
                                         {0.75f, "Contract -25%"},
                                         {0.5f, "Contract -50%"}})
        EXPECT_EQ(WorldBehaviourScript::PistonRateText(r.rate), r.text) << r.rate;
}

TEST_F(DrawingTools, DraggingAPistonSliderShowsItsRate) {
    WorldBehaviourScript* w = world();
    GameObject* a = Anchor({0, 0}, true);
    GameObject* b = Anchor({2, 0}, true);
    GameObject* piston = Connect(a, b, Brush::BrushPiston);
    Frames(2);
    auto* slider = piston->GetComponentInChildren<PistonSliderComponent>(true);
    ASSERT_NE(slider, nullptr);
    const Vector2 handle = slider->transform()->position().xy();
    w->GUIBrushSelect();  // nothing else picks at the press
    // Set directly after the select tool, so the press can reach the slider without another tool
    // taking it first.
    w->brushType = Brush::BrushHydraulicController;
    Press(handle);
    ASSERT_EQ(w->selectedPistonSlider.get(), slider->gameObject());
    DragTo(handle + Vector2{3.0f, 0});
    ASSERT_FALSE(input->pistonTexts.empty());
    // Compares the first word only. The direction of the drag is what matters here; the exact
    // texts are covered by the test before.
    EXPECT_EQ(input->pistonTexts.back().substr(0, 6), "Expand");
    Release(handle + Vector2{3.0f, 0});
    EXPECT_FALSE(w->selectedPistonSlider);
}

TEST_F(DrawingTools, APanKeepsTheWorldPointUnderThePointerUnlessTheCameraIsLocked) {
    WorldBehaviourScript* w = world();
    // There is no anchor to start from, so the press turns into a pan.
    Press({1, 1});
    DragTo({2, 1.5f});
    DragTo({3, 2});
    // The world point first pressed is under the pointer again.
    EXPECT_NEAR(w->GetPosition(ScreenAt({3, 2})).x, 1.0f, 1e-3f);
    EXPECT_NEAR(w->GetPosition(ScreenAt({3, 2})).y, 1.0f, 1e-3f);
    Release({3, 2});

    SettingsManager::Instance()->lockCamera = true;
    // Read after the first pan, because the camera no longer stands at the origin.
    const Vector3 before = camera->transform()->position();
    Press({1, 1});
    DragTo({3, 2});
    // This is pixel 1260, 712 on a 1280 x 720 screen, 20 pixels from the right edge and 8 from the
    // top.
    DragTo({15.5f, 8.8f});  // at the screen's corner: no edge pan either
    Release({15.5f, 8.8f});
    EXPECT_EQ(camera->transform()->position(), before);
}

// Each case closes a single gate and leaves the rest open, so a failure names the one that let the
// gesture through.
TEST_F(DrawingTools, EveryGateKeepsAPressFromDrawing) {
    // Each closes one gate on the controller, the feedback or the level.
    using Close = std::function<void(WorldBehaviourScript*, InputFeedback&, LevelParametersScript*)>;
    struct Gate {
        const char* what;
        Close close;
    };
    const std::vector<Gate> gates = {
        {"overlay", [](auto*, auto&, auto*) { VuzazevOverlay::Instance()->ShowSettingsPanel(true); }},
        {"replay editor", [](auto*, auto&, auto*) { ReplayManagerUI::Instance()->showing = true; }},
        {"tracer fill", [](auto* w, auto&, auto*) { w->lockForFillTracing = true; }},
        {"HUD panel", [](auto*, auto& f, auto*) { f.panelShowing = true; }},
        {"creator", [](auto* w, auto&, auto*) { w->creatorModeActive = true; }},
        {"main menu", [](auto*, auto&, auto* p) { p->isIntro = true; }},
        {"tutorial interaction",
         [](auto*, auto& f, auto*) {
             // The fixture's list of forbidden rules is set together with the active flag, so that
             // the case looks like a running tutorial.
             f.tutorialActive = true;
             f.forbidden = {Rule::Interaction};
         }},
        {"tutorial drawing",
         [](auto*, auto& f, auto*) {
             // Forbids moving as well as drawing, so the press cannot become a move in place of a
             // road.
             f.tutorialActive = true;
             f.forbidden = {Rule::Drawing, Rule::Move};
         }},
        {"simulating", [](auto* w, auto&, auto*) { w->simulating = true; }},
        {"drawing locked", [](auto* w, auto&, auto*) { w->SetDrawingLocked(true); }},
    };
    for (const Gate& g : gates) {
        MainLoop::ResetEngine();
        SetUp();
        WorldBehaviourScript* w = world();
        Anchor({0, 0}, true);
        w->GUIBrushRoad();
        // Must come after SetUp, which replaces the feedback object, and before the press, which
        // is where the gate is asked.
        g.close(w, *input, params);
        Press({0, 0});
        EXPECT_FALSE(w->drawing) << g.what;
        // The gesture is carried through to its release, to show that a refused press cannot turn
        // into a drawing later in the same touch.
        DragTo({1, 0});
        Release({1, 0});
        EXPECT_TRUE(w->GetAllConnectingObjects().empty()) << g.what;
        EXPECT_TRUE(w->_anchors.empty()) << g.what;
    }
}

TEST_F(DrawingTools, APanelClearsTheModifierFlags) {
    WorldBehaviourScript* w = world();
    // The flags are set by hand, with no key held, so the frame below has to clear them because of
    // the panel.
    w->deletingActivated = true;
    w->movingAchorActivated = true;
    w->deleteBoxGameObject = GameObject::Create("box");
    input->panelShowing = true;
    Frames(1);
    EXPECT_FALSE(w->deletingActivated);
    EXPECT_FALSE(w->movingAchorActivated);
    EXPECT_FALSE(w->deleteBoxGameObject->activeSelf());
}

// A touch has one phase per frame, so a press and release that arrive together are spread out: the
// first frame reports Began and starts the drawing, the second ends it, and in the third the touch
// is gone.
TEST_F(DrawingTools, APressAndAReleaseInOneFrameEndInTheNext) {
    WorldBehaviourScript* w = world();
    Anchor({0, 0}, true);
    Event(InputEvent::Type::MouseMove, {0, 0});
    Event(InputEvent::Type::MouseDown, {0, 0});
    Event(InputEvent::Type::MouseUp, {0, 0});
    Frames(1);
    EXPECT_TRUE(w->drawing);
    EXPECT_EQ(InputWrapper::Input::GetTouch(0).phase, TouchPhase::Began);
    Frames(1);
    EXPECT_FALSE(w->drawing);
    Frames(1);
    EXPECT_EQ(InputWrapper::Input::touchCount(), 0);
}

TEST_F(DrawingTools, ThePointerKeepsWorkingInAPausedRun) {
    Time::SetTimeScale(0.0f);
    Press({0, 0});
    EXPECT_EQ(InputWrapper::Input::GetTouch(0).phase, TouchPhase::Began);
    DragTo({1, 0});
    const Touch touch = InputWrapper::Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    // One world unit is 40 pixels. The movement is reported in full although the touch's deltaTime
    // is 0 while the time scale is 0.
    EXPECT_EQ(touch.deltaPosition, (Vector2{40.0f, 0.0f}));
    EXPECT_EQ(touch.deltaTime, 0.0f);
    // Puts back the time scale, which is set through a static call and does not belong to this
    // test alone.
    Time::SetTimeScale(1.0f);
}

TEST_F(DrawingTools, ToolCommandsAndTheReachOfADrawingGoingOn) {
    WorldBehaviourScript* w = world();
    Anchor({0, 0}, true);
    // 3 units away, between the wood beam's reach of 2.03 and the strong beam's 4.06, so changing
    // the tool in mid-drawing is what makes it reachable.
    GameObject* near = Anchor({3, 0}, true);
    w->GUIBrushSegment();
    Press({0, 0});
    EXPECT_EQ(near->GetComponent<AnchorBehaviourScript>()->m_outlineState, AnchorBehaviourScript::OutlineState::Normal);
    w->GUIBrushSegmentStrong();  // 4.06 reaches the anchor at 3
    EXPECT_FLOAT_EQ(w->drawingMaxLength, 4.06f);
    EXPECT_EQ(near->GetComponent<AnchorBehaviourScript>()->m_outlineState, AnchorBehaviourScript::OutlineState::Reachable);
    EXPECT_EQ(w->prevBrushType, Brush::BrushSegmentStrong);
    w->GUIBrushMove();
    // The move tool is not remembered as the previous brush; the last building tool stays there.
    EXPECT_EQ(w->prevBrushType, Brush::BrushSegmentStrong);
    w->GUIBrushLineTracer();
    // Choosing the tracer ends the drawing, and the outlines that marked reachable anchors have to
    // go with it.
    EXPECT_FALSE(w->drawing);
    EXPECT_EQ(near->GetComponent<AnchorBehaviourScript>()->m_outlineState, AnchorBehaviourScript::OutlineState::Normal);
}

TEST_F(DrawingTools, UndoAndRedoKeysReplayTheLastGesture) {
    WorldBehaviourScript* w = world();
    Anchor({0, 0}, true);
    w->GUIBrushSegment();
    Press({0, 0});
    DragTo({1, 0});
    Release({1, 0});
    ASSERT_EQ(w->_segments.size(), 1u);
    // Runs a frame for the key going down and another for it coming up, so the next tap of the
    // same key is a new press.
    auto tap = [](KeyCode key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    };
    tap(KeyCode::Z);
    EXPECT_TRUE(w->_segments.empty());
    // The undo also removes the anchor that the gesture created, not just the beam.
    EXPECT_TRUE(w->_anchors.empty());
    tap(KeyCode::Y);
    EXPECT_EQ(w->_segments.size(), 1u);
    // Both keys in one frame: only the undo.
    Key(KeyCode::Z, true);
    Key(KeyCode::Y, true);
    // The second frame shows that keys still held do not repeat the undo or let the redo follow.
    Frames(2);
    EXPECT_TRUE(w->_segments.empty());
    Key(KeyCode::Z, false);
    Key(KeyCode::Y, false);
    Frames(1);
    // Never during a run, nor while a tutorial forbids undo.
    tap(KeyCode::Y);
    // Makes sure there is a piece to undo; otherwise the two refusals below would prove nothing.
    ASSERT_EQ(w->_segments.size(), 1u);
    w->simulating = true;
    tap(KeyCode::Z);
    EXPECT_EQ(w->_segments.size(), 1u);
    w->simulating = false;
    input->tutorialActive = true;
    input->forbidden = {Rule::Undo};
    tap(KeyCode::Z);
    EXPECT_EQ(w->_segments.size(), 1u);
}

TEST_F(DrawingTools, TheTracerStartsAtAnAnchorFollowsThePointerAndEndsOnTheNearestAnchor) {
    WorldBehaviourScript* w = world();
    Anchor({0, 0}, true);
    Anchor({6, 0}, true);
    w->GUIBrushRoad();
    w->GUIBrushLineTracer();
    LinesCanvasManager* lines = LinesCanvasManager::Instance();
    // About 0.22 units from the anchor, so the trace starts on the anchor itself and not under the
    // pointer.
    Press({0.2f, 0.1f});
    ASSERT_TRUE(w->tracing);
    EXPECT_EQ(lines->LineTracerGetFrom(), (Vector2{0, 0}));
    DragTo({3.1f, 1.1f});
    EXPECT_EQ(lines->LineTracerGetTo(), (Vector2{3.0f, 1.0f}));  // on the grid in empty space
    DragTo({5.7f, 0.2f});
    // The pointer is about 0.36 units from the anchor at 6, 0. The point at 3.1, 1.1 was more than
    // 3 units from both anchors, so the grid applied there.
    EXPECT_EQ(lines->LineTracerGetTo(), (Vector2{6, 0}));  // onto the anchor within the finger distance
    Release({5.7f, 0.2f});
    EXPECT_FALSE(w->tracing);
    EXPECT_TRUE(lines->LineTracerIsVisible());  // kept for the fill
    // Choosing the fill's material keeps the finished trace.
    w->GUIBrushSegment();
    EXPECT_TRUE(lines->LineTracerIsVisible());
    // A press beside every anchor starts no trace; the drag pans instead.
    w->GUIBrushLineTracer();
    // About 4.24 units from both anchors, beyond the finger distance.
    Press({3, 3});
    EXPECT_FALSE(w->tracing);
}

TEST_F(DrawingTools, ATracerFillHoldsTheInput) {
    WorldBehaviourScript* w = world();
    Anchor({0, 0}, true);
    w->lockForFillTracing = true;
    w->GUIBrushSegment();
    Press({0, 0});
    EXPECT_FALSE(w->drawing);
    Key(KeyCode::LeftShift, true);
    Frames(1);
    EXPECT_FALSE(w->movingAchorActivated);
    // The key is still down from before. The flag follows the held state, so it appears in the
    // next frame without a new key press.
    w->lockForFillTracing = false;
    Frames(1);
    EXPECT_TRUE(w->movingAchorActivated);
}

TEST_F(DrawingTools, APressOverTheInterfaceIsTheInterfaces) {
    WorldBehaviourScript* w = world();
    Anchor({0, 0}, true);
    // A selected interface object is enough to take the press; the pointer itself is still on the
    // anchor.
    ui::EventSystem::Current().SetSelectedGameObject(GameObject::Create("focused field"));
    Press({0, 0});
    EXPECT_FALSE(w->drawing);
    // Ends the refused touch, so that the press below is a new one with its own decision.
    Release({0, 0});
    ui::EventSystem::Current().SetSelectedGameObject(nullptr);
    Press({0, 0});
    EXPECT_TRUE(w->drawing);
}

TEST_F(DrawingTools, TheMoveToolOnAnArcPicksItWithoutAMoveAndThatTouchNeitherDrawsNorPans) {
    WorldBehaviourScript* w = world();
    GameObject* a = Anchor({-3, 0}, true);
    GameObject* b = Anchor({3, 0}, true);
    GameObject* arc = Connect(a, b, Brush::BrushSuspension);
    Frames(2);
    // The arc is picked at its own position, 3 units from either anchor, so the move tool cannot
    // take an anchor instead.
    const Vector2 at = arc->transform()->position().xy();
    const int steps = Undo()->undoCount;
    const Vector3 camera0 = camera->transform()->position();
    w->GUIBrushMove();
    Press(at);
    // The field holds the arc here, although it usually holds an anchor. No move is recorded for
    // it, and the release empties the field.
    EXPECT_EQ(w->selectedAnchor.get(), arc);
    EXPECT_FALSE(w->drawingStartedWithMove);
    EXPECT_FALSE(w->drawing);
    DragTo(at + Vector2{2, 1});
    // In empty space this drag would pan the camera; a touch that has picked an arc must leave it
    // where it was.
    EXPECT_EQ(camera->transform()->position(), camera0);
    Release(at + Vector2{2, 1});
    EXPECT_EQ(Undo()->undoCount, steps);
    EXPECT_FALSE(w->selectedAnchor);
}

// A press and a release on the same marker are a click on it: the split-joint chooser cycles, and an
// anchor carrying the split lesson counts the click (two within half a second split the anchor).
// A release somewhere else is no click.
TEST_F(DrawingTools, ClicksReachTheSplitChoosersAndTheAnchorSplitLesson) {
    // Layers and templates come before the pieces that are created below, as part of the scene
    // this test needs.
    BridgeLayers::EnsureNamed();
    RoadAndChooserTemplates::RegisterAll();
    // Zoomed in far enough for the choosers to show.
    camera->SetOrthographicSize(3.0f);
    GameObject* left = Anchor({-2, 0}, true);
    GameObject* middle = Anchor({0, 0});
    GameObject* lessonAnchor = Anchor({0, 2}, true);
    Connect(left, middle, Brush::BrushSegment);
    GameObject* right = Connect(middle, Anchor({2, 0}, true), Brush::BrushSegment);
    // Marks the middle joint as split; the chooser read further down belongs to a piece that ends
    // there.
    middle->GetComponent<AnchorBehaviourScript>()->SetShouldSplitForDrawBridge();
    auto* lesson = GameObject::Create("Split", lessonAnchor->transform())->AddComponent<TutorialAnchorSplitComponent>();
    Frames(3);
    auto* chooser = right->GetComponent<BaseConnectingPiece>()->splitChoosers.front()->GetComponent<JointSplitChooser>();
    ASSERT_TRUE(chooser->interactable);
    // The index is compared with 1 - before, which works for the two values 0 and 1, whichever the
    // chooser starts with.
    const int32_t before = chooser->index;
    // ScreenAt is fixed to 40 pixels per unit at size 9. At size 3 a unit is 120 pixels, so the
    // position has to come from the camera.
    auto pointer = [this](InputEvent::Type type, Vector2 w) {
        const Vector3 screen = camera->WorldToScreenPoint({w.x, w.y, 0.0f});
        InputEvent e;
        e.type = type;
        e.button = 0;
        e.position = {screen.x, screen.y};
        e.hasPosition = true;
        InputSystem::Instance().Inject(e);
    };
    // Press, move and release get a frame each. A whole click takes 3 frames, about 0.05 s, so two
    // in a row fall well within the half second.
    auto click = [&](Vector2 down, Vector2 up) {
        pointer(InputEvent::Type::MouseMove, down);
        pointer(InputEvent::Type::MouseDown, down);
        Frames(1);
        pointer(InputEvent::Type::MouseMove, up);
        Frames(1);
        pointer(InputEvent::Type::MouseUp, up);
        Frames(1);
    };
    const Vector2 marker = chooser->transform()->position().xy();
    click(marker, marker);
    EXPECT_EQ(chooser->index, 1 - before);
    EXPECT_EQ(world()->GetAllConnectingObjects().size(), 2u) << "a click builds nothing";
    // Dragged off the marker: a drawing gesture from the anchor beside it, not a click.
    click(marker, marker + Vector2{0.0f, 1.0f});
    EXPECT_EQ(chooser->index, 1 - before);

    // Pressed on the lesson's anchor, released on another: not counted, so the next click is a first.
    click({0, 2}, {-2, 0});
    // Had the drag before been counted, this click would be the second within half a second and
    // the anchor would split here already.
    click({0, 2}, {0, 2});
    EXPECT_FALSE(lessonAnchor->GetComponent<AnchorBehaviourScript>()->shouldSplitForDrawBridge);
    click({0, 2}, {0, 2});
    EXPECT_TRUE(lessonAnchor->GetComponent<AnchorBehaviourScript>()->shouldSplitForDrawBridge);
    // The lesson switches itself off once the anchor is split, so further clicks are no longer
    // counted by it.
    EXPECT_FALSE(lesson->enabled());
}

}  // namespace
}  // namespace vz::game::testing
