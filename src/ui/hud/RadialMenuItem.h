#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiSprite.h"
#include "ui/hud/RadialMenuManager.h"

namespace vz::ui {
class Image;
class PointerEventData;
}  // namespace vz::ui

namespace vz::game {

// One slice of the radial tool menu: a wedge with an icon and a tooltip. It slides out to its place
// on the circle when the menu opens, lights up under the pointer once it is out, and slides back and
// hides when the menu closes.
class RadialMenuItem : public Component, public ui::IPointerEnterHandler, public ui::IPointerExitHandler {
public:
    static constexpr float kHighlightDuration = 0.1f;
    static constexpr float kOpenScale = 0.7f;

    RadialMenuManager::RadialToolType toolType = RadialMenuManager::RadialToolType::Road;
    Handle<GameObject> image;
    Handle<GameObject> tooltip;
    Handle<GameObject> slice;
    Handle<ui::Image> sliceImage;
    Color highlightedColor{0.98f, 0.80f, 0.25f, 0.95f};
    Color normalColor{0.18f, 0.20f, 0.24f, 0.92f};
    Color disabledColor{0.35f, 0.35f, 0.38f, 0.6f};
    Vector2 expandedPosition{0.0f, 0.0f};
    bool expanded = false;
    bool canShowTooltip = false;
    bool highlighted = false;
    bool toolEnabled = true;

    void SetIconImage(ui::UiSpritePtr sprite);
    void SetLocalizedText(const std::string& text);
    void SetHotkeyString(const std::string& text);
    void SetAmountAvailable(int amount);
    void SetExpandedPosition(Vector2 position) { expandedPosition = position; }
    void SetSliceAngle(float degrees);
    void SetToolEnabled(bool value);
    void Expand(float duration);
    void Close(float duration);
    void HoverIn(ui::PointerEventData& e);
    void HoverOut(ui::PointerEventData& e);
    void OnClick();
    void DisableMe();
    void EnableTooltipShowing() { canShowTooltip = true; }
    bool IsHighlighted() const { return highlighted; }

    void OnPointerEnter(ui::PointerEventData& e) override { HoverIn(e); }
    void OnPointerExit(ui::PointerEventData& e) override { HoverOut(e); }

private:
    void TweenSliceColor(Color to);
    void ForEachTextNamed(const char* name, const std::function<void(GameObject*)>& fn) const;
    TweenSequence move_;
};

}  // namespace vz::game
