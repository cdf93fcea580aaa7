/*
 * Moves one menu slice between the centre and its place on the circle and answers the pointer. The
 * slide runs in `move_`, whose last step either allows the tooltip or deactivates the object;
 * fades, scaling and colours are separate tweens on the parts they change. `canShowTooltip` ties
 * the two together: the end of the opening slide turns it on, Close turns it off, and the hover
 * methods check it before they change the look. The expanded position must be set before Expand,
 * which reads it when it builds the slide.
 */
#include "ui/hud/RadialMenuItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

namespace {

ui::CanvasGroup* GroupOf(const Handle<GameObject>& go) { return go ? go->GetComponent<ui::CanvasGroup>() : nullptr; }

// `g` must not be null, as the lambdas use it unchecked; both callers test it first.
Tweener FadeTo(ui::CanvasGroup* g, float alpha, float duration) {
    return Tween::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

}  // namespace

// Matches by the name of the object that holds the text and calls `fn` for each match. Inactive
// texts are searched too, because the tooltip is hidden most of the time and SetAmountAvailable
// may have switched its label off.
void RadialMenuItem::ForEachTextNamed(const char* name, const std::function<void(GameObject*)>& fn) const {
    GameObject* tip = tooltip.get();
    if (!tip) return;
    for (ui::Text* t : tip->GetComponentsInChildren<ui::Text>(true))
        if (t->gameObject()->name() == name) fn(t->gameObject());
}

void RadialMenuItem::SetIconImage(ui::UiSpritePtr sprite) {
    if (GameObject* go = image.get())
        if (ui::Image* i = go->GetComponent<ui::Image>()) i->SetSprite(std::move(sprite));
}

void RadialMenuItem::SetLocalizedText(const std::string& text) {
    // No null test is needed on the text: the object was found through it.
    ForEachTextNamed("TooltipText", [&](GameObject* go) { go->GetComponent<ui::Text>()->SetText(text); });
}

void RadialMenuItem::SetHotkeyString(const std::string& text) {
    // Undo has its letter; clear has no key, so its label stays empty.
    ForEachTextNamed("HotkeyText", [&](GameObject* go) { go->GetComponent<ui::Text>()->SetText(text == "NULL" ? "" : text); });
}

void RadialMenuItem::SetAmountAvailable(int amount) {
    ForEachTextNamed("AvailableText", [&](GameObject* go) {
        // An amount of -1 hides the label, 5 shows the count 5, and 120 leaves the label active
        // but empty.
        go->SetActive(amount >= 0);
        // 99 stands for no limit: the count would only clutter the tooltip.
        const bool limited = amount >= 0 && amount < 99;
        go->GetComponent<ui::Text>()->SetText(limited ? ScriptLocalization::Get("Available") + ": " + std::to_string(amount) : "");
    });
}

void RadialMenuItem::SetSliceAngle(float degrees) {
    if (GameObject* s = slice.get()) s->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void RadialMenuItem::SetToolEnabled(bool value) {
    toolEnabled = value;
    if (ui::Image* wedge = sliceImage.get()) wedge->SetColor(value ? normalColor : disabledColor);
    // White leaves the icon's own colours untinted.
    if (GameObject* go = image.get())
        if (ui::Image* icon = go->GetComponent<ui::Image>()) icon->SetColor(value ? Color::white() : disabledColor);
}

void RadialMenuItem::TweenSliceColor(Color to) {
    ui::Image* wedge = sliceImage.get();
    if (!wedge) return;
    Tween::To([wedge] { return wedge->color(); }, [wedge](Color c) { wedge->SetColor(c); }, to, kHighlightDuration)
        ->SetTarget(wedge);
}

void RadialMenuItem::Expand(float duration) {
    gameObject()->SetActive(true);
    // If a closing slide is still under way, its last step would deactivate the slice in the
    // middle of opening.
    move_.Kill(false);
    ui::RectTransform* rect = ui::RectTransform::Of(gameObject());
    Handle<RadialMenuItem> self = this;
    move_ = Tween::Sequence();
    move_.Append(Tween::To([rect] { return rect->anchoredPosition(); }, [rect](Vector2 p) { rect->SetAnchoredPosition(p); },
                           expandedPosition, duration));
    // The tooltip is allowed once the slice has arrived, so slices passing under the pointer on
    // their way out don't flash theirs.
    move_.AppendCallback([self] {
        if (self) self->EnableTooltipShowing();
    });
    move_.SetTarget(this);
    if (ui::CanvasGroup* g = GroupOf(slice)) {
        // The fade starts from clear and takes half the slide: with a duration of 0.2 the wedge is
        // solid after 0.1.
        g->SetAlpha(0.0f);
        FadeTo(g, 1.0f, duration * 0.5f)->SetTarget(g);
    }
    if (GameObject* icon = image.get()) Tween::Scale(icon->transform(), kOpenScale, duration)->SetTarget(icon);
    if (ui::Image* wedge = sliceImage.get()) Tween::Scale(wedge->transform(), kOpenScale, duration)->SetTarget(wedge);
    expanded = true;
    highlighted = false;
}

void RadialMenuItem::Close(float duration) {
    if (GameObject* tip = tooltip.get()) tip->SetActive(false);
    // Stops an opening slide together with its last step, which would allow the tooltip again
    // during the close.
    move_.Kill(false);
    ui::RectTransform* rect = ui::RectTransform::Of(gameObject());
    Handle<RadialMenuItem> self = this;
    // The slide home and the hiding run on real time, so a paused game still closes the menu; the
    // look follows the game's time like the rest of the HUD's effects.
    move_ = Tween::Sequence();
    move_.Append(Tween::To([rect] { return rect->anchoredPosition(); }, [rect](Vector2 p) { rect->SetAnchoredPosition(p); },
                           Vector2{0.0f, 0.0f}, duration));
    move_.AppendCallback([self] {
        // The object stays active until the slide home has ended, then hides itself.
        if (self) self->DisableMe();
    });
    move_.SetUpdate(true)->SetTarget(this);
    if (ui::CanvasGroup* g = GroupOf(slice)) FadeTo(g, 0.0f, duration * 0.5f)->SetTarget(g);
    // A disabled slice is not tinted back, as the normal colour would make it look usable.
    if (toolEnabled) TweenSliceColor(normalColor);
    if (GameObject* icon = image.get()) Tween::Scale(icon->transform(), 0.0f, duration)->SetTarget(icon);
    if (ui::Image* wedge = sliceImage.get()) Tween::Scale(wedge->transform(), 0.0f, duration)->SetTarget(wedge);
    expanded = false;
    // Cleared at once, so a pointer that meets the slice on its way home brings up no tooltip.
    canShowTooltip = false;
    highlighted = false;
}

void RadialMenuItem::HoverIn(ui::PointerEventData&) {
    if (canShowTooltip) {
        // The last sibling is drawn on top, so neighbouring slices don't cover the tooltip.
        transform()->SetAsLastSibling();
        if (GameObject* tip = tooltip.get()) tip->SetActive(true);
        TweenSliceColor(highlightedColor);
    }
    // Recorded even during the slide, so IsHighlighted follows the pointer and not the colour.
    highlighted = true;
}

void RadialMenuItem::HoverOut(ui::PointerEventData&) {
    if (GameObject* tip = tooltip.get()) tip->SetActive(false);
    highlighted = false;
    if (canShowTooltip) TweenSliceColor(normalColor);
}

void RadialMenuItem::OnClick() {
    // The slice just passes its tool type up, whatever `toolEnabled` says; without a menu above,
    // the click does nothing.
    if (RadialMenuManager* menu = gameObject()->GetComponentInParent<RadialMenuManager>()) menu->ToolClicked(toolType);
}

void RadialMenuItem::DisableMe() { gameObject()->SetActive(false); }

}  // namespace vz::game
