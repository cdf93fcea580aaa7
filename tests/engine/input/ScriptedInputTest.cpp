/*
 * Plays one session twice, once from a script file and once as SDL events pushed into the queue,
 * and requires the game to see the same frames both times. RunUntilQuit drives the main loop and
 * returns the lines of an InputRecorder; for the SDL run its callback pushes the events of the
 * coming frame just before that frame starts. The script and the SDL session have to be changed
 * together. A second test covers a scripted finger and the pointer made from it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"
#include "engine/input/InputTestSupport.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace vz {
namespace {

constexpr int kWidth = 1280;
// The window positions in the SDL session are worked out from this height, as 720 minus the game's
// y, so changing it means changing them too.
constexpr int kHeight = 720;

// One session, written as a script…
const char* kScript =
    "# shift+A, a drag, a wheel notch, a tap of Space, keypad 1, backspace, a right click, text, quit\n"
    "1 mousemove 640 360\n"
    "2 keydown LeftShift\n"
    "2 keydown A\n"
    "3 keyup A\n"
    "3 text A\n"
    "4 keyup LeftShift\n"
    "5 mousedown 0\n"
    "6 mousemove 650 350\n"
    "7 mousemove 660 340\n"
    "7 mousemove 661 340\n"
    "8 mouseup 0\n"
    "9 wheel 0 1\n"
    "10 keydown Space\n"
    "10 keyup Space\n"
    "11 keydown Keypad1\n"
    "11 text 1\n"
    "12 keyup Keypad1\n"
    "12 keydown Backspace\n"
    "13 keydown Backspace\n"
    "14 keyup Backspace\n"
    "15 mousedown 1\n"
    "16 mouseup 1\n"
    "16 text \xC3\xA9\n"
    "18 quit\n";

// …and as the window's events. SDL counts y from the top: game y 350 is window y 370.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    // SDL keeps the direction both in the event type and in this field; they are set to agree, as
    // they do in real events.
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = sc;
    return e;
}
// Takes window coordinates as they are; the y is turned over by the code under test, not here.
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// The button is SDL's number, where left is 1 and right is 3. The game and the script count left
// as 0 and right as 1, so the mapping is part of what the comparison checks.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event Wheel(float dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // SDL reports whole notches here and the exact amount in preciseY. A fraction such as 0.5 is
    // cut to 0 in the whole number, so both are filled in.
    e.wheel.y = static_cast<Sint32>(dy);
    e.wheel.preciseY = dy;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}
SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // strncpy fills the rest of the field with zeros when the text is shorter, so short strings
    // end properly; at most one byte less than the field is copied.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}
SDL_Event QuitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// Keyed by the frame that must see the events; frames without input, such as 17, have no key. In
// frame 13 the second Backspace carries SDL's repeat flag, while the script has a plain second
// keydown. Both must count as a repeat, because the key is still held.
std::map<uint64_t, std::vector<SDL_Event>> SdlSession() {
    return {
        {1, {Motion(640, 360)}},
        {2, {KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), KeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A)}},
        {3, {KeyEvent(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A), Text("A")}},
        {4, {KeyEvent(SDL_KEYUP, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT)}},
        {5, {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360)}},
        {6, {Motion(650, 370)}},
        {7, {Motion(660, 380), Motion(661, 380)}},
        {8, {Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 661, 380)}},
        {9, {Wheel(1.0f)}},
        {10, {KeyEvent(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE), KeyEvent(SDL_KEYUP, SDLK_SPACE, SDL_SCANCODE_SPACE)}},
        {11, {KeyEvent(SDL_KEYDOWN, SDLK_KP_1, SDL_SCANCODE_KP_1), Text("1")}},
        {12, {KeyEvent(SDL_KEYUP, SDLK_KP_1, SDL_SCANCODE_KP_1), KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE)}},
        {13, {KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true)}},
        {14, {KeyEvent(SDL_KEYUP, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE)}},
        {15, {Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 661, 380)}},
        {16, {Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 661, 380), Text("\xC3\xA9")}},
        {18, {QuitEvent()}},
    };
}

class ScriptedInput : public testing::EngineTest {
protected:
    void SetUp() override {
        InputSystem::Instance();
        EngineTest::SetUp();
        InputSystem::Instance().SetScreenSize(kWidth, kHeight);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Comes after the base class has torn down the engine. SDL_Quit may also be called when
        // SDL was not started, as after the finger test.
        SDL_Quit();
    }
    // Made for each run and not in SetUp, because the comparison resets the engine between its two
    // runs.
    testing::InputRecorder* NewRecorder() {
        return GameObject::Create("recorder")->AddComponent<testing::InputRecorder>();
    }
    // Runs the loop as the executable does (stopping when quit goes through); returns every frame seen.
    std::vector<std::string> RunUntilQuit(const std::function<void(uint64_t nextFrame)>& beforeFrame = {}) {
        auto* recorder = NewRecorder();
        // The callback runs before each frame and returns its length, a constant 1/60 second, so
        // both runs have the same timing. The limit of 100 frames ends the run if the quit does
        // not get through.
        MainLoop::Instance().Run(
            [&] {
                // The count still stands at the frame just finished, so the one about to run is
                // one higher: before the first frame this passes 1.
                if (beforeFrame) beforeFrame(Time::frameCount() + 1);
                return 1.0 / 60.0;
            },
            100);
        // The lines are copied out, so they stay valid after the engine has been reset and the
        // recorder is gone.
        return recorder->frames;
    }
};

TEST_F(ScriptedInput, ScriptFileAndWindowEventsGiveTheGameTheSameFrames) {
    testing::TempDir dir;
    const std::string path = (dir.path() / "session.txt").string();
    std::ofstream(path) << kScript;
    ASSERT_TRUE(InputSystem::Instance().LoadScript(path));
    const std::vector<std::string> scripted = RunUntilQuit();
    EXPECT_EQ(Time::frameCount(), 18u);  // the script's quit ended the run

    // Drops the script and starts the frame count again, so the second run gets its input from SDL
    // alone and its frame numbers match the first.
    MainLoop::ResetEngine();
    // The event subsystem is enough for pushing events; no window or video is needed.
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    InputSystem::Instance().SetSdlEvents(true);
    const auto session = SdlSession();
    const std::vector<std::string> fromSdl = RunUntilQuit([&](uint64_t frame) {
        auto it = session.find(frame);
        if (it == session.end()) return;
        // Each event is copied because SDL_PushEvent takes a pointer to non-const and the session
        // is const. It returns 1 when the event was queued and 0 when a filter dropped it. A
        // failed ASSERT leaves only the lambda, not the test.
        for (SDL_Event e : it->second) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    });
    EXPECT_EQ(Time::frameCount(), 18u);

    EXPECT_EQ(fromSdl, scripted);
    // Spot checks that the session is what it claims to be.
    ASSERT_EQ(scripted.size(), 18u);
    // Index 1 is frame 2. A stands before LeftShift because of the recorder's key list, although
    // shift was pressed first.
    EXPECT_EQ(scripted[1], "2: A[DH] LeftShift[DH] anyDown any mouse(640,360)");
    // Two moves in one frame, from 650,350 over 660,340 to 661,340, are reported as one delta of
    // 11,-10.
    EXPECT_EQ(scripted[6], "7: Mouse0[H] m0H any mouse(661,340) touch0(Moved 661,340 d11,-10 tap1)");
    EXPECT_EQ(scripted[8], "9: mouse(661,340) wheel(0,1)");
    EXPECT_EQ(scripted[9], "10: Space[DU] anyDown mouse(661,340)");
    // Held without a new edge, yet the repeat still types a second \b.
    EXPECT_EQ(scripted[12], "13: Backspace[H] any mouse(661,340) text'\b'");
    EXPECT_EQ(scripted[15], "16: Mouse1[U] m1U mouse(661,340) text'\xC3\xA9'");
}

}  // namespace
}  // namespace vz

namespace vz {
namespace {

// A scripted finger is a finger to the game and, like a touch screen's, a pointer made up from a
// touch to the interface; the mouse's own finger 0 is not made from it.
TEST_F(ScriptedInput, AScriptedFingerAlsoMovesAndPressesThePointerAsFromATouch) {
    InputSystem::Instance().SetScript(InputScript::Parse("1 touchdown 4 100 200\n2 touchmove 4 130 200\n3 touchup 4 130 200\n"));
    auto* recorder = NewRecorder();
    // This script has no quit, so the frame limit of 3 ends the run, one frame for each scripted
    // event.
    MainLoop::Instance().Run([] { return 1.0 / 60.0; }, 3);
    ASSERT_EQ(recorder->frames.size(), 3u);
    EXPECT_NE(recorder->frames[0].find("m0DH"), std::string::npos) << recorder->frames[0];
    EXPECT_NE(recorder->frames[0].find("mouse(100,200)"), std::string::npos);
    EXPECT_NE(recorder->frames[1].find("mouse(130,200)"), std::string::npos);
    EXPECT_NE(recorder->frames[2].find("m0U"), std::string::npos) << recorder->frames[2];
    for (const std::string& f : recorder->frames) {
        // The first touch in the line must be touch0, so the script's finger 4 was given the
        // lowest id. Together with the check for touch1 this shows that the pointer press did not
        // add a finger of its own.
        EXPECT_EQ(f.find("touch0("), f.find("touch"));  // one finger only: the scripted one
        EXPECT_EQ(f.find("touch1("), std::string::npos) << f;
    }
    // Still true after the finger has been lifted, so the game can tell that the pointer came from
    // a touch.
    EXPECT_TRUE(Input::mouseFromTouch());
}

}  // namespace
}  // namespace vz
