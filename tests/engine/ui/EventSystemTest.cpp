/*
 * Simulates clicks, moves, drags and touches on small scenes of boxes and checks which objects
 * hear about them and in what order. Handler components append "name:Event" lines to one shared
 * log; a test acts through events(), then calls Take(), which returns the log and empties it, so
 * an expectation covers just what happened since the previous Take(). The order inside a log is
 * part of what is tested. Where the log is not enough, tests look at the hover state, the selected
 * object, summed drag distances or counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GuiEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInputBridge.h"

namespace vz::ui {
namespace {

// Lives at file scope because handler components have no link to the fixture. It outlasts a single
// test, so SetUp must clear it or lines from an earlier test would show up in the next one.
std::vector<std::string> g_log;

// Writes every pointer event it gets as "name:Event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(PointerEventData&) override { Log("Exit"); }
    void OnPointerDown(PointerEventData&) override { Log("Down"); }
    void OnPointerUp(PointerEventData&) override { Log("Up"); }
    // Only the click looks at the button: a right click logs Down, Up, RightClick. Any button
    // other than the right one is logged as plain Click.
    void OnPointerClick(PointerEventData& e) override { Log(e.button == InputButton::Right ? "RightClick" : "Click"); }
    void Log(const char* what) { g_log.push_back(gameObject()->name() + ":" + what); }
};

// Implements the drag interfaces and nothing for presses or hover, so an object that has only this
// component stays silent until a drag begins.
class Dragger : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { g_log.push_back(gameObject()->name() + ":BeginDrag"); }
    void OnDrag(PointerEventData& e) override {
        // Summing the deltas gives the distance dragged, however many Drag events it was split
        // into.
        total += e.delta;
        g_log.push_back(gameObject()->name() + ":Drag");
    }
    void OnEndDrag(PointerEventData&) override { g_log.push_back(gameObject()->name() + ":EndDrag"); }
    Vector2 total;
};

class Dropper : public Component, public IDropHandler {
public:
    void OnDrop(PointerEventData& e) override {
        g_log.push_back(gameObject()->name() + ":Drop");
        // A plain pointer that owns nothing. It is good for comparing only as long as the dragged
        // object lives.
        from = e.pointerDrag.get();
    }
    GameObject* from = nullptr;
};

class EventSystemTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_log.clear();
    }
    // A visible box that records pointer events.
    RectTransform* Target(const char* name, float x, float y, float w, float h, RectTransform* parent = nullptr) {
        // Positions count from the parent's corner, with y going up: Inner at (50, 50) inside
        // Outer at (100, 100) covers 150 to 250 on both axes. Work out the absolute box before
        // changing a pointer position in these tests.
        RectTransform* rt = Box(name, x, y, w, h, parent);
        // The Image is what the pointer hits; the Recorder only listens. Boxes made with Box()
        // alone need their own Image to be hit.
        rt->gameObject()->AddComponent<Image>();
        rt->gameObject()->AddComponent<Recorder>();
        return rt;
    }
    std::vector<std::string> Take() {
        auto out = g_log;
        g_log.clear();
        return out;
    }
    using Log = std::vector<std::string>;
};

TEST_F(EventSystemTest, ClicksReachOnlyTheFrontMostRaycastTarget) {
    Target("Back", 100, 100, 200, 200);
    RectTransform* front = Target("Front", 150, 150, 100, 100);
    // (175, 175) lies in both boxes, Back being 100 to 300 and Front 150 to 250. Click moves the
    // pointer there first, which is why an Enter comes before the Down.
    events().Click({175, 175});
    EXPECT_EQ(Take(), (Log{"Front:Enter", "Front:Down", "Front:Up", "Front:Click"}));
    // (120, 120) is outside Front, so the move inside Click swaps the hover before the press.
    events().Click({120, 120});
    EXPECT_EQ(Take(), (Log{"Front:Exit", "Back:Enter", "Back:Down", "Back:Up", "Back:Click"}));

    // Drawn last is hit first: moving the back box to the front of its siblings turns the tables.
    GameObject::Find("Back")->transform()->SetAsLastSibling();
    // No Enter is expected here: the pointer was already over Back after the previous click.
    events().Click({175, 175});
    EXPECT_EQ(Take(), (Log{"Back:Down", "Back:Up", "Back:Click"}));

    // A graphic that is no raycast target lets the pointer through to what is behind.
    GameObject::Find("Back")->GetComponent<Image>()->SetRaycastTarget(false);
    // Back is still hovered although its graphic no longer counts. The change shows up with this
    // next pointer action, as Back:Exit.
    events().Click({175, 175});
    EXPECT_EQ(Take(), (Log{"Back:Exit", "Front:Enter", "Front:Down", "Front:Up", "Front:Click"}));
    (void)front;
}

TEST_F(EventSystemTest, CanvasGroupThatDoesNotBlockLetsClicksThrough) {
    Target("Back", 100, 100, 200, 200);
    RectTransform* panel = Target("Panel", 100, 100, 200, 200);
    Target("Child", 10, 10, 50, 50, panel);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // Child has no group of its own, so the panel's switch covers it as well. The point (120, 120)
    // lies in Back, Panel and Child (110 to 160), yet only Back hears the click.
    group->SetBlocksRaycasts(false);
    events().Click({120, 120});
    EXPECT_EQ(Take(), (Log{"Back:Enter", "Back:Down", "Back:Up", "Back:Click"}));
    // A group that ignores its parents' switches gets hit again.
    GameObject* child = GameObject::Find("Child");
    child->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    events().Click({120, 120});
    // Entering the child enters its parent too, although the parent's own graphic lets the pointer by.
    EXPECT_EQ(Take(), (Log{"Back:Exit", "Child:Enter", "Panel:Enter", "Child:Down", "Child:Up", "Child:Click"}));
    // A disabled group has no say, so the panel's own graphic is hit again. (250, 250) is outside
    // Child, and Panel logs no Enter because it was already entered as Child's parent.
    group->SetEnabled(false);
    events().Click({250, 250});
    EXPECT_EQ(Take(), (Log{"Child:Exit", "Panel:Down", "Panel:Up", "Panel:Click"}));
}

TEST_F(EventSystemTest, HoverEntersAndExitsAlongTheHierarchy) {
    RectTransform* outer = Target("Outer", 100, 100, 300, 300);
    Target("Inner", 50, 50, 100, 100, outer);
    Target("Other", 500, 100, 100, 100);
    events().MovePointer({120, 120});
    EXPECT_EQ(Take(), (Log{"Outer:Enter"}));
    EXPECT_TRUE(events().IsPointerOverGameObject());
    // Outer is the parent of Inner and stays entered, so only the inner box reports. Going back to
    // (120, 120) likewise logs just Inner:Exit.
    events().MovePointer({170, 170});
    EXPECT_EQ(Take(), (Log{"Inner:Enter"}));
    events().MovePointer({120, 120});
    EXPECT_EQ(Take(), (Log{"Inner:Exit"}));
    events().MovePointer({170, 170});
    // Leaving for an unrelated object exits from the innermost object outwards, and only then
    // enters the new one.
    events().MovePointer({550, 150});
    EXPECT_EQ(Take(), (Log{"Inner:Enter", "Inner:Exit", "Outer:Exit", "Other:Enter"}));
    events().MovePointer({900, 600});
    EXPECT_EQ(Take(), (Log{"Other:Exit"}));
    EXPECT_FALSE(events().IsPointerOverGameObject());
    // A hovered object that is switched off is left at the next look.
    events().MovePointer({550, 150});
    GameObject::Find("Other")->SetActive(false);
    // Drops the lines from the move and the switch-off; only the hover state after the next move
    // matters here.
    Take();
    events().MovePointer({550, 150});
    EXPECT_FALSE(events().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ReleasingOverAnotherHandlerIsNoClick) {
    Target("A", 100, 100, 100, 100);
    Target("B", 300, 100, 100, 100);
    events().MovePointer({150, 150});
    events().PressPointer();
    events().MovePointer({350, 150});
    // The Up goes to A, which took the press, although the pointer is over B by now. Neither gets
    // a Click, because press and release hit different objects.
    events().ReleasePointer();
    EXPECT_EQ(Take(), (Log{"A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Up"}));
    // Right button clicks carry their button.
    events().Click({350, 150}, InputButton::Right);
    EXPECT_EQ(Take(), (Log{"B:Down", "B:Up", "B:RightClick"}));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndDropsBubbleToTheNearestHandler) {
    RectTransform* source = Target("Source", 100, 100, 100, 100);
    auto* drag = source->gameObject()->AddComponent<Dragger>();
    // Bin gets no Recorder, so hovering and releasing over it add nothing to the log besides the
    // Drop.
    RectTransform* bin = Box("Bin", 400, 100, 200, 200);
    bin->gameObject()->AddComponent<Image>();
    auto* dropper = bin->gameObject()->AddComponent<Dropper>();
    // The label inside the bin has no drop handler of its own: the drop goes up to the bin.
    RectTransform* label = Box("Label", 50, 50, 100, 100, bin);
    label->gameObject()->AddComponent<Image>();
    events().MovePointer({150, 150});
    events().PressPointer();
    Take();
    // Five pixels from the press point are still within the threshold, so nothing is logged.
    events().MovePointer({155, 150});
    EXPECT_EQ(Take(), Log{});
    // Now 15 pixels from the press, past the threshold: BeginDrag and the first Drag come from the
    // same move. Its delta is that of this move alone, 165 - 155 = 10.
    events().MovePointer({165, 150});
    EXPECT_EQ(Take(), (Log{"Source:BeginDrag", "Source:Drag"}));
    EXPECT_EQ(drag->total, Vector2(10, 0));
    // Adds (335, 50), which makes the total (345, 50). The point is the middle of Label, which
    // covers 450 to 550 by 150 to 250.
    events().MovePointer({500, 200});
    Take();
    // The Drop comes before EndDrag, so the drop handler can still read pointerDrag from the
    // event.
    events().ReleasePointer();
    // The press and the drag were one object: it still hears the release.
    EXPECT_EQ(Take(), (Log{"Source:Up", "Bin:Drop", "Source:EndDrag"}));
    EXPECT_EQ(dropper->from, source->gameObject());
    // The first 5 pixels were only a press.
    EXPECT_EQ(drag->total, Vector2(345, 50));
}

TEST_F(EventSystemTest, DraggingAwayCancelsTheClickOfAButtonInsideADraggableView) {
    RectTransform* view = Box("View", 100, 100, 400, 400);
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<Dragger>();
    Target("Button", 50, 50, 100, 50, view);
    // Button covers y 150 to 200 and the pointer stops at 200, 225, 250 and 275. The drag belongs
    // to View, a different object from the pressed Button, so Button gets its Up as soon as the
    // drag begins and no Click at the end. In the second step the hover is updated before the Drag
    // is sent.
    events().DragPointer({175, 175}, {175, 275}, 4);
    // Steps of 25: the first ends on the button's top edge (still on it), the second leaves it.
    EXPECT_EQ(Take(), (Log{"Button:Enter", "Button:Down", "View:BeginDrag", "Button:Up", "View:Drag", "Button:Exit",
                           "View:Drag", "View:Drag", "View:Drag", "View:EndDrag"}));
}

TEST_F(EventSystemTest, EventTriggersOnlyHandleWhatTheyListenFor) {
    RectTransform* view = Box("View", 100, 100, 400, 400);
    view->gameObject()->AddComponent<Image>();
    auto* drag = view->gameObject()->AddComponent<Dragger>();
    RectTransform* item = Box("Item", 50, 50, 100, 50, view);
    item->gameObject()->AddComponent<Image>();
    auto* trigger = item->gameObject()->AddComponent<EventTrigger>();
    int clicks = 0;
    trigger->AddListener(EventTriggerType::PointerClick, [&](PointerEventData&) { ++clicks; });
    events().Click({175, 175});
    EXPECT_EQ(clicks, 1);
    // The trigger has no drag listener, so dragging it moves the view behind it.
    events().DragPointer({175, 175}, {175, 275}, 2);
    EXPECT_EQ(drag->total, Vector2(0, 100));
    EXPECT_EQ(clicks, 1);
    // Even an empty listener makes the trigger a drag handler. It is nearer to the pointer than
    // View, so it takes the whole drag and View's total stays at (0, 100).
    trigger->AddListener(EventTriggerType::Drag, [](PointerEventData&) {});
    events().DragPointer({175, 175}, {175, 275}, 2);
    EXPECT_EQ(drag->total, Vector2(0, 100));
}

TEST_F(EventSystemTest, MasksClipWhatThePointerCanHit) {
    Target("Back", 0, 0, 1280, 720);
    RectTransform* frame = Box("Frame", 100, 100, 100, 100);
    frame->gameObject()->AddComponent<Mask>();
    // Wide reaches from x 100 to 500, but Frame ends at 200. A click at x 350 is inside Wide and
    // outside the mask, so it falls through to Back.
    Target("Wide", 0, 0, 400, 100, frame);
    events().Click({150, 150});
    EXPECT_EQ(Take(), (Log{"Wide:Enter", "Wide:Down", "Wide:Up", "Wide:Click"}));
    events().Click({350, 150});
    EXPECT_EQ(Take(), (Log{"Wide:Exit", "Back:Enter", "Back:Down", "Back:Up", "Back:Click"}));
}

TEST_F(EventSystemTest, PressingSelectsAndPressingElsewhereDeselects) {
    RectTransform* a = Box("A", 100, 100, 100, 100);
    a->gameObject()->AddComponent<Image>();
    a->gameObject()->AddComponent<Selectable>();
    Target("Plain", 300, 100, 100, 100);
    events().Click({150, 150});
    EXPECT_EQ(events().currentSelectedGameObject(), a->gameObject());
    // Plain can be hit but has no Selectable, so pressing it clears the selection.
    events().Click({350, 150});
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
    // The last click left nothing selected, so A is selected by code before trying a press on
    // empty space.
    events().SetSelectedGameObject(a->gameObject());
    events().Click({1000, 600});
    EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, TouchesHoverOnlyWhileDown) {
    Target("A", 100, 100, 100, 100);
    // The second argument is the pointer id. For this touch the release also ends the hover, so
    // Exit follows the Click without a further move.
    events().MovePointer({150, 150}, 3);
    events().PressPointer(InputButton::Left, 3);
    events().ReleasePointer(InputButton::Left, 3);
    EXPECT_EQ(Take(), (Log{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}));
    EXPECT_FALSE(events().IsPointerOverGameObject(3));
}

// A touch screen reports taps as pointer events the platform makes up from the finger: the finger
// lifting must end the hover (touch tooltips appear on exit), a mouse button release must not.
TEST_F(EventSystemTest, AFingerLiftedAfterATapLeavesWhatItWasOverAndAMouseDoesNot) {
    Target("A", 100, 100, 100, 100);
    // The bridge carries injected input events to the event system. It must be uninstalled at the
    // end, or later tests would run with it in place; the checks in between are EXPECTs, so a
    // failure does not skip that.
    UiInputBridge::Install();
    auto inject = [](InputEvent::Type type, bool fromTouch) {
        InputEvent e;
        e.type = type;
        e.position = {150, 150};
        e.hasPosition = true;
        e.fromTouch = fromTouch;
        InputSystem::Instance().Inject(e);
    };
    struct Case {
        bool fromTouch;
        Log tap;
        Log after;
    };
    const Case cases[] = {
        {true, {"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}, {}},
        {false, {"A:Enter", "A:Down", "A:Up", "A:Click"}, {}},
    };
    for (const Case& c : cases) {
        inject(InputEvent::Type::MouseMove, c.fromTouch);
        inject(InputEvent::Type::MouseDown, c.fromTouch);
        inject(InputEvent::Type::MouseUp, c.fromTouch);
        Frames(1);
        EXPECT_EQ(Take(), c.tap) << "from touch " << c.fromTouch;
        Frames(2);
        EXPECT_EQ(Take(), c.after) << "the resting pointer does not come back";
        // The finger's hover is looked up under pointer 0, the mouse's under its own id. Only the
        // mouse may still be over something after the release.
        EXPECT_EQ(events().IsPointerOverGameObject(c.fromTouch ? 0 : EventSystem::kMousePointerId), !c.fromTouch);
        // Leave the mouse's hover behind before the next case.
        inject(InputEvent::Type::MouseMove, c.fromTouch);
        events().RemovePointer(EventSystem::kMousePointerId);
        Take();
    }
    UiInputBridge::Uninstall();
}

TEST_F(EventSystemTest, ObjectsDestroyedByTheirOwnHandlerAreNotTouchedAgain) {
    using T = EventTriggerType;
    // B stands outside the frame and survives all rounds, so it can show that events still work
    // after A is gone.
    Target("B", 650, 450, 100, 100);
    // Each handler takes its object's parent with it, so the chains being walked go too.
    for (T kind : {T::PointerEnter, T::PointerExit, T::PointerDown, T::PointerUp, T::PointerClick, T::Deselect}) {
        SCOPED_TRACE(static_cast<int>(kind));
        RectTransform* frame = Box("Frame", 100, 100, 200, 200);
        RectTransform* a = Target("A", 50, 50, 100, 100, frame);
        auto* trigger = a->gameObject()->AddComponent<EventTrigger>();
        trigger->AddListener(T::Select, [](PointerEventData&) {});
        // Destroys the trigger whose listener is running. Once the clicks start, the test uses
        // neither frame nor a, since both may be dangling, and looks the frame up by name instead.
        trigger->AddListener(kind, [frame](PointerEventData&) { DestroyImmediate(frame->gameObject()); });
        // The previous round ended over B. Starting from empty space makes the click on A a fresh
        // Enter.
        events().MovePointer({900, 650});
        // Gives the Deselect round a selection to lose.
        events().SetSelectedGameObject(a->gameObject());
        events().Click({200, 200});
        events().Click({700, 500});
        EXPECT_EQ(GameObject::Find("Frame"), nullptr);
        Take();
        // The pointer is already over B, so a healthy event system logs no Enter, just the click.
        events().Click({700, 500});
        EXPECT_EQ(Take(), (Log{"B:Down", "B:Up", "B:Click"}));
        EXPECT_TRUE(events().IsPointerOverGameObject());
    }
}

// Acts on Tab at most once a frame, although OnGUI runs several times in it. Update lowers the
// flag, and the first Tab handled raises it.
class TabOnce : public Component, public IGuiHandler {
public:
    void Update() override { handledThisFrame = false; }
    void OnGUI() override {
        ++visits;
        // Set only while an interface pass is running; the test below checks that it is null again
        // afterwards.
        const GuiEvent* e = GuiEvent::current();
        if (handledThisFrame || e->type != GuiEventType::KeyDown || e->keyCode != UiKey::Tab) return;
        handledThisFrame = true;
        ++actions;
    }
    bool handledThisFrame = false;
    int visits = 0, actions = 0;
};

TEST_F(EventSystemTest, TheInterfacePassVisitsSeveralTimesAFrame) {
    auto* tab = GameObject::Create("Hud")->AddComponent<TabOnce>();
    Frames(1);
    EXPECT_EQ(tab->visits, 2);  // layout and repaint before drawing
    tab->visits = 0;
    UiKeyEvent key;
    key.keyCode = UiKey::Tab;
    events().ProcessKey(key);
    // No Update runs between the two keys, so the flag raised by the first Tab makes the second
    // one count as a visit but not as an action.
    events().ProcessKey(key);
    Frames(1);
    // Two visits belong to the frame itself, as above; the other four are two for each key.
    EXPECT_EQ(tab->visits, 6);
    EXPECT_EQ(tab->actions, 1);
    EXPECT_EQ(GuiEvent::current(), nullptr);
}

}  // namespace
}  // namespace vz::ui
