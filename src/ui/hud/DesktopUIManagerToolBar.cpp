// The tool bar of the HUD: choosing a material or a tool (button, digit key, wheel), showing the
// choice in the highlights, which buttons a level and a tutorial enable, undo and redo, the auto
// toggles, the line tracer's entry points, and the pointer arrow tutorial steps point with.
#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudControls.h"
#include "ui/hud/QuickAccessWheel.h"
#include "ui/hud/RadialMenuManager.h"
#include "ui/widgets/AutoHideOnEnable.h"
#include "ui/widgets/OutlineButton.h"

namespace vz::game {
namespace {

using hud::IsActive;
using hud::IsInteractable;
using hud::SetActive;
using hud::SetHighlighted;
using hud::SetInteractable;
using BrushType = WorldBehaviourScript::BrushType;
using ToolType = WorldBehaviourScript::ToolType;

// The bob: 0.2 s from the start to the end point and back, for ever, on real time.
constexpr float kArrowBobSeconds = 0.2f;

// Where the arrow sits relative to its target, in the HUD canvas's layout units.
struct ArrowPose {
    // Anchored position at which the bob begins; `PlaceArrow` sets it.
    Vector2 start;
    // Degrees about the z axis. The -135 used below is 45 turned by half a circle, so those arrows
    // face the opposite way.
    float rotation;
    Vector2 end;
};
// The bob runs along the arrow's own diagonal: from (-15, -30) to (-30, -45) is 15 units left and
// 15 down, away from the target.
constexpr ArrowPose kBelowPointingUp{{-15.0f, -30.0f}, 45.0f, {-30.0f, -45.0f}};
constexpr ArrowPose kAbovePointingDown{{-10.0f, 30.0f}, -135.0f, {5.0f, 40.0f}};
constexpr ArrowPose kRetry{{10.0f, 30.0f}, -135.0f, {25.0f, 40.0f}};
constexpr ArrowPose kNextLevel{{40.0f, -15.0f}, 45.0f, {30.0f, -5.0f}};
constexpr ArrowPose kSidePanel{{-90.0f, 0.0f}, 0.0f, {-80.0f, 0.0f}};
// Only an end point: the stop button's arrow is given no start or rotation of its own.
constexpr Vector2 kStopBobEnd{-10.0f, 0.0f};

}  // namespace

// --- Choosing a material or a tool ----------------------------------------------------------------

void DesktopUIManager::SelectMaterial(BrushType brush, const Handle<GameObject>& button) {
    // Without a world the choice still shows in the tool bar; only the brush change is skipped.
    if (world_) world_->GUIBrush(brush);
    // Remembered so that leaving a tool can return to this material. `SelectTool` leaves the field
    // alone, so it holds a material button even while a tool is in use.
    selectedTool = button;
    ButtonPressed(button.get(), brush);
    // Clears the old highlight before the new one is set at the end. In the reverse order the
    // chosen button would lose its highlight too.
    DeselectMaterialIcons();
    CloseRadialMenuIfNecessary();
    SetHighlighted(button, true);
}

// The field names do not follow the brush names: `BrushSegment` sits on `buildIron` and
// `BrushRope` on `buildCable`. The same pairs appear in `ReselectSelectedTool` and
// `GetButtonForBrushType`, so a change here has to be made there as well.
void DesktopUIManager::SelectRoad() { SelectMaterial(BrushType::BrushRoad, buildRoad); }
void DesktopUIManager::SelectSegment() { SelectMaterial(BrushType::BrushSegment, buildIron); }
void DesktopUIManager::SelectSegmentStrong() { SelectMaterial(BrushType::BrushSegmentStrong, buildSteel); }
void DesktopUIManager::SelectPiston() { SelectMaterial(BrushType::BrushPiston, buildPiston); }
void DesktopUIManager::SelectRope() { SelectMaterial(BrushType::BrushRope, buildCable); }
void DesktopUIManager::SelectCableStrong() { SelectMaterial(BrushType::BrushCableStrong, buildCableStrong); }

// Works as a toggle. With road chosen, the first call for `BrushMove` switches to the move tool; a
// second call finds that brush already in use and goes back to road through
// `ReselectSelectedTool`. If no material was ever chosen, the second call changes nothing.
void DesktopUIManager::SelectTool(BrushType brush, const Handle<GameObject>& button) {
    if (!world_) return;
    if (world_->Brush() == brush) {
        ReselectSelectedTool();
        return;
    }
    world_->GUIBrush(brush);
    ButtonPressed(button.get(), brush);
    DeselectMaterialIcons();
    SetHighlighted(button, true);
}

void DesktopUIManager::SelectLineTracer() {
    // Must be read before `SelectTool`, which changes the brush. When the tracer is already on,
    // this is false, because the call then returns to the material, which gets its full highlight
    // instead.
    const bool entering = world_ && world_->Brush() != BrushType::BrushLineTracer;
    SelectTool(BrushType::BrushLineTracer, toolLineTracer);
    // The material the tracer will lay stays in sight.
    if (entering) hud::SetHalfHighlighted(selectedTool, true);
}

void DesktopUIManager::SelectMoveTool() { SelectTool(BrushType::BrushMove, toolMove); }
void DesktopUIManager::SelectSelectionTool() { SelectTool(BrushType::BrushSelect, toolSelect); }

// Goes back to the last chosen material by running its whole select method, so brush, broadcast
// and highlights are all set again. It does nothing when no material is remembered or when the
// remembered object is none of the six buttons.
void DesktopUIManager::ReselectSelectedTool() {
    const GameObject* tool = selectedTool.get();
    if (!tool) return;
    struct Row {
        const Handle<GameObject>* button;
        void (DesktopUIManager::*select)();
    };
    // Rows pair a button with its method by address, so the match is on the object itself and
    // follows whatever the handles point at now.
    const Row rows[] = {{&buildRoad, &DesktopUIManager::SelectRoad},
                        {&buildIron, &DesktopUIManager::SelectSegment},
                        {&buildSteel, &DesktopUIManager::SelectSegmentStrong},
                        {&buildPiston, &DesktopUIManager::SelectPiston},
                        {&buildCable, &DesktopUIManager::SelectRope},
                        {&buildCableStrong, &DesktopUIManager::SelectCableStrong}};
    for (const Row& row : rows)
        if (row.button->get() == tool) {
            (this->*row.select)();
            return;
        }
}

void DesktopUIManager::HotkeySelectMaterial(BrushType brush, const Handle<GameObject>& button, const char* term) {
    // A digit key reaches this without a click, so the button's own flag has to be asked here. It
    // is false for a missing button as well as for a material the level does not offer.
    if (!IsInteractable(button)) return;
    SelectMaterial(brush, button);
    const std::string text = ScriptLocalization::Get(term);
    // A term with no translation is shown as its key, so the box never appears blank.
    ShowMaterialHotkeyInfoBoxWithString(text.empty() ? std::string(term) : text);
    PlayMaterialSelectSFX();
}

// The last argument is the localization key for the name the player sees, which can differ from
// both brush and field: `BrushSegment` on `buildIron` is shown as "Wood", and `BrushRope` on
// `buildCable` as "Rope".
void DesktopUIManager::HotkeySelectRoad() { HotkeySelectMaterial(BrushType::BrushRoad, buildRoad, "Road"); }
void DesktopUIManager::HotkeySelectSegment() { HotkeySelectMaterial(BrushType::BrushSegment, buildIron, "Wood"); }
void DesktopUIManager::HotkeySelectSegmentStrong() {
    HotkeySelectMaterial(BrushType::BrushSegmentStrong, buildSteel, "Steel");
}
void DesktopUIManager::HotkeySelectPiston() { HotkeySelectMaterial(BrushType::BrushPiston, buildPiston, "Hydraulic"); }
void DesktopUIManager::HotkeySelectRope() { HotkeySelectMaterial(BrushType::BrushRope, buildCable, "Rope"); }
void DesktopUIManager::HotkeySelectCableStrong() {
    HotkeySelectMaterial(BrushType::BrushCableStrong, buildCableStrong, "Cable");
}

void DesktopUIManager::HotkeySelectLineTracer() {
    if (!IsInteractable(toolLineTracer)) return;
    // Toggles like the button does: pressing the key while the tracer is on returns to the
    // material.
    SelectLineTracer();
    PlayMaterialSelectSFX();
}

void DesktopUIManager::HotkeyLineTracerFill() {
    if (IsInteractable(lineTracerFill)) LineTracerFill();
}

void DesktopUIManager::ShowMaterialHotkeyInfoBoxWithString(const std::string& text) {
    GameObject* box = materialHotkeyInfoBox.get();
    if (!box) return;
    if (auto* label = box->GetComponentInChildren<ui::Text>(true)) label->SetText(text);
    // Activating an object that is already active would not enable it anew, so a box still on
    // screen from an earlier key press is renewed through `Reset` instead.
    if (box->activeSelf()) {
        if (auto* hide = box->GetComponent<AutoHideOnEnable>()) hide->Reset();
    } else {
        box->SetActive(true);
    }
}

// The step shared by materials and tools. Both callers hand the brush to the world first, so
// listeners of the broadcast run after that change. Passing any brush but the tracer's hides the
// tracer handles.
void DesktopUIManager::ButtonPressed(GameObject* /*go*/, BrushType brushType) {
    LineTracerShowHandles(brushType == BrushType::BrushLineTracer);
    Messenger::Broadcast(StaticStrings::BrushSelected, brushType);
    // Choosing anything else closes the hydraulics controller; its own brush keeps it open. The
    // check for an open controller avoids a needless update of the world.
    if (IsActive(hydraulicsController) && brushType != BrushType::BrushHydraulicController)
        SetHydraulicsControllerVisible(false);
}

// Covers the six materials and the four tools, the same ten buttons `GetButtonForBrushType` knows.
// A new button has to join this list, or it would stay highlighted after another is chosen.
void DesktopUIManager::DeselectMaterialIcons() {
    for (const Handle<GameObject>* button : {&buildRoad, &buildIron, &buildSteel, &buildPiston, &buildCable,
                                             &buildCableStrong, &toolLineTracer, &toolHydraulicsController, &toolMove,
                                             &toolSelect})
        SetHighlighted(*button, false);
}

void DesktopUIManager::PlayMaterialSelectSFX() { SFXManager::Instance()->PlayMaterialSelectSound(); }

// --- Lookups and availability -----------------------------------------------------------------------

GameObject* DesktopUIManager::GetButtonForBrushType(BrushType brushType) const {
    switch (brushType) {
        case BrushType::BrushRoad: return buildRoad.get();
        case BrushType::BrushSegment: return buildIron.get();
        case BrushType::BrushSegmentStrong: return buildSteel.get();
        case BrushType::BrushPiston: return buildPiston.get();
        case BrushType::BrushMove: return toolMove.get();
        case BrushType::BrushRope: return buildCable.get();
        case BrushType::BrushCableStrong: return buildCableStrong.get();
        case BrushType::BrushLineTracer: return toolLineTracer.get();
        case BrushType::BrushHydraulicController: return toolHydraulicsController.get();
        case BrushType::BrushSelect: return toolSelect.get();
        default: return nullptr;
    }
}

// Not every object returned need be a button; `SetToolState` tells the two kinds apart.
GameObject* DesktopUIManager::GetObjectForToolType(ToolType toolType) const {
    switch (toolType) {
        case ToolType::TracerFill: return lineTracerFill.get();
        case ToolType::TracerFillSlider: return lineTracerSlider.get();
        case ToolType::TracerTangents: return lineTracerTangents.get();
        case ToolType::TracerShapes: return lineTracerShapes.get();
        case ToolType::TracerFlip: return lineTracerFlip.get();
        case ToolType::TracerClear: return lineTracerClear.get();
        case ToolType::Undo: return toolUndo.get();
        default: return nullptr;
    }
}

// The six material buttons in a fixed order. An entry is null when its object is missing, so
// callers must allow for that.
std::vector<GameObject*> DesktopUIManager::GetToolLabels(bool /*onlyMaterials*/) const {
    return {buildRoad.get(), buildIron.get(), buildSteel.get(), buildPiston.get(), buildCable.get(), buildCableStrong.get()};
}

// Start of setting up a level's materials: all six go off here, then `AddDrawingTool` turns on the
// allowed ones one by one. Calling this after `AddDrawingTool` would undo it. Move, select and
// tracer buttons keep their state.
void DesktopUIManager::ResetDrawingTools() {
    for (GameObject* button : GetToolLabels(true)) SetInteractable(Handle<GameObject>(button), false);
    UpdateUndoRedoState();
    // Both wheels offer what the tool bar offers.
    if (QuickAccessWheel* wheel = quickWheel.get()) wheel->ResetTools();
    if (RadialMenuManager* menu = radialMenu.get()) menu->ResetEnabledTools();
}

// The button and the two wheels are handled separately, so a brush without a button in the tool
// bar is still passed on to the wheels.
void DesktopUIManager::AddDrawingTool(BrushType brush) {
    if (GameObject* button = GetButtonForBrushType(brush)) SetInteractable(Handle<GameObject>(button), true);
    if (QuickAccessWheel* wheel = quickWheel.get()) wheel->EnableBrush(brush);
    if (RadialMenuManager* menu = radialMenu.get()) menu->EnableTool(brush);
}

// Unlike `AddDrawingTool`, this also changes the look of the label and leaves both wheels as they
// are.
void DesktopUIManager::SetBrushState(BrushType brushType, bool enabled) {
    if (GameObject* button = GetButtonForBrushType(brushType)) hud::SetButtonEnabled(Handle<GameObject>(button), enabled);
}

void DesktopUIManager::SetToolState(ToolType toolType, bool enabled) {
    if (GameObject* object = GetObjectForToolType(toolType)) {
        const Handle<GameObject> h(object);
        // A button stays in view and only stops responding; an object without one, such as a
        // slider, is shown or hidden as a whole.
        if (object->GetComponent<ui::Button>()) SetInteractable(h, enabled);
        else object->SetActive(enabled);
        hud::SetTextEnabled(h, enabled);
    }
    // The handles are hidden whether the tangents tool is being enabled or disabled, and even if
    // its object is missing.
    if (toolType == ToolType::TracerTangents && world_) world_->TracerShowHandles(false);
}

// The flag is inverted: entering tutorial mode turns these six buttons off, leaving it turns them
// on.
void DesktopUIManager::EnableTutorialMode(bool enabled) {
    for (const Handle<GameObject>* button :
         {&optionSave, &optionLoad, &toolUndo, &toolClear, &optionAutoTriangulate, &optionAutoDraw})
        SetInteractable(*button, !enabled);
    if (RadialMenuManager* menu = radialMenu.get()) menu->EnabledTutorialMode(enabled);
}

// --- Undo, redo and the auto toggles -----------------------------------------------------------------

void DesktopUIManager::UpdateUndoRedoState() {
    // Without a world both buttons go off.
    SetInteractable(toolUndo, world_ && world_->AnythingLeftToUndo());
    SetInteractable(toolRedo, world_ && world_->AnythingLeftToRedo());
}

void DesktopUIManager::ToolUndo() {
    if (world_) world_->GUIUndo();
    // Refreshes both buttons, as one step back can use up the undo history and also give redo
    // something to do.
    UpdateUndoRedoState();
}

void DesktopUIManager::ToolRedo() {
    if (world_) world_->GUIRedo();
    UpdateUndoRedoState();
}

namespace {

// Flips and stores the setting; the button shows the new value.
void ToggleStoredSetting(bool SettingsManager::*setting, const Handle<GameObject>& button) {
    // The setting comes in as a pointer to member, so one helper reads and writes either flag
    // directly on the shared settings object.
    SettingsManager* settings = SettingsManager::Instance();
    settings->*setting = !(settings->*setting);
    settings->SaveChanges();
    // Reads the flag after the flip: a setting that was off is now on, and its button lights up.
    SetHighlighted(button, settings->*setting);
    SFXManager::Instance()->PlayDialogOpen();
}

}  // namespace

void DesktopUIManager::ToggleAutoTriangulate() {
    ToggleStoredSetting(&SettingsManager::autoTriangulateEnabled, optionAutoTriangulate);
}

void DesktopUIManager::ToggleAutoDraw() { ToggleStoredSetting(&SettingsManager::autoDrawEnabled, optionAutoDraw); }

// --- Line tracer entry points ---------------------------------------------------------------------------

void DesktopUIManager::LineTracerShowHandles(bool value) {
    if (!world_) return;
    world_->TracerShowHandles(value);
    // These three buttons follow the handles only while a trace is visible; otherwise they keep
    // their state. As `ButtonPressed` calls this on each choice, picking a material with a trace
    // on screen turns them off.
    if (world_->TracerIsVisible())
        for (const Handle<GameObject>* button : {&lineTracerTangents, &lineTracerFlip, &lineTracerShapes})
            SetInteractable(*button, value);
}

void DesktopUIManager::LineTracerClear() {
    if (world_) world_->InterruptTracing();
    ShowLineTracerPanel(false, true);
    // Leaves the tracer brush for the last material, which also hides the handles by way of
    // `ButtonPressed`.
    ReselectSelectedTool();
    SetArcTracerToolsShowing(false);
}

void DesktopUIManager::LineTracerFill() {
    // In a tutorial the fill is confirmed at once, with no panel in between.
    if (IsTutorial()) LineTracerConfirmFill();
    else LineTracerShowFillPanel(true);
}

// Swaps two sets of tools: the tracer's buttons and panel appear as move and select disappear, and
// the other way round.
void DesktopUIManager::SetArcTracerToolsShowing(bool value) {
    for (const Handle<GameObject>* button : {&lineTracerClear, &lineTracerFill, &lineTracerTangents, &lineTracerShapes})
        SetActive(*button, value);
    SetActive(lineTracerPanel, value);
    SetActive(toolMove, !value);
    SetActive(toolSelect, !value);
    // The shape state matters only while the tools show. A `sagTensionPreset` of 0 passes false,
    // any other value true.
    if (!value) return;
    ShowShapeState(SettingsManager::Instance()->sagTensionPreset != 0);
}

void DesktopUIManager::SetHydraulicsControllerVisible(bool value) {
    SetActive(hydraulicsController, value);
    UpdateWorldOnHydraulicsControllerState();
    // Closed in both directions, so the controller opens without its operations panel and leaves
    // none behind when it goes.
    SetActive(hydraulicsControllerOperationsPanel, false);
}

// --- Pointer arrow --------------------------------------------------------------------------------------

void DesktopUIManager::PlaceArrow(GameObject* target, Vector2 position, float rotation) {
    GameObject* arrow = pointerArrow.get();
    if (!arrow || !target) return;
    // Its pose is given in the target's frame, so the world pose is not kept.
    arrow->transform()->SetParent(target->transform(), false);
    if (ui::RectTransform* rect = ui::RectTransform::Of(arrow)) rect->SetAnchoredPosition(position);
    arrow->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, rotation));
}

