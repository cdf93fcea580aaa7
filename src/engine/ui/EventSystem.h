#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiKeyEvent.h"

namespace vz::ui {

// Turns pointer and key input into interface events. Positions are screen pixels with the origin at
// the lower left. Each call acts at once: the input bridge calls MovePointer every frame (so hover
// follows the interface even while the mouse rests), then the presses, releases, wheel and keys of
// the frame; tests script the same calls.
//
// A press goes to the front-most raycast target's nearest press handler (or click handler); a click
// follows when the release comes back to the same handler. A drag begins once the pointer has moved
// pixelDragThreshold pixels (at once where the drag handler switched the threshold off); a drag that
// leaves the pressed object cancels its click. A drop goes to the nearest drop handler at or above
// the object under the pointer.
class EventSystem {
public:
    static constexpr int kMousePointerId = -1;

    static EventSystem& Current();

    void MovePointer(Vector2 position, int pointerId = kMousePointerId);
    void PressPointer(InputButton button = InputButton::Left, int pointerId = kMousePointerId);
    void ReleasePointer(InputButton button = InputButton::Left, int pointerId = kMousePointerId);
    void ScrollPointer(Vector2 delta, int pointerId = kMousePointerId);
    // Forgets a pointer (a lifted touch): its hover ends, a drag ends without a drop.
    void RemovePointer(int pointerId);

    // Scripted input: move there, press, release.
    void Click(Vector2 position, InputButton button = InputButton::Left);
    // Press at from, move to to in equal steps, release.
    void DragPointer(Vector2 from, Vector2 to, int steps = 5, InputButton button = InputButton::Left);

    // A key for the interface. True when the interface took it: a focused input field takes every
    // key; otherwise the interface pass sees it and takes it when a handler used it.
    bool ProcessKey(const UiKeyEvent& e);
    // Typed text; true when a focused input field took it.
    bool ProcessTextInput(std::string_view utf8);

    // Whether the pointer is over a raycast target of the interface.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object, then selects the new one (none clears the selection).
    void SetSelectedGameObject(GameObject* go);
    // True while an input field has the keyboard: the game's hotkeys must stay quiet.
    bool isKeyboardCaptured() const;
    // Also true for the rest of a frame in which an input field took a key (the Return that ends
    // editing must not reach the game as well).
    bool keyboardCapturedThisFrame() const;

    // Every raycast target under the point, front-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;

    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float px) { dragThreshold_ = px < 0.0f ? 0.0f : px; }
    // The state of a pointer's button (none before that pointer's first event).
    const PointerEventData* pointerData(int pointerId = kMousePointerId, InputButton button = InputButton::Left) const;
    Vector2 pointerPosition(int pointerId = kMousePointerId) const;

    // Forgets every pointer and the selection (engine reset).
    void Reset();

    // Engine use: every raycast lays the canvases out first, so a test may change the interface and
    // click at once. The input bridge lays out once per frame and feeds the frame's input as a batch
    // in which raycasts skip that.
    void BeginInputBatch() { batch_ = true; }
    void EndInputBatch() { batch_ = false; }

private:
    struct Pointer {
        Vector2 position;
        bool hasPosition = false;
        PointerEventData buttons[3];
        bool down[3] = {false, false, false};
    };
    Pointer& PointerFor(int id);
    RaycastResult FirstHit(Vector2 screen) const;
    void UpdateHover(PointerEventData& data, GameObject* target);
    void ProcessPress(PointerEventData& data, GameObject* over);
    void ProcessRelease(PointerEventData& data, GameObject* over);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* over);

    std::map<int, Pointer> pointers_;
    Handle<GameObject> selected_;
    bool selecting_ = false;
    float dragThreshold_ = 10.0f;
    uint64_t lastCapturedFrame_ = ~0ull;
    bool batch_ = false;
};

}  // namespace vz::ui
