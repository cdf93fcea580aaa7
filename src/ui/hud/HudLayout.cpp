/*
 * Creates engine controls under a given parent, places them from a corner and gives them the HUD's
 * font colour and click rules. Callers pass distances that grow away from the chosen corner, and
 * the corner helpers turn them into the signs that Place takes. The functions keep no state; what
 * ties a built button to the HUD is the listener that OnClickDo adds, and OnClick is a thin
 * wrapper over it.
 */
#include "ui/hud/HudLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/widgets/OutlineButton.h"

namespace vz::game::hud {

using ui::RectTransform;

std::string Term(const char* term) {
    std::string text = ScriptLocalization::Get(term);
    return text.empty() ? std::string(term) : text;
}

RectTransform* TopLeft(RectTransform* rt, float x, float y, float w, float h) {
    // Callers count y downwards but the rect's y axis points up, hence the minus: y = 16 is stored
    // as -16, 16 units below the top edge.
    rt->Place({0.0f, 1.0f}, {0.0f, 1.0f}, {x, -y}, {w, h});
    return rt;
}

RectTransform* TopRight(RectTransform* rt, float x, float y, float w, float h) {
    // Here x counts inwards from the right edge, so (10, 5) becomes (-10, -5).
    rt->Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-x, -y}, {w, h});
    return rt;
}

GameObject* Group(RectTransform* parent, const char* name) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Stretch();
    return rt->gameObject();
}

GameObject* Button(RectTransform* parent, const char* name, const char* term, float x, float y, float w, bool icons,
                   float h) {
    OutlineButton* b = OutlineButton::Create(parent, name, Term(term), icons);
    b->localizedTextKey = term;
    b->tooltipText = Term(term);
    TopLeft(RectTransform::Of(b->gameObject()), x, y, w, h);
    return b->gameObject();
}

ui::Text* Label(RectTransform* parent, const std::string& text, const char* name, int size) {
    ui::Text* t = ui::DefaultControls::CreateText(parent, text, name);
    t->SetFontSize(size);
    t->SetColor(Color::white());
    t->SetRaycastTarget(false);
    t->SetHorizontalOverflow(ui::Text::HorizontalWrap::Overflow);
    return t;
}

ui::Text* TextOn(const Handle<GameObject>& holder, int size, ui::TextAnchor align) {
    GameObject* go = holder.get();
    auto* t = go->GetComponent<ui::Text>();
    // An existing Text is reused and keeps its string; only its style is set again.
    if (!t) t = go->AddComponent<ui::Text>();
    t->SetFontSize(size);
    t->SetColor(Color::white());
    t->SetRaycastTarget(false);
    t->SetAlignment(align);
    return t;
}

GameObject* Panel(RectTransform* parent, const char* name, const std::string& title, float w, float h) {
    ui::Image* panel = ui::DefaultControls::CreatePanel(parent, name);
    panel->SetColor(kPanelColor);
    panel->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {w, h});
    if (!title.empty()) {
        ui::Text* t = Label(panel->rectTransform(), title, "Title", 22);
        t->SetAlignment(ui::TextAnchor::UpperCenter);
        // The title is as wide as the panel, so its centred text sits in the panel's middle.
        TopLeft(t->rectTransform(), 0.0f, 16.0f, w, 30.0f);
    }
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

GameObject* Child(RectTransform* parent, const char* name) { return RectTransform::Create(name, parent)->gameObject(); }

void OnClick(const Handle<GameObject>& button, DesktopUIManager& owner, void (DesktopUIManager::*op)()) {
    OnClickDo(button, owner, [op](DesktopUIManager& h) { (h.*op)(); });
}

void OnClickDo(const Handle<GameObject>& button, DesktopUIManager& owner, std::function<void(DesktopUIManager&)> fn) {
    GameObject* go = button.get();
    auto* b = go ? go->GetComponent<ui::Button>() : nullptr;
    if (!b) return;
    // The listener holds a handle instead of the reference, so a click after the HUD is destroyed
    // finds it empty and does nothing.
    Handle<DesktopUIManager> h = &owner;
    b->onClick().AddListener(
        [h, fn = std::move(fn)] {
            if (h) fn(*h.get());
        },
        &owner);
}

}  // namespace vz::game::hud
