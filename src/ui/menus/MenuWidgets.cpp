/*
 * Supplies the menu scenes with ready-made widgets and with the fades between them. Layout and
 * labels are mostly passed on to the HUD helpers, while the cover and its fade are built here.
 * Cover creates the object hidden and transparent, and ShowLoadingCover later raises it through
 * FadeGroup before it runs the scene change.
 */
#include "ui/menus/MenuWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/time/Tween.h"
#include "ui/hud/HudLayout.h"
#include "ui/widgets/OutlineButton.h"

namespace vz::game::MenuWidgets {

using ui::RectTransform;

std::string Term(const char* term) { return hud::Term(term); }

RectTransform* TopLeft(RectTransform* rt, float x, float y, float w, float h) { return hud::TopLeft(rt, x, y, w, h); }

RectTransform* At(RectTransform* rt, Vector2 anchor, float x, float y, float w, float h) {
    // The pivot is fixed at the centre, and y counts upwards: with anchor {0.5, 0}, y 40 and h 40
    // the widget spans 20 to 60 above the parent's bottom edge.
    rt->Place(anchor, {0.5f, 0.5f}, {x, y}, {w, h});
    return rt;
}

ui::Text* Label(RectTransform* parent, const std::string& text, const std::string& name, int size) {
    return hud::Label(parent, text, name.c_str(), size);
}

GameObject* Button(RectTransform* parent, const std::string& name, const std::string& label, const Object* owner,
                   std::function<void()> onClick) {
    OutlineButton* b = OutlineButton::Create(parent, name, label, false);
    if (auto* button = b->gameObject()->GetComponent<ui::Button>()) button->onClick().AddListener(std::move(onClick), owner);
    return b->gameObject();
}

GameObject* Panel(RectTransform* parent, const std::string& name, const std::string& title, float w, float h) {
    return hud::Panel(parent, name.c_str(), title, w, h);
}

GameObject* Cover(RectTransform* parent, const std::string& name) {
    ui::Image* cover = ui::DefaultControls::CreatePanel(parent, name);
    cover->SetColor(kCoverColor);
    cover->rectTransform()->Stretch();
    auto* group = cover->gameObject()->AddComponent<ui::CanvasGroup>();
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(false);
    cover->gameObject()->SetActive(false);
    return cover->gameObject();
}

Tweener FadeGroup(ui::CanvasGroup* group, float alpha, float seconds, bool unscaledTime) {
    Handle<ui::CanvasGroup> g = group;
    // The start value is read from the group, so a fade begins at whatever alpha is current. Both
    // lambdas test the handle, since the group may vanish while the tween runs.
    Tweener fade = Tween::To([g] { return g ? g->alpha() : 0.0f; },
                             [g](float a) {
                                 if (g) g->SetAlpha(a);
                             },
                             alpha, seconds);
    if (group) fade->SetTarget(group->gameObject());
    fade->SetUpdate(unscaledTime);
    return fade;
}

void ShowLoadingCover(GameObject* cover, std::function<void()> then) {
    ui::CanvasGroup* group = cover ? cover->GetComponent<ui::CanvasGroup>() : nullptr;
    // A missing cover must not stop the scene change, so the callback runs at once.
    if (!group) {
        if (then) then();
        return;
    }
    cover->SetActive(true);
    cover->transform()->SetAsLastSibling();
    // Blocking starts before the fade, so a second click during those 0.1 seconds cannot reach the
    // menu and start another load.
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    TweenSequence sequence = Tween::Sequence();
    sequence.Append(FadeGroup(group, 1.0f, 0.1f, true));
    // Appended after the fade, so the callback waits until the cover is opaque.
    sequence.AppendCallback(std::move(then));
    sequence.SetUpdate(true);
    sequence.SetTarget(cover);
}

}  // namespace vz::game::MenuWidgets
