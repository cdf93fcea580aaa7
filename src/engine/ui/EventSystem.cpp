/*
 * Turns raw pointer, key and text input into calls on the handler interfaces of UI components.
 * Moves, presses, releases and scrolls each look up the front-most graphic under the pointer, then
 * walk up from it to the nearest object with a matching handler. Each pointer id has one data
 * block per button that carries the press, drag and click state from one call to the next, while
 * the first block also holds the hover state for the whole pointer. Keys and text go to the
 * selected object if it captures the keyboard; other keys are passed on as GuiEvents. Since
 * handlers may destroy objects, targets are kept as handles and read again after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GuiEvent.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiSystem.h"

namespace vz::ui {
namespace {

// Measured from one press to the next, and the gap must be strictly shorter.
constexpr double kDoubleClickTime = 0.3;

// Which event-trigger type stands for each handler interface.
template <typename H>
struct TriggerType {
    // An interface without a specialization below, such as IKeyboardHandler, has no trigger type,
    // so HandlersOn() leaves out the trigger check for it at compile time.
    static constexpr bool has = false;
};
template <>
struct TriggerType<IPointerEnterHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::PointerEnter;
};
template <>
struct TriggerType<IPointerExitHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::PointerExit;
};
template <>
struct TriggerType<IPointerDownHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::PointerDown;
};
template <>
struct TriggerType<IPointerUpHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::PointerUp;
};
template <>
struct TriggerType<IPointerClickHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::PointerClick;
};
template <>
struct TriggerType<IInitializePotentialDragHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::InitializePotentialDrag;
};
template <>
struct TriggerType<IBeginDragHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::BeginDrag;
};
template <>
struct TriggerType<IDragHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::Drag;
};
template <>
struct TriggerType<IEndDragHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::EndDrag;
};
template <>
struct TriggerType<IDropHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::Drop;
};
template <>
struct TriggerType<IScrollHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::Scroll;
};
template <>
struct TriggerType<ISelectHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::Select;
};
template <>
struct TriggerType<IDeselectHandler> {
    static constexpr bool has = true;
    static constexpr EventTriggerType value = EventTriggerType::Deselect;
};

// The live handlers of type H on one object.
template <typename H>
std::vector<Handle<Component>> HandlersOn(GameObject* go) {
    // Handles rather than pointers, because running one handler may destroy the next one in the
    // list.
    std::vector<Handle<Component>> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (const auto& c : go->components()) {
        if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        if (!dynamic_cast<H*>(c.get())) continue;
        if constexpr (TriggerType<H>::has)
            if (auto* trigger = dynamic_cast<EventTrigger*>(c.get()))
                if (!trigger->Handles(TriggerType<H>::value)) continue;
        out.emplace_back(c.get());
    }
    return out;
}

template <typename H, typename Call>
bool Execute(GameObject* go, Call&& call) {
    // The list is fixed before the first call, so a component added by a handler isn't run in this
    // round. Each one is checked again just before its turn, since an earlier handler may have
    // destroyed or disabled it.
    auto handlers = HandlersOn<H>(go);
    for (auto& h : handlers)
        if (Component* c = h.get())
            if (c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
    // True means that handlers were found, even if an earlier one stopped a later one from
    // running.
    return !handlers.empty();
}

// The nearest object at or above go with a handler of type H.
template <typename H>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g;) {
        if (!HandlersOn<H>(g).empty()) return g;
        Transform* p = g->transform()->parent();
        g = p ? p->gameObject() : nullptr;
    }
    return nullptr;
}

// Runs the handler on the nearest object that has one; returns that object, which reads as none
// when the handler destroyed it.
template <typename H, typename Call>
Handle<GameObject> ExecuteHierarchy(GameObject* go, Call&& call) {
    Handle<GameObject> target = GetEventHandler<H>(go);
    if (target) Execute<H>(target.get(), call);
    return target;
}

// The nearest shared object, counting a and b themselves: for a parent and its child it is the
// parent, so a move between them enters or leaves only the child. Objects in separate trees give
// none.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

struct HitWalk {
    Vector2 screen;
    int sortingOrder = 0;
    int depth = 0;
    std::vector<RaycastResult>* out = nullptr;
};

// Down the tree, carrying whether the canvas groups so far let the pointer hit, and whether the
// point is inside every mask so far (nothing below a mask it misses can be hit).
void CollectHits(GameObject* go, HitWalk& w, bool groupsAllow) {
    if (!go->activeInHierarchy()) return;
    const UiNodeInfo* n = UiRegistry::Find(go);
    if (n) {
        // Groups narrow the permission on the way down, unless one ignores its parents and starts
        // afresh. Under a group that blocks no raycasts, a plain child group stays unhittable,
        // while one with ignoreParentGroups and blocksRaycasts on can be hit again. The flag is
        // passed by value, so siblings don't affect each other.
        for (CanvasGroup* g : n->groups) groupsAllow = g->ignoreParentGroups() ? g->blocksRaycasts() : groupsAllow && g->blocksRaycasts();
        for (Graphic* g : n->graphics) {
            // Counted before the tests, so a depth reflects the place in the whole walk and not
            // just among the hits.
            ++w.depth;
            if (!groupsAllow || !g->raycastTarget()) continue;
            // Cheap bounds first (edges included, like the exact test); the exact test only near it.
            Rect b = g->rectTransform()->ScreenRect();
            if (w.screen.x < b.xMin() || w.screen.x > b.xMax() || w.screen.y < b.yMin() || w.screen.y > b.yMax()) continue;
            if (!g->Raycast(w.screen)) continue;
            RaycastResult r;
            r.gameObject = go;
            r.graphic = g;
            r.sortingOrder = w.sortingOrder;
            r.depth = w.depth;
            r.screenPosition = w.screen;
            w.out->push_back(r);
        }
        // Checked after this object's own graphics, so a mask cuts off only its children.
        if (!n->masks.empty() && n->rect && !n->rect->ContainsScreenPoint(w.screen)) return;
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectHits(t->GetChild(i)->gameObject(), w, groupsAllow);
}

}  // namespace

EventSystem& EventSystem::Current() {
    static EventSystem es;
    return es;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    auto [it, fresh] = pointers_.try_emplace(id);
    if (fresh)
        for (int b = 0; b < 3; ++b) {
            it->second.buttons[b].pointerId = id;
            it->second.buttons[b].button = static_cast<InputButton>(b);
        }
    return it->second;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    // Hit tests read rectangles, so the layout has to be current first. While batch_ is set this
    // step is left out, and the rectangles are used as they stand.
    if (!batch_) UiSystem::Instance().UpdateLayout();
    std::vector<RaycastResult> out;
    auto canvases = Canvas::RootCanvases();
    // Front-most canvas first, and inside a canvas the graphic drawn last first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<RaycastResult> hits;
        HitWalk w;
        w.screen = screen;
        w.sortingOrder = (*it)->sortingOrder();
        w.out = &hits;
        CollectHits((*it)->gameObject(), w, true);
        // The walk lists parents before children and earlier siblings before later ones; turned
        // round, the last drawn comes first, which is what FirstHit() relies on.
        std::reverse(hits.begin(), hits.end());
        out.insert(out.end(), hits.begin(), hits.end());
    }
    return out;
}

RaycastResult EventSystem::FirstHit(Vector2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? RaycastResult{} : hits.front();
}

// Exit and enter handlers may destroy objects on either chain, the new target included: objects are
// held by handle across every call, and each chain is listed before any handler runs.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* targetObject) {
    Handle<GameObject> target = targetObject;
    GameObject* current = data.pointerEnter.get();
    // With nothing hovered before or nothing now, all of the old chain is left at once. This also
    // covers a hovered object that was destroyed: its handle reads as none, but its surviving
    // parents are still in data.hovered and get their exit. The list is copied and cleared first,
    // so handlers see it already empty.
    if (!target || !current) {
        auto hovered = data.hovered;
        data.hovered.clear();
        for (auto& h : hovered) Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        current = nullptr;
    }
    if (!target) {
        data.pointerEnter.reset();
        return;
    }
    if (current == target.get()) return;
    // Going from one button to another in the same panel, the panel is the common root: the first
    // button exits, the second enters, and the panel hears nothing. If there was no previous
    // object, the root is none and the chain is entered up to the top.
    Handle<GameObject> root = CommonRoot(current, target.get());
    if (current) {
        std::vector<Handle<GameObject>> leaving;
        for (Transform* t = current->transform(); t; t = t->parent()) {
            if (root && t == root->transform()) break;
            leaving.emplace_back(t->gameObject());
        }
        for (const Handle<GameObject>& g : leaving) {
            Execute<IPointerExitHandler>(g.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
            auto& hv = data.hovered;
            // Handles that no longer point to anything are dropped along with the object just
            // left.
            hv.erase(std::remove_if(hv.begin(), hv.end(),
                                    [&g](const Handle<GameObject>& h) { return !h || h.get() == g.get(); }),
                     hv.end());
        }
        // An exit handler may have destroyed the new target; the hover then ends with nothing
        // under the pointer.
        if (!target) {
            data.pointerEnter.reset();
            return;
        }
    }
    data.pointerEnter = target;
    for (Transform* t = target->transform(); t; t = t->parent()) {
        if (root && t == root->transform()) break;
        // Held by handle so that the check after the call can tell whether the object survived;
        // its transform is needed to climb further.
        Handle<GameObject> g(t->gameObject());
        Execute<IPointerEnterHandler>(g.get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.push_back(g);
        // A handler may have destroyed what is above it.
        if (!g) break;
    }
}

void EventSystem::MovePointer(Vector2 position, int pointerId) {
    Pointer& p = PointerFor(pointerId);
    // The first move of a pointer has no earlier position, so it counts as no movement instead of
    // a jump from the origin.
    Vector2 delta = p.hasPosition ? position - p.position : Vector2::zero();
    p.position = position;
    p.hasPosition = true;
    RaycastResult hit = FirstHit(position);
    for (auto& data : p.buttons) {
        data.Reset();
        data.position = position;
        data.delta = delta;
        data.scrollDelta = Vector2::zero();
        data.pointerCurrentRaycast = hit;
    }
    // Hover comes before drag, so drag handlers already find the hovered object updated. It is
    // kept once per pointer, in the first button's data, whereas a drag can run for each button.
    UpdateHover(p.buttons[0], hit.gameObject.get());
    for (auto& data : p.buttons) ProcessDrag(data);
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    // Pressing inside the selected object, even on a child without a select handler, keeps the
    // selection. Pressing elsewhere or on nothing clears it; selecting something new is left to
    // the handlers.
    GameObject* handler = GetEventHandler<ISelectHandler>(over);
    if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* target) {
    // Handlers may destroy what the pointer is over; it is looked at again after every call.
    Handle<GameObject> over = target;
    data.Reset();
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Deselecting comes before the down handlers, so that a selection made by one of them isn't
    // cleared again.
    DeselectIfSelectionChanged(over.get());
    Handle<GameObject> pressed =
        ExecuteHierarchy<IPointerDownHandler>(over.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that only handles clicks must still be remembered as pressed, or ProcessRelease()
    // would have nothing to compare with.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over.get());
    double now = Time::realtimeSinceStartup();
    // Quick presses on the same object count up. Presses at 1.0, 1.2 and 1.6 with releases between
    // them give 1, 2 and 1, as the last gap of 0.4 is too long. lastPress is filled in by
    // ProcessRelease().
    if (pressed && pressed == data.lastPress && now - data.clickTime < kDoubleClickTime) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = GetEventHandler<IDragHandler>(over.get());
    if (GameObject* drag = data.pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* target) {
    Handle<GameObject> over = target;
    // The release goes to the object that took the press, wherever the pointer is now.
    Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over.get());
    GameObject* pressed = data.pointerPress.get();
    // A click needs the nearest click handler under the pointer to be the pressed object itself,
    // so releasing elsewhere gives none. The up handler may have destroyed either one, which is
    // why both are looked up after it.
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // The drop runs before the end of the drag and while pointerDrag is still set, so the
    // receiving object can see what was dragged.
    if (data.pointerDrag && data.dragging)
        ExecuteHierarchy<IDropHandler>(over.get(), [&](IDropHandler& h) { h.OnDrop(data); });
    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    // Tested again because the drop handler may have destroyed the dragged object.
    if (data.pointerDrag && data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag.reset();
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        float threshold = dragThreshold_;
        // Squared lengths avoid a square root. With a threshold of 10, a pointer that has moved by
        // (6, 8) since the press gives 36 + 64 = 100 and just starts the drag.
        bool start = !data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        if (!start) return;
        Execute<IBeginDragHandler>(data.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // Once a drag belongs to another object than the press, as when a button inside a scroll view
    // is pulled, the pressed one gets its release early and can no longer be clicked. If both are
    // the same object, the press stays and a click may still follow.
    if (data.pointerPress && data.pointerPress.get() != data.pointerDrag.get()) {
        Execute<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    // Begin and the first drag call come in the same move, so the movement that crossed the
    // threshold isn't lost.
    Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PressPointer(InputButton button, int pointerId) {
    Pointer& p = PointerFor(pointerId);
    RaycastResult hit = FirstHit(p.position);
    int b = static_cast<int>(button);
    // A button that is already down is ignored, so a repeated press can't restart the click or
    // drag under way.
    if (p.down[b]) return;
    p.down[b] = true;
    PointerEventData& data = p.buttons[b];
    // Presses carry no position of their own; they happen where MovePointer() last put the
    // pointer.
    data.position = p.position;
    data.pointerCurrentRaycast = hit;
    // A touch arrives with its press; the hover begins there.
    UpdateHover(p.buttons[0], hit.gameObject.get());
    // The hit is held by handle: if a hover handler destroyed the object, the press lands on
    // nothing.
    ProcessPress(data, hit.gameObject.get());
    if (pointerId == kMousePointerId) {
        GuiEvent press;
        press.type = GuiEventType::MouseDown;
        press.button = b;
        GuiEvent::Dispatch(press);
    }
}

void EventSystem::ReleasePointer(InputButton button, int pointerId) {
    Pointer& p = PointerFor(pointerId);
    int b = static_cast<int>(button);
    // A release without a matching press is dropped.
    if (!p.down[b]) return;
    p.down[b] = false;
    RaycastResult hit = FirstHit(p.position);
    PointerEventData& data = p.buttons[b];
    data.Reset();
    data.position = p.position;
    data.delta = Vector2::zero();
    data.pointerCurrentRaycast = hit;
    ProcessRelease(data, hit.gameObject.get());
    // A finger that lifts leaves whatever it was over.
    if (pointerId >= 0) UpdateHover(p.buttons[0], nullptr);
}

void EventSystem::ScrollPointer(Vector2 delta, int pointerId) {
    Pointer& p = PointerFor(pointerId);
    if (delta.sqrMagnitude() == 0.0f) return;
    RaycastResult hit = FirstHit(p.position);
    // Scrolling borrows the first button's data, so the scroll amount is zeroed again after the
    // call to keep it out of later events.
    PointerEventData& data = p.buttons[0];
    data.Reset();
    data.position = p.position;
    data.scrollDelta = delta;
    data.pointerCurrentRaycast = hit;
    ExecuteHierarchy<IScrollHandler>(hit.gameObject.get(), [&](IScrollHandler& h) { h.OnScroll(data); });
    data.scrollDelta = Vector2::zero();
}

void EventSystem::RemovePointer(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // A pointer that goes away ends its drags without a drop or a click, then leaves whatever it
    // hovered.
    for (auto& data : it->second.buttons)
        if (data.pointerDrag && data.dragging)
            Execute<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    UpdateHover(it->second.buttons[0], nullptr);
    pointers_.erase(pointerId);
}

void EventSystem::Click(Vector2 position, InputButton button) {
    MovePointer(position);
    PressPointer(button);
    ReleasePointer(button);
}

void EventSystem::DragPointer(Vector2 from, Vector2 to, int steps, InputButton button) {
    // Keeps the division below valid and makes at least one move. From (0, 0) to (100, 0) in 4
    // steps the pointer stops at 25, 50, 75 and 100.
    if (steps < 1) steps = 1;
    MovePointer(from);
    PressPointer(button);
    for (int i = 1; i <= steps; ++i) MovePointer(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps));
    ReleasePointer(button);
}

bool EventSystem::isKeyboardCaptured() const {
    GameObject* go = selected_.get();
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (!c->isDestroyed() && c->isActiveAndEnabled())
            if (auto* k = dynamic_cast<IKeyboardHandler*>(c.get()); k && k->capturesKeyboard()) return true;
    return false;
}

bool EventSystem::keyboardCapturedThisFrame() const {
    // A key may make the field give up the keyboard, as when it confirms the input. The frame
    // check keeps the capture in force for the rest of that frame, so the same key isn't also
    // taken as a hotkey.
    return isKeyboardCaptured() || lastCapturedFrame_ == Time::frameCount();
}

bool EventSystem::ProcessKey(const UiKeyEvent& e) {
    if (GameObject* go = selected_.get(); go && go->activeInHierarchy()) {
        for (auto& h : HandlersOn<IKeyboardHandler>(go)) {
            Component* c = h.get();
            auto* k = c ? dynamic_cast<IKeyboardHandler*>(c) : nullptr;
            if (k && k->capturesKeyboard()) {
                // Noted before the call, as the handler may end the capture. The key counts as
                // used whatever OnKey() returns, and only the first capturing handler gets it.
                lastCapturedFrame_ = Time::frameCount();
                k->OnKey(e);
                return true;
            }
        }
    }
    // Each key that isn't captured is preceded by a layout event; only the result of the key event
    // itself is returned.
    GuiEvent layout;
    layout.type = GuiEventType::Layout;
    GuiEvent::Dispatch(layout);
    GuiEvent key;
    key.type = e.down ? GuiEventType::KeyDown : GuiEventType::KeyUp;
    key.keyCode = e.keyCode;
    key.shift = e.shift;
    key.control = e.control;
    key.alt = e.alt;
    return GuiEvent::Dispatch(key);
}

bool EventSystem::ProcessTextInput(std::string_view utf8) {
    GameObject* go = selected_.get();
    if (!go || !go->activeInHierarchy()) return false;
    for (auto& h : HandlersOn<IKeyboardHandler>(go)) {
        Component* c = h.get();
        auto* k = c ? dynamic_cast<IKeyboardHandler*>(c) : nullptr;
        if (k && k->capturesKeyboard()) {
            lastCapturedFrame_ = Time::frameCount();
            k->OnTextInput(utf8);
            return true;
        }
    }
    // Unlike keys, text that no selected handler captures goes nowhere else.
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && static_cast<bool>(it->second.buttons[0].pointerEnter);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // A select or deselect handler that asks for another selection is refused, as the nested
    // change would be overwritten or run in the middle of this one.
    if (selecting_) {
        Log::Error("A selection change was asked for while another one was running; ignored");
        return;
    }
    if (go == selected_.get()) return;
    selecting_ = true;
    Handle<GameObject> old = selected_;
    // The deselect handler may destroy the object that was to be selected.
    Handle<GameObject> next = go;
    // The old object is still the selected one during its deselect handler; the new one is already
    // set when its select handler runs. Passing null only clears the selection.
    Execute<IDeselectHandler>(old.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    selected_ = next;
    Execute<ISelectHandler>(next.get(), [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

const PointerEventData* EventSystem::pointerData(int pointerId, InputButton button) const {
    auto it = pointers_.find(pointerId);
    // Points into the stored pointer, so it must not be kept past RemovePointer() or Reset().
    return it == pointers_.end() ? nullptr : &it->second.buttons[static_cast<int>(button)];
}

Vector2 EventSystem::pointerPosition(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? Vector2::zero() : it->second.position;
}

void EventSystem::Reset() {
    pointers_.clear();
    selected_.reset();
    selecting_ = false;
    dragThreshold_ = 10.0f;
    // The largest value stands for no frame; 0 could match a real frame count.
    lastCapturedFrame_ = ~0ull;
    batch_ = false;
}

}  // namespace vz::ui