void DesktopUIManager::BobArrow(Vector2 end) {
    GameObject* arrow = pointerArrow.get();
    ui::RectTransform* rect = arrow ? ui::RectTransform::Of(arrow) : nullptr;
    if (!rect) return;
    arrow->SetActive(true);
    // Ends the bob of an earlier target; two endless tweens on one arrow would both write its
    // position.
    Tween::Kill(rect);
    // The tween has no end of its own and may outlive the arrow, so its callbacks hold a handle
    // and check it on each use instead of keeping a raw pointer.
    Handle<ui::RectTransform> r = rect;
    // Loop count -1 repeats without end and the yoyo runs each second pass backwards, so a full
    // cycle takes 0.4 s. Setting `rect` as target is what lets `Tween::Kill(rect)` find this tween
    // later.
    Tween::To([r] { return r ? r->anchoredPosition() : Vector2{}; },
              [r](Vector2 v) {
                  if (r) r->SetAnchoredPosition(v);
              },
              end, kArrowBobSeconds)
        ->SetLoops(-1, LoopType::Yoyo)
        ->SetUpdate(true)
        ->SetTarget(rect);
}

void DesktopUIManager::ArrowOff() {
    GameObject* arrow = pointerArrow.get();
    if (!arrow) return;
    arrow->SetActive(false);
    // Hiding the arrow does not end the endless tween, so it is killed as well.
    if (ui::RectTransform* rect = ui::RectTransform::Of(arrow)) Tween::Kill(rect);
}

