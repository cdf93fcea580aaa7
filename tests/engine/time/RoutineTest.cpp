/*
 * Drives coroutines on components through the frame loop and checks on which frame each kind of
 * wait lets them go on. A routine runs up to its first wait inside StartCoroutine, and later
 * stretches run while the fixture advances frames. The routines leave log entries or a frame
 * number in their component, which the tests compare afterwards. Other tests end routines by name,
 * all at once, from inside themselves, or by deactivating or destroying the object they run on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

namespace vz {
namespace {

class Routines : public testing::EngineTest {};

// The routines are member functions, so their suspended frames keep `this` and write to log
// through it. None of them may be resumed once the component is gone.
struct Host : Component {
    std::vector<std::string> log;
    Routine WaitScaled(double s) {
        log.push_back("begin");
        co_await Wait::Seconds(s);
        log.push_back("end@" + std::to_string(Time::frameCount()));
    }
    Routine WaitReal(double s) {
        co_await Wait::RealSeconds(s);
        log.push_back("real@" + std::to_string(Time::frameCount()));
    }
    // Logs before it waits, so the first entry appears during the start itself. The third wait has
    // no entry after it; the routine just ends when that one is over.
    Routine Frames3() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("f" + std::to_string(Time::frameCount()));
            co_await Wait::NextFrame();
        }
    }
    Routine Child() {
        log.push_back("child");
        co_await Wait::NextFrame();
        log.push_back("child-done");
    }
    // Awaiting another routine runs it at once up to its first wait. The parent goes on in the
    // same frame in which the child ends.
    Routine Parent() {
        co_await Child();
        log.push_back("parent-after-child");
    }
    // Waits before it logs, so starting it adds no entry and each later frame adds one.
    Routine Forever() {
        for (;;) {
            co_await Wait::NextFrame();
            log.push_back("tick");
        }
    }
};

TEST_F(Routines, ScaledAndRealWaitsResumeOnTheRightFrame) {
    struct Case {
        float scale;
        double seconds;
        bool real;
        int expectedFrame;
    };
    // 1/60 s frames: 0.5 s is reached on frame 30; at scale 2 on frame 15; paused never (scaled).
    for (Case c : {Case{1.0f, 0.5, false, 30}, Case{2.0f, 0.5, false, 15}, Case{0.0f, 0.5, true, 30},
                   Case{0.5f, 0.25, false, 30}}) {
        // The expected frames count from zero, so each row needs a fresh engine. In the last row a
        // frame adds 1/120 s of scaled time, and 0.25 s therefore takes 30 frames.
        MainLoop::ResetEngine();
        auto* h = GameObject::Create("h")->AddComponent<Host>();
        Time::SetTimeScale(c.scale);
        h->StartCoroutine(c.real ? h->WaitReal(c.seconds) : h->WaitScaled(c.seconds));
        Frames(60);
        std::string expected = (c.real ? "real@" : "end@") + std::to_string(c.expectedFrame);
        EXPECT_NE(std::find(h->log.begin(), h->log.end(), expected), h->log.end())
            << "scale " << c.scale << " seconds " << c.seconds << " log last: " << (h->log.empty() ? "" : h->log.back());
    }
    MainLoop::ResetEngine();
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    Time::SetTimeScale(0.0f);
    h->StartCoroutine(h->WaitScaled(0.1));
    Frames(120);
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin"}));  // paused game time never advances
}

TEST_F(Routines, RunsAtOnceThenOncePerFrameAndNestsChildren) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartCoroutine(h->Frames3());
    EXPECT_EQ(h->log, (std::vector<std::string>{"f0"}));
    Frames(3);
    EXPECT_EQ(h->log, (std::vector<std::string>{"f0", "f1", "f2"}));
    h->log.clear();
    h->StartCoroutine(h->Parent());
    EXPECT_EQ(h->log, (std::vector<std::string>{"child"}));
    Frames(1);
    EXPECT_EQ(h->log, (std::vector<std::string>{"child", "child-done", "parent-after-child"}));
    // Finished routines leave the scheduler, the awaited child included.
    EXPECT_EQ(RoutineScheduler::Instance().CountFor(h), 0u);
}

// Two routines tick once each, giving 2 entries; with "a" stopped the next frame adds one, giving
// 3. The log has to stay at 3 from then on.
TEST_F(Routines, StopByNameStopAllAndDeathWithOwner) {
    auto* go = GameObject::Create("h");
    auto* h = go->AddComponent<Host>();
    h->StartCoroutine("a", h->Forever());
    h->StartCoroutine("b", h->Forever());
    Frames(1);
    EXPECT_EQ(h->log.size(), 2u);
    h->StopCoroutine("a");
    Frames(1);
    EXPECT_EQ(h->log.size(), 3u);
    h->StopAllCoroutines();
    Frames(1);
    EXPECT_EQ(h->log.size(), 3u);

    h->StartCoroutine(h->Forever());
    go->SetActive(false);  // deactivation ends routines
    // Activating the object again does not bring the routine back, so the two frames that follow
    // add no tick.
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(h->log.size(), 3u);

    h->StartCoroutine(h->Forever());
    Destroy(go);
    // Destruction waits for the end of a frame, so the routine may tick once more. That is why the
    // scheduler's count is checked here and not the log.
    Frames(2);
    EXPECT_EQ(RoutineScheduler::Instance().runningCount(), 0u);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    auto* go = GameObject::Create("h");
    auto* h = go->AddComponent<Host>();
    go->SetActive(false);
    // The routine object is made before StartCoroutine can refuse it. A result of 0 means that
    // nothing was started.
    EXPECT_EQ(h->StartCoroutine(h->Forever()), 0u);
    EXPECT_EQ(RoutineScheduler::Instance().runningCount(), 0u);
}

TEST_F(Routines, ConditionWaitsResumeOnTheFirstFrameTheirConditionAllows) {
    struct Gate : Component {
        bool open = false;
        int resumedAt = -1;
        Routine UntilOpen() {
            co_await Wait::Until([this] { return open; });
            resumedAt = static_cast<int>(Time::frameCount());
        }
        // The shape of waiting for a request: hold while it is still busy.
        Routine WhileShut() {
            co_await Wait::While([this] { return !open; });
            resumedAt = static_cast<int>(Time::frameCount());
        }
    };
    // Until with a condition and While with its negation must resume on the same frame, so both
    // run through the same steps.
    for (bool useWhile : {false, true}) {
        MainLoop::ResetEngine();
        auto* g = GameObject::Create("g")->AddComponent<Gate>();
        g->StartCoroutine(useWhile ? g->WhileShut() : g->UntilOpen());
        Frames(3);
        EXPECT_EQ(g->resumedAt, -1) << (useWhile ? "While" : "Until");
        // The gate opens between frames 3 and 4, so frame 4 is the first that can see it. The
        // second frame run below would expose a routine that resumes one frame late, with 5
        // instead of 4.
        g->open = true;
        Frames(2);
        EXPECT_EQ(g->resumedAt, 4) << (useWhile ? "While" : "Until");
    }
}

TEST_F(Routines, UntilEndOfFrameAndSelfStop) {
    struct Self : Component {
        int flag = 0;
        std::vector<std::string> log;
        Routine UntilFlag() {
            co_await Wait::Until([this] { return flag == 1; });
            log.push_back("until");
            // This wait ends within the current frame, which is why a single frame after the flag
            // is set logs both "until" and "eof".
            co_await Wait::EndOfFrame();
            log.push_back("eof");
            StopAllCoroutines();  // stopping itself is safe
            // The body is still running when it stops itself, so it carries on as far as this wait
            // and must not be resumed from it.
            co_await Wait::NextFrame();
            log.push_back("never");
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Self>();
    s->StartCoroutine(s->UntilFlag());
    Frames(3);
    EXPECT_TRUE(s->log.empty());
    s->flag = 1;
    Frames(1);
    EXPECT_EQ(s->log, (std::vector<std::string>{"until", "eof"}));
    Frames(2);
    EXPECT_EQ(s->log.size(), 2u);
}

}  // namespace
}  // namespace vz
