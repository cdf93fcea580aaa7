/*
 * Drives a pie menu whose slices choose a building material or call undo and clear on the HUD.
 * Awake makes the slices, Start lays them out and hides them, and Toggle then opens the menu at
 * the pointer or closes it. Two pieces of state steer this: expanded tells whether the next Toggle
 * opens or closes, and enabledTools decides which slices accept a click. A click and a Toggle over
 * a highlighted material both end in PerformToolAction, which passes the choice to the HUD. Piece
 * counts are read again when the menu opens or the enabled tools change.
 */
#include "ui/hud/RadialMenuManager.h"

#include <algorithm>
#include <cmath>

#include "core/SFXManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/RadialMenuItem.h"

namespace vz::game {

namespace {

using Tool = RadialMenuManager::RadialToolType;
using Brush = RadialMenuManager::BrushType;

// Yields null both for an empty handle and for an object without the component, so the loops below
// need a single test.
RadialMenuItem* ItemOf(const Handle<GameObject>& go) { return go ? go->GetComponent<RadialMenuItem>() : nullptr; }

}  // namespace

// On a 1920 wide screen a pointer at x 20 moves to 150 and one at 1900 moves to 1770. On a screen
// narrower than 300 the two limits cross; the max is applied last, so the result is then 150.
Vector2 RadialMenuManager::ClampedCentre(Vector2 pointer, float screenWidth, float screenHeight) {
    // Opened from a button at the screen's edge, the whole circle must still be on screen.
    return {std::max(kScreenMargin, std::min(pointer.x, screenWidth - kScreenMargin)),
            std::max(kScreenMargin, std::min(pointer.y, screenHeight - kScreenMargin))};
}

// The output is written only when the result is true. For undo, clear and Count it keeps whatever
// the caller had, so test the result before reading brush.
bool RadialMenuManager::BrushForToolType(RadialToolType type, BrushType& brush) {
    switch (type) {
        case Tool::Road: brush = Brush::BrushRoad; return true;
        case Tool::Iron: brush = Brush::BrushSegment; return true;
        case Tool::Steel: brush = Brush::BrushSegmentStrong; return true;
        case Tool::Hydraulic: brush = Brush::BrushPiston; return true;
        case Tool::Cable: brush = Brush::BrushRope; return true;
        case Tool::Suspension: brush = Brush::BrushSuspension; return true;
        default: return false;
    }
}

std::string RadialMenuManager::HotkeyTextForTooltype(RadialToolType type) {
    switch (type) {
        case Tool::Road: return "1";
        case Tool::Iron: return "2";
        case Tool::Steel: return "3";
        case Tool::Hydraulic: return "4";
        case Tool::Cable: return "5";
        case Tool::Suspension: return "6";
        case Tool::Undooo: return "Z";
        default: return "NULL";
    }
}

// A known tool whose resource was not assigned returns its null sprite without a log entry; only a
// value that is no tool is logged.
ui::UiSpritePtr RadialMenuManager::iconImageForToolType(RadialToolType type) const {
    switch (type) {
        case Tool::Road: return roadIconResource;
        case Tool::Iron: return ironIconResource;
        case Tool::Steel: return steelIconResource;
        case Tool::Hydraulic: return hydraulcIconResource;
        case Tool::Cable: return cableIconResource;
        case Tool::Suspension: return suspensionIconResource;
        case Tool::Undooo: return undoIconResource;
        case Tool::Clear: return clearIconResource;
        default:
            Log::Error("Could not find icon resource for tool {}", static_cast<int>(type));
            return nullptr;
    }
}

void RadialMenuManager::Awake() { BuildItems(); }

void RadialMenuManager::BuildItems() {
    // The flag is set before any work, so the slices are built once even if this is called ahead
    // of Awake, and a missing template is logged once rather than retried.
    if (built_) return;
    built_ = true;
    for (const Handle<GameObject>& old : items)
        if (old) Destroy(old.get());
    items.clear();
    if (!TemplateRegistry::Has(itemTemplate)) {
        Log::Error("The radial menu's slice template '{}' is not registered", itemTemplate);
        return;
    }
    for (int i = 0; i < static_cast<int>(Tool::Count); ++i) {
        const auto type = static_cast<Tool>(i);
        GameObject* copy = TemplateRegistry::Instantiate(itemTemplate, transform());
        if (!copy) continue;
        copy->SetName("Slice " + std::to_string(i));
        copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        copy->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        // The copy joins the list before its component is looked up: a copy without one still
        // takes a place on the circle and is shown and hidden, but the loops that go through
        // ItemOf pass over it.
        items.emplace_back(copy);
        RadialMenuItem* item = copy->GetComponent<RadialMenuItem>();
        if (!item) continue;
        item->toolType = type;
        item->SetIconImage(iconImageForToolType(type));
        item->SetLocalizedText(LocalizedTooltipTextForTooltype(type));
        item->SetHotkeyString(HotkeyTextForTooltype(type));
    }
}

void RadialMenuManager::Start() {
    // The layout divides the circle by the number of items, so it has to follow BuildItems, which
    // Awake runs.
    CalculatePositionsForItems();
    DisableAllItems();
}

void RadialMenuManager::CalculatePositionsForItems() {
    // n is the actual count, so a copy that could not be made leaves no gap. With 8 entries, i = 2
    // gives a = pi / 2, position (80, 0) and a slice angle of -90 degrees.
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        RadialMenuItem* item = ItemOf(items[static_cast<size_t>(i)]);
        if (!item) continue;
        // Slice 0 straight above the centre, the others clockwise.
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        item->SetExpandedPosition({kRadius * std::sin(a), kRadius * std::cos(a)});
        if (item->slice) item->SetSliceAngle(-360.0f * static_cast<float>(i) / static_cast<float>(n));
        // The tooltip sits over the menu's centre, clear of the neighbouring slices.
        if (GameObject* tip = item->tooltip.get())
            ui::RectTransform::Of(tip)->SetAnchoredPosition({-item->expandedPosition.x, -item->expandedPosition.y});
    }
}