void DesktopUIManager::TogglePulseAnimationOnStartButton(bool enabled) {
    if (!enabled) {
        ArrowOff();
        return;
    }
    if (!buttonStart || !pointerArrow) return;
    PlaceArrow(buttonStart.get(), kBelowPointingUp.start, kBelowPointingUp.rotation);
    BobArrow(kBelowPointingUp.end);
}

void DesktopUIManager::TogglePulseAnimationOnStopButton(bool enabled) {
    GameObject* arrow = pointerArrow.get();
    if (!arrow || !buttonStop) return;
    arrow->transform()->SetParent(buttonStop->transform(), false);
    if (enabled) {
        BobArrow(kStopBobEnd);
    } else {
        ArrowOff();
    }
}

void DesktopUIManager::TogglePulseAnimationOnRetryButton(bool enabled) {
    if (!enabled) {
        ArrowOff();
        return;
    }
    // An arrow already showing keeps its target and its bob.
    if (!levelFailedRetryButton || !pointerArrow || IsActive(pointerArrow)) return;
    PlaceArrow(levelFailedRetryButton.get(), kRetry.start, kRetry.rotation);
    BobArrow(kRetry.end);
}

// A brush without a button leaves the arrow as it was, even with `activated` false;
// `HidePointerArrow` does not depend on a target.
void DesktopUIManager::HighlightBrushType(BrushType brushType, bool activated) {
    GameObject* button = GetButtonForBrushType(brushType);
    if (!button || !pointerArrow) return;
    PlaceArrow(button, kAbovePointingDown.start, kAbovePointingDown.rotation);
    if (activated) BobArrow(kAbovePointingDown.end);
    else ArrowOff();
}

