#pragma once

#include <string_view>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiKeyEvent.h"

namespace vz::ui {

// Components implement the handlers they care about. Pointer events go to the nearest object, from
// the one hit up through its parents, that has an enabled component with the handler; enter and
// exit go to every object along the path that the pointer entered or left.

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// Press and release on the same handler; e.button tells which button.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// At the press, on the object that would receive a drag (a chance to switch the threshold off).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
// Every pointer movement while dragging; e.delta is the movement in screen pixels.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// A drag released over this object (or over a child without a drop handler of its own).
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Keys and typed text while the object is selected. Returning true keeps the key from everything
// else (the interface pass and the game's hotkeys).
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    virtual bool OnKey(const UiKeyEvent& e) = 0;
    virtual bool OnTextInput(std::string_view utf8) = 0;
    // True while it wants every key (a focused input field).
    virtual bool capturesKeyboard() const = 0;
};

}  // namespace vz::ui