void RadialMenuManager::DisableAllItems() {
    for (const Handle<GameObject>& go : items)
        if (go) go->SetActive(false);
}

void RadialMenuManager::EnableAllItems() {
    for (const Handle<GameObject>& go : items)
        if (go) go->SetActive(true);
}

void RadialMenuManager::SetShowTooltip(bool value) {
    for (const Handle<GameObject>& go : items)
        if (RadialMenuItem* item = ItemOf(go)) item->canShowTooltip = value;
}

void RadialMenuManager::Toggle() {
    if (!expanded) {
        const Vector3 pointer = Input::mousePosition();
        const Vector2 centre = ClampedCentre({pointer.x, pointer.y}, static_cast<float>(Screen::width()),
                                             static_cast<float>(Screen::height()));
        transform()->SetPosition({centre.x, centre.y, transform()->position().z});
        // Above the bars it is opened from.
        transform()->SetAsLastSibling();
        Expand();
        return;
    }
    // Shutting the menu over a highlighted material picks it. Undo and clear are left out, so
    // closing the menu over them does not trigger them.
    for (const Handle<GameObject>& go : items) {
        RadialMenuItem* item = ItemOf(go);
        if (item && item->IsHighlighted() && item->toolType != Tool::Undooo && item->toolType != Tool::Clear)
            PerformToolAction(item->toolType);
    }
    Close();
}

void RadialMenuManager::Expand() {
    // Counts are refreshed before the slices are shown, since they may have changed while the menu
    // was closed.
    UpdateAmountsAvailableOnWheel();
    EnableAllItems();
    for (const Handle<GameObject>& go : items)
        if (RadialMenuItem* item = ItemOf(go)) item->Expand(duration);
    // Set before the broadcast, so a listener that asks IsRadialMenuOpen already gets true.
    expanded = true;
    if (SFXManager::Exists()) SFXManager::Instance()->PlayDialogOpen();
    Messenger::Broadcast(StaticStrings::RadialMenuOpened);
}

// Plays its sound whether or not the menu was open, so callers that do not know the state go
// through CloseRadialMenuIfNecessary.
void RadialMenuManager::Close() {
    for (const Handle<GameObject>& go : items)
        if (RadialMenuItem* item = ItemOf(go)) item->Close(duration);
    if (SFXManager::Exists()) SFXManager::Instance()->PlayDialogClose();
    expanded = false;
}

