/*
 * Drives a button's highlight, label, badge and tooltip, and builds the whole widget in Create.
 * SetHighlighted swaps two icons, or tints the selectable when there is no selected icon, and then
 * refreshes a tooltip that is showing. The tooltip itself is a TooltipComponent found through the
 * parents; tooltipShowing is this button's own record, set by ShowTooltip and cleared by
 * HideTooltip. Exit takes its text from TouchTooltipText and shows it.
 */
#include "ui/widgets/OutlineButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"
#include "ui/widgets/TooltipComponent.h"

namespace vz::game {
namespace {

// Inactive children are searched too, so a badge's text can be set while the badge is hidden.
ui::Text* TextBelow(const Handle<GameObject>& object) {
    GameObject* go = object.get();
    return go ? go->GetComponentInChildren<ui::Text>(true) : nullptr;
}

void SetImageColor(const Handle<GameObject>& object, Color color) {
    if (GameObject* go = object.get())
        if (auto* image = go->GetComponent<ui::Image>()) image->SetColor(color);
}

}  // namespace

TooltipComponent* OutlineButton::FindTooltip() const { return GetComponentInParent<TooltipComponent>(true); }

void OutlineButton::SetHighlighted(bool value) {
    highlighted = value;
    if (GameObject* selected = selectedIcon.get()) {
        selected->SetActive(value);
        // Takes away the half-transparent tint that SetHalfHighlighted may have left.
        SetImageColor(selectedIcon, Color::white());
        if (GameObject* normal = normalIcon.get()) normal->SetActive(!value);
    } else if (auto* button = GetComponent<ui::Selectable>()) {
        ui::ColorBlock colors = button->colors();
        // Both colours are set, so the state looks the same with the pointer over the button or
        // away from it.
        colors.normalColor = colors.highlightedColor = value ? Color::yellow() : Color::white();
        button->SetColors(colors);
    }
    // A tooltip that is already showing is shown again with the text for the new state; one that
    // is not showing is left alone.
    if (value && tooltipShowing && !selectedLocalizedTextKey.empty() && hasSelectedTooltip)
        ShowTooltip(ScriptLocalization::Get(selectedLocalizedTextKey));
    else if (!value && tooltipShowing && hasSelectedTooltip)
        ShowTooltip(ScriptLocalization::Get(localizedTextKey));
}

// Shows both icons, the selected one at half opacity, without changing highlighted. Passing false
// can therefore restore the last full state through SetHighlighted. A button without a selected
// icon ignores the call.
void OutlineButton::SetHalfHighlighted(bool value) {
    if (!selectedIcon) return;
    if (!value) {
        SetHighlighted(highlighted);
        return;
    }
    selectedIcon->SetActive(true);
    if (GameObject* normal = normalIcon.get()) normal->SetActive(true);
    SetImageColor(selectedIcon, Color(1.0f, 1.0f, 1.0f, 0.5f));
}

void OutlineButton::SetTextEnabled(bool value) {
    if (ui::Text* label = TextBelow(textObject)) label->SetColor(value ? Color::white() : Color(1.0f, 1.0f, 1.0f, 0.5f));
}

void OutlineButton::SetAmountBadgeText(const std::string& text) {
    if (ui::Text* label = TextBelow(amountBadge)) label->SetText(text);
}

void OutlineButton::SetAmountBadgeVisible(bool value) {
    if (GameObject* badge = amountBadge.get()) badge->SetActive(value);
}

void OutlineButton::UpdateTooltipText(const std::string& text) {
    // Stored even when there is no tooltip component, because TouchTooltipText falls back on it.
    tooltipText = text;
    if (TooltipComponent* tooltip = FindTooltip()) tooltip->UpdateTooltip(text);
}

void OutlineButton::ShowTooltip(const std::string& text) {
    TooltipComponent* tooltip = FindTooltip();
    if (!tooltip) {
        tooltipShowing = true;
        return;
    }
    // A button that cannot be pressed shows no tooltip, and tooltipShowing keeps its value.
    if (auto* button = GetComponent<ui::Selectable>(); button && !button->IsInteractable()) return;
    Vector2 offset;
    // The offset is subtracted from the position below, so Top adds kTooltipOffset to y and Bottom
    // takes it away; with another anchor the tooltip goes to the button's own position.
    if (touchTooltipAnchor == Anchor::Top) offset = {0.0f, -kTooltipOffset};
    else if (touchTooltipAnchor == Anchor::Bottom) offset = {0.0f, kTooltipOffset};
    const Vector3 p = transform()->position();
    tooltip->ShowTooltipAt(text, Vector2{p.x, p.y} - offset, true);
    tooltipShowing = true;
}

void OutlineButton::HideTooltip() {
    if (TooltipComponent* tooltip = FindTooltip()) tooltip->HideTooltip();
    tooltipShowing = false;
}

// Picks the text by priority: none when touch tooltips are off, then the selected text while
// highlighted, then the normal localized text, and last tooltipText. overrideLocalizedKey skips
// both localized texts. The autodraw key also gets a state word, On after the selected text and
// Off after the normal one.
std::string OutlineButton::TouchTooltipText() const {
    if (!showTouchTooltip) return {};
    const bool autodraw = localizedTextKey == kAutodrawKey;
    if (highlighted && !selectedLocalizedTextKey.empty() && hasSelectedTooltip && !overrideLocalizedKey) {
        std::string text = ScriptLocalization::Get(selectedLocalizedTextKey);
        return autodraw ? text + " " + ScriptLocalization::On() : text;
    }
    if (!localizedTextKey.empty() && !overrideLocalizedKey) {
        std::string text = ScriptLocalization::Get(localizedTextKey);
        return autodraw ? text + " " + ScriptLocalization::Off() : text;
    }
    return tooltipText;
}

void OutlineButton::Exit() {
    std::string text = TouchTooltipText();
    if (!text.empty()) ShowTooltip(text);
}

}  // namespace vz::game

