/*
 * Checks the HUD's pop-up panels: info and error boxes, the level description, notices, the
 * reminder that holds the game, the solutions panel, and the facade that forwards to them. A
 * typical test opens a panel through hud, lets time pass or sends a key or click, then looks at
 * active objects, texts or the commands logged by the fake world. Rows of a table share one HUD,
 * so the loops reset what an earlier row could leave behind. The lengths given to Seconds sit
 * close to the panels' own timings and have to change with them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/TempDir.h"
#include "ui/hud/InfoPanelUI.h"
#include "ui/hud/LevelDescriptionPanel.h"
#include "ui/hud/MoveDeleteReminderPanel.h"
#include "ui/hud/NotificationBox.h"
#include "ui/hud/ResultsFixture.h"
#include "ui/hud/UIManager.h"

namespace vz::game::testing {
namespace {

using Notice = Static::UserNotification;

class HudPanels : public ResultsTest {
protected:
    std::string InfoText(const Handle<GameObject>& box) const { return box->GetComponent<InfoPanelUI>()->Text(); }
    // Looked up through hud on each call, so the result follows a HUD that is rebuilt in the
    // middle of a test.
    LevelDescriptionPanel* Description() const { return hud->levelDescriptionPanel->GetComponent<LevelDescriptionPanel>(); }
    NotificationBox* Box() const { return hud->notificationBox->GetComponent<NotificationBox>(); }
};

TEST_F(HudPanels, InfoAndErrorBoxesTextsAndTheirWaits) {
    // A written line break shows as one; an error over a shown info keeps the info's text.
    hud->ShowInfoWithText("First\\nSecond", {}, false, false, 0);
    // The argument held a backslash and an n as two characters; the expected text holds one real
    // newline.
    EXPECT_EQ(InfoText(hud->infoPanel), "First\nSecond");
    hud->DisplayErrorBoxWithText("Too far", true, 2);
    EXPECT_EQ(InfoText(hud->infoPanel), "First\nSecond");
    // The box must be hidden first, otherwise the second error would again leave the old info text
    // in place.
    hud->HideInfoBox();
    hud->DisplayErrorBoxWithText("Too far", true, 2);
    EXPECT_EQ(InfoText(hud->infoPanel), "Too far");

    // The wait follows game time: paused, the box stays until the game runs again.
    Time::SetTimeScale(0.0f);
    // Five seconds is well past the two-second wait, so a wait counted in real time would already
    // have closed the box.
    Seconds(5.0);
    EXPECT_TRUE(Active(hud->infoPanel));
    Time::SetTimeScale(1.0f);
    Seconds(2.1);
    EXPECT_FALSE(Active(hud->infoPanel));

    // A newer message replaces the box's pending wait; so does hiding it; each box has its own.
    struct Row {
        const char* what;
        bool hideBetween;
        bool newerAutoHides;
        bool openAfter;  // 3 s after the first message
    };
    // The first message would close at 2 s. The second arrives at 1 s and the check is at 3 s, so
    // an open box proves the old wait was dropped. The second message's own 3 s would end at 4 s,
    // after the check.
    const Row rows[] = {{"a newer lasting message", false, false, true},
                        {"a newer message with its own wait", false, true, true},
                        {"hidden and shown again", true, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        hud->ShowInfoWithText("old", {}, false, true, 2);
        Seconds(1.0);
        if (row.hideBetween) hud->HideInfoBox();
        hud->ShowInfoWithText("tutorial text", {}, false, row.newerAutoHides, 3);
        Seconds(2.0);
        EXPECT_EQ(Active(hud->infoPanel), row.openAfter);
        EXPECT_EQ(InfoText(hud->infoPanel), "tutorial text");
        hud->HideInfoBox();
    }
    // The later message goes to the other box and must not cancel the left one's 1 s wait.
    hud->ShowLeftInfoWithText("left", {}, false, true, 1);
    hud->ShowInfoWithText("right", {}, false, false, 0);
    Seconds(1.2);
    EXPECT_FALSE(Active(hud->infoPanelLeft));
    EXPECT_TRUE(Active(hud->infoPanel));
}

TEST_F(HudPanels, TheSwallowTurnsTheInfoBoxIntoATapToContinue) {
    int clicked = 0;
    Messenger::AddListener(StaticStrings::InfoPanelClicked, [&clicked] { ++clicked; });
    hud->ShowInfoWithText("Tap to go on", {}, false, false, 0);
    hud->EnabledInfoBoxSwallow(true);
    EXPECT_TRUE(Active(hud->infoPanelSwallow));
    EXPECT_TRUE(hud->infoPanel->GetComponent<ui::CanvasGroup>()->blocksRaycasts());
    EXPECT_TRUE(hud->IsSomePanelShowing());
    // One click sends the message once, switches the swallow off and makes the info box
    // non-interactive again.
    hud->infoPanelSwallow->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(Active(hud->infoPanelSwallow));
    EXPECT_FALSE(hud->infoPanel->GetComponent<ui::CanvasGroup>()->interactable());
    // A new info text switches it off too.
    hud->EnabledInfoBoxSwallow(true);
    hud->ShowInfoWithText("next", {}, false, false, 0);
    EXPECT_FALSE(Active(hud->infoPanelSwallow));
}

TEST_F(HudPanels, TheDescriptionInBothLayoutsWithItsLitGroupsAndClosingKeys) {
    hud->ShowLevelDescription("", false);
    EXPECT_FALSE(Active(hud->descriptionAuthor));
    hud->ShowLevelDescription("  Ada & Bo ", false);
    // The name is used untrimmed: one space from the prefix plus two from the name give three
    // before Ada.
    EXPECT_EQ(TextOf(hud->descriptionAuthor), "Original Concept by   Ada & Bo ");
    hud->SetLevelDescriptionBudget("$1,000");
    EXPECT_EQ(TextOf(hud->descriptionBudget), "<#dddddd>T:Budget:</color> $1,000");
    EXPECT_TRUE(Description()->background->GetComponent<ui::Image>()->enabled());
    EXPECT_TRUE(hud->ShouldBlockSpaceBar());
    // Space closes the normal layout.
    Tap(KeyCode::Space);
    EXPECT_FALSE(Active(hud->levelDescriptionPanel));
    // So does its own button, for a player without keys.
    hud->ShowLevelDescription("", false);
    // The button is found by its child name, so this line depends on that name staying the same.
    Description()->infoContainer->transform()->Find("ContinueButton")->gameObject()->GetComponent<ui::Button>()->Click();
    EXPECT_FALSE(Active(hud->levelDescriptionPanel));

    // During a run: the graph alone at the top left, the running groups lit at once.
    world.simulating = true;
    // Set before the panel opens, because these groups are already running and no start message
    // will arrive for them.
    world.activeGroups = {2, 0};
    hud->ShowLevelDescription("", true);
    LevelDescriptionPanel* panel = Description();
    EXPECT_FALSE(Active(panel->infoContainer));
    EXPECT_FALSE(panel->background->GetComponent<ui::Image>()->enabled());
    ui::RectTransform* frame = ui::RectTransform::Of(panel->container.get());
    EXPECT_EQ(frame->pivot(), Vector2(0.0f, 1.0f));
    EXPECT_EQ(frame->anchoredPosition(), Vector2(10.0f, -60.0f));
    EXPECT_EQ(panel->LitGroups(), (std::vector<int>{2, 0}));
    Messenger::Broadcast(StaticStrings::NodeManagerGroupStart, 5);
    Messenger::Broadcast(StaticStrings::NodeManagerGroupEnd, 2);
    // The list goes from {2, 0} to {2, 0, 5} on the start and to {0, 5} on the end, keeping the
    // order in which groups were lit.
    EXPECT_EQ(panel->LitGroups(), (std::vector<int>{0, 5}));
    // Space neither closes it nor is blocked; Escape closes it and the listeners go with it.
    EXPECT_FALSE(hud->ShouldBlockSpaceBar());
    Tap(KeyCode::Escape);
    EXPECT_FALSE(Active(hud->levelDescriptionPanel));
    // A listener left behind would keep reacting to group messages after the panel is closed.
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::NodeManagerGroupStart), 0u);

    // The level-info button picks the layout of the moment.
    world.simulating = false;
    hud->SetLevelDescriptionVisibility(true);
    EXPECT_TRUE(Active(panel->infoContainer));
    hud->SetLevelDescriptionVisibility(true);
    // A sandbox level gets the layout without the info container even though no run is going on.
    world.category = LevelManager::LevelCategory::Sandbox;
    hud->SetLevelDescriptionVisibility(true);
    EXPECT_FALSE(Active(panel->infoContainer));
}

TEST_F(HudPanels, DismissingTheIntroductionBringsTheBarsBack) {
    hud->HideAllForTransition(false);
    hud->ShowLevelDescription("", false);
    // Clears whatever opening the panel logged, so the comparison sees the dismissal alone.
    world.calls.clear();
    hud->HideLevelDescription();
    EXPECT_EQ(world.calls, (std::vector<std::string>{"LevelDescriptionDismissed"}));
    EXPECT_TRUE(Active(hud->topBar));
    // Opened again with the bars in, closing tells the world nothing.
    hud->ShowLevelDescription("", false);
    world.calls.clear();
    hud->HideLevelDescription();
    EXPECT_TRUE(world.calls.empty());
}

TEST_F(HudPanels, NoticesShowOnceEachAndDontShowAgainSurvivesARestart) {
    vz::testing::TempDir prefs;
    const auto file = prefs.path() / "prefs";
    ASSERT_TRUE(PlayerPrefs::Open(file));
    hud->ShowNotificationBox(Notice::ExplainCheckpoints, false);
    EXPECT_TRUE(Active(hud->notificationBox));
    EXPECT_TRUE(Active(Box()->options));
    // Asked for while one is open: dropped.
    hud->ShowNotificationBox(Notice::ZoomIntoSplitJoint, false);
    // The box still holds the first notice. The dropped request is not queued either: the box
    // stays closed after the dismissal below.
    EXPECT_EQ(Box()->notification, Notice::ExplainCheckpoints);
    // Closed with the toggle off: shown again next time.
    Box()->Dismiss();
    EXPECT_FALSE(Active(hud->notificationBox));
    hud->ShowNotificationBox(Notice::ExplainCheckpoints, false);
    EXPECT_TRUE(Active(hud->notificationBox));
    // The toggle has to be on before Dismiss, since closing with it off lets the notice come back.
    Box()->dontShowAgainToggle->GetComponent<ui::Toggle>()->SetIsOn(true);
    Box()->Dismiss();
    hud->ShowNotificationBox(Notice::ExplainCheckpoints, false);
    EXPECT_FALSE(Active(hud->notificationBox));
    // Closed before the engine reset, so the second Open has to get the stored choice from the
    // file.
    PlayerPrefs::Close();

    // A fresh start reads the key back.
    MainLoop::ResetEngine();
    ASSERT_TRUE(PlayerPrefs::Open(file));
    hud = DesktopUIManagerBuilder::Build(&world);
    Frames(1);
    hud->ShowNotificationBox(Notice::ExplainCheckpoints, false);
    EXPECT_FALSE(Active(hud->notificationBox));
    // The stored choice belongs to one notice, so a different one still opens.
    hud->ShowNotificationBox(Notice::ZoomIntoSplitJoint, false);
    EXPECT_TRUE(Active(hud->notificationBox));
    PlayerPrefs::Close();
}

TEST_F(HudPanels, AnAutoHiddenNoticeStaysThreeAndFadesOneRealSecondAtAnySpeed) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        hud->ShowNotificationBox(Notice::ExplainHydraulicController, true);
        EXPECT_FALSE(Active(Box()->options));
        // The checks fall at 2.9 s (fully opaque), 3.5 s (partly faded) and 4.1 s (gone). At scale
        // 2, a wait in game time would have reached 5.8 s by the first check. The second round
        // also needs the box closed by then, because a request made while one is open is dropped.
        Seconds(2.9);
        EXPECT_EQ(hud->notificationBox->GetComponent<ui::CanvasGroup>()->alpha(), 1.0f);
        Seconds(0.6);
        EXPECT_TRUE(Active(hud->notificationBox));
        EXPECT_LT(hud->notificationBox->GetComponent<ui::CanvasGroup>()->alpha(), 1.0f);
        Seconds(0.6);
        EXPECT_FALSE(Active(hud->notificationBox));
    }
}

TEST_F(HudPanels, TheReminderHoldsTheGameAndGivesBackWhatWasThere) {
    auto* reminder = hud->moveDeleteReminderPanel->GetComponent<MoveDeleteReminderPanel>();
    // Building at double speed: the clock stops and comes back exactly.
    Time::SetTimeScale(2.0f);
    hud->ShowMoveDeleteReminderPanel();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    reminder->Close();
    EXPECT_EQ(Time::timeScale(), 2.0f);

    struct Row {
        const char* what;
        // Runs while the reminder is open. It is a plain function pointer, so the lambdas in the
        // table cannot capture anything.
        void (*under)(FakeResultsWorld&, DesktopUIManager&);
        bool runningAfter, pausedAfter;
        float scaleAfter;
    };
    // Closing gives back the old pause state and speed 2 only if nothing changed underneath. A
    // stopped run stays stopped at speed 1, a run already resumed is not paused again, and a newly
    // chosen 0.5 is not overwritten by 2.
    const Row rows[] = {
        {"nothing under it", [](FakeResultsWorld&, DesktopUIManager&) {}, true, false, 2.0f},
        {"a stop under it", [](FakeResultsWorld& w, DesktopUIManager&) { w.StopSimulation(true, true); }, false, false,
         1.0f},
        {"the pause key under it", [](FakeResultsWorld& w, DesktopUIManager&) { w.SetPause(false); }, true, false, 2.0f},
        {"a speed change under it", [](FakeResultsWorld& w, DesktopUIManager&) { w.SetTimeScale(0.5f); }, true, false,
         0.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        world.simulating = true;
        world.paused = false;
        Time::SetTimeScale(2.0f);
        hud->ShowMoveDeleteReminderPanel();
        EXPECT_TRUE(world.paused);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        row.under(world, *hud);
        reminder->Close();
        EXPECT_EQ(world.simulating, row.runningAfter);
        EXPECT_EQ(world.paused, row.pausedAfter);
        EXPECT_EQ(Time::timeScale(), row.scaleAfter);
    }
}

TEST_F(HudPanels, SevenQuickClicksOpenTheSolutionsPanel) {
    float now = 100.0f;
    // The HUD reads this local clock by reference, so clicks can be spaced exactly without running
    // frames.
    hud->realtimeClock = [&now] { return now; };
    struct Row {
        const char* what;
        std::vector<float> gaps;  // before each click
        bool opens;
    };
    // The opening gap of 1 s separates a row from the clicks of the previous one. In the third row
    // the 0.5 s gap makes the fourth click the first of a new series, which ends at four. In the
    // last row six gaps of 0.49 s add up to 2.94 s, so the limit applies between neighbouring
    // clicks and not to the whole series.
    const Row rows[] = {
        {"six quick clicks", {1.0f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, false},
        {"seven quick clicks", {1.0f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, true},
        {"a half-second pause starts again", {1.0f, 0.1f, 0.1f, 0.5f, 0.1f, 0.1f, 0.1f}, false},
        {"just under half a second counts", {1.0f, 0.49f, 0.49f, 0.49f, 0.49f, 0.49f, 0.49f}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        hud->ShowSolutionsPanel(false);
        for (float gap : row.gaps) {
            now += gap;
            hud->budgetLabel->GetComponent<ui::Button>()->Click();
        }
        EXPECT_EQ(Active(hud->solutionsPanel), row.opens);
    }
    world.calls.clear();
    // Starts with the panel open, as the last row left it; the call must both ask the world to
    // load the solution and close the panel.
    hud->SolutionEmbedded();
    EXPECT_EQ(world.calls, (std::vector<std::string>{"ForceLoadWorkshopSolution"}));
    EXPECT_FALSE(Active(hud->solutionsPanel));
}

TEST_F(HudPanels, TheFacadeReachesTheBoxesAndTheDescription) {
    // The facade is not handed the HUD here, yet its calls must reach the one built by the
    // fixture.
    auto* facade = GameObject::Create("Facade")->AddComponent<UIManager>();
    facade->SetLevelDescriptionTitle("Easy 1");
    facade->SetLevelDescriptionMaterials("Road");
    EXPECT_EQ(TextOf(hud->descriptionTitle), "Easy 1");
    EXPECT_EQ(TextOf(hud->descriptionMaterials), "<#dddddd>T:Materials:</color> Road");
    EXPECT_EQ(facade->levelDescriptionTitle, "Easy 1");
    facade->ShowLeftInfoWithText("Tap a joint", 0.0f, 0.0f, false, false, 0);
    facade->EnabledInfoBoxSwallow(true);
    EXPECT_EQ(InfoText(hud->infoPanelLeft), "Tap a joint");
    EXPECT_TRUE(Active(hud->infoPanelSwallow));
    // Hidden first, because an error shown over an open info box would not replace its text.
    facade->HideInfoBox();
    // The world's error texts hide after two seconds.
    facade->DisplayErrorBoxWithText("Too far");
    EXPECT_EQ(InfoText(hud->infoPanel), "Too far");
    Seconds(2.1);
    EXPECT_FALSE(Active(hud->infoPanel));
    facade->ShowSwipeGesturesPanel(true);
    EXPECT_TRUE(Active(hud->swipeGesturesPanel));
}

TEST_F(HudPanels, CameraPresetButtonsAskTheWorld) {
    world.calls.clear();
    hud->CameraPresetRight();
    hud->CameraPresetLeft();
    hud->CameraPresetFront();
    // The number identifies the view: right is 0, left is 1 and front is 2, so reordering the
    // presets breaks this mapping.
    EXPECT_EQ(world.calls, (std::vector<std::string>{"SetCameraPreset(0)", "SetCameraPreset(1)", "SetCameraPreset(2)"}));
}

}  // namespace
}  // namespace vz::game::testing
