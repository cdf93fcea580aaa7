/*
 * Checks single tweens, beginning with the easing curves as plain functions and going on to tweens
 * advanced frame by frame. A tween reads its start through a getter, writes each step through a
 * setter, and is steered through the returned handle. The tests follow it through delays, loops,
 * pausing, unscaled time, completion and killing, including the death of its target and changes
 * made from its own callbacks. Getters, setters and callbacks refer to locals of the test, so no
 * tween may be advanced after those are gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenManager.h"
#include "support/EngineFixture.h"

namespace vz {
namespace {

// 1/16 s is exact in binary, so "after 8 frames" is exactly half a second.
constexpr double kDt = 1.0 / 16.0;

class Tweens : public testing::EngineTest {
protected:
    void SetUp() override {
        TweenManager::Instance();  // joins the loop, so ResetEngine reaches it
        EngineTest::SetUp();
    }
    static void Run(int frames) { Frames(frames, kDt); }
};

// Both loops over the curves use this hand-written list, so a new ease is not covered until it is
// added here.
const Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,    Ease::InOutQuint,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,    Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,     Ease::InOutBack,    Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(std::string(NameOfEase(e)));
        // Exact equality matters at the ends, since a curve that stops just short of 1 would leave
        // a tween just short of its target.
        EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f);
        // Input outside 0 to 1 is clamped, so a frame that runs past the end cannot push the curve
        // beyond it.
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f);
        // Just inside the ends the curve is near them (no jump, no wrong branch).
        EXPECT_NEAR(EvaluateEase(e, 0.0001f), 0.0f, 0.02f);
        // The usual circular ease-in, 1 - sqrt(1 - t*t), is still at about 0.986 for t = 0.9999,
        // so the tolerance cannot be much tighter than this.
        EXPECT_NEAR(EvaluateEase(e, 0.9999f), 1.0f, 0.02f);
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The in and out forms mirror each other, in(t) = 1 - out(1 - t). At the midpoint each pair
    // therefore adds up to 1, as 0.765625 and 0.234375 do for bounce.
    for (Case c : {Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::InQuad, 0.5f, 0.25f}, Case{Ease::OutQuad, 0.5f, 0.75f},
                   Case{Ease::InOutQuad, 0.5f, 0.5f}, Case{Ease::InCubic, 0.5f, 0.125f},
                   Case{Ease::OutCubic, 0.5f, 0.875f}, Case{Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
                   Case{Ease::OutBounce, 0.5f, 0.765625f}, Case{Ease::InBounce, 0.5f, 0.234375f}}) {
        SCOPED_TRACE(std::string(NameOfEase(c.ease)));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots
    // The result is not clamped as the input is: values below 0 and above 1 are part of the back
    // curves.
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(Tweens, EveryEaseLandsOnTheEndValueAndCompletesOnce) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(std::string(NameOfEase(e)));
        float value = 10.0f;
        int completions = 0;
        Tween::To([&] { return value; }, [&](float v) { value = v; }, -4.0f, 0.5f)
            ->SetEase(e)
            ->OnComplete([&] { ++completions; });
        Run(1);
        // Bounce-in from a non-zero start still begins at the start value.
        if (e == Ease::InBounce) {
            // One frame is t = 0.125, where the usual bounce-in is at about 0.038. Over the span
            // of -14 that gives about 9.47, within 1 of the start.
            EXPECT_NEAR(value, 10.0f, 1.0f);
        }
        // Thirteen frames in all, five past the end, would show a second completion. The tween is
        // also finished before the locals it refers to leave scope.
        Run(12);
        EXPECT_EQ(value, -4.0f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Tweens, ValueTypesInterpolateEveryChannel) {
    Vector2 v2{0, 0};
    Vector3 v3{1, 2, 3};
    Color c{0, 0, 0, 0};
    Tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4, -8}, 1.0f)->SetEase(Ease::Linear);
    Tween::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 2, 1}, 1.0f)->SetEase(Ease::Linear);
    Tween::To([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0.25f, 1}, 1.0f)->SetEase(Ease::Linear);
    // Eight frames are half of the second, so each channel is halfway: the first vector at (2,
    // -4), and the second, whose x and z cross, at (2, 2, 2).
    Run(8);
    EXPECT_EQ(v2, (Vector2{2, -4}));
    EXPECT_EQ(v3, (Vector3{2, 2, 2}));
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 0.125f, 0.5f}));
}

TEST_F(Tweens, DelayHoldsTheValueAndTheStartIsReadWhenTheDelayEnds) {
    float value = 0.0f;
    std::vector<float> seen;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetDelay(0.25f)
        ->OnStart([&] { seen.push_back(value); });
    Run(2);
    value = 6.0f;  // someone else moves it during the delay
    Run(2);        // 0.25 s: the delay is over, the start is read now
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 6.0f);
    EXPECT_EQ(value, 6.0f);
    Run(4);
    // Halfway from 6 to 10 is 8. A start value read when the tween was created would have given 5.
    EXPECT_FLOAT_EQ(value, 8.0f);
    Run(4);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(Tweens, RelativeEndIsAnOffsetFromTheStart) {
    float value = 5.0f;
    // The end becomes 5 + 2 = 7. No ease is set because only the final value is checked, and that
    // is the same for every curve.
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 2.0f, 0.25f)->SetRelative();
    Run(4);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(Tweens, RestartLoopsReplayFromTheStart) {
    float value = 0.0f;
    int steps = 0, completions = 0;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
        ->SetEase(Ease::Linear)
        ->SetLoops(3, LoopType::Restart)
        ->OnStepComplete([&] { ++steps; })
        ->OnComplete([&] { ++completions; });
    std::vector<float> samples;
    for (int i = 0; i < 6; ++i) {
        Run(4);
        samples.push_back(value);
    }
    // Each loop: 0.5 after 0.25 s, then 0 again as the next loop begins (1.0 only at the very end).
    EXPECT_EQ(samples, (std::vector<float>{0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}));
    // The last loop counts as a step too, while completion comes once for the whole tween.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, YoyoLoopsPlayEveryOtherLoopBackwards) {
    float value = 0.0f;
    Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)
        ->SetEase(Ease::InQuad)
        ->SetLoops(2, LoopType::Yoyo);
    Run(4);
    EXPECT_FLOAT_EQ(value, 0.25f);
    Run(4);
    EXPECT_EQ(value, 1.0f);
    Run(4);  // the backward loop retraces the same curve
    // If the backward loop ran the curve afresh from 1 down to 0, the value here would be 1 - 0.25
    // = 0.75.
    EXPECT_FLOAT_EQ(value, 0.25f);
    Run(4);
    // An even number of yoyo loops finishes at the start value, not at the end value.
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
}

TEST_F(Tweens, InfiniteLoopsRunUntilKilled) {
    float value = 0.0f;
    int steps = 0;
    bool completed = false;
    Tweener t = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)
                    ->SetLoops(-1, LoopType::Yoyo)
                    ->OnStepComplete([&] { ++steps; })
                    ->OnComplete([&] { completed = true; });
    // 160 frames are 10 s, which holds 40 loops of 0.25 s.
    Run(16 * 10);
    EXPECT_EQ(steps, 40);
    EXPECT_TRUE(t.IsActive());
    // The duration takes the loops into account, so it is infinite here.
    EXPECT_TRUE(std::isinf(t.Duration()));
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(Tweens, UnscaledTweensRunWhileTimeIsStopped) {
    Time::SetTimeScale(0.0f);
    float scaled = 0.0f, unscaled = 0.0f, inSequence = 0.0f;
    bool delayedCalled = false, scaledDelayedCalled = false;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)->SetUpdate(true);
    // Unscaled time is set on the sequence alone; the tween inside has no setting of its own and
    // must follow its parent.
    Tween::Sequence()
        .AppendInterval(0.25f)
        .Append(Tween::To([&] { return inSequence; }, [&](float v) { inSequence = v; }, 1.0f, 0.25f))
        .SetUpdate(true);
    // The third argument selects unscaled time. Without it, as in the next call, the delay stands
    // still while the scale is 0.
    Tween::DelayedCall(0.5f, [&] { delayedCalled = true; }, true);
    Tween::DelayedCall(0.5f, [&] { scaledDelayedCalled = true; });
    Run(8);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(inSequence, 1.0f);
    EXPECT_TRUE(delayedCalled);
    EXPECT_FALSE(scaledDelayedCalled);
    Time::SetTimeScale(1.0f);
    // The stopped period adds nothing to the scaled tweens, so they still need their full 8
    // frames.
    Run(8);
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_TRUE(scaledDelayedCalled);
}

TEST_F(Tweens, KillWithoutCallbacksCompleteAndKillWithCompletion) {
    struct Case {
        const char* name;
        int action;  // 0 Kill(), 1 Kill(true), 2 Complete()
        float expectedValue;
        int expectedCompletions;
    };
    for (Case c : {Case{"kill", 0, 0.25f, 0}, Case{"kill-complete", 1, 1.0f, 1}, Case{"complete", 2, 1.0f, 1}}) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int completions = 0, updates = 0;
        Tweener t = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                        ->SetEase(Ease::Linear)
                        ->OnUpdate([&] { ++updates; })
                        ->OnComplete([&] { ++completions; });
        Run(4);
        if (c.action == 0) t.Kill();
        if (c.action == 1) t.Kill(true);
        if (c.action == 2) t.Complete();
        // Taken after the action, so that an update made by the action itself is not held against
        // the tween. What follows must add none.
        const int updatesAfter = updates;
        EXPECT_EQ(value, c.expectedValue);
        EXPECT_EQ(completions, c.expectedCompletions);
        EXPECT_FALSE(t.IsActive());
        // Twelve frames were left when the action came, so 20 would be enough to reach the end if
        // the tween were still alive.
        Run(20);
        EXPECT_EQ(value, c.expectedValue);
        EXPECT_EQ(completions, c.expectedCompletions);
        EXPECT_EQ(updates, updatesAfter);
        // The handle stays harmless after the tween is gone.
        t.Kill(true);
        t.Complete();
        // Adding 100 makes a callback attached through the dead handle easy to tell from the
        // expected 0 or 1.
        t.SetEase(Ease::Linear)->SetDelay(1.0f)->OnComplete([&] { completions += 100; });
        Run(2);
        EXPECT_EQ(completions, c.expectedCompletions);
    }
}

TEST_F(Tweens, PauseHoldsAndPlayResumes) {
    float value = 0.0f;
    Tweener t = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f)->SetEase(Ease::Linear);
    Run(2);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Longer than the 6 frames that remain, so a tween that ignored the pause would have finished
    // by now.
    Run(10);
    EXPECT_EQ(value, 0.25f);
    t.Play();
    Run(6);
    EXPECT_EQ(value, 1.0f);
}

struct Holder : Component {
    float value = 0.0f;
};

TEST_F(Tweens, DestroyedTargetEndsItsTweensQuietly) {
    auto* go = GameObject::Create("holder");
    auto* holder = go->AddComponent<Holder>();
    int setterCalls = 0, completions = 0;
    // The lambdas use a raw pointer, and nothing in them notices when the component is destroyed.
    // Setting the component as target is what ties the tween's life to it.
    Tweener t = Tween::To([holder] { return holder->value; },
                          [holder, &setterCalls](float v) {
                              ++setterCalls;
                              holder->value = v;
                          },
                          1.0f, 1.0f)
                    ->SetTarget(holder)
                    ->OnComplete([&] { ++completions; });
    Run(2);
    // The setter runs once per frame and not at creation.
    EXPECT_EQ(setterCalls, 2);
    DestroyImmediate(go);
    // The tween is inactive straight after the destruction, before another frame runs.
    EXPECT_FALSE(t.IsActive());
    Run(20);
    EXPECT_EQ(setterCalls, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
}

TEST_F(Tweens, KillByTargetTouchesOnlyThatTarget) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    int aCompletions = 0;
    Tween::Move(a->transform(), Vector3{1, 0, 0}, 1.0f)->OnComplete([&] { ++aCompletions; });
    Tween::Scale(a->transform(), 2.0f, 1.0f);
    Tweener bt = Tween::LocalMove(b->transform(), Vector3{0, 5, 0}, 0.5f);
    Run(2);
    EXPECT_TRUE(Tween::IsTweening(a));
    // The tweens were started on the transform but are found through its game object. The result
    // is the number killed.
    EXPECT_EQ(Tween::Kill(a), 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(bt.IsActive());
    const Vector3 frozen = a->transform()->position();
    // With the first two frames this makes 10, enough for the 8-frame tween on the other object to
    // finish undisturbed.
    Run(8);
    EXPECT_EQ(a->transform()->position(), frozen);
    EXPECT_EQ(aCompletions, 0);
    EXPECT_EQ(b->transform()->localPosition(), (Vector3{0, 5, 0}));

    Tween::Move(a->transform(), Vector3{3, 0, 0}, 1.0f)->OnComplete([&] { ++aCompletions; });
    // With true the tween is completed, not dropped: it jumps to its end value and reports
    // completion without a single frame having run.
    EXPECT_EQ(Tween::KillAll(a, true), 1);
    EXPECT_EQ(a->transform()->position(), (Vector3{3, 0, 0}));
    EXPECT_EQ(aCompletions, 1);
}

TEST_F(Tweens, CallbacksMayKillCompleteAndStartTweens) {
    float a = 0.0f, b = 0.0f;
    int aCompletions = 0;
    // Declared before the tween is built, because the update callback captures the handle by
    // reference and uses it on a later frame.
    Tweener ta;
    ta = Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
             ->SetEase(Ease::Linear)
             ->OnUpdate([&] {
                 if (a >= 0.25f) ta.Complete();  // from inside its own call-back
             })
             ->OnComplete([&] {
                 ++aCompletions;
                 Tween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.25f)->SetEase(Ease::Linear);
             });
    Run(4);
    EXPECT_EQ(a, 1.0f);
    // Completing from inside the update callback must not lead to a second completion, however the
    // two calls nest.
    EXPECT_EQ(aCompletions, 1);
    EXPECT_EQ(b, 0.0f);  // a tween started by a call-back first moves on the next frame
    Run(1);
    EXPECT_EQ(b, 0.25f);
    Run(3);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(Tweens, ResetEngineDropsEveryTween) {
    int calls = 0;
    Tween::DelayedCall(0.1f, [&] { ++calls; });
    Tween::SetCapacity(200, 10);
    MainLoop::ResetEngine();
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
    // The dropped call was due after 0.1 s, and 10 frames cover 0.625 s.
    Run(10);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace vz