namespace vz::game {

// Builds the button with its label, optional icons and badge, and returns the component added to
// the new button's object.
OutlineButton* OutlineButton::Create(ui::RectTransform* parent, const std::string& name, const std::string& label,
                                     bool withIcons) {
    ui::Button* button = ui::DefaultControls::CreateButton(parent, "", name);
    ui::RectTransform* rt = button->GetComponent<ui::RectTransform>();
    auto* outline = button->gameObject()->AddComponent<OutlineButton>();
    if (auto* body = button->GetComponent<ui::Image>()) body->SetColor(Color(0.30f, 0.35f, 0.44f, 1.0f));
    if (ui::Text* text = button->gameObject()->GetComponentInChildren<ui::Text>(true)) {
        text->SetText(label);
        text->SetColor(Color::white());
        // Label, icons and badge take no raycasts, so the pointer reaches the button's own image
        // beneath them.
        text->SetRaycastTarget(false);
        // With icons the left margin is 32: the icon starts at 6 and is 22 wide, so it ends at 28
        // and leaves a gap of 4 before the text.
        text->rectTransform()->Stretch(withIcons ? 32.0f : 6.0f, 0.0f, 6.0f, 0.0f);
        outline->textObject = text->gameObject();
    }
    if (withIcons) {
        auto icon = [&](const char* iconName, Color color) {
            ui::Image* image = ui::DefaultControls::CreateImage(rt, iconName);
            image->SetColor(color);
            image->SetRaycastTarget(false);
            image->rectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f}, {6.0f, 0.0f}, {22.0f, 22.0f});
            return image->gameObject();
        };
        // Both icons lie in the same place, so switching one off and the other on looks like a
        // change of icon. The button starts with the normal one.
        outline->normalIcon = icon("NormalIcon", Color(0.55f, 0.6f, 0.7f, 1.0f));
        outline->selectedIcon = icon("SelectedIcon", Color::white());
        outline->selectedIcon->SetActive(false);
    }
    ui::Image* badge = ui::DefaultControls::CreateImage(rt, "AmountBadge");
    badge->SetColor(Color(0.85f, 0.2f, 0.2f, 1.0f));
    badge->SetRaycastTarget(false);
    // The badge's centre lies 4 units in from the top right corner, so at 26 x 20 it sticks out 9
    // units to the right and 6 above.
    badge->rectTransform()->Place({1.0f, 1.0f}, {0.5f, 0.5f}, {-4.0f, -4.0f}, {26.0f, 20.0f});
    ui::Text* count = ui::DefaultControls::CreateText(badge->rectTransform(), "", "Count");
    count->rectTransform()->Stretch();
    count->SetAlignment(ui::TextAnchor::MiddleCenter);
    count->SetColor(Color::white());
    count->SetFontSize(13);
    count->SetRaycastTarget(false);
    outline->amountBadge = badge->gameObject();
    // Stays hidden until SetAmountBadgeVisible(true).
    badge->gameObject()->SetActive(false);
    return outline;
}

}  // namespace vz::game
