/*
 * Checks the HUD's tool bar: choosing brushes by button or digit key, enabling buttons for levels
 * and tutorials, undo and redo, the automatic toggles, and the arrow that points at a control.
 * Tests call the HUD, or a facade in front of it, then compare the world's request log, the brush
 * broadcasts and the state of the buttons. Buttons are named by pointers to DesktopUIManager
 * members, so tables can pair a call with the button it should affect. The pointer arrow is one
 * shared object that is moved from target to target, which makes the order of calls matter in its
 * tests.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/UIManager.h"
#include "ui/widgets/AutoHideOnEnable.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Tool = WorldBehaviourScript::ToolType;
using SidePanelTool = WorldBehaviourScript::SidePanelToolType;
using Field = Handle<GameObject> DesktopUIManager::*;
using Calls = std::vector<std::string>;

// Asks for the Selectable base, so it works for any control type that derives from it; the object
// must have one, as the result is not checked for null.
bool Interactable(const Handle<GameObject>& h) { return h->GetComponent<ui::Selectable>()->interactable(); }

// Both icons show, the selected one dimmed: the material the line tracer will lay.
bool HalfHighlighted(const Handle<GameObject>& h) {
    // Reads just whether both icons are active; the dimming itself is not measured.
    auto* b = h->GetComponent<OutlineButton>();
    return b->selectedIcon->activeSelf() && b->normalIcon->activeSelf();
}

// A disabled label is recognised by its faded text: alpha has to be above 0.9 to count as enabled.
bool LabelEnabled(const Handle<GameObject>& h) {
    auto* b = h->GetComponent<OutlineButton>();
    return b->textObject->GetComponent<ui::Text>()->color().a > 0.9f;
}

// The ten tool-bar buttons whose highlight shows the choice.
const std::vector<Field> kChoiceButtons = {
    &DesktopUIManager::buildRoad,        &DesktopUIManager::buildIron,   &DesktopUIManager::buildSteel,
    &DesktopUIManager::buildPiston,      &DesktopUIManager::buildCable,  &DesktopUIManager::buildCableStrong,
    &DesktopUIManager::toolLineTracer,   &DesktopUIManager::toolHydraulicsController,
    &DesktopUIManager::toolMove,         &DesktopUIManager::toolSelect};

// Adds a record of the brush broadcasts to the HUD fixture. The base SetUp runs first, and the
// list keeps duplicates, so a choice that is announced twice fails a comparison with one entry.
class ToolBarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Messenger::AddListener<Brush>(StaticStrings::BrushSelected, [this](Brush b) { broadcasts.push_back(b); });
    }
    // Returns the highlighted buttons in the order of kChoiceButtons. Comparing the result with a
    // one-element list proves two things at once: that button is lit, and the other nine are not.
    std::vector<Field> HighlightedButtons() const {
        std::vector<Field> out;
        for (Field f : kChoiceButtons)
            if (Highlighted(hud->*f)) out.push_back(f);
        return out;
    }
    std::vector<Brush> broadcasts;
};

// Deleting and the two suspension brushes have no button, so the lookup gives null for them, and
// callers must cope with that. The same holds for ToolCount, the value used here as an unknown
// tool.
TEST_F(ToolBarTest, BrushAndToolLookups) {
    struct BrushRow {
        Brush brush;
        Field button;  // null: none
    };
    const BrushRow brushes[] = {
        {Brush::BrushRoad, &DesktopUIManager::buildRoad},
        {Brush::BrushSegment, &DesktopUIManager::buildIron},
        {Brush::BrushSegmentStrong, &DesktopUIManager::buildSteel},
        {Brush::BrushDelete, nullptr},
        {Brush::BrushPiston, &DesktopUIManager::buildPiston},
        {Brush::BrushMove, &DesktopUIManager::toolMove},
        {Brush::BrushRope, &DesktopUIManager::buildCable},
        {Brush::BrushSuspension, nullptr},
        {Brush::BrushSuspensionSegment, nullptr},
        {Brush::BrushCableStrong, &DesktopUIManager::buildCableStrong},
        {Brush::BrushLineTracer, &DesktopUIManager::toolLineTracer},
        {Brush::BrushHydraulicController, &DesktopUIManager::toolHydraulicsController},
        {Brush::BrushSelect, &DesktopUIManager::toolSelect},
    };
    for (const BrushRow& r : brushes)
        EXPECT_EQ(hud->GetButtonForBrushType(r.brush), r.button ? (hud->*r.button).get() : nullptr)
            << static_cast<int>(r.brush);
    const std::pair<Tool, Field> tools[] = {
        {Tool::TracerFill, &DesktopUIManager::lineTracerFill},     {Tool::TracerFillSlider, &DesktopUIManager::lineTracerSlider},
        {Tool::TracerTangents, &DesktopUIManager::lineTracerTangents}, {Tool::TracerShapes, &DesktopUIManager::lineTracerShapes},
        {Tool::TracerFlip, &DesktopUIManager::lineTracerFlip},     {Tool::TracerClear, &DesktopUIManager::lineTracerClear},
        {Tool::Undo, &DesktopUIManager::toolUndo},
    };
    for (const auto& [tool, field] : tools) EXPECT_EQ(hud->GetObjectForToolType(tool), (hud->*field).get());
    EXPECT_EQ(hud->GetObjectForToolType(Tool::ToolCount), nullptr);
    // Order matters here as well as content: road, iron, steel, piston, cable, strong cable.
    const std::vector<GameObject*> materials = hud->GetToolLabels(false);
    EXPECT_EQ(materials, (std::vector<GameObject*>{hud->buildRoad.get(), hud->buildIron.get(), hud->buildSteel.get(),
                                                   hud->buildPiston.get(), hud->buildCable.get(),
                                                   hud->buildCableStrong.get()}));
}

// Each row goes through the whole effect of choosing a material: the world's brush, the remembered
// material, one broadcast, one highlight, and the wheel and hydraulics panel closed. The last two
// rows reach the same result through the calls that tutorials use.
TEST_F(ToolBarTest, ChoosingAMaterialTellsTheWorldAndShowsOnlyItsHighlight) {
    struct Row {
        void (DesktopUIManager::*select)();
        Brush brush;
        Field button;
    };
    const Row rows[] = {
        {&DesktopUIManager::SelectSegment, Brush::BrushSegment, &DesktopUIManager::buildIron},
        {&DesktopUIManager::SelectSegmentStrong, Brush::BrushSegmentStrong, &DesktopUIManager::buildSteel},
        {&DesktopUIManager::SelectPiston, Brush::BrushPiston, &DesktopUIManager::buildPiston},
        {&DesktopUIManager::SelectRope, Brush::BrushRope, &DesktopUIManager::buildCable},
        {&DesktopUIManager::SelectCableStrong, Brush::BrushCableStrong, &DesktopUIManager::buildCableStrong},
        {&DesktopUIManager::SelectRoad, Brush::BrushRoad, &DesktopUIManager::buildRoad},
        {&DesktopUIManager::ManualSelectSegment, Brush::BrushSegment, &DesktopUIManager::buildIron},
        {&DesktopUIManager::ResetToRoad, Brush::BrushRoad, &DesktopUIManager::buildRoad},
    };
    for (const Row& r : rows) {
        // The wheel call is a toggle, so it is made only when the wheel is shut. Wheel and panel
        // are both open before each choice; otherwise the checks that they close would pass
        // without anything happening.
        if (!hud->IsToolWheelOpen()) hud->ToggleRadialMenu();
        hud->SetHydraulicsControllerVisible(true);
        broadcasts.clear();
        world.calls.clear();
        (hud->*r.select)();
        // Just the first request is compared, because further ones may follow it, such as hiding
        // the tracer's handles.
        EXPECT_EQ(world.calls.front(), "GUIBrush(" + std::to_string(static_cast<int>(r.brush)) + ")");
        EXPECT_EQ(world.brush, r.brush);
        EXPECT_EQ(hud->selectedTool.get(), (hud->*r.button).get());
        EXPECT_EQ(broadcasts, std::vector<Brush>{r.brush});
        EXPECT_EQ(HighlightedButtons(), std::vector<Field>{r.button});
        EXPECT_FALSE(hud->IsToolWheelOpen());
        EXPECT_FALSE(Active(hud->hydraulicsController)) << "another brush shuts the hydraulics panel";
    }
}

// The tool bar remembers the last material in `selectedTool`, and tools leave that alone. This is
// what lets a second press on the same tool go back to the rope, which is chosen first so that the
// way back does not lead to the road by default.
TEST_F(ToolBarTest, EachToolButtonTogglesBackToTheChosenMaterial) {
    hud->SelectRope();
    struct Row {
        void (DesktopUIManager::*select)();
        Brush brush;
        Field button;
    };
    const Row rows[] = {
        {&DesktopUIManager::SelectLineTracer, Brush::BrushLineTracer, &DesktopUIManager::toolLineTracer},
        {&DesktopUIManager::SelectMoveTool, Brush::BrushMove, &DesktopUIManager::toolMove},
        {&DesktopUIManager::SelectSelectionTool, Brush::BrushSelect, &DesktopUIManager::toolSelect},
        {&DesktopUIManager::SelectHydraulicsController, Brush::BrushHydraulicController,
         &DesktopUIManager::toolHydraulicsController},
    };
    for (const Row& r : rows) {
        (hud->*r.select)();
        EXPECT_EQ(world.brush, r.brush);
        EXPECT_EQ(HighlightedButtons(), std::vector<Field>{r.button});
        EXPECT_EQ(hud->selectedTool.get(), hud->buildCable.get()) << "a tool keeps the material";
        // A half highlight shows both icons but does not count as highlighted, so the one-button
        // list above holds for the tracer too.
        EXPECT_EQ(HalfHighlighted(hud->buildCable), r.brush == Brush::BrushLineTracer)
            << "only the tracer shows the material it lays";
        (hud->*r.select)();
        EXPECT_EQ(world.brush, Brush::BrushRope);
        EXPECT_EQ(HighlightedButtons(), std::vector<Field>{&DesktopUIManager::buildCable});
        EXPECT_FALSE(HalfHighlighted(hud->buildCable));
    }
    // The hydraulics controller opened its panel and the world's mode, and the second press shut both.
    hud->SelectHydraulicsController();
    EXPECT_TRUE(Active(hud->hydraulicsController));
    EXPECT_EQ(world.calls.back(), "EnableHydraulicsControllerMode(true)");
    hud->SelectHydraulicsController();
    EXPECT_FALSE(Active(hud->hydraulicsController));
    EXPECT_EQ(world.brush, Brush::BrushRope);
}

// Choosing the tracer shows its handles and enables the tangent, flip and shape buttons; choosing
// another brush reverses both.
TEST_F(ToolBarTest, TheTracerShowsItsHandlesOnlyForItsOwnBrush) {
    world.tracerVisible = true;
    hud->SelectLineTracer();
    EXPECT_NE(std::find(world.calls.begin(), world.calls.end(), "TracerShowHandles(true)"), world.calls.end());
    for (Field f : {&DesktopUIManager::lineTracerTangents, &DesktopUIManager::lineTracerFlip,
                    &DesktopUIManager::lineTracerShapes})
        EXPECT_TRUE(Interactable(hud->*f));
    world.calls.clear();
    hud->SelectSegment();
    // The exact list fixes the order: the brush changes first, then the handles hide. BrushSegment
    // has the value 1, hence GUIBrush(1).
    EXPECT_EQ(world.calls, (Calls{"GUIBrush(1)", "TracerShowHandles(false)"}));
    for (Field f : {&DesktopUIManager::lineTracerTangents, &DesktopUIManager::lineTracerFlip,
                    &DesktopUIManager::lineTracerShapes})
        EXPECT_FALSE(Interactable(hud->*f));
}

// A level first takes away all materials and then adds back those it allows. Resetting touches the
// six materials alone, while adding works for any brush that has a button, including tools.
TEST_F(ToolBarTest, LevelToolsEnableOnlyTheirButtons) {
    hud->ResetDrawingTools();
    for (GameObject* material : hud->GetToolLabels()) EXPECT_FALSE(Interactable(Handle<GameObject>(material)));
    EXPECT_TRUE(Interactable(hud->toolMove)) << "tool buttons are not the level's to reset";
    // Disabled by hand, because the reset left it enabled and adding it would otherwise change
    // nothing that can be seen.
    hud->toolMove->GetComponent<ui::Selectable>()->SetInteractable(false);
    hud->AddDrawingTool(Brush::BrushMove);
    EXPECT_TRUE(Interactable(hud->toolMove));
    // No button: nothing changes, nothing fails.
    hud->AddDrawingTool(Brush::BrushDelete);
    hud->AddDrawingTool(Brush::BrushSuspension);
    // The two brushes without a button must not have enabled some other material by mistake.
    for (GameObject* material : hud->GetToolLabels()) EXPECT_FALSE(Interactable(Handle<GameObject>(material)));
    hud->AddDrawingTool(Brush::BrushPiston);
    EXPECT_TRUE(Interactable(hud->buildPiston));
    EXPECT_FALSE(Interactable(hud->buildRoad));
}

// Switching a step's button changes both whether it reacts and how its label looks, so the two are
// checked together.
TEST_F(ToolBarTest, TutorialStepsSwitchSingleButtonsAndTheirLabels) {
    hud->SetBrushState(Brush::BrushSegment, false);
    EXPECT_FALSE(Interactable(hud->buildIron));
    EXPECT_FALSE(LabelEnabled(hud->buildIron));
    hud->SetBrushState(Brush::BrushSegment, true);
    EXPECT_TRUE(Interactable(hud->buildIron));
    EXPECT_TRUE(LabelEnabled(hud->buildIron));
    hud->SetBrushState(Brush::BrushDelete, false);  // no button: skipped

    // A button goes non-interactable; the slider, which is no button, is hidden instead.
    hud->SetToolState(Tool::Undo, false);
    EXPECT_FALSE(Interactable(hud->toolUndo));
    EXPECT_FALSE(LabelEnabled(hud->toolUndo));
    // Shown first so that the hiding that follows is a real change.
    hud->lineTracerSlider->SetActive(true);
    hud->SetToolState(Tool::TracerFillSlider, false);
    EXPECT_FALSE(Active(hud->lineTracerSlider));
    hud->SetToolState(Tool::TracerFillSlider, true);
    EXPECT_TRUE(Active(hud->lineTracerSlider));
    world.calls.clear();
    hud->SetToolState(Tool::TracerTangents, true);
    // The argument was true, so this request does not depend on the state being set: enabling the
    // tangents button still hides the handles.
    EXPECT_EQ(world.calls, Calls{"TracerShowHandles(false)"}) << "the tangent handles hide in every case";
}

// Puts the level in the tutorial category and turns both automatic settings off in BeforeBuild.
// With the stored settings off, a lit button in the test can only come from the tutorial category.
class TutorialToolBarTest : public ToolBarTest {
protected:
    void BeforeBuild() override {
        world.category = LevelManager::LevelCategory::Tutorial;
        SettingsManager::Instance()->autoDrawEnabled = false;
        SettingsManager::Instance()->autoTriangulateEnabled = false;
    }
};

// Tutorial mode turns off saving, loading, undo, clear and the two automatic toggles, and turning
// it off enables all six again. The two automatic buttons stay highlighted even while they are
// locked.
TEST_F(TutorialToolBarTest, TutorialModeLocksSixButtonsAndKeepsTheAutoHighlights) {
    const std::vector<Field> locked = {&DesktopUIManager::optionSave, &DesktopUIManager::optionLoad,
                                       &DesktopUIManager::toolUndo,   &DesktopUIManager::toolClear,
                                       &DesktopUIManager::optionAutoTriangulate, &DesktopUIManager::optionAutoDraw};
    ASSERT_FALSE(SettingsManager::Instance()->autoDrawEnabled) << "highlighted for the tutorial, not the setting";
    // Undo follows the world's queue, so it is made available and the buttons are refreshed first.
    // Without that the undo button could be disabled for lack of steps, and its lock would prove
    // nothing.
    world.canUndo = true;
    hud->UpdateUndoRedoState();
    hud->EnableTutorialMode(true);
    for (Field f : locked) EXPECT_FALSE(Interactable(hud->*f));
    EXPECT_TRUE(Highlighted(hud->optionAutoTriangulate));
    EXPECT_TRUE(Highlighted(hud->optionAutoDraw));
    hud->EnableTutorialMode(false);
    for (Field f : locked) EXPECT_TRUE(Interactable(hud->*f));

    // The fill builds at once, without the fill panel.
    hud->LineTracerFill();
    EXPECT_EQ(world.calls.back(), "LineTracerFill");
    EXPECT_FALSE(Active(hud->tracerFillPanel));
}

// A digit key acts only while its button is interactable, so a tutorial step that disables a
// button also blocks its key. Choosing a material this way shows a notice with its name; the text
// is the material's display name, "Wood" for the segment brush.
TEST_F(ToolBarTest, DigitKeysChooseOnlyEnabledMaterialsAndNameThem) {
    world.resources = {Brush::BrushRoad, Brush::BrushSegment, Brush::BrushSegmentStrong};
    const auto noticeText = [this] { return hud->materialHotkeyInfoBox->GetComponentInChildren<ui::Text>(true)->text(); };
    hud->SetBrushState(Brush::BrushSegmentStrong, false);
    Tap(KeyCode::Alpha3);
    EXPECT_TRUE(world.calls.empty()) << "a button a tutorial step disabled";
    EXPECT_FALSE(Active(hud->materialHotkeyInfoBox));

    Tap(KeyCode::Alpha2);
    EXPECT_EQ(world.brush, Brush::BrushSegment);
    EXPECT_TRUE(Active(hud->materialHotkeyInfoBox));
    EXPECT_EQ(noticeText(), "Wood");
    // A second key a second later restarts the notice's wait.
    Frames(60);
    Tap(KeyCode::Keypad1);
    EXPECT_EQ(noticeText(), "Road");
    const float delay = hud->materialHotkeyInfoBox->GetComponent<AutoHideOnEnable>()->delay;
    // Ten frames on either side of the delay leave room for the cut to whole frames and for the
    // frame in which the key is handled.
    Frames(static_cast<int>(delay * 60.0f) - 10);
    EXPECT_TRUE(Active(hud->materialHotkeyInfoBox));
    Frames(20);
    EXPECT_FALSE(Active(hud->materialHotkeyInfoBox));

    // Digit 7 chooses the tracer without a notice; 8 fills only while the fill button is enabled.
    Tap(KeyCode::Alpha7);
    EXPECT_EQ(world.brush, Brush::BrushLineTracer);
    EXPECT_FALSE(Active(hud->materialHotkeyInfoBox));
    // The fill key needs the tracer's panel, and the fill button is then switched off and on to
    // show that the key follows the button.
    hud->ShowLineTracerPanel(true, true);
    SetInteractable(hud->lineTracerFill, false);
    Tap(KeyCode::Alpha8);
    EXPECT_FALSE(Active(hud->tracerFillPanel));
    SetInteractable(hud->lineTracerFill, true);
    Tap(KeyCode::Alpha8);
    EXPECT_TRUE(Active(hud->tracerFillPanel));
    SetInteractable(hud->toolLineTracer, false);
    // Going back to the road first makes the next check meaningful: the tracer is still the
    // current brush here, and a blocked key must leave the road in place.
    hud->SelectRoad();
    Tap(KeyCode::Alpha7);
    EXPECT_EQ(world.brush, Brush::BrushRoad);
}

// All four combinations are tried, so that a button wired to the other's flag would be noticed.
TEST_F(ToolBarTest, UndoRedoFollowTheQueue) {
    const std::pair<bool, bool> states[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (auto [undo, redo] : states) {
        world.canUndo = undo;
        world.canRedo = redo;
        hud->UpdateUndoRedoState();
        EXPECT_EQ(Interactable(hud->toolUndo), undo);
        EXPECT_EQ(Interactable(hud->toolRedo), redo);
    }
    world.calls.clear();
    // Changed without a refresh, so the undo button is still enabled from the last row and the
    // click gets through. The button can only turn off if the HUD reads the queue again after the
    // step.
    world.canUndo = false;
    hud->toolUndo->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(world.calls, Calls{"GUIUndo"});
    EXPECT_FALSE(Interactable(hud->toolUndo)) << "the buttons are read again after the step";
    hud->toolRedo->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(world.calls, (Calls{"GUIUndo", "GUIRedo"}));
}

// The stored setting and the highlight have to change together. The click flips both, and the
// direct call flips them back, so each row leaves the shared settings as it found them.
TEST_F(ToolBarTest, AutoTogglesFlipTheirStoredSetting) {
    SettingsManager* settings = SettingsManager::Instance();
    struct Row {
        bool SettingsManager::*setting;
        Field button;
        void (DesktopUIManager::*toggle)();
    };
    const Row rows[] = {
        {&SettingsManager::autoTriangulateEnabled, &DesktopUIManager::optionAutoTriangulate,
         &DesktopUIManager::ToggleAutoTriangulate},
        {&SettingsManager::autoDrawEnabled, &DesktopUIManager::optionAutoDraw, &DesktopUIManager::ToggleAutoDraw},
    };
    for (const Row& r : rows) {
        const bool before = settings->*r.setting;
        (hud->*r.button)->GetComponent<ui::Button>()->Click();
        EXPECT_EQ(settings->*r.setting, !before);
        EXPECT_EQ(Highlighted(hud->*r.button), !before);
        (hud->*r.toggle)();
        EXPECT_EQ(settings->*r.setting, before);
        EXPECT_EQ(Highlighted(hud->*r.button), before);
    }
}

// The facade finds the HUD by itself, and the first assertion stops the test if it holds another
// one. Each forwarded call is then judged by its effect on the HUD or the world, not by the fact
// that it was made.
TEST_F(ToolBarTest, TheFacadeForwardsTheToolBarAndTutorialCalls) {
    auto* facade = GameObject::Create("Facade")->AddComponent<UIManager>();
    ASSERT_EQ(facade->instance.get(), hud);
    facade->ManualSelectSegment();
    EXPECT_EQ(world.brush, Brush::BrushSegment);
    facade->ResetToRoad();
    EXPECT_EQ(world.brush, Brush::BrushRoad);
    broadcasts.clear();
    // Reporting a pressed button broadcasts its brush and accepts a null button.
    facade->ButtonPressed(nullptr, Brush::BrushMove);
    EXPECT_EQ(broadcasts, std::vector<Brush>{Brush::BrushMove});
    facade->ResetDrawingTools();
    EXPECT_FALSE(Interactable(hud->buildRoad));
    facade->AddDrawingTool(Brush::BrushRoad);
    EXPECT_TRUE(Interactable(hud->buildRoad));
    facade->EnableTutorialMode(true);
    EXPECT_FALSE(Interactable(hud->optionSave));
    facade->SetBrushState(Brush::BrushRoad, false);
    EXPECT_FALSE(Interactable(hud->buildRoad));
    facade->SetToolState(Tool::TracerClear, false);
    EXPECT_FALSE(Interactable(hud->lineTracerClear));
    // Wrapped in lambdas because the calls take different arguments, while the check is the same:
    // the arrow shows under the target, then hides.
    const std::pair<std::function<void()>, Field> arrows[] = {
        {[facade] { facade->TogglePulseAnimationOnStartButton(true); }, &DesktopUIManager::buttonStart},
        {[facade] { facade->TogglePulseAnimationOnStopButton(true); }, &DesktopUIManager::buttonStop},
        {[facade] { facade->HighlightBrushType(Brush::BrushRope, true); }, &DesktopUIManager::buildCable},
        {[facade] { facade->HighlightToolType(Tool::Undo, true, true); }, &DesktopUIManager::toolUndo},
        {[facade] { facade->HighlightSidePanelTool(SidePanelTool::FlipV); }, &DesktopUIManager::clipboardFlipV},
    };
    for (const auto& [call, target] : arrows) {
        call();
        EXPECT_TRUE(Active(hud->pointerArrow));
        EXPECT_EQ(hud->pointerArrow->transform()->parent()->gameObject(), (hud->*target).get());
        facade->HidePointerArrow();
        EXPECT_FALSE(Active(hud->pointerArrow));
    }
    // A retry call leaves an arrow that is already showing where it is, so this works only because
    // the loop ended with the arrow hidden.
    facade->TogglePulseAnimationOnRetryButton(true);
    EXPECT_EQ(hud->pointerArrow->transform()->parent()->gameObject(), hud->levelFailedRetryButton.get());
    const std::pair<void (UIManager::*)(bool), Field> buttons[] = {
        {&UIManager::ToggleSelectionCopyCut, &DesktopUIManager::selectCopy},
        {&UIManager::ToggleSelectionCut, &DesktopUIManager::selectCut},
        {&UIManager::ToggleSelectionDelete, &DesktopUIManager::selectDelete},
        {&UIManager::ToggleSelectionClose, &DesktopUIManager::selectClose},
        {&UIManager::ToggleClipboardPaste, &DesktopUIManager::clipboardPaste},
        {&UIManager::ToggleClipboardClose, &DesktopUIManager::clipboardClose},
        {&UIManager::SetClipboardFlipHorizontalEnabled, &DesktopUIManager::clipboardFlipH},
        {&UIManager::SetClipboardFlipVerticalEnabled, &DesktopUIManager::clipboardFlipV},
    };
    for (const auto& [toggle, button] : buttons) {
        (facade->*toggle)(false);
        EXPECT_FALSE(Interactable(hud->*button));
        (facade->*toggle)(true);
        EXPECT_TRUE(Interactable(hud->*button));
    }
    facade->ToggleSelectionPanel(true);
    EXPECT_TRUE(Active(hud->selectionPanel));

    // The tutorial's info boxes.
    facade->ShowInfoWithText("Welcome", 0, 0, false, false, 0);
    EXPECT_TRUE(Active(hud->infoPanel));
    facade->EnabledInfoBoxSwallow(true);
    EXPECT_TRUE(Active(hud->infoPanelSwallow));
    // The swallow layer is turned off before the box is hidden, so the check after them covers the
    // two calls together.
    facade->EnabledInfoBoxSwallow(false);
    facade->HideInfoBox();
    EXPECT_FALSE(Active(hud->infoPanelSwallow));
    facade->ShowLeftInfoWithText("Left", 0, 0, false, false, 0);
    EXPECT_TRUE(Active(hud->infoPanelLeft));
}

// --- Pointer arrow -----------------------------------------------------------------------------------------

class PointerArrowTest : public ToolBarTest {
protected:
    // The arrow's place is read through its rect transform, its target through its parent:
    // pointing at something means becoming its child, so positions are relative to the target.
    ui::RectTransform* Arrow() const { return ui::RectTransform::Of(hud->pointerArrow.get()); }
    GameObject* Parent() const { return hud->pointerArrow->transform()->parent()->gameObject(); }
    float Rotation() const { return hud->pointerArrow->transform()->localEulerAngles().z; }
    // Where the bob has taken the arrow after `seconds` of real time, the game paused.
    Vector2 After(double seconds) {
        // Runs frames of 0.01 s, so 0.2 s is 20 frames. Adding 0.5 rounds to the nearest frame
        // count; a product just under 20 would otherwise be cut to 19 and miss the end of the bob.
        Frames(static_cast<int>(seconds * 100.0 + 0.5), 0.01);
        return Arrow()->anchoredPosition();
    }
};

::testing::AssertionResult Near(Vector2 a, Vector2 b) {
    // Each axis may differ by less than 0.01, which absorbs the rounding of the animation; a
    // mismatch prints both points.
    if (std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

// Brings an angle from 0..360 to -180..180, so the 225 that Euler angles may report compares equal
// to the -135 in the tables.
float Degrees(float z) { return z > 180.0f ? z - 360.0f : z; }

// Each row gives where the arrow starts under its target, how it is turned and where the bob takes
// it. The bob needs 0.2 s out and 0.2 s back: the start arrow goes from (-15, -30) to (-30, -45)
// and returns. The time scale is zero throughout, so the motion cannot depend on game time.
TEST_F(PointerArrowTest, EachOperationPointsFromItsPoseAndBobsOnRealTime) {
    Time::SetTimeScale(0.0f);
    struct Row {
        const char* name;
        std::function<void()> call;
        Field target;
        Vector2 start;
        float rotation;
        Vector2 end;
    };
    const std::vector<Row> rows = {
        {"start", [this] { hud->TogglePulseAnimationOnStartButton(true); }, &DesktopUIManager::buttonStart, {-15, -30}, 45, {-30, -45}},
        {"retry", [this] { hud->TogglePulseAnimationOnRetryButton(true); }, &DesktopUIManager::levelFailedRetryButton, {10, 30}, -135, {25, 40}},
        {"brush", [this] { hud->HighlightBrushType(Brush::BrushPiston, true); }, &DesktopUIManager::buildPiston, {-10, 30}, -135, {5, 40}},
        {"tool down", [this] { hud->HighlightToolType(Tool::TracerFill, true, false); }, &DesktopUIManager::lineTracerFill, {-10, 30}, -135, {5, 40}},
        {"undo up", [this] { hud->HighlightToolType(Tool::Undo, true, true); }, &DesktopUIManager::toolUndo, {-15, -30}, 45, {-30, -45}},
        {"next level", [this] { hud->HighlightNextLevelButton(); }, &DesktopUIManager::nextLevelButton, {40, -15}, 45, {30, -5}},
        {"copy", [this] { hud->HighlightSidePanelTool(SidePanelTool::Copy); }, &DesktopUIManager::selectCopy, {-90, 0}, 0, {-80, 0}},
        {"paste", [this] { hud->HighlightSidePanelTool(SidePanelTool::Paste); }, &DesktopUIManager::clipboardPaste, {-90, 0}, 0, {-80, 0}},
        {"delete", [this] { hud->HighlightSidePanelTool(SidePanelTool::Delete); }, &DesktopUIManager::selectDelete, {-90, 0}, 0, {-80, 0}},
        {"flip h", [this] { hud->HighlightSidePanelTool(SidePanelTool::FlipH); }, &DesktopUIManager::clipboardFlipH, {-90, 0}, 0, {-80, 0}},
        {"flip v", [this] { hud->HighlightSidePanelTool(SidePanelTool::FlipV); }, &DesktopUIManager::clipboardFlipV, {-90, 0}, 0, {-80, 0}},
    };
    for (const Row& r : rows) {
        // Hidden before each call, since a retry call would otherwise keep the arrow and the bob
        // of the row before it.
        hud->HidePointerArrow();
        r.call();
        EXPECT_TRUE(Active(hud->pointerArrow)) << r.name;
        EXPECT_EQ(Parent(), (hud->*r.target).get()) << r.name;
        EXPECT_TRUE(Near(Arrow()->anchoredPosition(), r.start)) << r.name;
        EXPECT_NEAR(Degrees(Rotation()), r.rotation, 0.01f) << r.name;
        EXPECT_TRUE(Near(After(0.2), r.end)) << r.name << ": out to the end while paused";
        // The time adds up: this is 0.4 s after the call, one full round.
        EXPECT_TRUE(Near(After(0.2), r.start)) << r.name << ": and back";
    }
    hud->HidePointerArrow();
    EXPECT_FALSE(Active(hud->pointerArrow));
    // Taken after hiding, so the check asks that the arrow stays where it was stopped, not that it
    // returns to its start.
    const Vector2 stopped = Arrow()->anchoredPosition();
    EXPECT_TRUE(Near(After(0.1), stopped)) << "off stops the bob";
}

// The calls share one arrow but treat its pose, parent and running bob differently, both when
// turned on and when turned off. Each section relies on where the section before it left the
// arrow.
TEST_F(PointerArrowTest, TheOperationsDifferAsTheyShould) {
    // Start off: hidden, nothing else moves.
    hud->TogglePulseAnimationOnStartButton(true);
    hud->TogglePulseAnimationOnStartButton(false);
    EXPECT_FALSE(Active(hud->pointerArrow));
    EXPECT_EQ(Parent(), hud->buttonStart.get());

    // Stop keeps the pose it had and bobs to (-10, 0); off still moves it under the stop button.
    hud->HighlightSidePanelTool(SidePanelTool::Copy);
    // The stop call sets a new parent and a new end point but no start, so the arrow begins at the
    // copy button's (-90, 0).
    hud->TogglePulseAnimationOnStopButton(true);
    EXPECT_EQ(Parent(), hud->buttonStop.get());
    EXPECT_TRUE(Near(Arrow()->anchoredPosition(), Vector2{-90, 0}));
    EXPECT_TRUE(Near(After(0.2), Vector2{-10, 0}));
    // Moves the arrow to another parent, so that the return to the stop button has to come from
    // the off call.
    hud->HighlightNextLevelButton();
    hud->TogglePulseAnimationOnStopButton(false);
    EXPECT_EQ(Parent(), hud->buttonStop.get());
    EXPECT_FALSE(Active(hud->pointerArrow));

    // Retry twice: the second call keeps the running bob.
    hud->TogglePulseAnimationOnRetryButton(true);
    // Half of the way out. If the second call restarted the bob, the arrow would jump back to (10,
    // 30), and another 0.1 s would not reach (25, 40).
    const Vector2 halfway = After(0.1);
    hud->TogglePulseAnimationOnRetryButton(true);
    EXPECT_TRUE(Near(Arrow()->anchoredPosition(), halfway));
    EXPECT_TRUE(Near(After(0.1), Vector2{25, 40}));
    // An arrow showing elsewhere keeps its target too.
    hud->HighlightBrushType(Brush::BrushRoad, true);
    hud->TogglePulseAnimationOnRetryButton(true);
    EXPECT_EQ(Parent(), hud->buildRoad.get());
    hud->TogglePulseAnimationOnRetryButton(false);
    EXPECT_FALSE(Active(hud->pointerArrow));

    // Off for a brush or a pointing-down tool still places the arrow; a pointing-up tool does not.
    hud->HighlightBrushType(Brush::BrushRope, false);
    EXPECT_EQ(Parent(), hud->buildCable.get());
    EXPECT_TRUE(Near(Arrow()->anchoredPosition(), Vector2{-10, 30}));
    EXPECT_FALSE(Active(hud->pointerArrow));
    hud->HighlightToolType(Tool::TracerClear, false, false);
    EXPECT_EQ(Parent(), hud->lineTracerClear.get());
    // The upward variant leaves the parent on the tracer's clear button, where the downward call
    // just put it.
    hud->HighlightToolType(Tool::Undo, false, true);
    EXPECT_EQ(Parent(), hud->lineTracerClear.get());
    EXPECT_FALSE(Active(hud->pointerArrow));

    // No target: nothing at all.
    hud->HighlightBrushType(Brush::BrushDelete, true);
    hud->HighlightSidePanelTool(static_cast<SidePanelTool>(9));
    hud->nextLevelButton = nullptr;
    hud->HighlightNextLevelButton();
    // The clear button is still the parent, which shows that none of the three calls moved the
    // arrow before giving up.
    EXPECT_EQ(Parent(), hud->lineTracerClear.get());
    EXPECT_FALSE(Active(hud->pointerArrow));
}

}  // namespace
}  // namespace vz::game::testing
