#pragma once

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiSprite.h"

namespace vz::ui {

class Graphic;

// Tints of a widget's target graphic by state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // unscaled seconds
};

// Sprites of a sprite-swap widget by state (none keeps the normal sprite).
struct SpriteState {
    UiSpritePtr highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

// Base of the widgets the player operates: the interactable switch (also off under a canvas group
// that is not interactable), the pointer states and their visual transition.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable here and under every canvas group above.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    const SpriteState& spriteState() const { return sprites_; }
    void SetSpriteState(const SpriteState& s) { sprites_ = s; }
    Graphic* targetGraphic() const { return target_.get(); }
    void SetTargetGraphic(Graphic* g);

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    // Makes this the selected object of the event system.
    void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of canvas groups above.
    void Update() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Evaluate(bool instant);
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState sprites_;
    Handle<Graphic> target_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownValid_ = false;
};

}  // namespace vz::ui