void RadialMenuManager::CloseRadialMenuIfNecessary() {
    if (expanded) Close();
}

void RadialMenuManager::ToolClicked(RadialToolType type) {
    PerformToolAction(type);
    // Undo may be pressed again and again.
    if (type != Tool::Undooo) Close();
}

void RadialMenuManager::PerformToolAction(RadialToolType type) {
    DesktopUIManager* h = hud.get();
    if (!h) return;
    switch (type) {
        case Tool::Road: h->SelectRoad(); break;
        case Tool::Iron: h->SelectSegment(); break;
        case Tool::Steel: h->SelectSegmentStrong(); break;
        case Tool::Hydraulic: h->SelectPiston(); break;
        case Tool::Cable: h->SelectRope(); break;
        case Tool::Undooo: h->ToolUndo(); break;
        case Tool::Clear: h->ShowClearConfirmPanel(); break;
        default: break;
    }
}

// Runs BrushForToolType backwards. A brush with no slice returns before anything changes, and one
// already enabled is not added twice.
void RadialMenuManager::EnableTool(BrushType brush) {
    Tool type;
    switch (brush) {
        case Brush::BrushRoad: type = Tool::Road; break;
        case Brush::BrushSegment: type = Tool::Iron; break;
        case Brush::BrushSegmentStrong: type = Tool::Steel; break;
        case Brush::BrushPiston: type = Tool::Hydraulic; break;
        case Brush::BrushRope: type = Tool::Cable; break;
        case Brush::BrushSuspension: type = Tool::Suspension; break;
        default: return;
    }
    if (std::find(enabledTools.begin(), enabledTools.end(), type) == enabledTools.end()) enabledTools.push_back(type);
    UpdateEnabledTools();
}

void RadialMenuManager::AddClearAndUndoTools() {
    enabledTools.push_back(Tool::Undooo);
    enabledTools.push_back(Tool::Clear);
    UpdateEnabledTools();
}

// Passing true changes nothing: tools added earlier stay until ResetEnabledTools.
void RadialMenuManager::EnabledTutorialMode(bool enabled) {
    if (!enabled) AddClearAndUndoTools();
}

void RadialMenuManager::ResetEnabledTools() {
    // Undo and clear go too, so the slices stay disabled until tools are added again.
    enabledTools.clear();
    UpdateEnabledTools();
}

void RadialMenuManager::UpdateEnabledTools() {
    for (const Handle<GameObject>& go : items) {
        RadialMenuItem* item = ItemOf(go);
        if (!item) continue;
        const bool enabled = std::find(enabledTools.begin(), enabledTools.end(), item->toolType) != enabledTools.end();
        // A disabled slice neither lights up nor takes a click.
        if (item->slice)
            if (ui::CanvasGroup* g = item->slice->GetComponent<ui::CanvasGroup>()) g->SetBlocksRaycasts(enabled);
        item->SetToolEnabled(enabled);
        item->SetAmountAvailable(AmountAvailableForToolType(item->toolType));
    }
}

void RadialMenuManager::UpdateAmountsAvailableOnWheel() {
    for (const Handle<GameObject>& go : items)
        if (RadialMenuItem* item = ItemOf(go)) item->SetAmountAvailable(AmountAvailableForToolType(item->toolType));
}

// Undo and clear count no pieces and get -1; they are the two tools for which
// ShowResourceLimitLabelForToolType returns false. A material gets 99 while there is no HUD or
// world to ask.
int RadialMenuManager::AmountAvailableForToolType(RadialToolType type) const {
    if (type == Tool::Undooo || type == Tool::Clear) return -1;
    BrushType brush;
    if (!BrushForToolType(type, brush)) return 99;
    const DesktopUIManager* h = hud.get();
    const HudWorld* world = h ? h->world() : nullptr;
    return world ? world->AmountLeftForResource(brush) : 99;
}

bool RadialMenuManager::ShowResourceLimitLabelForToolType(RadialToolType type) {
    return type != Tool::Undooo && type != Tool::Clear;
}

}  // namespace vz::game
