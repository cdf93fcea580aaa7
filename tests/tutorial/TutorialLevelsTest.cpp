/*
 * Plays the tutorial lessons from start to win with injected pointer events and HUD calls, and
 * checks after each action which step shows. Enter loads a level by name and finds its world,
 * manager and HUD; Play then works through a list of actions, and RunWins starts the simulation
 * and waits for the win message. Enter has to come first, because the other helpers use the
 * pointers it fills in. The last test builds the lesson scenes without playing them and checks
 * that their events are fully set up.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "levels/LevelManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/PistonSliderComponent.h"
#include "progress/ProgressStore.h"
#include "progress/UserProgressManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "engine/time/MainLoop.h"
#include "tutorial/TutorialEvent.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialEventBroadcastCallback.h"
#include "tutorial/TutorialEventForceCreationType.h"
#include "tutorial/TutorialEventInfoBox.h"
#include "tutorial/TutorialEventLine.h"
#include "tutorial/TutorialEventPerformUnlock.h"
#include "tutorial/TutorialEventRestrictAnchorPositions.h"
#include "tutorial/TutorialEventRestrictSuspensionAnchors.h"
#include "tutorial/TutorialEventUIStates.h"
#include "tutorial/TutorialAnchorSplitComponent.h"
#include "tutorial/TutorialEventWaitForAnchorToBeSplit.h"
#include "tutorial/TutorialEventWaitForConnectionBetweenAnchorPoints.h"
#include "tutorial/TutorialEventWaitForConnectionBetweenAnchors.h"
#include "tutorial/TutorialEventWaitForMultiRoadConnectionBetweenAnchors.h"
#include "tutorial/TutorialLessons.h"
#include "tutorial/TutorialLevelScenes.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/DesktopUIManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;

// A tutorial level entered by name in a fresh data folder, played through the pointer and the HUD.
class TutorialLevel : public vz::testing::EngineTest {
protected:
    // Closes the preferences while their folder still exists: the temporary folder is a member and
    // goes only when the fixture is destroyed, after this.
    void TearDown() override {
        PlayerPrefs::Close();
        AppPaths::SetDataRoot({});
        EngineTest::TearDown();
    }

    // Loads a level and waits until it can be played. The data root has to be set first, because
    // the folders, the preferences file and the progress loaded here all depend on it.
    void Enter(const std::string& name) {
        PhysicsWorld::Reset();
        AppPaths::SetDataRoot(data.path());
        AppPaths::EnsureFolders();
        PlayerPrefs::Open(AppPaths::PreferencesFile());
        UserProgressManager* progress = UserProgressManager::Instance();
        progress->LoadProgress();
        ProgressStore::SetCurrent(progress);
        // Registered only when missing, as several tests in one process may come through here.
        // Loading the empty scene in Single mode clears away what an earlier level left before the
        // new one loads.
        if (!SceneManager::HasScene("Empty")) SceneManager::RegisterScene("Empty", [](Scene&) {});
        SceneManager::LoadSceneNow("Empty", LoadSceneMode::Single);
        LevelManager::Instance()->LoadLevelByName(name);
        // Runs at least 32 frames, as the break needs i above 30, and at most 120. The world is
        // looked up again each frame because it may appear or be replaced while the level loads.
        // Waiting for the camera matters to the pointer helpers, which turn world points into
        // screen points through it.
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            world = FindObjectOfType<WorldBehaviourScript>(false);
            if (world && world->levelParameters && !world->IsCameraAnimating() && i > 30) break;
        }
        ASSERT_TRUE(world && world->tutorialManager);
        manager = world->tutorialManager.get();
        hud = FindObjectOfType<DesktopUIManager>(false);
        // Counted from here on, so messages sent while the level was loading do not count as a win
        // or a completion.
        Messenger::AddListener(StaticStrings::LevelWon, [this] { ++won; });
        Messenger::AddListener(StaticStrings::TutorialComplete, [this] { ++completes; });
    }

    // The name of the step that shows; "-" past the last.
    std::string Shown() const {
        // The manager's index is one ahead of the step that shows: 1 means child 0, which is
        // "Welcome" in Tutorial_01. At 0 there is no such child, and the result is "-".
        const int index = manager->currentEventIndex - 1;
        if (index < 0) return "-";
        return manager->tutorialContainer->transform()->GetChild(index)->gameObject()->name();
    }

    // Takes the point on the z = 0 plane and uses the camera as it is now, so the result holds
    // only until the camera moves.
    static Vector2 ScreenAt(Vector2 w) {
        const Vector3 s = Camera::main()->WorldToScreenPoint({w.x, w.y, 0.0f});
        return {s.x, s.y};
    }
    // Only injects the event. The caller has to run a frame afterwards for the game to act on it,
    // and several events may share one frame, as the move and press in Draw do.
    static void Pointer(InputEvent::Type type, Vector2 w) {
        InputEvent e;
        e.type = type;
        e.button = 0;
        e.position = ScreenAt(w);
        e.hasPosition = true;
        InputSystem::Instance().Inject(e);
    }
    // Press on `from`, drag over to `to` in small steps and let go, as a player draws a piece.
    static void Draw(Vector2 from, Vector2 to) {
        // Moves before pressing, so the pointer is already at the start point when the button goes
        // down.
        Pointer(InputEvent::Type::MouseMove, from);
        Pointer(InputEvent::Type::MouseDown, from);
        Frames(1);
        // Steps of at most 0.25 units: a road from (0,0) to (2,0) takes 8. The minimum of 1 keeps
        // the division below from being by zero when both points are the same.
        const int steps = std::max(1, static_cast<int>(std::ceil(Vector2::Distance(from, to) / 0.25f)));
        for (int i = 1; i <= steps; ++i) {
            // The fraction reaches 1 on the last step, so the drag has arrived at its end point a
            // frame before the release.
            Pointer(InputEvent::Type::MouseMove, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        Pointer(InputEvent::Type::MouseUp, to);
        // One frame handles the release. The 31 that follow last about 0.52 s at 60 frames a
        // second, just over the half second that separates strokes.
        Frames(1);
        // Connections closer than half a second of real time to the last count as one stroke.
        Frames(31);
    }
    bool Joined(Vector2 a, Vector2 b) const { return world->ArePointsConnected(a, b); }
    // The start button, then the run until it is judged or 40 seconds pass.
    bool RunWins() {
        // The limit is 60 * 40 = 2400 frames, and the loop ends early once a win is counted. The
        // count is never reset, so a test can use this for one run only.
        hud->StartPressed();
        for (int i = 0; i < 60 * 40 && !won; ++i) Frames(1);
        // Gives what follows the win time to happen, such as the preload and the completion panel
        // that tests look at afterwards.
        Frames(30);
        return won > 0;
    }

public:
    // One thing the player does, and the step that shows afterwards.
    struct Action {
        // Tap clicks the info box away and Pick chooses a brush; neither uses the points.
        // DrawPiece must end with its two points connected, Forbidden with them not connected.
        enum Kind { Tap, Pick, DrawPiece, Forbidden } kind;
        Vector2 from, to;
        Brush brush = Brush::BrushRoad;
        const char* shows = "";
    };

protected:
    // Checks the shown step after every action, even one that should change nothing, so a step
    // that completes too early is caught where it happens. Failures do not stop the list; the
    // trace gives the index of the action, and the first one reported is usually the one to look
    // at.
    void Play(const std::vector<Action>& actions) {
        for (size_t i = 0; i < actions.size(); ++i) {
            const Action& a = actions[i];
            SCOPED_TRACE(::testing::Message() << "action " << i << ", expecting step " << a.shows);
            switch (a.kind) {
                case Action::Tap: hud->InfoBoxSwallowClicked(); break;
                case Action::Pick: PickBrush(a.brush); break;
                case Action::DrawPiece:
                    Draw(a.from, a.to);
                    EXPECT_TRUE(Joined(a.from, a.to));
                    break;
                // Looks only at the end state, so it covers both a piece refused before it is
                // drawn and one drawn and then taken back.
                case Action::Forbidden:
                    Draw(a.from, a.to);
                    EXPECT_FALSE(Joined(a.from, a.to));
                    break;
            }
            EXPECT_EQ(Shown(), a.shows);
        }
    }
    // Goes through the HUD's own buttons, as a player would, so a brush the lesson keeps locked is
    // not forced on the world. A brush without a case here fails the test.
    void PickBrush(Brush brush) {
        switch (brush) {
            case Brush::BrushRoad: hud->SelectRoad(); break;
            case Brush::BrushSegment: hud->SelectSegment(); break;
            case Brush::BrushRope: hud->SelectRope(); break;
            case Brush::BrushPiston: hud->SelectPiston(); break;
            default: FAIL() << "no button for that brush in the walkthrough";
        }
    }

    // Has to outlive TearDown, which still closes the preferences file kept in this folder.
    vz::testing::TempDir data;
    // Filled in by Enter and not owned. They point into the loaded level and are no longer valid
    // once another scene replaces it.
    WorldBehaviourScript* world = nullptr;
    TutorialManager* manager = nullptr;
    DesktopUIManager* hud = nullptr;
    int won = 0;
    int completes = 0;
};

using A = TutorialLevel::Action;

TEST_F(TutorialLevel, BasicsRoadOverEachGapThenTheRunWins) {
    Enter("Tutorial_01");
    EXPECT_EQ(Shown(), "Welcome");
    // The run is held back until both roads are drawn; the check after the list sees it released
    // on the last step.
    EXPECT_TRUE(manager->disableSimulation);
    // The second road is drawn from the far side, x = 6 back to x = 4, so the step must accept a
    // piece drawn right to left.
    Play({
        {A::Tap, {}, {}, Brush::BrushRoad, "First road"},
        // Away from the dashes: refused before it is drawn.
        {A::Forbidden, {0, 0}, {1, 1}, Brush::BrushRoad, "First road"},
        {A::DrawPiece, {0, 0}, {2, 0}, Brush::BrushRoad, "Second road"},
        {A::DrawPiece, {6, 0}, {4, 0}, Brush::BrushRoad, "Run"},
    });
    EXPECT_FALSE(manager->disableSimulation);
    EXPECT_TRUE(RunWins());
    // The win hid the last step as the next lesson was preloaded; the tutorial stays on it.
    EXPECT_TRUE(world->preloadHappened);
    EXPECT_EQ(Shown(), "Run");
}

TEST_F(TutorialLevel, WoodDeckThenTriangleTrussAndAWrongPieceIsTakenBack) {
    Enter("Tutorial_02");
    Play({
        {A::Tap, {}, {}, Brush::BrushRoad, "Road"},
        {A::DrawPiece, {0, 0}, {2, 0}, Brush::BrushRoad, "Road"},
        // Off the deck's line: taken back.
        {A::Forbidden, {2, 0}, {3, 1}, Brush::BrushRoad, "Road"},
        {A::DrawPiece, {2, 0}, {4, 0}, Brush::BrushRoad, "Pick wood"},
        {A::Pick, {}, {}, Brush::BrushSegment, "Truss"},
        {A::DrawPiece, {0, 0}, {1, 1.5f}, Brush::BrushSegment, "Truss"},
        {A::Forbidden, {1, 1.5f}, {1, 0}, Brush::BrushSegment, "Truss"},
        {A::DrawPiece, {1, 1.5f}, {2, 0}, Brush::BrushSegment, "Truss"},
        // The tutorial triangulates on its own: the last two pieces come with this one.
        {A::DrawPiece, {2, 0}, {3, 1.5f}, Brush::BrushSegment, "Run"},
    });
    // The player drew three of the five truss pieces; these two must have been added by the
    // tutorial, and the win depends on the whole truss.
    EXPECT_TRUE(Joined({3, 1.5f}, {4, 0}));
    EXPECT_TRUE(Joined({1, 1.5f}, {3, 1.5f}));
    EXPECT_TRUE(RunWins());
}

TEST_F(TutorialLevel, TrussDeckOnItsLineThenAFreeTrussWins) {
    Enter("Tutorial_03");
    std::vector<Action> actions{
        {A::Tap, {}, {}, Brush::BrushRoad, "Deck"},
        // Too short for the deck: taken back.
        {A::Forbidden, {0, 0}, {1, 0}, Brush::BrushRoad, "Deck"},
        {A::DrawPiece, {0, 0}, {2, 0}, Brush::BrushRoad, "Deck"},
        {A::DrawPiece, {2, 0}, {4, 0}, Brush::BrushRoad, "Deck"},
        {A::DrawPiece, {4, 0}, {6, 0}, Brush::BrushRoad, "Deck"},
        {A::DrawPiece, {6, 0}, {8, 0}, Brush::BrushRoad, "Pick wood"},
        {A::Pick, {}, {}, Brush::BrushSegment, "Build and run"},
    };
    // The x positions of the truss tops, each midway between two deck joints. For x = 3 the loop
    // draws (2,0) to (3,1.5), then (3,1.5) to (4,0).
    const float tops[] = {1, 3, 5, 7};
    for (int i = 0; i < 4; ++i) {
        const float x = tops[i];
        actions.push_back({A::DrawPiece, {x - 1, 0}, {x, 1.5f}, Brush::BrushSegment, "Build and run"});
        actions.push_back({A::DrawPiece, {x, 1.5f}, {x + 1, 0}, Brush::BrushSegment, "Build and run"});
        // The chord back to the previous top, which the first top does not have: x = 3 gives
        // (1,1.5) to (3,1.5). With 8 diagonals and 3 chords the loop adds 11 pieces, none of which
        // may change the step.
        if (i > 0) actions.push_back({A::DrawPiece, {x - 2, 1.5f}, {x, 1.5f}, Brush::BrushSegment, "Build and run"});
    }
    Play(actions);
    EXPECT_TRUE(RunWins());
}

TEST_F(TutorialLevel, SuspensionDeckThenRopesFromThePylonsOnly) {
    Enter("Tutorial_04");
    // Stops the test at once if the level does not start with four anchors, since the ropes below
    // need the pylon tops at (-1,3) and (9,3) to be there.
    ASSERT_EQ(GameObject::FindGameObjectsWithTag("Anchor").size(), 4u);
    // The rope step ends with the fourth allowed rope: the left pylon holds the deck at x = 2 and
    // 4, the right one at x = 4 and 6. The second rope is drawn from the deck up, so direction
    // must not matter, and the refused rope must not count.
    Play({
        {A::Tap, {}, {}, Brush::BrushRoad, "Deck"},
        {A::DrawPiece, {0, 0}, {2, 0}, Brush::BrushRoad, "Deck"},
        {A::DrawPiece, {2, 0}, {4, 0}, Brush::BrushRoad, "Deck"},
        {A::DrawPiece, {4, 0}, {6, 0}, Brush::BrushRoad, "Deck"},
        {A::DrawPiece, {6, 0}, {8, 0}, Brush::BrushRoad, "Pick rope"},
        {A::Pick, {}, {}, Brush::BrushRope, "Hangers"},
        {A::DrawPiece, {-1, 3}, {2, 0}, Brush::BrushRope, "Hangers"},
        // A rope the dashes do not show: refused before it is drawn.
        {A::Forbidden, {-1, 3}, {6, 0}, Brush::BrushRope, "Hangers"},
        {A::DrawPiece, {4, 0}, {-1, 3}, Brush::BrushRope, "Hangers"},
        {A::DrawPiece, {9, 3}, {4, 0}, Brush::BrushRope, "Hangers"},
        {A::DrawPiece, {9, 3}, {6, 0}, Brush::BrushRope, "Run"},
    });
    EXPECT_TRUE(RunWins());
}

TEST_F(TutorialLevel, DrawbridgeLiftedByAFullyExtendedHydraulicOffASplitAnchor) {
    Enter("Tutorial_05");
    std::vector<Action> actions{
        {A::Tap, {}, {}, Brush::BrushRoad, "Deck"},
        {A::DrawPiece, {0, 0}, {2, 0}, Brush::BrushRoad, "Deck"},
        {A::DrawPiece, {2, 0}, {4, 0}, Brush::BrushRoad, "Deck"},
        {A::DrawPiece, {4, 0}, {6, 0}, Brush::BrushRoad, "Pick wood"},
        {A::Pick, {}, {}, Brush::BrushSegment, "Truss"},
        // Above the deck, where the lifted leaf would not clear the boat: refused.
        {A::Forbidden, {0, 0}, {1, 1}, Brush::BrushSegment, "Truss"},
    };
    // The tutorial triangulates on its own: the chords and the last diagonal come with the fifth piece.
    const Vector4 truss[] = {{0, 0, 1, -1}, {1, -1, 2, 0}, {2, 0, 3, -1}, {3, -1, 4, 0}, {4, 0, 5, -1}};
    // Each entry packs two points, (x,y) and (z,w), so {1,-1,2,0} is the piece from (1,-1) to
    // (2,0). Together they zigzag below the deck.
    for (const Vector4& t : truss) actions.push_back({A::DrawPiece, {t.x, t.y}, {t.z, t.w}, Brush::BrushSegment, "Truss"});
    // The fifth diagonal completes the truss, so it alone is followed by the next step.
    actions.back().shows = "Pick hydraulic";
    actions.push_back({A::Pick, {}, {}, Brush::BrushPiston, "Hydraulic"});
    actions.push_back({A::DrawPiece, {0, -3}, {3, -1}, Brush::BrushPiston, "Extend"});
    Play(actions);
    // These were never drawn by hand: the last diagonal and the two lower chords have to come from
    // the tutorial.
    EXPECT_TRUE(Joined({5, -1}, {6, 0}));
    EXPECT_TRUE(Joined({1, -1}, {3, -1}));
    EXPECT_TRUE(Joined({3, -1}, {5, -1}));

    // The slider stays in reach on a level of hydraulic phases: dragged to full extension.
    PistonBehaviourScript* piston = nullptr;
    // One hydraulic has been drawn, so it does not matter that the loop keeps the last match.
    for (GameObject* go : world->GetAllConnectingObjects())
        if (auto* p = go->GetComponent<PistonBehaviourScript>()) piston = p;
    ASSERT_NE(piston, nullptr);
    GameObject* handle = piston->pistonSlider->gameObject();
    // Without an active handle the drag below would have nothing to grab, and the rate check would
    // fail for a less obvious reason.
    ASSERT_TRUE(handle->activeInHierarchy());
    const Vector2 from = handle->transform()->position().xy();
    // Drags 3 units along the hydraulic's own line: from (0,-3) to (3,-1) is the direction (3,2).
    // The start is read from the handle, as its place depends on the piece. The rate must then be
    // exactly 1.5, which also completes the step.
    Draw(from, from + Vector2{3, 2}.normalized() * 3.0f);
    EXPECT_FLOAT_EQ(piston->pistonSlider->GetRate(), 1.5f);
    EXPECT_EQ(Shown(), "Split");

    // A double click on the far bank's anchor splits it.
    AnchorBehaviourScript* bank = nullptr;
    // The anchor is found by its position, and the pointer is kept so that the split can be
    // checked on the same object afterwards.
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Anchor"))
        if (BaseGamePiece::PlanePosition(go) == Vector2{6, 0}) bank = go->GetComponent<AnchorBehaviourScript>();
    ASSERT_NE(bank, nullptr);
    // Each click takes two frames, so the releases are about 0.03 s apart at 60 frames a second,
    // well below the half second allowed. Draw would not do here, because it waits out more than
    // half a second after each stroke.
    for (int i = 0; i < 2; ++i) {
        Pointer(InputEvent::Type::MouseMove, {6, 0});
        Pointer(InputEvent::Type::MouseDown, {6, 0});
        Frames(1);
        Pointer(InputEvent::Type::MouseUp, {6, 0});
        Frames(1);
    }
    EXPECT_TRUE(bank->shouldSplitForDrawBridge);
    EXPECT_EQ(Shown(), "Run");
    EXPECT_TRUE(RunWins());
}

TEST_F(TutorialLevel, JumpRampWinsAndCompletesTheTutorial) {
    Enter("Tutorial_07");
    auto recorder = std::make_shared<testing::RecordingTutorialHud>();
    // From here on the manager reports to the recorder, which misses whatever was sent while the
    // level loaded. The test still taps and picks through the real HUD that Enter found.
    manager->SetHud(recorder);
    Play({
        {A::Tap, {}, {}, Brush::BrushRoad, "Ramp"},
        {A::Forbidden, {0, 0}, {2, 0}, Brush::BrushRoad, "Ramp"},
        {A::DrawPiece, {0, 0}, {1.25f, 0.5f}, Brush::BrushRoad, "Run"},
    });
    EXPECT_TRUE(RunWins());
    const std::vector<std::string>& calls = recorder->calls;
    // Searches the whole list, because other HUD calls come before and after the panel. The
    // message count then shows that completion was announced just once.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "TutorialCompletePanel()"), calls.end());
    EXPECT_EQ(completes, 1);
}

// Every lesson level, built as its scene builds it: one manager, every object its events name set,
// undo left to the player wherever a step takes pieces back, and ten anchors where rope pairs are
// made (none of the lessons so far pairs ropes itself).
TEST_F(TutorialLevel, LessonContentIsComplete) {
    // Collects, in level order, the names of the levels whose scenes are built in code. The
    // comparison is exact, so a new, removed or reordered lesson has to be entered here too.
    std::vector<std::string> names;
    for (const LevelManager::Level& level : LevelManager::Instance()->GetLevels())
        if (TutorialLevelScenes::BuildsScene(level)) names.push_back(level.levelName);
    EXPECT_EQ(names, (std::vector<std::string>{"Tutorial_01", "Tutorial_02", "Tutorial_03", "Tutorial_04", "Tutorial_05",
                                               "Tutorial_07"}));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Clears the previous lesson's objects. Otherwise its manager would still carry the tag,
        // and the count of one below would fail from the second lesson on.
        MainLoop::ResetEngine();
        GameObject* built = TutorialLevelScenes::Build(name);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(GameObject::FindGameObjectsWithTag("TutorialManager").size(), 1u);
        auto* tutorial = built->GetComponentInChildren<TutorialManager>(true);
        ASSERT_TRUE(tutorial && tutorial->tutorialContainer);
        EXPECT_TRUE(tutorial->tutorialActive);
        // Carries the undo setting through the steps in order: it starts with the manager's own
        // flag, and each UI state event replaces it. A step without such an event keeps the last
        // value, so undo refused in step 1 still counts as refused in step 3.
        bool undoRefused = tutorial->disableUndo;
        for (int i = 0; i < tutorial->tutorialContainer->transform()->childCount(); ++i) {
            const std::vector<TutorialEvent*> events = tutorial->GetEventsWithIndex(i);
            SCOPED_TRACE(i);
            EXPECT_FALSE(events.empty());
            for (TutorialEvent* e : events) {
                if (auto* states = dynamic_cast<TutorialEventUIStates*>(e)) undoRefused = states->disableUndo;
                // The event kinds treated here as able to take a piece back. They rely on undo, so
                // a lesson must not refuse it while one of them is in use; a new kind that rejects
                // pieces belongs in this list.
                const bool rejects = dynamic_cast<TutorialEventForceCreationType*>(e) ||
                                     dynamic_cast<TutorialEventRestrictAnchorPositions*>(e) ||
                                     dynamic_cast<TutorialEventRestrictSuspensionAnchors*>(e) ||
                                     dynamic_cast<TutorialEventWaitForConnectionBetweenAnchors*>(e) ||
                                     dynamic_cast<TutorialEventWaitForConnectionBetweenAnchorPoints*>(e);
                // Reads as "if it rejects, undo must be allowed". The checks below have the same
                // form: a failed cast gives null and passes, so only events of the matching kind
                // are tested.
                EXPECT_TRUE(!rejects || !undoRefused) << e->gameObject()->name();
                const auto* multi = dynamic_cast<TutorialEventWaitForMultiRoadConnectionBetweenAnchors*>(e);
                EXPECT_TRUE(!multi || (multi->anchorLeft && multi->anchorRight));
                const auto* pair = dynamic_cast<TutorialEventWaitForConnectionBetweenAnchors*>(e);
                EXPECT_TRUE(!pair || (pair->anchorA && pair->anchorB));
                const auto* unlock = dynamic_cast<TutorialEventPerformUnlock*>(e);
                EXPECT_TRUE(!unlock || unlock->unlockableGameObject);
                const auto* restrict = dynamic_cast<TutorialEventRestrictAnchorPositions*>(e);
                EXPECT_TRUE(!restrict || restrict->lineTexture);
                const auto* line = dynamic_cast<TutorialEventLine*>(e);
                EXPECT_TRUE(!line || line->lineTexture);
                const auto* callback = dynamic_cast<TutorialEventBroadcastCallback*>(e);
                EXPECT_TRUE(!callback || !callback->broadcastString.empty());
                const auto* split = dynamic_cast<TutorialEventWaitForAnchorToBeSplit*>(e);
                // The anchor alone is not enough. The split component on it or below it is what
                // takes the double click, and without one the step could never complete.
                EXPECT_TRUE(!split || (split->anchor && split->anchor->GetComponentInChildren<TutorialAnchorSplitComponent>(true)));
                const auto* box = dynamic_cast<TutorialEventInfoBox*>(e);
                EXPECT_TRUE(!box || !box->localizedKey.empty());
                // Fails as soon as a lesson uses rope pairs, so that the anchor count they need
                // gets a check of its own first.
                EXPECT_EQ(dynamic_cast<TutorialEventRestrictSuspensionAnchors*>(e), nullptr) << "rope pairs need a count check";
            }
        }
    }
}

}  // namespace
}  // namespace vz::game
