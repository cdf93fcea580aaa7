/*
 * Helpers that change or query HUD widgets through handles. Each looks up the object at the moment
 * of the call, then the component it needs, and a failed lookup ends in no change, false or null.
 * Nothing is cached, so a widget destroyed between two calls is noticed.
 */
#include "ui/hud/HudControls.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/hud/OptionsDropdownButton.h"
#include "ui/widgets/OutlineButton.h"

namespace vz::game::hud {

void SetActive(const Handle<GameObject>& h, bool value) {
    if (GameObject* go = h.get()) go->SetActive(value);
}

bool IsActive(const Handle<GameObject>& h) {
    const GameObject* go = h.get();
    // The object's own flag only: it can be true under a hidden parent.
    return go && go->activeSelf();
}

bool IsInteractable(const Handle<GameObject>& h) {
    const GameObject* go = h.get();
    if (!go) return false;
    const auto* s = go->GetComponent<ui::Selectable>();
    // Tests the flag without asking whether the object is active.
    return s && s->interactable();
}

void SetInteractable(const Handle<GameObject>& h, bool value) {
    if (GameObject* go = h.get())
        if (auto* s = go->GetComponent<ui::Selectable>()) s->SetInteractable(value);
}

OutlineButton* OutlineOf(const Handle<GameObject>& h) {
    GameObject* go = h.get();
    if (!go) return nullptr;
    // The object's own component wins over any in its children.
    if (auto* own = go->GetComponent<OutlineButton>()) return own;
    return go->GetComponentInChildren<OutlineButton>(true);
}

void SetHighlighted(const Handle<GameObject>& h, bool value) {
    if (OutlineButton* b = OutlineOf(h)) b->SetHighlighted(value);
}

void SetHalfHighlighted(const Handle<GameObject>& h, bool value) {
    if (OutlineButton* b = OutlineOf(h)) b->SetHalfHighlighted(value);
}

void SetTextEnabled(const Handle<GameObject>& h, bool value) {
    if (OutlineButton* b = OutlineOf(h)) b->SetTextEnabled(value);
}

void SetButtonEnabled(const Handle<GameObject>& h, bool value) {
    SetInteractable(h, value);
    SetTextEnabled(h, value);
}

void SetLabel(const Handle<GameObject>& h, const std::string& text) {
    if (GameObject* go = h.get())
        if (auto* t = go->GetComponentInChildren<ui::Text>(true)) t->SetText(text);
}

void DestroyAll(std::vector<Handle<GameObject>>& items) {
    for (const Handle<GameObject>& item : items)
        if (GameObject* go = item.get()) Destroy(go);
    // Runs even if some objects were already gone, so no dead handles remain for the next refill.
    items.clear();
}

OptionsDropdownButton* DropdownOf(const Handle<GameObject>& h) {
    GameObject* go = h.get();
    return go ? go->GetComponentInChildren<OptionsDropdownButton>(true) : nullptr;
}

}  // namespace vz::game::hud