// With `pointUp` the arrow sits below the object and bobs from (-15, -30) to (-30, -45); without
// it, above, from (-10, 30) to (5, 40).
void DesktopUIManager::HighlightToolType(ToolType toolType, bool activated, bool pointUp) {
    GameObject* object = GetObjectForToolType(toolType);
    if (!object || !pointerArrow) return;
    const ArrowPose& pose = pointUp ? kBelowPointingUp : kAbovePointingDown;
    if (activated || !pointUp) PlaceArrow(object, pose.start, pose.rotation);
    if (activated) BobArrow(pose.end);
    else ArrowOff();
}

void DesktopUIManager::HighlightSidePanelTool(SidePanelToolType t) {
    const Handle<GameObject>* target = nullptr;
    switch (t) {
        case SidePanelToolType::Copy: target = &selectCopy; break;
        case SidePanelToolType::Paste: target = &clipboardPaste; break;
        case SidePanelToolType::Delete: target = &selectDelete; break;
        case SidePanelToolType::FlipH: target = &clipboardFlipH; break;
        case SidePanelToolType::FlipV: target = &clipboardFlipV; break;
    }
    // The first test catches a value outside the switch and must come before `*target` is read;
    // the second catches a button whose object is missing.
    if (!target || !*target || !pointerArrow) return;
    PlaceArrow(target->get(), kSidePanel.start, kSidePanel.rotation);
    BobArrow(kSidePanel.end);
}

void DesktopUIManager::HighlightNextLevelButton() {
    if (!nextLevelButton || !pointerArrow) return;
    PlaceArrow(nextLevelButton.get(), kNextLevel.start, kNextLevel.rotation);
    BobArrow(kNextLevel.end);
}

void DesktopUIManager::HidePointerArrow() { ArrowOff(); }

}  // namespace vz::game
