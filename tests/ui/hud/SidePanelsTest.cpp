/*
 * Drives the HUD's side panels (selection, clipboard, line tracer, node editor views and
 * hydraulics controller) and checks both what they show and what they ask of the world. Tests
 * press real buttons or call the manager directly, then compare the recorded calls and the state
 * of the buttons. The calls list keeps growing, so it is cleared just before the action under
 * test. The tracer tests also share the settings singleton, whose sagTensionPreset decides the
 * shape, and set it before showing the tools.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "core/SettingsManager.h"
#include "creator/node_editor/NodeEditorCanvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "ui/hud/OptionsDropdownButton.h"
#include "world/LineTracerFillSlider.h"

namespace vz::game::testing {
namespace {

using Field = Handle<GameObject> DesktopUIManager::*;
using Calls = std::vector<std::string>;

// Reads the button's own flag only. The look of its label is checked apart, through LabelEnabled,
// because the two can differ.
bool Interactable(const Handle<GameObject>& h) { return h->GetComponent<ui::Selectable>()->interactable(); }

// A disabled label is dimmed through its alpha, so anything above 0.9 counts as enabled.
bool LabelEnabled(const Handle<GameObject>& h) {
    return h->GetComponent<OutlineButton>()->textObject->GetComponent<ui::Text>()->color().a > 0.9f;
}

// Goes through the Button rather than the manager's method, so a button that is not interactable
// swallows the click.
void ClickOn(const Handle<GameObject>& button) { button->GetComponent<ui::Button>()->Click(); }

// The icon is the image on the first child of the shapes button. The child order of that button
// therefore matters.
const ui::UiSpritePtr& ShapeIcon(const DesktopUIManager& hud) {
    return hud.lineTracerShapes->transform()->GetChild(0)->gameObject()->GetComponent<ui::Image>()->sprite();
}

using SidePanelsTest = HudTest;

// Covers a button's two sides, whether it can be pressed and whether its label looks enabled,
// which normally change together but part when the panel is closed by code.
TEST_F(SidePanelsTest, SelectionPanelButtonsAndTheirLabels) {
    hud->ToggleSelectionPanel(true);
    for (Field f : {&DesktopUIManager::selectCopy, &DesktopUIManager::selectCut, &DesktopUIManager::selectDelete}) {
        EXPECT_TRUE(Interactable(hud->*f));
        EXPECT_TRUE(LabelEnabled(hud->*f));
    }
    // A selection that cannot be copied: copy and cut off together, delete stays.
    hud->ToggleSelectionCopyCut(false);
    EXPECT_FALSE(Interactable(hud->selectCopy));
    EXPECT_FALSE(LabelEnabled(hud->selectCopy));
    EXPECT_FALSE(Interactable(hud->selectCut));
    EXPECT_TRUE(Interactable(hud->selectDelete));
    world.calls.clear();
    // These calls skip the buttons, so the methods themselves must refuse while copy and cut are
    // off. A refused action also leaves the panel open.
    hud->SelectionCopy();
    hud->SelectionCut();
    EXPECT_TRUE(world.calls.empty());
    EXPECT_TRUE(Active(hud->selectionPanel));

    struct Row {
        void (DesktopUIManager::*toggle)(bool);
        Field button;
    };
    // Pairs each toggle with the button it controls, as member pointers, so one loop covers them
    // all. A new toggle needs just one more row.
    const Row rows[] = {{&DesktopUIManager::ToggleSelectionCopy, &DesktopUIManager::selectCopy},
                        {&DesktopUIManager::ToggleSelectionCut, &DesktopUIManager::selectCut},
                        {&DesktopUIManager::ToggleSelectionDelete, &DesktopUIManager::selectDelete},
                        {&DesktopUIManager::ToggleSelectionClose, &DesktopUIManager::selectClose},
                        {&DesktopUIManager::ToggleClipboardClose, &DesktopUIManager::clipboardClose},
                        {&DesktopUIManager::ToggleClipboardPaste, &DesktopUIManager::clipboardPaste},
                        {&DesktopUIManager::SetClipboardFlipHorizontalEnabled, &DesktopUIManager::clipboardFlipH},
                        {&DesktopUIManager::SetClipboardFlipVerticalEnabled, &DesktopUIManager::clipboardFlipV}};
    // False comes before true, so every button ends the loop enabled. The check after it relies on
    // this: the delete label has to be bright for its dimming to mean anything.
    for (const Row& r : rows)
        for (bool value : {false, true}) {
            (hud->*r.toggle)(value);
            EXPECT_EQ(Interactable(hud->*r.button), value);
            EXPECT_EQ(LabelEnabled(hud->*r.button), value);
        }

    // Closing the panel by code dims the three labels but leaves them pressable for the next opening.
    hud->ToggleSelectionPanel(false);
    EXPECT_FALSE(Active(hud->selectionPanel));
    EXPECT_TRUE(Interactable(hud->selectDelete));
    EXPECT_FALSE(LabelEnabled(hud->selectDelete));
}

// Each button is pressed twice, once disabled and once enabled, so the table covers both the
// silence and the exact calls.
TEST_F(SidePanelsTest, SelectionAndClipboardButtonsAskTheWorld) {
    struct Row {
        const char* name;
        Field panel;
        Field button;
        Calls calls;
        bool panelAfter;
    };
    // The last column tells whether the panel is still open afterwards. All four selection actions
    // close their panel, while paste and the flips leave the clipboard open for more.
    const std::vector<Row> rows = {
        {"copy", &DesktopUIManager::selectionPanel, &DesktopUIManager::selectCopy, {"CopySelectedObjects(true)"}, false},
        {"cut", &DesktopUIManager::selectionPanel, &DesktopUIManager::selectCut, {"CutSelectedObjects"}, false},
        {"delete", &DesktopUIManager::selectionPanel, &DesktopUIManager::selectDelete, {"DeleteSelectedObjects"}, false},
        {"close", &DesktopUIManager::selectionPanel, &DesktopUIManager::selectClose, {"DeselectAllObjects"}, false},
        {"paste", &DesktopUIManager::clipboardPanel, &DesktopUIManager::clipboardPaste, {"CreateFromClipboard"}, true},
        {"flip h", &DesktopUIManager::clipboardPanel, &DesktopUIManager::clipboardFlipH, {"ClipboardFlipHorizontal"}, true},
        {"flip v", &DesktopUIManager::clipboardPanel, &DesktopUIManager::clipboardFlipV, {"ClipboardFlipVertical"}, true},
        {"clipboard close", &DesktopUIManager::clipboardPanel, &DesktopUIManager::clipboardClose, {"InterruptPasting(false)"}, false},
    };
    // The panel is shown afresh for each row because an earlier row may have closed it.
    for (const Row& r : rows) {
        (hud->*r.panel)->SetActive(true);
        SetInteractable(hud->*r.button, false);
        world.calls.clear();
        ClickOn(hud->*r.button);
        EXPECT_TRUE(world.calls.empty()) << r.name << ": a disabled button does nothing";
        SetInteractable(hud->*r.button, true);
        ClickOn(hud->*r.button);
        // The whole list is compared, so an extra call fails the test as well as a missing one.
        EXPECT_EQ(world.calls, r.calls) << r.name;
        EXPECT_EQ(Active(hud->*r.panel), r.panelAfter) << r.name;
    }
    // Needed because the last selection row closed this panel.
    hud->selectionPanel->SetActive(true);
    world.calls.clear();
    hud->SelectionClear();
    EXPECT_EQ(world.calls, Calls{"DeselectAllObjects"});
    EXPECT_TRUE(Active(hud->selectionPanel)) << "clear only deselects";
}

// The angle is hidden when the panel opens and appears with the first value reported, including 0.
TEST_F(SidePanelsTest, ClipboardDegreesReadFromMinus179To180) {
    const auto text = [this] { return hud->clipboardDegrees->GetComponentInChildren<ui::Text>(true)->text(); };
    hud->ToggleClipboardPanel(true);
    EXPECT_FALSE(Active(hud->clipboardDegrees)) << "no angle until the group turns";
    // Angles above 180 are shown less a full turn: 270 becomes -90, 181 becomes -179 and 360
    // becomes 0. Exactly 180 stays positive, and -1 is already in range.
    const std::pair<float, const char*> rows[] = {
        {-1.0f, "-1\u00B0"},  {1.0f, "1\u00B0"},     {360.0f, "0\u00B0"},    {270.0f, "-90\u00B0"},
        {180.0f, "180\u00B0"}, {181.0f, "-179\u00B0"}, {359.0f, "-1\u00B0"}, {0.0f, "0\u00B0"},
    };
    for (const auto& [angle, shown] : rows) {
        hud->ShowClipboardDegreeSymbol(angle);
        EXPECT_TRUE(Active(hud->clipboardDegrees));
        EXPECT_EQ(text(), shown) << angle;
    }
    // Opening the panel again hides the angle left over from the last row.
    hud->ToggleClipboardPanel(true);
    EXPECT_FALSE(Active(hud->clipboardDegrees));
}

// Pressing sends the start call at once, without waiting for a frame, and each frame while held
// adds one step. Left turns by 1 and right by -1.
TEST_F(SidePanelsTest, HoldingARotateButtonTurnsAtOnceThenEveryFrameUntilReleased) {
    ui::PointerEventData e;
    auto* left = hud->clipboardRotateLeft->GetComponent<ui::EventTrigger>();
    auto* right = hud->clipboardRotateRight->GetComponent<ui::EventTrigger>();
    left->OnPointerDown(e);
    EXPECT_EQ(world.calls, Calls{"ClipboardRotateStart(1)"});
    // Two frames add two steps after the single start.
    Frames(2);
    EXPECT_EQ(world.calls, (Calls{"ClipboardRotateStart(1)", "ClipboardRotateStep(1)", "ClipboardRotateStep(1)"}));
    left->OnPointerUp(e);
    world.calls.clear();
    Frames(2);
    EXPECT_TRUE(world.calls.empty()) << "release stops at once";
    right->OnPointerDown(e);
    Frames(1);
    EXPECT_EQ(world.calls, (Calls{"ClipboardRotateStart(-1)", "ClipboardRotateStep(-1)"}));
    right->OnPointerUp(e);
    // Both flags must be down at the end, or a rotation would go on with no button held.
    EXPECT_FALSE(hud->rotatingClipboardLeft || hud->rotatingClipboardRight);
}

// Goes through the panel's open and closed states, then the flat and curved shapes, then the clear
// button.
TEST_F(SidePanelsTest, TracerPanelStatesAndTheToolsInPlaceOfMoveAndSelect) {
    // A curved preset is set first because with the flat one the tangents button would be off even
    // while the panel is open.
    SettingsManager::Instance()->sagTensionPreset = 2;
    struct Row {
        bool value;
        bool fullSet;
    };
    // The first flag opens the tools and the second adds flip and shapes. The last row closes the
    // panel with the full set requested, which must still turn everything off.
    for (const Row r : {Row{true, true}, Row{true, false}, Row{false, true}}) {
        hud->ShowLineTracerPanel(r.value, r.fullSet);
        EXPECT_EQ(Interactable(hud->lineTracerFill), r.value);
        EXPECT_EQ(Interactable(hud->lineTracerClear), r.value);
        EXPECT_EQ(Interactable(hud->lineTracerFlip), r.value && r.fullSet);
        EXPECT_EQ(Interactable(hud->lineTracerShapes), r.value && r.fullSet);
        // The tangents follow the shape once the tools show: curved here.
        EXPECT_EQ(Interactable(hud->lineTracerTangents), r.value);
        // The shapes button is shown even without the full set; in that case it just cannot be
        // pressed.
        for (Field f : {&DesktopUIManager::lineTracerClear, &DesktopUIManager::lineTracerFill,
                        &DesktopUIManager::lineTracerTangents, &DesktopUIManager::lineTracerShapes})
            EXPECT_EQ(Active(hud->*f), r.value);
        // Move and select give up their place while the tracer tools show, so they are visible
        // exactly when the tools are not.
        EXPECT_EQ(Active(hud->toolMove), !r.value);
        EXPECT_EQ(Active(hud->toolSelect), !r.value);
    }
    EXPECT_TRUE(Highlighted(hud->lineTracerTangents)) << "a closed panel leaves the lock's default";

    // With the flat shape the tangents cannot be pressed and the icon is the flat one.
    SettingsManager::Instance()->sagTensionPreset = 0;
    // The preset was written straight to the settings, so the tools are shown again to bring the
    // icon and the tangents button in line with it.
    hud->SetArcTracerToolsShowing(true);
    EXPECT_EQ(ShapeIcon(*hud), hud->shapeFlat);
    EXPECT_FALSE(Interactable(hud->lineTracerTangents));
    SettingsManager::Instance()->sagTensionPreset = 3;
    hud->SetArcTracerToolsShowing(true);
    EXPECT_EQ(ShapeIcon(*hud), hud->shapeCurved);
    EXPECT_TRUE(Interactable(hud->lineTracerTangents));

    // Clear: the trace dropped, the tools gone, the material chosen again.
    hud->SelectPiston();
    // The piston was picked before the tracer, so it is the material that clearing has to bring
    // back.
    hud->SelectLineTracer();
    hud->ShowLineTracerPanel(true, true);
    world.calls.clear();
    ClickOn(hud->lineTracerClear);
    // Only the first call is fixed: the trace must be dropped before the material is chosen again,
    // which may record calls of its own.
    EXPECT_EQ(world.calls.front(), "InterruptTracing");
    EXPECT_EQ(world.brush, WorldBehaviourScript::BrushType::BrushPiston);
    EXPECT_TRUE(Highlighted(hud->buildPiston));
    EXPECT_FALSE(Active(hud->lineTracerFill));
    EXPECT_TRUE(Active(hud->toolMove));
}

// Tests three ways to set the shape: the toggle, a drop-down entry and the direct setters. They
// differ in what they store and refresh.
TEST_F(SidePanelsTest, ShapeTogglingStoresThePreset) {
    SettingsManager* settings = SettingsManager::Instance();
    struct Row {
        int from;
        int to;
    };
    // Only preset 2 toggles to flat. From 0, and also from 1 and 3, the toggle goes to 2, so a
    // finer preset is not remembered.
    for (const Row r : {Row{2, 0}, Row{0, 2}, Row{1, 2}, Row{3, 2}}) {
        settings->sagTensionPreset = r.from;
        world.calls.clear();
        hud->LineTracerToggleShape();
        EXPECT_EQ(settings->sagTensionPreset, r.to) << r.from;
        EXPECT_EQ(world.calls, Calls{"TracerSetShape(" + std::to_string(r.to) + ")"});
        EXPECT_EQ(ShapeIcon(*hud), r.to == 0 ? hud->shapeFlat : hud->shapeCurved);
        EXPECT_EQ(Interactable(hud->lineTracerTangents), r.to != 0);
    }
    // A drop-down entry applies its preset, stores it and shuts the drop-down; silent only tells the tracer.
    hud->ShowLineTracerPanel(true, true);
    Frames(1);
    auto* shapes = hud->lineTracerShapes->GetComponent<OptionsDropdownButton>();
    ClickOn(hud->lineTracerShapes);
    EXPECT_TRUE(shapes->IsOpen());
    world.calls.clear();
    // The child index equals the preset, so the fourth child applies preset 3.
    ClickOn(Handle<GameObject>(shapes->dropdown->transform()->GetChild(3)->gameObject()));
    EXPECT_EQ(world.calls, Calls{"TracerSetShape(3)"});
    EXPECT_EQ(settings->sagTensionPreset, 3);
    EXPECT_FALSE(shapes->IsOpen());
    hud->LineTracerSetShape(0);
    EXPECT_EQ(ShapeIcon(*hud), hud->shapeFlat);
    EXPECT_FALSE(Interactable(hud->lineTracerTangents));
    // Back to 3 first, so that the silent call with 1 would be noticed if it changed the stored
    // preset.
    hud->LineTracerSetShape(3);
    world.calls.clear();
    hud->LineTracerSetShapeSilent(1);
    EXPECT_EQ(world.calls, Calls{"TracerSetShapeSilent(1)"});
    EXPECT_EQ(settings->sagTensionPreset, 3);
}

// The highlight on the tangents button shows the lock: lit means locked. One click unlocks it and
// a second locks it again.
TEST_F(SidePanelsTest, TangentsDensityAndFlipReachTheTracer) {
    SettingsManager::Instance()->sagTensionPreset = 2;
    hud->ShowLineTracerPanel(true, true);
    ClickOn(hud->lineTracerTangents);
    EXPECT_FALSE(Highlighted(hud->lineTracerTangents)) << "unlocked";
    ClickOn(hud->lineTracerTangents);
    EXPECT_TRUE(Highlighted(hud->lineTracerTangents));
    // The highlight is removed on the button itself, so only LineTracerStartDrawing can have lit
    // it again.
    hud->lineTracerTangents->GetComponent<OutlineButton>()->SetHighlighted(false);
    hud->LineTracerStartDrawing();
    EXPECT_TRUE(Highlighted(hud->lineTracerTangents)) << "a new arc starts locked";
    world.calls.clear();
    ClickOn(hud->lineTracerDensityLess);
    ClickOn(hud->lineTracerDensityMore);
    // A change of 0 sends nothing, which is why four actions give three calls.
    hud->LineTracerChangeDensity(0);
    ClickOn(hud->lineTracerFlip);
    EXPECT_EQ(world.calls, (Calls{"TracerChangeDensity(-1)", "TracerChangeDensity(1)", "TracerFlip"}));
}

// Follows a fill from opening the panel to confirming it, with the value kept to one decimal and
// inside the range.
TEST_F(SidePanelsTest, FillPanelSliderAndRounding) {
    // Terms are returned as they are, so the label can be compared with plain words.
    ScriptLocalization::SetTermSource([](std::string_view term) { return std::optional<std::string>(term); });
    hud->ShowLineTracerPanel(true, true);
    world.calls.clear();
    ClickOn(hud->lineTracerFill);
    EXPECT_TRUE(Active(hud->tracerFillPanel)) << "outside tutorials the panel opens";
    EXPECT_EQ(world.calls, Calls{"UpdateLineTracerMaxFillPreviewNodes"});
    // The range is set before the value, since values are held within it.
    hud->LineTracerSetFillMinMax(1.0f, 4.0f);
    hud->LineTracerSetFillValue(2.0f);
    auto* slider = hud->lineTracerSlider->GetComponent<LineTracerFillSlider>();
    EXPECT_EQ(slider->lengthText->GetComponent<ui::Text>()->text(), "Max Length: 2.0m");
    world.calls.clear();
    // The slider is moved directly here, as a player would, so the value must reach the preview
    // without LineTracerSetFillValue. 2.46 rounds to 2.5.
    hud->lineTracerSlider->GetComponent<ui::Slider>()->SetValue(2.46f);
    EXPECT_EQ(world.calls, Calls{"UpdateLineTracerMaxFillPreviewNodes"}) << "moving the slider redraws the preview";
    EXPECT_FLOAT_EQ(hud->LineTracerFillGetMax(), 2.5f);
    // 2.25 is exact in binary, so it is a true tie between 2.2 and 2.3 and goes to the even digit.
    // 9 is then cut to the maximum of 4.
    hud->LineTracerSetFillValue(2.25f);
    EXPECT_FLOAT_EQ(hud->LineTracerFillGetMax(), 2.2f) << "halves to even";
    hud->LineTracerSetFillValue(9.0f);
    EXPECT_FLOAT_EQ(hud->LineTracerFillGetMax(), 4.0f) << "within the range";
    world.calls.clear();
    ClickOn(hud->lineTracerFillConfirm);
    EXPECT_EQ(world.calls, Calls{"LineTracerFill"});
    EXPECT_FALSE(Active(hud->tracerFillPanel));
}

// A canvas whose graph reports a fixed extent.
class SizedCanvas : public NodeEditorCanvas {
public:
    // The fixed extent makes the expected positions and sizes below plain arithmetic.
    Vector2 GetSize() const override { return {600.0f, 200.0f}; }
    float GetHighestNode() const override { return 150.0f; }
};

// Builds a small container, editor, canvas and node by hand, with the layout element either above
// or below the editor, and checks that the resize finds it both ways.
TEST_F(SidePanelsTest, NodeEditorViewsFitTheirContainer) {
    struct Row {
        const char* name;
        bool layoutBelow;
        bool disableNodes;
    };
    for (const Row r : {Row{"layout below", true, true}, Row{"layout above", false, false}}) {
        ui::RectTransform* container = ui::RectTransform::Create("Container", ui::RectTransform::Of(hud->gameObject()));
        ui::LayoutElement* layout = container->gameObject()->AddComponent<ui::LayoutElement>();
        ui::RectTransform* editor = ui::RectTransform::Create("Editor", container);
        // The container keeps its own layout element, so in this row there are two. The pointer
        // moves to the lower one, which is the one that must receive the size.
        if (r.layoutBelow) layout = ui::RectTransform::Create("Element", editor)->gameObject()->AddComponent<ui::LayoutElement>();
        ui::RectTransform* canvas = ui::RectTransform::Create("Canvas", editor);
        canvas->gameObject()->AddComponent<SizedCanvas>();
        ui::RectTransform* node = ui::RectTransform::Create("Node", canvas);
        auto* trigger = node->gameObject()->AddComponent<ui::EventTrigger>();
        auto* group = node->gameObject()->AddComponent<ui::CanvasGroup>();

        hud->ResizeNodeEditorContainerCampaign(editor->gameObject(), r.disableNodes);
        EXPECT_EQ(canvas->anchorMin(), (Vector2{0.5f, 1.0f})) << r.name;
        EXPECT_EQ(canvas->anchorMax(), (Vector2{0.5f, 1.0f})) << r.name;
        // Half the width plus 17.5 gives 317.5 to the left, and the highest node's 150 plus 32
        // gives 182 down.
        EXPECT_EQ(canvas->anchoredPosition(), (Vector2{-317.5f, -182.0f})) << r.name;
        // The preferred size is the graph's with room around it: 600 + 100 wide and 200 + 20 high.
        EXPECT_EQ(layout->preferredWidth(), 700.0f) << r.name;
        EXPECT_EQ(layout->preferredHeight(), 220.0f) << r.name;
        // Disabling nodes must turn off all three: the trigger, the group's interaction and its
        // ray casts.
        EXPECT_EQ(trigger->enabled(), !r.disableNodes) << r.name;
        EXPECT_EQ(group->interactable(), !r.disableNodes) << r.name;
        EXPECT_EQ(group->blocksRaycasts(), !r.disableNodes) << r.name;
    }
    // A null editor is ignored; the test only has to get past this call.
    hud->ResizeNodeEditorContainerCampaign(nullptr, true);
    // The hydraulics controller's own view is an empty graph for now: placed at the top, no size.
    hud->ResizeNodeEditorContainerCampaign(hud->GetHydraulicsControllerNodeEditor(), true);
    // With no extent, just the fixed offsets of 17.5 and 32 remain.
    auto* own = hud->hydraulicsController->GetComponentInChildren<NodeEditorCanvas>(true);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(ui::RectTransform::Of(own->gameObject())->anchoredPosition(), (Vector2{-17.5f, -32.0f}));
}

// Enabling the tool shows its button and makes it available, clicking it opens the controller, and
// the toggle closes it again.
TEST_F(SidePanelsTest, HydraulicsControllerToolAndPanel) {
    EXPECT_FALSE(hud->IsHydraulicControllerAvailable());
    hud->SetHydraulicToolEnabled(true);
    EXPECT_TRUE(Active(hud->toolHydraulicsController));
    EXPECT_TRUE(hud->IsHydraulicControllerAvailable());
    // A build material is chosen first, so there is a selection for the tool to take over.
    hud->SelectRope();
    world.calls.clear();
    ClickOn(hud->toolHydraulicsController);
    // The order is part of the check: the brush changes first, then the tracer's handles go, and
    // the mode is switched on last.
    EXPECT_EQ(world.calls, (Calls{"GUIBrush(11)", "TracerShowHandles(false)", "EnableHydraulicsControllerMode(true)"}));
    EXPECT_TRUE(Active(hud->hydraulicsController));
    EXPECT_TRUE(Highlighted(hud->toolHydraulicsController));
    EXPECT_FALSE(Highlighted(hud->buildCable));
    // Opening the controller does not open the operations panel, which is shown by its own call
    // below.
    EXPECT_FALSE(Active(hud->hydraulicsControllerOperationsPanel));
    hud->SetHydraulicContrllerOperationsPanelVisible(true);
    world.calls.clear();
    ClickOn(hud->hydraulicsControllerSelectAll);
    ClickOn(hud->hydraulicsControllerSelectNone);
    EXPECT_EQ(world.calls, (Calls{"HydraulicControllerSelectAll(true)", "HydraulicControllerSelectAll(false)"}));
    world.calls.clear();
    // The controller is open at this point, so the toggle closes it and must tell the world to
    // leave the mode.
    hud->ToggleHydraulicsControllerVisible();
    EXPECT_FALSE(Active(hud->hydraulicsController));
    EXPECT_EQ(world.calls, Calls{"EnableHydraulicsControllerMode(false)"});
    hud->SetHydraulicToolEnabled(false);
    EXPECT_FALSE(hud->IsHydraulicControllerAvailable());
}

}  // namespace
}  // namespace vz::game::testing
