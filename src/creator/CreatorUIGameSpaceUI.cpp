#include "creator/CreatorUIGameSpaceUI.h"

#include <algorithm>
#include <string>

#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "levels/NumberItemFlag.h"

namespace vz::game {
namespace {

bool SameSpot(const GameObject* go, float x, float y) {
    Vector3 p = go->transform()->position();
    return Utilities::ApproximatelyEquals(p.x, x, 100) && Utilities::ApproximatelyEquals(p.y, y, 100);
}

}  // namespace

GameObject* CreatorUIGameSpaceUI::AddNumberedItemAtPosition(std::string_view text, Vector3 position) {
    while (ItemExistsAtPosition(position.x, position.y)) position.y += 1.0f;
    GameObject* item = GameObject::Create("NumberedItem", transform());
    auto* badge = item->AddComponent<NumberItemFlag>();
    auto* label = GameObject::Create("Text", item->transform())->AddComponent<ui::Text>();
    label->SetText(text);
    badge->text = label;
    item->transform()->SetPosition({position.x, position.y, kLabelDepth});
    Vector3 local = item->transform()->localPosition();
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

void CreatorUIGameSpaceUI::CheckAndResolveOverlaps() {
    for (const auto& h : items) {
        GameObject* go = h.get();
        if (!go) continue;
        Vector3 p = go->transform()->position();
        std::vector<GameObject*> same = ItemsAtPosition(p.x, p.y);
        if (same.size() < 2) continue;
        for (size_t j = 0; j < same.size(); ++j) {
            Vector3 own = same[j]->transform()->position();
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
    items.erase(std::remove_if(items.begin(), items.end(), [go](const Handle<GameObject>& h) { return h.get() == go; }),
                items.end());
}

void CreatorUIGameSpaceUI::Clear() {
    for (const auto& h : items)
        if (GameObject* go = h.get()) Destroy(go);
    items.clear();
}

}  // namespace vz::game
