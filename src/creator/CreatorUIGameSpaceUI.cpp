/*
 * Keeps a list of handles to world-space labels and adds, finds, spreads, shows and removes them.
 * Awake readies the canvas; AddNumberedItemAtPosition then builds a badge under it and records it
 * in items, the list that the lookups and bulk changes walk. A handle may outlive its label, so it
 * is tested before the object is used. Labels overlap when their x and y agree to hundredths;
 * depth plays no part.
 */
#include "creator/CreatorUIGameSpaceUI.h"

#include <algorithm>
#include <string>

#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderBridge.h"
#include "levels/NumberItemFlag.h"

namespace vz::game {
namespace {

// Compares on the grid of hundredths, so 2.001 and 2.004 are the same spot though the floats
// differ.
bool SameSpot(const GameObject* go, float x, float y) {
    Vector3 p = go->transform()->position();
    return Utilities::ApproximatelyEquals(p.x, x, 100) && Utilities::ApproximatelyEquals(p.y, y, 100);
}

// The size a badge starts with on both axes, in canvas units; the fitter then sizes the box from
// its content.
constexpr float kBadgeMinWidth = 40.0f;

// The label template: a box that fits its text with a little room around it, centred on its spot.
GameObject* MakeBadge(ui::RectTransform* parent, std::string_view text) {
    ui::RectTransform* rect = ui::RectTransform::Create("NumberedItem", parent);
    rect->SetSizeDelta({kBadgeMinWidth, kBadgeMinWidth});
    rect->transform()->SetLocalScale({CreatorUIGameSpaceUI::kBadgeScale, CreatorUIGameSpaceUI::kBadgeScale, 1.0f});
    GameObject* item = rect->gameObject();
    auto* box = item->AddComponent<ui::Image>();
    box->SetRaycastTarget(false);
    auto* row = item->AddComponent<ui::HorizontalLayoutGroup>();
    // With these margins a text 30 units wide makes a box of 50, which at a scale of 0.02 is one
    // world unit.
    row->SetPadding(ui::RectOffset{10.0f, 10.0f, 4.0f, 4.0f});
    row->SetChildForceExpandWidth(false);
    auto* fit = item->AddComponent<ui::ContentSizeFitter>();
    fit->SetHorizontalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    auto* label = ui::RectTransform::Create("Text", rect)->gameObject()->AddComponent<ui::Text>();
    label->SetFontSize(CreatorUIGameSpaceUI::kBadgeFontSize);
    label->SetFontStyle(ui::UiFontStyle::Bold);
    label->SetAlignment(ui::TextAnchor::MiddleCenter);
    label->SetHorizontalOverflow(ui::Text::HorizontalWrap::Overflow);
    label->SetRaycastTarget(false);
    label->SetText(text);
    item->AddComponent<NumberItemFlag>()->text = label;
    return item;
}

}  // namespace

void CreatorUIGameSpaceUI::Awake() {
    ui::RectTransform::Of(gameObject())->SetSizeDelta({0.0f, 0.0f});
    // A canvas already on the object is kept with its own render mode.
    if (!GetComponent<ui::Canvas>()) gameObject()->AddComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    // A new canvas starts centred on the screen; this one lies on the world's origin, so a label's
    // world position is its spot.
    transform()->SetPosition({0.0f, 0.0f, 0.0f});
}

void CreatorUIGameSpaceUI::Start() { ui::UiRenderBridge::UseMainCamera(GetComponent<ui::Canvas>()); }

// With labels at (3, 2) and (3, 3), a request for (3, 2) ends at (3, 4).
GameObject* CreatorUIGameSpaceUI::AddNumberedItemAtPosition(std::string_view text, Vector3 position) {
    while (ItemExistsAtPosition(position.x, position.y)) position.y += 1.0f;
    // Labels made before the overlay's first frame are drawn from that frame on as well.
    ui::UiRenderBridge::UseMainCamera(GetComponent<ui::Canvas>());
    GameObject* item = MakeBadge(ui::RectTransform::Of(gameObject()), text);
    item->transform()->SetPosition({position.x, position.y, kLabelDepth});
    Vector3 local = item->transform()->localPosition();
    // The local z of 0 puts the label in the canvas's own plane.
    item->transform()->SetLocalPosition({local.x, local.y, 0.0f});
    items.emplace_back(item);
    return item;
}

bool CreatorUIGameSpaceUI::ItemExistsAtPosition(float x, float y) const { return !ItemsAtPosition(x, y).empty(); }

std::vector<GameObject*> CreatorUIGameSpaceUI::ItemsAtPosition(float x, float y) const {
    std::vector<GameObject*> out;
    for (const auto& h : items)
        if (GameObject* go = h.get(); go && SameSpot(go, x, y)) out.push_back(go);
    return out;
}

// Each label's position is read at its turn, so earlier moves count: with A and B at y 0 and C at
// y 1, listed in that order, A's turn moves B to 1 and B's turn then moves C to 2.
void CreatorUIGameSpaceUI::CheckAndResolveOverlaps() {
    for (const auto& h : items) {
        GameObject* go = h.get();
        if (!go) continue;
        Vector3 p = go->transform()->position();
        std::vector<GameObject*> same = ItemsAtPosition(p.x, p.y);
        if (same.size() < 2) continue;
        for (size_t j = 0; j < same.size(); ++j) {
            Vector3 own = same[j]->transform()->position();
            // The x comes from the label whose turn it is, which also lines up labels that
            // differed by less than the grid; each keeps its own depth.
            same[j]->transform()->SetPosition({p.x, p.y + static_cast<float>(j), own.z});
        }
    }
}

void CreatorUIGameSpaceUI::ToggleVisibilityForItems(bool value) {
    for (const auto& h : items)
        if (GameObject* go = h.get()) go->SetActive(value);
}

void CreatorUIGameSpaceUI::SwitchToBuildingMode() {
    for (const auto& h : items)
        if (GameObject* go = h.get())
            if (auto* badge = go->GetComponent<NumberItemFlag>()) badge->SetSandboxMode(false);
}

void CreatorUIGameSpaceUI::RemoveIndicator(GameObject* go) {
    // A null go would take off the entries whose handle no longer yields an object.
    items.erase(std::remove_if(items.begin(), items.end(), [go](const Handle<GameObject>& h) { return h.get() == go; }),
                items.end());
}

void CreatorUIGameSpaceUI::Clear() {
    // The objects are destroyed first, while the list still names them.
    for (const auto& h : items)
        if (GameObject* go = h.get()) Destroy(go);
    items.clear();
}

}  // namespace vz::game
