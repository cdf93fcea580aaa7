#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace vz::ui {
class RectTransform;
}

namespace vz::game {

class TooltipComponent;

// The button widget of every tool, option and tab button: highlighted and half-highlighted states,
// a dimmed label, a badge with the pieces of a material left, and on touch screens a localised
// tooltip above or below itself, shown when the finger lifts after a tap (the pointer leaves).
// Every part it refers to may be missing; it then does nothing for that part.
class OutlineButton : public Component, public ui::IPointerEnterHandler, public ui::IPointerExitHandler {
public:
    enum class Anchor { Top = 0, Bottom = 1, Custom = 2 };

    bool hasSelectedTooltip = false;
    // Shown untranslated when no term key applies.
    std::string tooltipText = "Tooltip";
    Handle<GameObject> normalIcon;
    Handle<GameObject> selectedIcon;
    // A badge with a text below it.
    Handle<GameObject> amountBadge;
    // The label (an object with a text).
    Handle<GameObject> textObject;
    // Shown by ShowTooltip and not hidden since (an auto-hide does not clear it).
    bool tooltipShowing = false;
    bool highlighted = false;
    std::string localizedTextKey;
    std::string selectedLocalizedTextKey;
    bool overrideLocalizedKey = false;
    bool showTouchTooltip = false;
    Anchor touchTooltipAnchor = Anchor::Top;

    // Screen pixels between the button and its touch tooltip.
    static constexpr float kTooltipOffset = 60.0f;
    // The term whose button appends the current language's "On" or "Off".
    static constexpr const char* kAutodrawKey = "Autodraw";

    void SetHighlighted(bool value);
    bool IsHighlighted() const { return highlighted; }
    // Both icons show, the selected one at half opacity (the material kept while the line tracer is
    // active); SetHighlighted leaves the state. False restores the plain highlight state.
    void SetHalfHighlighted(bool value);
    // The label white, or white at half opacity.
    void SetTextEnabled(bool value);
    void SetAmountBadgeText(const std::string& text);
    void SetAmountBadgeVisible(bool value);
    // Stores the text and replaces the shared tooltip's text at once, shown or not.
    void UpdateTooltipText(const std::string& text);
    void ShowTooltip(const std::string& text);
    void HideTooltip();
    // Shows the touch tooltip (the text the rules choose); Enter does nothing.
    void Exit();
    void Enter() {}

    void OnPointerEnter(ui::PointerEventData&) override { Enter(); }
    void OnPointerExit(ui::PointerEventData&) override { Exit(); }

    // A button object under parent with a label, a pieces-left badge (hidden) and, when asked, a
    // normal and a selected icon (the selected one hidden); without icons it shows its state by tint.
    static OutlineButton* Create(ui::RectTransform* parent, const std::string& name, const std::string& label,
                                 bool withIcons);

    // The text Exit shows; empty when it shows nothing.
    std::string TouchTooltipText() const;

private:
    TooltipComponent* FindTooltip() const;
};

}  // namespace vz::game
