#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventHandlers.h"

namespace vz {
class GameObject;
class Transform;
}  // namespace vz

namespace vz::game {

// One bar of a budget histogram: an image whose height shows a bin's share of players, with a
// tooltip shown while the pointer is over it. Colour and height are virtual so tests can record them.
class HistogramBar : public Component, public ui::IPointerEnterHandler, public ui::IPointerExitHandler {
public:
    static constexpr const char* kTemplateName = "HistogramBar";
    // The child holding the tooltip's text, found when the template did not wire it.
    static constexpr const char* kToolTipName = "ToolTip";
    // The sibling place that brings a hovered bar in front of the other ten bars.
    static constexpr int kFrontSiblingIndex = 11;

    Handle<GameObject> toolTip;
    bool _toolTipEnabled = true;

    void Awake() override;

    // The bar image's colour.
    virtual void SetColor(Color color);
    // Keeps the current width.
    virtual void SetHeight(int height);
    // With the tooltip enabled, shows it and brings the bar to the front.
    void MouseEnter();
    void MouseExit();
    void SetToolTipEnabled(bool value) { _toolTipEnabled = value; }
    void SetToolTipText(const std::string& text);

    void OnPointerEnter(ui::PointerEventData&) override { MouseEnter(); }
    void OnPointerExit(ui::PointerEventData&) override { MouseExit(); }

    // The bar's look without its component: a white image, bottom-left pivot, 0 high, and a hidden
    // tooltip above it. Add a HistogramBar (or a kind of it) to the result.
    static GameObject* BuildLook(Transform* parent);
    // Registers the bar template "HistogramBar" once.
    static void EnsureTemplate();
};

}  // namespace vz::game
