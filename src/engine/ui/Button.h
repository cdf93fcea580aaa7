#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vz::ui {

// A push button: a left click on it (or Click from code) runs onClick while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return onClick_; }
    // As a click of the player: nothing happens while inactive or not interactable.
    void Click();

    void OnPointerClick(PointerEventData& e) override;

private:
    UiEvent<> onClick_;
};

}  // namespace vz::ui
