/*
 * Reduces the interactable switch, the pointer and the selection to a single state and shows it on
 * the target graphic as a tint or a sprite. The handlers set a flag and call Evaluate, which
 * starts a transition only when the state differs from the one shown last. Update evaluates each
 * time too, because nothing here is notified when a canvas group above changes.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace vz::ui {

void Selectable::Awake() {
    // A graphic assigned earlier is kept.
    if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    if (!v && EventSystem::Current().currentSelectedGameObject() == gameObject())
        EventSystem::Current().SetSelectedGameObject(nullptr);
    Evaluate(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    // The state is the same but its look is not; without this Evaluate would return early and
    // leave the old tint.
    shownValid_ = false;
    Evaluate(true);
}

void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = g;
    shownValid_ = false;
    Evaluate(true);
}

// The order sets the priority. A widget that is held, selected and under the pointer shows
// Pressed, and after the release Selected rather than Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (!isActiveAndEnabled()) return;
    EventSystem::Current().SetSelectedGameObject(gameObject());
}

void Selectable::OnEnable() {
    shownValid_ = false;
    Evaluate(true);
}

void Selectable::OnDisable() {
    // Press, hover and selection must not survive until the widget is enabled again.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    shownValid_ = false;
    // Bypasses Evaluate, which would choose Disabled for a widget that is not interactable.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() { Evaluate(false); }

void Selectable::Evaluate(bool instant) {
    SelectionState s = currentSelectionState();
    if (shownValid_ && s == shown_) return;
    shown_ = s;
    shownValid_ = true;
    DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* g = target_.get();
    if (transition_ == Transition::ColorTint && g) {
        Color c;
        switch (state) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
        }
        // An instant change is a fade of zero length.
        g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
    } else if (transition_ == Transition::SpriteSwap) {
        // A missing graphic or one that is not an Image ends up null here and is left alone.
        // Normal passes an empty sprite, which removes the override.
        if (auto* img = dynamic_cast<Image*>(g)) {
            UiSpritePtr s;
            switch (state) {
            case SelectionState::Highlighted: s = sprites_.highlightedSprite; break;
            case SelectionState::Pressed: s = sprites_.pressedSprite; break;
            case SelectionState::Selected: s = sprites_.selectedSprite; break;
            case SelectionState::Disabled: s = sprites_.disabledSprite; break;
            default: break;
            }
            img->SetOverrideSprite(s);
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable: the state remains Disabled, but turns to Pressed if the
    // widget becomes interactable while held.
    pointerDown_ = true;
    Evaluate(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    pointerDown_ = false;
    Evaluate(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Evaluate(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Evaluate(false);
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    Evaluate(false);
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    Evaluate(false);
}

}  // namespace vz::ui
