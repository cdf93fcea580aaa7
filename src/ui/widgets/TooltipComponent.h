#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace vz::ui {
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

// Owns the one tooltip object of a canvas. Widgets find it on their own object or above. Every
// operation does nothing while tooltip is not set.
class TooltipComponent : public Component {
public:
    // The shared tooltip: a text below it, an AutoHideOnEnable, a FollowMousePointer, and a rectangle
    // anchored at the canvas's lower left, so its anchored position is a screen point / scale factor.
    Handle<GameObject> tooltip;

    // Activates the tooltip, switches its auto-hide on or off and writes the text.
    void ShowTooltip(const std::string& text, bool autoHide);
    // As ShowTooltip, placed at a screen point, laid out at once, the auto-hide restarted and the
    // tooltip kept inside the canvas.
    void ShowTooltipAt(const std::string& text, Vector2 pos, bool autoHide);
    void UpdateTooltip(const std::string& text);
    void HideTooltip();

    // The standard tooltip object for a canvas: a dark backing sized to its text, hidden, with its
    // auto-hide and its clamp to the canvas; set as tooltip of a TooltipComponent on the canvas.
    static TooltipComponent* CreateFor(ui::RectTransform* canvasRoot, float autoHideDelay = 2.0f);

private:
    ui::Text* Label() const;
};

}  // namespace vz::game
