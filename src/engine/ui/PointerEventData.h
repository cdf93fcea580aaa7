#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace vz::ui {

class Graphic;

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// One hit of the pointer on a graphic, front-most first in a list of hits.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    int sortingOrder = 0;
    int depth = 0;  // drawing order inside its canvas
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// The state of one pointer and button, handed to every pointer handler.
class PointerEventData {
public:
    int pointerId = -1;  // -1 the mouse, 0 and up touches
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;  // since the previous event of this pointer
    Vector2 pressPosition;
    Vector2 scrollDelta;  // wheel notches; positive y is away from the user
    int clickCount = 0;
    double clickTime = 0.0;
    bool eligibleForClick = false;
    bool dragging = false;
    // Off: a drag starts with the first movement (sliders, scroll bars).
    bool useDragThreshold = true;

    Handle<GameObject> pointerEnter;    // the deepest object the pointer is over
    Handle<GameObject> pointerPress;    // the object that took the press
    Handle<GameObject> rawPointerPress; // what was hit at the press
    Handle<GameObject> pointerDrag;     // the object receiving the drag
    Handle<GameObject> lastPress;       // the object of the previous press (double clicks)
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Handle<GameObject>> hovered;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }

private:
    bool used_ = false;
};

}  // namespace vz::ui
