/*
 * Drives the desktop HUD through method calls, key presses, button clicks and broadcasts, and
 * checks the widgets together with the commands that reach the game. The fixture's `world` stands
 * in for the game: its flags say what is allowed or in progress, and it records each command as
 * text in `world.calls`. Comparing that whole list proves the order of commands and the absence of
 * extra ones. Tests assign a fresh world or clear the list between cases, but widget state lives
 * in `hud` and has to be restored separately. Tables of member pointers let one loop cover many
 * widgets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GuiEvent.h"
#include "engine/ui/PointerEventData.h"
#include "ui/hud/OptionsDropdownButton.h"
#include "ui/hud/UIManager.h"

namespace vz::game {
namespace {

using testing::HudTest;
using Calls = std::vector<std::string>;
using Field = Handle<GameObject> DesktopUIManager::*;

// Every widget reference of the HUD but the new-vehicle preview, which exists only while shown.
const std::vector<std::pair<const char*, Field>>& AllWidgetFields() {
    using D = DesktopUIManager;
// Pairs the field's name with its member pointer, so a failed check can say which widget is unset.
// A widget added to the HUD has to be added here as well to be covered.
#define F(name) {#name, &D::name}
    static const std::vector<std::pair<const char*, Field>> fields = {
        F(topBar), F(bottomBar), F(bottomBarArcTracerGroup), F(topBarOptions), F(topBarSimulation), F(quickAccessWheel),
        F(topBarGridGroup), F(topBarBudgetGroup), F(topBarUndoGroup), F(topBarSimulationGroup), F(buildRoad),
        F(buildIron), F(buildSteel), F(buildPiston), F(buildCable), F(buildCableStrong), F(toolUndo), F(toolRedo),
        F(toolClear), F(toolLineTracer), F(toolHydraulicsController), F(toolMove), F(toolSelect), F(optionLoad),
        F(optionSave), F(optionExit), F(buttonStart), F(buttonStop), F(buttonPause), F(buttonGroupSpeed),
        F(currentSpeedLabel), F(balanceLabel), F(budgetLabel), F(optionSpeed), F(optionWeight),
        F(optionAutoTriangulate), F(optionAutoDraw), F(optionGrid), F(optionInstantReplay), F(optionPointOfView),
        F(levelCompletePanel), F(infoPanel), F(infoPanelLeft), F(infoPanelText), F(infoPanelSwallow),
        F(levelDescriptionPanel), F(levelFailedPanel), F(levelFailedRetryButton), F(descriptionTitle),
        F(descriptionBudget), F(descriptionVehicles), F(descriptionMaterials), F(descriptionAuthor), F(pointerArrow),
        F(debugPanel), F(debugLevelName), F(confirmClearPanel), F(savePanel), F(loadPanel), F(uploadingBox),
        F(uploadingBoxProgress), F(newMaterialPanel), F(newMaterialName), F(newMaterialIcon), F(newMaterialStrength),
        F(newMaterialLength), F(newMaterialCost), F(newMaterialDescription), F(newVehiclePanel), F(newVehicleName),
        F(newVehicleContainer), F(newVehicleDescription), F(jumpLevelPanel), F(tutorialCompletePanel),
        F(explainStressPanel), F(explainGridPanel), F(statsBudgetSpent), F(statsMaxStress), F(statsFootprint),
        F(materialHotkeyInfoBox), F(limitedResourceUsedPanel), F(overBudgetPanel), F(instantReplayPanel),
        F(selectedTool), F(switchToCreatorModeButton), F(nextLevelButton), F(workshopSubmissionPanel),
        F(workshopSubmissionPanelSubmitButton), F(workshopSubmittingPanel), F(workshopSubmissionStatePanel),
        F(workshopCannotSubmit), F(moveDeleteReminderPanel), F(moreLevelsComing), F(optionsPanel), F(pistonRatePanel),
        F(piecesRemovedPanel), F(piecesRemovedToggle), F(expoTimerPanel), F(competitionIntroPanel),
        F(competitionEndPanel), F(competitionSubmissionPanel), F(competitionContactInput), F(histogramsContainer),
        F(histogramBudget), F(histogramMaxStress), F(histogramFootprint), F(pleaseWaitPanel), F(steamOnlyPanel),
        F(selectionPanel), F(clipboardPanel), F(selectCopy), F(selectCut), F(selectDelete), F(selectClose),
        F(clipboardFlipH), F(clipboardFlipV), F(clipboardDegrees), F(clipboardClose), F(clipboardPaste),
        F(saveLoadWarning), F(optionsDropdownButton), F(optionsExpandedContainer), F(tooltip), F(liveMeasure),
        F(workshopPanelButton), F(levelInfoButton), F(lineTracerPanel), F(notificationBox), F(lineTracerFill),
        F(lineTracerTangents), F(lineTracerShapes), F(lineTracerClear), F(lineTracerFlip), F(lineTracerSlider),
        F(hydraulicsController), F(hydraulicsControllerOperationsPanel), F(solutionsPanel), F(solutionInput),
        F(kelvaTwitchViewerToolBar), F(kelvaTwitchDebugPanel), F(kelvaTwitchStreamerPanel), F(kelvaTwitchViewerPanel),
        F(kelvaTwitchRefreshButton), F(kelvaTwitchWaitingForFirstPushLabel), F(kelvaTwitchPassiveOverlay),
        F(cameraControlPanel), F(levelLoadingPanel), F(leaderboardsPanel), F(quitConfirmPanel),
        F(exitMainMenuConfirmPanel), F(secondaryTouchIndicator), F(levelCompleteStarsPanel), F(tracerFillPanel),
        F(swipeGesturesPanel), F(ratePanel), F(replayKitExplain), F(replayKitWorking), F(replayKitRecordingDot),
    };
#undef F
    return fields;
}

// The references IsSomePanelShowing needs, and those of them whose open state blocks the shortcuts.
const Field kRequiredPanels[] = {
    &DesktopUIManager::levelDescriptionPanel, &DesktopUIManager::levelFailedPanel,
    &DesktopUIManager::confirmClearPanel,     &DesktopUIManager::levelCompletePanel,
    &DesktopUIManager::savePanel,             &DesktopUIManager::loadPanel,
    &DesktopUIManager::newMaterialPanel,      &DesktopUIManager::newVehiclePanel,
    &DesktopUIManager::jumpLevelPanel,        &DesktopUIManager::infoPanelSwallow,
    &DesktopUIManager::optionsPanel,          &DesktopUIManager::workshopSubmissionPanel,
};
// Differs from the required list in two places: the level description is absent because it may be
// open without blocking, and the notification box is present although its reference is not among
// the required ones.
const Field kBlockingPanels[] = {
    &DesktopUIManager::levelFailedPanel,  &DesktopUIManager::confirmClearPanel, &DesktopUIManager::levelCompletePanel,
    &DesktopUIManager::savePanel,         &DesktopUIManager::loadPanel,         &DesktopUIManager::newMaterialPanel,
    &DesktopUIManager::newVehiclePanel,   &DesktopUIManager::jumpLevelPanel,    &DesktopUIManager::infoPanelSwallow,
    &DesktopUIManager::optionsPanel,      &DesktopUIManager::workshopSubmissionPanel,
    &DesktopUIManager::notificationBox,
};

TEST_F(HudTest, BuilderWiresEveryField) {
    // Applies each member pointer to the live HUD and tests the handle itself, so a widget that is
    // wired but inactive still passes.
    for (const auto& [name, field] : AllWidgetFields()) EXPECT_TRUE(hud->*field) << name << " is unset";
    for (const ui::UiSpritePtr* sprite : {&hud->speedIconPause, &hud->speedIcon1, &hud->speedIcon2, &hud->speedIcon3,
                                          &hud->speedIcon4, &hud->speedIcon5, &hud->shapeFlat, &hud->shapeCurved})
        EXPECT_TRUE(*sprite);
    EXPECT_TRUE(hud->liveStressIndicator);
    EXPECT_FALSE(hud->IsSomePanelShowing()) << "nothing open after start-up";
    EXPECT_EQ(hud->selectedTool, hud->buildRoad);
    // These start values matter to the key and button tests: from index 3 one step up asks for a
    // time scale of 2 and one step down for 0.5.
    EXPECT_EQ(hud->speed, 100);
    EXPECT_EQ(hud->speedIndex, 3);
}

TEST_F(HudTest, EachBlockingPanelAndEachMissingReferenceCountsAsOpen) {
    // One panel is open at a time and is closed again before the next, so a true result can be
    // traced to that panel alone.
    for (Field f : kBlockingPanels) {
        (hud->*f)->SetActive(true);
        EXPECT_TRUE(hud->IsSomePanelShowing());
        (hud->*f)->SetActive(false);
        EXPECT_FALSE(hud->IsSomePanelShowing());
    }
    hud->levelDescriptionPanel->SetActive(true);
    EXPECT_FALSE(hud->IsSomePanelShowing()) << "an open description does not count";
    // The panels in this list that block are shut at this point, so a true result can come only
    // from the reference just cleared. The handle is put back before the next round, or the later
    // rounds would pass for the wrong reason.
    for (Field f : kRequiredPanels) {
        Handle<GameObject> kept = hud->*f;
        hud->*f = nullptr;
        EXPECT_TRUE(hud->IsSomePanelShowing()) << "a missing reference fails safe";
        hud->*f = kept;
    }
}

// The building and simulating look: start alone, or stop with pause.
void ExpectRunButtonsConsistent(const DesktopUIManager& hud, const char* step) {
    // Exactly one of start and stop is visible, and pause follows stop. Both visible or both
    // hidden is a failure, whichever step led there.
    const bool start = hud.buttonStart->activeSelf(), stop = hud.buttonStop->activeSelf();
    EXPECT_NE(start, stop) << step;
    EXPECT_EQ(hud.buttonPause->activeSelf(), stop) << step;
}

TEST_F(HudTest, StartAndStopKeepTheRunButtonsConsistentOverEveryTransition) {
    // The order is part of the test, since each step begins in the state the previous one left.
    // The refused start follows a reset, so the buttons must stay in the building look, and it
    // lifts the refusal at once so that the start/stop key after it can start.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"start", [&] { hud->StartPressed(); }},
        {"pause", [&] { hud->TogglePause(); }},
        {"stop", [&] { hud->StopPressed(); }},
        {"start/stop key starts", [&] { hud->GUIStartStop(); }},
        {"implicit stop", [&] { hud->ImplicitStopFromLoading(); }},
        {"flip", [&] { hud->ToggleStartStopGUI(); }},
        {"flip back", [&] { hud->ToggleStartStopGUI(); }},
        {"start again", [&] { hud->StartPressed(); }},
        {"reset", [&] { hud->ResetToDefaults(); }},
        {"refused start", [&] { world.canStart = false; hud->StartPressed(); world.canStart = true; }},
        {"start/stop key", [&] { hud->GUIStartStop(); }},
        {"start/stop key stops", [&] { hud->GUIStartStop(); }},
    };
    // Checks the state before any step, so a bad initial layout is not blamed on the first
    // transition.
    ExpectRunButtonsConsistent(*hud, "start-up");
    for (const auto& [name, step] : steps) {
        step();
        ExpectRunButtonsConsistent(*hud, name);
        // Works in one direction: a lit pause button needs a paused world, while a paused world
        // with an unlit button would pass. It catches a highlight that outlives a stop or a reset.
        EXPECT_FALSE(Highlighted(hud->buttonPause) && !world.paused) << name;
    }
}

TEST_F(HudTest, StartEntersSimulatingAndStopReturnsToBuilding) {
    // Both widgets are opened first, so finding them closed after the start shows that the start
    // closed them.
    hud->switchToCreatorModeButton->SetActive(true);
    hud->pistonRatePanel->SetActive(true);
    hud->StartPressed();
    EXPECT_EQ(world.calls, Calls{"StartSimulation"});
    EXPECT_FALSE(Active(hud->switchToCreatorModeButton));
    EXPECT_FALSE(Active(hud->pistonRatePanel));
    EXPECT_TRUE(hud->optionInstantReplay->GetComponent<ui::Selectable>()->interactable());
    EXPECT_TRUE(hud->optionPointOfView->GetComponent<ui::Selectable>()->interactable());
    EXPECT_TRUE(hud->buttonStart->GetComponent<OptionsDropdownButton>()->IsOpen()) << "simulation options open";
    // The bar slides over several frames, so its resting place is checked after 30 of them. It
    // ends two bar heights down; a bar 80 high would rest at -160.
    Frames(30);
    auto* bar = ui::RectTransform::Of(hud->bottomBar.get());
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, -2.0f * bar->sizeDelta().y) << "build bar out";

    // Leaves a result panel open and the clock at double speed, two things that a stop has to undo
    // besides the simulation itself.
    hud->levelCompletePanel->SetActive(true);
    Time::SetTimeScale(2.0f);
    // Drops the recorded start, so the comparison below sees what the stop sends and nothing else.
    world.calls.clear();
    hud->StopPressed();
    EXPECT_EQ(world.calls, Calls{"StopSimulation(true,true)"});
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Active(hud->levelCompletePanel));
    EXPECT_FALSE(hud->buttonStart->GetComponent<OptionsDropdownButton>()->IsOpen());
    EXPECT_FALSE(hud->optionPointOfView->GetComponent<ui::Selectable>()->interactable());
    Frames(30);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().y, 0.0f) << "build bar back";
}

TEST_F(HudTest, TutorialsKeepTheStartDropdownShutAndTheOptionsLocked) {
    world.category = LevelManager::LevelCategory::Tutorial;
    // The category is set before the reset because the reset has to read it to lock the options.
    // The level info button has its own update call.
    hud->ResetToDefaults();
    hud->UpdateLevelInfoButton();
    for (Field f : {&DesktopUIManager::optionGrid, &DesktopUIManager::optionWeight,
                    &DesktopUIManager::optionAutoTriangulate, &DesktopUIManager::optionAutoDraw,
                    &DesktopUIManager::levelInfoButton, &DesktopUIManager::optionLoad, &DesktopUIManager::optionSave})
        EXPECT_FALSE((hud->*f)->GetComponent<ui::Selectable>()->interactable());
    // In an ordinary level the same call opens the dropdown, as the test above shows; here it must
    // stay shut.
    hud->StartPressed();
    EXPECT_FALSE(hud->buttonStart->GetComponent<OptionsDropdownButton>()->IsOpen());
}

TEST_F(HudTest, RunGuardsRefuseSilently) {
    struct Guard {
        const char* name;
        std::function<void()> set;
    };
    // Each entry sets up one reason for refusal on its own. The first two live in the world and
    // the third is a panel of the HUD.
    const std::vector<Guard> guards = {
        {"camera moving", [&] { world.cameraAnimating = true; }},
        {"not allowed", [&] { world.canStart = false; }},
        {"info box swallows", [&] { hud->infoPanelSwallow->SetActive(true); }},
    };
    for (const Guard& g : guards) {
        // A new world removes the previous guard and empties the call list. The closures refer to
        // `world` by reference, so they still act on the new value.
        world = testing::FakeHudWorld{};
        g.set();
        hud->StartPressed();
        EXPECT_TRUE(Active(hud->buttonStart)) << g.name;
        EXPECT_TRUE(world.calls.empty()) << g.name;
        // Marks a run as in progress, so the stop has something to end and an empty list means
        // that the guard held it back.
        world.simulating = true;
        hud->StopPressed();
        EXPECT_TRUE(world.calls.empty()) << g.name;
        // The panel belongs to the HUD and is not reset with the world, so it is closed by hand.
        hud->infoPanelSwallow->SetActive(false);
    }
    world = testing::FakeHudWorld{};
    // The start/stop key adds its own checks: an open save or clear question, and below that the
    // replay editor, keep it from starting a run.
    for (Field f : {&DesktopUIManager::savePanel, &DesktopUIManager::confirmClearPanel}) {
        (hud->*f)->SetActive(true);
        hud->GUIStartStop();
        EXPECT_TRUE(world.calls.empty());
        (hud->*f)->SetActive(false);
    }
    world.replayEditor = true;
    hud->GUIStartStop();
    EXPECT_TRUE(world.calls.empty());
}

TEST_F(HudTest, GridStressSelectionAndFlipsAskTheWorldOnlyWhenAllowed) {
    // The grid button is unlit after its first toggle while the stress button is lit after its
    // own, so the two highlights do not start from the same side.
    hud->ToggleGrid();
    EXPECT_FALSE(Highlighted(hud->optionGrid));
    hud->ToggleStress();
    EXPECT_TRUE(Highlighted(hud->optionWeight));
    // The third toggle adds no entry: the list still holds one grid and one stress command after
    // three calls.
    world.creatorMode = true;
    hud->ToggleGrid();
    EXPECT_EQ(world.calls, (Calls{"ToggleGrid", "ToggleStress"})) << "no grid in creator mode";

    struct Command {
        Field button;
        void (DesktopUIManager::*op)();
        const char* call;
    };
    // The flips come last on purpose. The panel is reopened in each round, and the check after the
    // loop reads what the last round, a flip, left behind.
    const Command commands[] = {
        {&DesktopUIManager::selectDelete, &DesktopUIManager::SelectionDelete, "DeleteSelectedObjects"},
        {&DesktopUIManager::selectCopy, &DesktopUIManager::SelectionCopy, "CopySelectedObjects(true)"},
        {&DesktopUIManager::selectCut, &DesktopUIManager::SelectionCut, "CutSelectedObjects"},
        {&DesktopUIManager::clipboardFlipH, &DesktopUIManager::ClipboardFlipHorizontal, "ClipboardFlipHorizontal"},
        {&DesktopUIManager::clipboardFlipV, &DesktopUIManager::ClipboardFlipVertical, "ClipboardFlipVertical"},
    };
    for (const Command& c : commands) {
        world.calls.clear();
        hud->selectionPanel->SetActive(true);
        // Calls the operation directly while its button is locked. The operation itself must
        // respect the lock, because a key press does not go through the button.
        SetInteractable(hud->*c.button, false);
        (hud->*c.op)();
        EXPECT_TRUE(world.calls.empty()) << c.call;
        SetInteractable(hud->*c.button, true);
        (hud->*c.op)();
        EXPECT_EQ(world.calls, Calls{c.call});
    }
    EXPECT_TRUE(Active(hud->selectionPanel)) << "flips leave the selection panel";
    hud->SelectionDelete();
    EXPECT_FALSE(Active(hud->selectionPanel)) << "selection commands hide it";
}

// --- Keys ---------------------------------------------------------------------------------------------------

TEST_F(HudTest, EachKeyRowCallsItsOperation) {
    world.simulating = true;
    // Puts one material in stock. That is why the digit 2 row selects brush 1 while the digit 4
    // row sends nothing, although both digits end the chain of key checks for the frame.
    world.resources.insert(WorldBehaviourScript::BrushType::BrushSegment);
    hud->selectionPanel->SetActive(true);
    struct Row {
        const char* name;
        std::vector<KeyCode> pressed;
        std::vector<KeyCode> released;
        Calls calls;
    };
    // The first key list acts when a key goes down, the second when it comes up. Rows with several
    // keys fix the priority: Period with F changes the speed and does not flip, G with T and P
    // toggles just the grid, and C with X copies without cutting. Delete is different, as it lets
    // a copy follow in the same frame.
    const std::vector<Row> rows = {
        {"Space starts and stops", {}, {KeyCode::Space}, {"StopSimulation(true,true)"}},
        {"Period speeds up", {KeyCode::Period}, {}, {"SetTimeScale(2)"}},
        {"Comma slows down", {KeyCode::Comma}, {}, {"SetTimeScale(0.5)"}},
        {"F flips", {KeyCode::F}, {}, {"ClipboardFlipHorizontal"}},
        {"V flips", {KeyCode::V}, {}, {"ClipboardFlipVertical"}},
        {"G grid", {}, {KeyCode::G}, {"ToggleGrid"}},
        {"T stress", {}, {KeyCode::T}, {"ToggleStress"}},
        {"E stress", {}, {KeyCode::E}, {"ToggleStress"}},
        {"P pause", {}, {KeyCode::P}, {"TogglePause"}},
        {"D deletes", {}, {KeyCode::D}, {"DeleteSelectedObjects"}},
        {"Delete deletes", {}, {KeyCode::Delete}, {"DeleteSelectedObjects"}},
        {"Backspace deletes", {}, {KeyCode::Backspace}, {"DeleteSelectedObjects"}},
        {"C copies", {}, {KeyCode::C}, {"CopySelectedObjects(true)"}},
        {"X cuts", {}, {KeyCode::X}, {"CutSelectedObjects"}},
        {"a digit of a missing material ends the chain", {KeyCode::Alpha4, KeyCode::Period}, {}, {}},
        {"an available digit ends it too", {KeyCode::Keypad2, KeyCode::Comma}, {}, {"GUIBrush(1)", "TracerShowHandles(false)"}},
        {"digit 7 ends it", {KeyCode::Alpha7, KeyCode::Period}, {}, {"GUIBrush(10)", "TracerShowHandles(true)"}},
        {"a speed key ends it", {KeyCode::Period, KeyCode::F}, {}, {"SetTimeScale(2)"}},
        {"a flip stops the frame", {KeyCode::F}, {KeyCode::G}, {"ClipboardFlipHorizontal"}},
        {"Tab skips the toggles", {KeyCode::Tab}, {KeyCode::G, KeyCode::P}, {}},
        {"grid before stress before pause", {}, {KeyCode::G, KeyCode::T, KeyCode::P}, {"ToggleGrid"}},
        {"copy stops the frame", {}, {KeyCode::C, KeyCode::X}, {"CopySelectedObjects(true)"}},
        {"delete then copy", {}, {KeyCode::Delete, KeyCode::C}, {"DeleteSelectedObjects", "CopySelectedObjects(true)"}},
    };
    for (const Row& r : rows) {
        // The Space row alone runs with a simulation in progress, so its release sends a stop and
        // not a start.
        world.simulating = std::string(r.name) == "Space starts and stops";
        hud->selectionPanel->SetActive(true);
        // Period and Comma rows move the index. Going back to 3 keeps the expected scales of 2 and
        // 0.5 independent of the row order.
        hud->speedIndex = 3;
        world.calls.clear();
        // A release can be seen only for a key that was down before, so these keys are held for
        // one frame first.
        for (KeyCode k : r.released) Key(k, true);
        if (!r.released.empty()) Frames(1);
        // Clears again, because holding the keys may already have sent something that is not part
        // of the row.
        world.calls.clear();
        // Presses and releases fall in the same frame, which is what makes the rows about priority
        // meaningful.
        for (KeyCode k : r.pressed) Key(k, true);
        for (KeyCode k : r.released) Key(k, false);
        Frames(1);
        for (KeyCode k : r.pressed) Key(k, false);
        EXPECT_EQ(world.calls, r.calls) << r.name;
        // One more frame lets the releases of the pressed keys pass before the next row starts.
        Frames(1);
    }
}

TEST_F(HudTest, RebindingActsAtOnce) {
    // Both halves are checked without a restart: the old key G goes quiet and the new key K takes
    // over.
    SettingsManager::Instance()->SetKeyCodeForAction(SettingsManager::KeyMapAction::ToggleGrid,
                                                     static_cast<int>(KeyCode::K));
    Play({}, {KeyCode::G});
    EXPECT_TRUE(world.calls.empty());
    Play({}, {KeyCode::K});
    EXPECT_EQ(world.calls, Calls{"ToggleGrid"});
    // The settings object is shared between tests, so the bindings are restored for those that
    // follow.
    SettingsManager::Instance()->ResetKeyBindings();
}

TEST_F(HudTest, AnOpenPanelSilencesEveryShortcutButStartStop) {
    // A running simulation and an unfinished drawing give the keys something to act on, so silence
    // is due to the open notification box.
    world.simulating = true;
    world.drawing = true;
    hud->notificationBox->SetActive(true);
    for (KeyCode k : {KeyCode::Escape, KeyCode::Alpha1, KeyCode::Period, KeyCode::Comma, KeyCode::F, KeyCode::I})
        Play({k});
    for (KeyCode k : {KeyCode::G, KeyCode::T, KeyCode::P, KeyCode::D, KeyCode::C, KeyCode::X}) {
        Play({}, {k});
        EXPECT_TRUE(world.calls.empty()) << static_cast<int>(k);
    }
    EXPECT_FALSE(Active(hud->levelDescriptionPanel));
    // Start/stop is the exception and still ends the run under the same open box.
    Play({}, {KeyCode::Space});
    EXPECT_EQ(world.calls, Calls{"StopSimulation(true,true)"});
}

TEST_F(HudTest, ResultPanelSpaceStopsOnce) {
    world.simulating = true;
    hud->StartPressed();
    // One Space release meets two checks, the start/stop action and the result panel. The stop
    // made by the first hides the panel, so the second finds nothing open and a single command is
    // sent.
    hud->levelCompletePanel->SetActive(true);
    Play({}, {KeyCode::Space});
    EXPECT_EQ(world.calls, Calls{"StopSimulation(true,true)"}) << "the first check hid the panel";
    // With the start/stop action bound elsewhere, the result panel still takes Space.
    SettingsManager::Instance()->SetKeyCodeForAction(SettingsManager::KeyMapAction::StartStop,
                                                     static_cast<int>(KeyCode::Return));
    // Space is no longer the start/stop key here, so the stop can come only from the check for an
    // open result panel.
    hud->StartPressed();
    hud->levelFailedPanel->SetActive(true);
    Play({}, {KeyCode::Space});
    EXPECT_EQ(world.calls, Calls{"StopSimulation(true,true)"});
    hud->StartPressed();
    hud->levelFailedPanel->SetActive(true);
    // With the submission panel open as well, the result panel no longer takes Space and the run
    // goes on.
    hud->workshopSubmissionPanel->SetActive(true);
    Play({}, {KeyCode::Space});
    EXPECT_TRUE(world.calls.empty()) << "not under the submission panel";
    SettingsManager::Instance()->ResetKeyBindings();
}

TEST_F(HudTest, ScreensThatTakeTheInputSilenceEvenStartStop) {
    struct Gate {
        const char* name;
        std::function<void()> set;
    };
    // Each entry turns on one screen that owns the input. The main menu is recognised by level
    // name and category together, and the file menu counts only in the sandbox category.
    const std::vector<Gate> gates = {
        {"overlay", [&] { world.overlay = true; }},
        {"replay editor", [&] { world.replayEditor = true; }},
        {"main menu", [&] { world.levelName = "Intro_001"; world.category = LevelManager::LevelCategory::Other; }},
        {"sandbox file menu", [&] { world.category = LevelManager::LevelCategory::Sandbox; world.fileMenu = true; }},
    };
    for (const Gate& g : gates) {
        world = testing::FakeHudWorld{};
        g.set();
        // Sends a key that acts on press and one that acts on release, so both kinds are shown to
        // be blocked.
        Play({KeyCode::Period}, {KeyCode::Space});
        EXPECT_TRUE(world.calls.empty()) << g.name;
    }
    world = testing::FakeHudWorld{};
    world.fileMenu = true;  // only a sandbox has the file menu
    Play({}, {KeyCode::Space});
    EXPECT_EQ(world.calls, Calls{"StartSimulation"});
}

TEST_F(HudTest, EscapeCascade) {
    struct Row {
        const char* name;
        std::function<void()> set;
        Calls calls;
    };
    auto* options = hud->optionsDropdownButton->GetComponent<OptionsDropdownButton>();
    // Rows run from highest to lowest priority. Drawing is interrupted along with pasting, and the
    // two selected objects stay selected. With no drawing, a selection is dropped and the pasting
    // left alone. Pasting is handled by itself last.
    const std::vector<Row> rows = {
        {"drawing", [&] { world.drawing = world.pasting = true; world.selected = 2; },
         {"InterruptDrawing", "InterruptPasting(false)"}},
        {"selection", [&] { world.selected = 2; world.pasting = true; }, {"DeselectAllObjects"}},
        {"pasting", [&] { world.pasting = true; }, {"InterruptPasting(false)"}},
    };
    for (const Row& r : rows) {
        world = testing::FakeHudWorld{};
        r.set();
        Play({KeyCode::Escape});
        EXPECT_EQ(world.calls, r.calls) << r.name;
        // An Escape that interrupted something is used up and must not open the options as well.
        EXPECT_FALSE(options->IsOpen()) << r.name;
    }
    world = testing::FakeHudWorld{};
    // Capturing starts here to cover the key press that opens the menu. A click on the menu button
    // does log the hook, as the button test near the end shows.
    LogCapture log;
    Play({KeyCode::Escape});
    EXPECT_TRUE(options->IsOpen()) << "nothing to interrupt: the options open";
    EXPECT_FALSE(log.Contains("ShowSetting")) << "no advert hook from the key";
    EXPECT_FALSE(Active(hud->exitMainMenuConfirmPanel));
    // The menu is now open, so the same key moves on to the exit question.
    Play({KeyCode::Escape});
    EXPECT_TRUE(Active(hud->exitMainMenuConfirmPanel)) << "open options: the exit question";
}

TEST_F(HudTest, TabSwitchesToTheCreatorOnceAFrameAndNotWithShift) {
    hud->switchToCreatorModeButton->SetActive(true);
    // Sends three GUI events without advancing the frame. The GUI can be handled several times per
    // frame, so a key that is held down would repeat its action without a per-frame mark.
    auto passes = [] {
        for (int i = 0; i < 3; ++i) {
            ui::GuiEvent e;
            ui::GuiEvent::Dispatch(e);
        }
    };
    Key(KeyCode::Tab, true);
    Frames(1);
    passes();
    EXPECT_EQ(world.calls, Calls{"SwitchToCreatorMode"}) << "several passes, one switch";
    Key(KeyCode::Tab, false);
    Frames(1);
    world.calls.clear();
    Key(KeyCode::LeftShift, true);
    Key(KeyCode::Tab, true);
    Frames(1);
    passes();
    EXPECT_TRUE(world.calls.empty());
    // The mark is set even though no switch took place, so the frame counts as used for Tab either
    // way.
    EXPECT_TRUE(hud->tabHandledThisFrame()) << "shift-tab still marks the frame";
    Key(KeyCode::Tab, false);
    Key(KeyCode::LeftShift, false);
    Frames(1);
    EXPECT_FALSE(hud->tabHandledThisFrame()) << "cleared every frame";
    // The button is still visible but locked, and the key must respect that just as a click would.
    SetInteractable(hud->switchToCreatorModeButton, false);
    Key(KeyCode::Tab, true);
    Frames(1);
    passes();
    EXPECT_TRUE(world.calls.empty()) << "a switch that cannot be pressed";
    Key(KeyCode::Tab, false);
}

TEST_F(HudTest, RotatingClipboardStepsEveryFrameRightFirst) {
    // With both directions on, right wins and the frame sends one step of -1. Once right is off,
    // left sends +1, so the two neither add up nor cancel out.
    hud->rotatingClipboardLeft = hud->rotatingClipboardRight = true;
    Frames(1);
    EXPECT_EQ(world.calls, Calls{"ClipboardRotateStep(-1)"});
    hud->rotatingClipboardRight = false;
    world.calls.clear();
    Frames(1);
    EXPECT_EQ(world.calls, Calls{"ClipboardRotateStep(1)"});
}

// --- Life and facade ------------------------------------------------------------------------------------------

TEST_F(HudTest, ADestroyedHudLeavesNoListenerAndIsNeverCalled) {
    const std::string_view names[] = {StaticStrings::LevelFailed,       StaticStrings::SteamWorkshopSubmissionFail,
                           StaticStrings::SteamWorkshopSubmissionSuccess, StaticStrings::WaterBodyCreated,
                           StaticStrings::GIFUploadPercentage, StaticStrings::KelvaTwitchUpdateStreamerStats,
                           StaticStrings::KelvaTwitchEnabled};
    // Requires a listener on each name before the HUD is destroyed; without this a count of zero
    // afterwards would prove nothing.
    for (std::string_view name : names) EXPECT_GE(Messenger::ListenerCount(name), 1u) << name;
    // The listeners are counted after a frame has run, which gives the destruction time to
    // complete.
    Destroy(hud->gameObject());
    Frames(1);
    for (std::string_view name : names) EXPECT_EQ(Messenger::ListenerCount(name), 0u) << name;
    // Broadcasts after the HUD is gone, with and without a payload. A leftover subscription would
    // call into a destroyed object or add an entry to the list.
    Messenger::Broadcast(StaticStrings::LevelFailed);
    Messenger::Broadcast(StaticStrings::GIFUploadPercentage, 0.5f);
    Messenger::Broadcast(StaticStrings::Start);
    Messenger::Broadcast(StaticStrings::Stop);
    Key(KeyCode::Space, true);
    Frames(1);
    EXPECT_TRUE(world.calls.empty());
}

TEST_F(HudTest, FacadeFindsTheHudOnceAndForwards) {
    GameObject* go = GameObject::Create("Facade");
    auto* facade = go->AddComponent<UIManager>();
    // The facade picks up the existing HUD when it is added, without being given a reference.
    EXPECT_EQ(facade->instance.get(), hud);
    // Leaves the building state first, so that the start button coming back is an effect of the
    // forwarded reset.
    hud->StartPressed();
    facade->ResetToDefaults();
    EXPECT_TRUE(Active(hud->buttonStart));
    facade->HideAllForTransition(true);
    EXPECT_FALSE(Active(hud->topBar));
    EXPECT_FALSE(Active(hud->bottomBar));
    facade->ShowInGame();
    EXPECT_TRUE(Active(hud->topBar));
    facade->ToggleRadialMenu();
    EXPECT_TRUE(hud->IsToolWheelOpen());
    facade->CloseRadialMenuIfNecessary();
    EXPECT_FALSE(hud->IsToolWheelOpen());
    Destroy(hud->gameObject());
    Frames(1);
    facade->ResetToDefaults();  // nothing to forward to
    EXPECT_FALSE(facade->instance);
}

TEST_F(HudTest, OptionsMenuAndExitQuestion) {
    // The dropdown and the exit question are separate widgets. Asking leaves the dropdown open
    // behind the question, and cancelling closes both.
    auto* options = hud->optionsDropdownButton->GetComponent<OptionsDropdownButton>();
    options->ToggleToState(true);
    hud->ShowExitToMainMenuPanel(true);
    EXPECT_TRUE(Active(hud->exitMainMenuConfirmPanel));
    EXPECT_TRUE(options->IsOpen());
    hud->ShowExitToMainMenuPanel(false);
    EXPECT_FALSE(Active(hud->exitMainMenuConfirmPanel));
    EXPECT_FALSE(options->IsOpen()) << "cancel collapses the menu";
    hud->ShowOptionsIfNotShowing();
    EXPECT_TRUE(hud->IsSomePanelShowing());
    // Opens the dropdown again, so that hiding the options is seen to close the menu as well as
    // the panel.
    options->ToggleToState(true);
    hud->HideOptionsIfShowing();
    EXPECT_FALSE(hud->IsSomePanelShowing());
    EXPECT_FALSE(options->IsOpen());
    options->ToggleToState(true);
    hud->SetLevelDescriptionVisibility(true);
    EXPECT_TRUE(Active(hud->levelDescriptionPanel));
    EXPECT_FALSE(options->IsOpen());
    hud->SetLevelDescriptionVisibility(false);  // the value is ignored: it flips
    EXPECT_FALSE(Active(hud->levelDescriptionPanel));
}

}  // namespace
}  // namespace vz::game

namespace vz::game {
namespace {

// Goes through the Button component and not the HUD method, so the binding between the two is what
// gets tested.
void ClickOn(const Handle<GameObject>& button) { button->GetComponent<ui::Button>()->Click(); }

TEST_F(HudTest, ButtonsAreBoundToTheirOperations) {
    struct Row {
        const char* name;
        Field button;
        Calls calls;
    };
    // The order follows a real run: start, then pause and speed while it is under way, then stop.
    // The speed click begins at the initial index 3 and so asks for a scale of 2.
    const std::vector<Row> rows = {
        {"start", &DesktopUIManager::buttonStart, {"StartSimulation"}},
        {"pause", &DesktopUIManager::buttonPause, {"TogglePause"}},
        {"speed steps up", &DesktopUIManager::optionSpeed, {"SetTimeScale(2)"}},
        {"stop", &DesktopUIManager::buttonStop, {"StopSimulation(true,true)"}},
        {"grid", &DesktopUIManager::optionGrid, {"ToggleGrid"}},
        {"stress", &DesktopUIManager::optionWeight, {"ToggleStress"}},
    };
    for (const Row& r : rows) {
        world.calls.clear();
        ClickOn(hud->*r.button);
        EXPECT_EQ(world.calls, r.calls) << r.name;
    }
    EXPECT_TRUE(Highlighted(hud->optionWeight));

    hud->switchToCreatorModeButton->SetActive(true);
    world.calls.clear();
    ClickOn(hud->switchToCreatorModeButton);
    EXPECT_EQ(world.calls, Calls{"SwitchToCreatorMode"});

    ClickOn(hud->levelInfoButton);
    EXPECT_TRUE(Active(hud->levelDescriptionPanel));
    // Capturing begins just before the click, so the logged hook belongs to opening the menu and
    // not to the earlier buttons.
    LogCapture log;
    ClickOn(hud->optionsDropdownButton);
    EXPECT_TRUE(hud->optionsDropdownButton->GetComponent<OptionsDropdownButton>()->IsOpen());
    EXPECT_TRUE(log.Contains("AD ShowSetting")) << "a click that opens fires the hook";
    Frames(12);
    ClickOn(hud->optionExit);
    EXPECT_TRUE(Active(hud->exitMainMenuConfirmPanel));
}

TEST_F(HudTest, DraggingAcrossTheSpeedButtonIsTheSpeedDrag) {
    auto* trigger = hud->optionSpeed->GetComponent<ui::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    ui::PointerEventData e;
    trigger->OnPointerDown(e);
    // Pressing down already marks the pointer as dragging, so the movement that follows is taken
    // as a speed change.
    EXPECT_TRUE(e.dragging);
    // Two drags of 12 to the right take the speed from 100 to 130. The list holds two requests for
    // a scale of 1 and none for 2, so releasing the pointer is not also taken as a click that
    // steps the speed up.
    e.delta = {12.0f, 0.0f};
    trigger->OnDrag(e);
    trigger->OnDrag(e);
    trigger->OnPointerUp(e);
    EXPECT_EQ(hud->speed, 130);
    EXPECT_EQ(world.calls, (Calls{"SetTimeScale(1)", "SetTimeScale(1)"}));
}

}  // namespace
}  // namespace vz::game
