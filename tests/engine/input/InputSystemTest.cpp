/*
 * Injects events into the InputSystem, runs frames and compares what a component sees with an
 * expected line of text. An InputRecorder polls Input during its Update and stores one line per
 * frame; Frame ties injecting, running and fetching that line together. Most expected strings
 * start with the frame number, so the order and count of the Frame calls matter: adding one in the
 * middle shifts the numbers after it. In those lines D marks a key going down, H held and U going
 * up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "engine/input/InputTestSupport.h"
#include "support/EngineFixture.h"

namespace vz {
namespace {

using Type = InputEvent::Type;

// The recorder pointer belongs to a component of the current scene. A test that resets the engine
// has to make a new recorder before it calls Frame again.
class InputFrames : public testing::EngineTest {
protected:
    void SetUp() override {
        // The result is dropped; the call is there so that the singleton has been asked for before
        // the base class sets up the engine.
        InputSystem::Instance();
        EngineTest::SetUp();
        InputSystem::Instance().SetScreenSize(1280, 720);
        recorder = GameObject::Create("recorder")->AddComponent<testing::InputRecorder>();
    }
    // Runs one frame with these events delivered at its start; returns what the game saw.
    std::string Frame(std::vector<InputEvent> events = {}) {
        // Events are delivered in list order, which matters when a frame holds both the down and
        // the up of one key.
        for (auto& e : events) InputSystem::Instance().Inject(std::move(e));
        Frames(1);
        return recorder->frames.back();
    }
    static InputEvent Key(Type t, KeyCode k, bool repeat = false) {
        InputEvent e;
        e.type = t;
        e.key = k;
        e.repeat = repeat;
        return e;
    }
    static InputEvent Mouse(Type t, int button, Vector2 at) {
        InputEvent e;
        e.type = t;
        e.button = button;
        e.position = at;
        e.hasPosition = true;
        return e;
    }
    // The button number is only a filler: a move presses nothing, as the plain "mouse(100,50)" of
    // a later test shows.
    static InputEvent Move(Vector2 at) { return Mouse(Type::MouseMove, 0, at); }
    testing::InputRecorder* recorder = nullptr;
};

TEST_F(InputFrames, KeyEdgesLastOneFrameAndHeldLastsUntilUp) {
    EXPECT_EQ(Frame({Key(Type::KeyDown, KeyCode::Space)}), "1: Space[DH] anyDown any mouse(0,0)");
    EXPECT_EQ(Frame(), "2: Space[H] any mouse(0,0)");
    EXPECT_EQ(Frame({Key(Type::KeyDown, KeyCode::Space, true)}), "3: Space[H] any mouse(0,0)");  // auto-repeat
    // The recorded line does not include anyKeyUp, so it is asked for here. The state of the last
    // frame can still be read until the next one runs.
    EXPECT_FALSE(Input::anyKeyUp());
    EXPECT_EQ(Frame({Key(Type::KeyUp, KeyCode::Space)}), "4: Space[U] mouse(0,0)");
    EXPECT_TRUE(Input::anyKeyUp());
    EXPECT_EQ(Frame(), "5: mouse(0,0)");
    EXPECT_FALSE(Input::anyKeyUp());
    // Down and up inside one frame: both edges are seen, the key is not held.
    EXPECT_EQ(Frame({Key(Type::KeyDown, KeyCode::A), Key(Type::KeyUp, KeyCode::A)}), "6: A[DU] anyDown mouse(0,0)");
    EXPECT_TRUE(Input::anyKeyUp());
    // An up without a down (pressed before the game had focus) is no edge.
    EXPECT_EQ(Frame({Key(Type::KeyUp, KeyCode::Period)}), "7: mouse(0,0)");
    EXPECT_FALSE(Input::anyKeyUp());
}

// Backspace and Return reach the text as \b and \n, in event order after "hé". The repeated
// Backspace adds a second \b but no second key edge, so text fields see auto-repeat while key
// polling does not.
TEST_F(InputFrames, TypedTextCarriesEditingKeysAndRepeats) {
    InputEvent text;
    text.type = Type::Text;
    text.text = "h\xC3\xA9";
    EXPECT_EQ(Frame({text, Key(Type::KeyDown, KeyCode::Backspace), Key(Type::KeyDown, KeyCode::Backspace, true),
                     Key(Type::KeyDown, KeyCode::Return)}),
              "1: Backspace[DH] Return[DH] anyDown any mouse(0,0) text'h\xC3\xA9\b\b\n'");
    EXPECT_EQ(Frame(), "2: Backspace[H] Return[H] any mouse(0,0)");
}

// While the primary button is down, the mouse also appears as touch 0; moving without a press
// makes no touch.
TEST_F(InputFrames, PrimaryButtonPlaysFingerZero) {
    EXPECT_EQ(Frame({Move({100, 50})}), "1: mouse(100,50)");
    EXPECT_EQ(Frame({Mouse(Type::MouseDown, 0, {100, 50})}),
              "2: Mouse0[DH] m0DH anyDown any mouse(100,50) touch0(Began 100,50 d0,0 tap1)");
    EXPECT_EQ(Frame(), "3: Mouse0[H] m0H any mouse(100,50) touch0(Stationary 100,50 d0,0 tap1)");
    // Movement is summed per frame: from 100,50 over 110,40 to 120,45 gives one touch with a delta
    // of 20,-5.
    EXPECT_EQ(Frame({Move({110, 40}), Move({120, 45})}),
              "4: Mouse0[H] m0H any mouse(120,45) touch0(Moved 120,45 d20,-5 tap1)");
    // The release also moves the pointer by one, yet the phase is Ended, not Moved; the movement
    // still shows in the delta.
    EXPECT_EQ(Frame({Mouse(Type::MouseUp, 0, {121, 45})}),
              "5: Mouse0[U] m0U mouse(121,45) touch0(Ended 121,45 d1,0 tap1)");
    EXPECT_EQ(Frame(), "6: mouse(121,45)");
    // Right and middle buttons are buttons only, never fingers.
    EXPECT_EQ(Frame({Mouse(Type::MouseDown, 1, {121, 45}), Mouse(Type::MouseDown, 2, {121, 45})}),
              "7: Mouse1[DH] Mouse2[DH] m1DH m2DH anyDown any mouse(121,45)");
}

TEST_F(InputFrames, AQuickClickShowsBeganThenEndedAndCountsTaps) {
    const Vector2 at{300, 300};
    // A touch has one phase per frame, so a click within one frame is spread over two: Began now,
    // Ended in the next. The button itself reports both edges at once.
    EXPECT_EQ(Frame({Mouse(Type::MouseDown, 0, at), Mouse(Type::MouseUp, 0, at)}),
              "1: Mouse0[DU] m0DU anyDown mouse(300,300) touch0(Began 300,300 d0,0 tap1)");
    EXPECT_EQ(Frame(), "2: mouse(300,300) touch0(Ended 300,300 d0,0 tap1)");
    // A second click soon after at the same spot is a double tap; far away or late starts again.
    Frame({Mouse(Type::MouseDown, 0, at)});
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    Frame({Mouse(Type::MouseUp, 0, at)});
    // 300 units from the previous click, so the count starts again at 1 although little time has
    // passed.
    Frame({Mouse(Type::MouseDown, 0, {600, 300})});
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    Frame({Mouse(Type::MouseUp, 0, {600, 300})});
    Frames(30);  // half a second later
    // The same spot as the last click, so here only the elapsed time can restart the count.
    Frame({Mouse(Type::MouseDown, 0, {600, 300})});
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Began);  // out of range: a default touch
}

TEST_F(InputFrames, FingersGetTheLowestFreeIdAndCancelOnFocusLoss) {
    auto finger = [](Type t, int64_t id, Vector2 at) {
        InputEvent e;
        e.type = t;
        e.finger = id;
        e.position = at;
        e.hasPosition = true;
        return e;
    };
    // The device's ids 900 and 901 are not passed on; the game sees small ids starting at 0.
    Frame({finger(Type::TouchDown, 900, {1, 1}), finger(Type::TouchDown, 901, {2, 2})});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Frame({finger(Type::TouchUp, 900, {1, 1})});
    Frame({finger(Type::TouchDown, 902, {300, 3})});  // takes the freed id 0
    ASSERT_EQ(Input::touchCount(), 2);
    // The index and the finger id differ here: the finger that stayed down, id 1, comes first in
    // the list, and the new one with the reused id 0 comes second.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);

    InputEvent lost;
    lost.type = Type::FocusLost;
    Frame({Key(Type::KeyDown, KeyCode::LeftShift)});
    // Losing focus releases held keys and ends touches as Canceled instead of Ended. Both are gone
    // a frame later, though no up event arrived for them.
    EXPECT_EQ(Frame({lost}), "5: LeftShift[U] mouse(0,0) touch1(Canceled 2,2 d0,0 tap1) touch0(Canceled 300,3 d0,0 tap1)");
    EXPECT_EQ(Frame(), "6: mouse(0,0)");
}

TEST_F(InputFrames, WheelAddsUpWithinAFrameAndResets) {
    InputEvent w;
    w.type = Type::Wheel;
    w.delta = {0, 1};
    InputEvent w2 = w;
    w2.delta = {0.5f, 2};
    // Both axes are summed: 0 + 0.5 and 1 + 2. The recorder leaves a zero wheel out, so its
    // absence from the next line shows the reset.
    EXPECT_EQ(Frame({w, w2}), "1: mouse(0,0) wheel(0.5,3)");
    EXPECT_EQ(Frame(), "2: mouse(0,0)");
}

TEST_F(InputFrames, QuitEventAsksTheApplicationToQuit) {
    InputEvent q;
    q.type = Type::Quit;
    // The event only raises a request, so the frame it arrives in still runs to its end.
    Frame({q});
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(InputFrames, EngineResetForgetsHeldKeysAndScripts) {
    Frame({Key(Type::KeyDown, KeyCode::A)});
    // The script's event is still pending when the engine is reset. Running five frames afterwards
    // passes frame 3, where Space would show up if the script had survived.
    InputSystem::Instance().SetScript(InputScript::Parse("3 keydown Space\n"));
    MainLoop::ResetEngine();
    recorder = GameObject::Create("recorder")->AddComponent<testing::InputRecorder>();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Frames(5);
    for (const auto& f : recorder->frames) EXPECT_EQ(f.find("Space"), std::string::npos) << f;
}

}  // namespace
}  // namespace vz
