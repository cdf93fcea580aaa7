// The side panels beside the tool bar: selection, clipboard (with the rotate buttons' read-out), the
// line tracer's panel with its fill slider and shapes, the live measure, the hydraulics controller
// and the fitting of the event-graph views the HUD shows.
#include <cmath>

#include "core/SettingsManager.h"
#include "creator/node_editor/NodeEditorCanvas.h"
#include "engine/math/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudControls.h"
#include "ui/hud/OptionsDropdownButton.h"
#include "world/LineTracerFillSlider.h"

namespace vz::game {
namespace {

using hud::IsActive;
using hud::IsInteractable;
using hud::SetActive;
using hud::SetButtonEnabled;
using hud::SetHighlighted;
using hud::SetInteractable;
using BrushType = WorldBehaviourScript::BrushType;

// These are values of the stored sagTensionPreset. LineTracerSetShape treats anything but 0 as
// curved, while LineTracerToggleShape turns to flat only from exactly 2, so a stored 1 toggles to
// 2.
constexpr int kShapeFlat = 0;
constexpr int kShapeCurved = 2;

// Looks only on the object itself, not in its children, so the handle must point at the object
// that carries the slider component.
LineTracerFillSlider* SliderOf(const Handle<GameObject>& h) {
    GameObject* go = h.get();
    return go ? go->GetComponent<LineTracerFillSlider>() : nullptr;
}

}  // namespace

// --- Selection panel ----------------------------------------------------------------------------------

void DesktopUIManager::ToggleSelectionPanel(bool value) {
    SetActive(selectionPanel, value);
    // The three buttons become interactable on opening and on closing alike; only their texts
    // follow the value. This undoes an earlier ToggleSelectionCopyCut(false), so a caller that
    // wants a button disabled must say so after this call. The close button is not part of the
    // loop.
    for (const Handle<GameObject>* button : {&selectCopy, &selectCut, &selectDelete}) {
        SetInteractable(*button, true);
        hud::SetTextEnabled(*button, value);
    }
}

void DesktopUIManager::ToggleSelectionCopyCut(bool value) {
    SetButtonEnabled(selectCopy, value);
    SetButtonEnabled(selectCut, value);
}

void DesktopUIManager::ToggleSelectionCopy(bool value) { SetButtonEnabled(selectCopy, value); }
void DesktopUIManager::ToggleSelectionCut(bool value) { SetButtonEnabled(selectCut, value); }
void DesktopUIManager::ToggleSelectionDelete(bool value) { SetButtonEnabled(selectDelete, value); }
void DesktopUIManager::ToggleSelectionClose(bool value) { SetButtonEnabled(selectClose, value); }

void DesktopUIManager::SelectionCopy() {
    // The button's own state is asked here, so a call that does not come from a click obeys the
    // same rule. The other selection and clipboard operations do likewise.
    if (!world_ || !IsInteractable(selectCopy)) return;
    // The panel is closed before the world acts, so any change the world then makes to it comes
    // last and stands.
    ToggleSelectionPanel(false);
    world_->CopySelectedObjects(true);
}

void DesktopUIManager::SelectionCut() {
    if (!world_ || !IsInteractable(selectCut)) return;
    ToggleSelectionPanel(false);
    world_->CutSelectedObjects();
}

void DesktopUIManager::SelectionDelete() {
    if (!world_ || !IsInteractable(selectDelete)) return;
    ToggleSelectionPanel(false);
    world_->DeleteSelectedObjects();
}

void DesktopUIManager::SelectionClose() {
    if (!IsInteractable(selectClose)) return;
    // The panel closes even without a world; only the deselecting needs one.
    ToggleSelectionPanel(false);
    if (world_) world_->DeselectAllObjects();
}

void DesktopUIManager::SelectionClear() {
    if (world_) world_->DeselectAllObjects();
}

// --- Clipboard panel ----------------------------------------------------------------------------------

void DesktopUIManager::ToggleClipboardPanel(bool value) {
    SetActive(clipboardPanel, value);
    // The angle is hidden on opening as well as on closing, so the reading of an earlier rotation
    // does not show until ShowClipboardDegreeSymbol is called again.
    SetActive(clipboardDegrees, false);
}

void DesktopUIManager::ToggleClipboardClose(bool value) { SetButtonEnabled(clipboardClose, value); }
void DesktopUIManager::ToggleClipboardPaste(bool value) { SetButtonEnabled(clipboardPaste, value); }
void DesktopUIManager::SetClipboardFlipHorizontalEnabled(bool value) { SetButtonEnabled(clipboardFlipH, value); }
void DesktopUIManager::SetClipboardFlipVerticalEnabled(bool value) { SetButtonEnabled(clipboardFlipV, value); }

void DesktopUIManager::ShowClipboardDegreeSymbol(float value) {
    SetActive(clipboardDegrees, true);
    // Angles are shown as the shorter turn: 270 reads as -90, while 180 stays 180. Only one full
    // turn is taken off, so the value should not be above 540.
    if (value > 180.0f) value -= 360.0f;
    std::string text = Format::Fixed(value, 0);
    // A small negative angle rounds to a zero with a sign: 359.8 becomes -0.2 and then "-0", which
    // is shown as "0".
    if (text == "-0") text = "0";
    hud::SetLabel(clipboardDegrees, text + "\u00B0");
}

void DesktopUIManager::ClipboardPaste() {
    if (world_ && IsInteractable(clipboardPaste)) world_->CreateFromClipboard();
}

void DesktopUIManager::ClipboardClose() {
    if (!IsInteractable(clipboardClose)) return;
    ToggleClipboardPanel(false);
    if (world_) world_->InterruptPasting(false);
}

void DesktopUIManager::ClipboardFlipHorizontal() {
    if (world_ && IsInteractable(clipboardFlipH)) world_->ClipboardFlipHorizontal();
}

void DesktopUIManager::ClipboardFlipVertical() {
    if (world_ && IsInteractable(clipboardFlipV)) world_->ClipboardFlipVertical();
}

void DesktopUIManager::ClipboardRotateLeftPressed() {
    rotatingClipboardLeft = true;
    rotatingClipboardRight = false;
    // The sign gives the direction: 1 for the left button, -1 for the right one.
    if (world_) world_->ClipboardRotateStart(1.0f);
}

void DesktopUIManager::ClipboardRotateRightPressed() {
    rotatingClipboardRight = true;
    if (world_) world_->ClipboardRotateStart(-1.0f);
}

// Letting go of either button clears both flags, so neither direction stays marked as held.
void DesktopUIManager::ClipboardRotateLeftUnpressed() { rotatingClipboardLeft = rotatingClipboardRight = false; }
void DesktopUIManager::ClipboardRotateRightUnpressed() { rotatingClipboardLeft = rotatingClipboardRight = false; }

void DesktopUIManager::HideLiveMeasure() { SetActive(liveMeasure, false); }

// --- Line tracer panel ----------------------------------------------------------------------------------

void DesktopUIManager::LineTracerEnableTool(bool value) { SetInteractable(toolLineTracer, value); }

void DesktopUIManager::ShowLineTracerPanel(bool value, bool fullSet) {
    // Fill and clear need only value, but tangents, flip and shapes need fullSet too. With value
    // true and fullSet false, the first two can be used and the other three cannot.
    SetInteractable(lineTracerFill, value);
    SetInteractable(lineTracerClear, value);
    for (const Handle<GameObject>* button : {&lineTracerTangents, &lineTracerFlip, &lineTracerShapes})
        SetInteractable(*button, value && fullSet);
    // The lock's default for the next arc.
    if (!value) SetHighlighted(lineTracerTangents, true);
    SetArcTracerToolsShowing(value);
}

void DesktopUIManager::LineTracerStartDrawing() { SetHighlighted(lineTracerTangents, true); }

void DesktopUIManager::LineTracerShowFillPanel(bool value) {
    SetActive(tracerFillPanel, value);
    // The preview nodes are refreshed after the panel has changed, on opening and on closing.
    if (world_) world_->UpdateLineTracerMaxFillPreviewNodes();
}

void DesktopUIManager::LineTracerConfirmFill() {
    // The fill is made while the panel is still open; only then is it hidden.
    if (world_) world_->LineTracerFill();
    SetActive(tracerFillPanel, false);
}

void DesktopUIManager::LineTracerSetFillMinMax(float min, float max) {
    if (LineTracerFillSlider* slider = SliderOf(lineTracerSlider)) slider->SetMinMax(min, max);
}

void DesktopUIManager::LineTracerSetFillValue(float val) {
    if (LineTracerFillSlider* slider = SliderOf(lineTracerSlider)) slider->SetValue(val);
}

void DesktopUIManager::LineTracerFillSliderChanged(float /*val*/) {
    // The new value is not passed on; LineTracerFillGetMax reads the slider's current value when
    // it is asked.
    if (world_) world_->UpdateLineTracerMaxFillPreviewNodes();
}

float DesktopUIManager::LineTracerFillGetMax() const {
    const LineTracerFillSlider* slider = SliderOf(lineTracerSlider);
    // Without a slider the answer is 1.0.
    return slider ? slider->GetValue() : 1.0f;
}

void DesktopUIManager::LineTracerToggleTangetLock() {
    // The highlight shows the state the world returns after the switch, so the button keeps no
    // flag that could drift from it.
    if (world_) SetHighlighted(lineTracerTangents, world_->TracerToggleTangentLock());
}

void DesktopUIManager::ApplyShape(int t) {
    if (world_) world_->TracerSetShape(t);
    SettingsManager* settings = SettingsManager::Instance();
    // The choice is stored and saved at once, even without a world, and LineTracerToggleShape
    // later reads it from the settings to decide which way to switch.
    settings->sagTensionPreset = t;
    settings->SaveChanges();
}

void DesktopUIManager::ShowShapeState(bool curved) {
    // Only the first direct child with an Image counts as the icon; the loop stops there, so the
    // order of the button's children matters. Later images, such as those of the drop-down, keep
    // their sprites.
    if (GameObject* shapes = lineTracerShapes.get())
        for (int i = 0; i < shapes->transform()->childCount(); ++i)
            if (auto* icon = shapes->transform()->GetChild(i)->gameObject()->GetComponent<ui::Image>()) {
                icon->SetSprite(curved ? shapeCurved : shapeFlat);
                break;
            }
    SetInteractable(lineTracerTangents, curved);
}

void DesktopUIManager::LineTracerSetShape(int t) {
    LineTracerCollapseShapes();
    // The button shows the chosen shape at once, and a flat arc has no tangents to lock.
    ShowShapeState(t != kShapeFlat);
    ApplyShape(t);
}

void DesktopUIManager::LineTracerSetShapeSilent(int t) {
    // Tells only the world: the button's icon and the stored preset stay as they are.
    if (world_) world_->TracerSetShapeSilent(t);
}

void DesktopUIManager::LineTracerToggleShape() {
    const bool toFlat = SettingsManager::Instance()->sagTensionPreset == kShapeCurved;
    ShowShapeState(!toFlat);
    ApplyShape(toFlat ? kShapeFlat : kShapeCurved);
}

void DesktopUIManager::LineTracerCollapseShapes() {
    if (OptionsDropdownButton* shapes = hud::DropdownOf(lineTracerShapes)) shapes->Collapse();
}

void DesktopUIManager::LineTracerChangeDensity(int value) {
    // A change of 0 is not passed on.
    if (world_ && value != 0) world_->TracerChangeDensity(value);
}

void DesktopUIManager::LineTracerFlip() {
    if (world_) world_->TracerFlip();
}

// --- Event-graph views ----------------------------------------------------------------------------------

void DesktopUIManager::ResizeNodeEditorContainerCampaign(GameObject* editor, bool disableNodes) {
    if (!editor) return;
    NodeEditorCanvas* canvas = editor->GetComponentInChildren<NodeEditorCanvas>(true);
    if (!canvas) return;
    // The canvas is measured first, since both its position and the size of the layout around it
    // follow from these figures.
    const Vector2 size = canvas->GetSize();
    const float highest = canvas->GetHighestNode();
    if (ui::RectTransform* rect = ui::RectTransform::Of(canvas->gameObject())) {
        // Anchored to the middle of the parent's top edge, the canvas is moved left by half its
        // width and 17.5 more, and down by its highest node and 32 more. With a size of (400, 200)
        // and a highest node at 50, the position is (-217.5, -82).
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetAnchoredPosition({-size.x * 0.5f - 17.5f, -highest - 32.0f});
    }
    // The layout element is looked for below the editor first and above it only when there is
    // none. The same (400, 200) canvas asks for a height of 220 and a width of 500; with no
    // element found, only the position is set.
    ui::LayoutElement* layout = editor->GetComponentInChildren<ui::LayoutElement>(true);
    if (!layout) layout = editor->GetComponentInParent<ui::LayoutElement>(true);
    if (layout) {
        layout->SetPreferredHeight(size.y + 20.0f);
        layout->SetPreferredWidth(size.x + 100.0f);
    }
    if (!disableNodes) return;
    // This makes the view read-only: the triggers stop reacting and the groups let pointer input
    // through, inactive children included. Nothing here turns them on again, so an editor that
    // must be used later should be passed with disableNodes false.
    for (ui::EventTrigger* trigger : editor->GetComponentsInChildren<ui::EventTrigger>(true)) trigger->SetEnabled(false);
    for (ui::CanvasGroup* group : editor->GetComponentsInChildren<ui::CanvasGroup>(true)) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

// --- Hydraulics controller ------------------------------------------------------------------------------

void DesktopUIManager::SelectHydraulicsController() {
    // Choosing the tool while its panel is open works as a way back to the tool selected before.
    if (IsActive(hydraulicsController)) {
        ReselectSelectedTool();
        return;
    }
    if (world_) world_->GUIBrush(BrushType::BrushHydraulicController);
    ButtonPressed(toolHydraulicsController.get(), BrushType::BrushHydraulicController);
    DeselectMaterialIcons();
    // The button is highlighted after the material icons are deselected, so that step cannot take
    // the mark away again. The panel opens last, since its being open is what the test at the top
    // reads.
    SetHighlighted(toolHydraulicsController, true);
    SetHydraulicsControllerVisible(true);
}

void DesktopUIManager::ToggleHydraulicsControllerVisible() {
    SetActive(hydraulicsController, !IsActive(hydraulicsController));
    // The world is told after the switch, because the call reads the panel's new state.
    UpdateWorldOnHydraulicsControllerState();
}

void DesktopUIManager::UpdateWorldOnHydraulicsControllerState() {
    // The panel's own active state decides the mode, with no second flag to keep in step. A
    // missing panel counts as closed.
    if (world_) world_->EnableHydraulicsControllerMode(IsActive(hydraulicsController));
}

void DesktopUIManager::SetHydraulicContrllerOperationsPanelVisible(bool value) {
    SetActive(hydraulicsControllerOperationsPanel, value);
}

void DesktopUIManager::HydraulicControllerSelectAll(bool selected) {
    if (world_) world_->HydraulicControllerSelectAll(selected);
}

void DesktopUIManager::SetHydraulicToolEnabled(bool value) { SetActive(toolHydraulicsController, value); }

// Whether the tool is available is read from its button being shown, so SetHydraulicToolEnabled is
// what grants or removes it. The button's interactable state plays no part.
bool DesktopUIManager::IsHydraulicControllerAvailable() const { return IsActive(toolHydraulicsController); }

}  // namespace vz::game
