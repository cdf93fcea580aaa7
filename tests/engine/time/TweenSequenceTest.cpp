/*
 * Plays tween sequences frame by frame and checks values, order and timing. Linear makes a tween
 * on a float of the test, and Mark makes a callback that writes a name and the current frame to
 * the fixture's log. With steps of 1/16 s, the positions and values compared here are exact in
 * binary, so many checks use plain equality. The tests cover building a timeline, loops, nesting,
 * killing and completing, targets that die, and calls that a sequence refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenManager.h"
#include "support/EngineFixture.h"

namespace vz {
namespace {

// One quarter of a second is 4 frames. The durations, delays and insert times in these tests are
// whole multiples of this step, so each event falls exactly on a frame.
constexpr double kDt = 1.0 / 16.0;

class Sequences : public testing::EngineTest {
protected:
    void SetUp() override {
        // The manager must exist before the base set-up runs, so that it has joined the main loop
        // by then.
        TweenManager::Instance();
        EngineTest::SetUp();
    }
    static void Run(int frames) { Frames(frames, kDt); }

    // A linear 0 → end tween of `slot`, logging "name@frame" when it completes.
    Tweener Linear(float& slot, float end, float duration, const std::string& name = "") {
        // Both lambdas hold the float by reference, so it has to outlive the tween. The start
        // value is read through the getter when the tween begins, not here.
        Tweener t = Tween::To([&slot] { return slot; }, [&slot](float v) { slot = v; }, end, duration)
                        ->SetEase(Ease::Linear);
        if (!name.empty()) t.OnComplete(Mark(name));
        return t;
    }
    std::function<void()> Mark(const std::string& name) {
        // The name is copied, but the frame number is read when the callback runs.
        return [this, name] { log.push_back(name + "@" + std::to_string(Time::frameCount())); };
    }
    std::vector<std::string> log;
};

TEST_F(Sequences, AppendJoinInsertIntervalAndCallbacksFireAtTheirTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    TweenSequence seq = Tween::Sequence();
    seq.Append(Linear(a, 1, 0.5f, "A"))            // 0.00 – 0.50
        .Join(Linear(b, 1, 0.25f, "B"))            // 0.00 – 0.25
        .AppendInterval(0.25f)                     // end at 0.75
        .AppendCallback(Mark("cb1"))               // 0.75
        .Append(Linear(c, 1, 0.25f, "C"))          // 0.75 – 1.00
        .Insert(0.125f, Linear(d, 1, 0.125f, "D"))  // 0.125 – 0.25
        .InsertCallback(0.5f, Mark("cb2"))
        .OnComplete(Mark("seq"));
    // The appended parts add up to 0.5 + 0.25 + 0.25. The inserted items end earlier and do not
    // lengthen the sequence.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    // Two frames are 0.125 s: a quarter of A's 0.5 s, half of B's 0.25 s, and the very moment at
    // which D begins.
    Run(2);
    EXPECT_EQ(a, 0.25f);
    EXPECT_EQ(b, 0.5f);
    EXPECT_EQ(d, 0.0f);  // not reached yet
    Run(18);
    // Events that fall on the same frame are expected in the order in which they were added, with
    // the sequence's own completion last.
    EXPECT_EQ(log, (std::vector<std::string>{"B@4", "D@4", "A@8", "cb2@8", "cb1@12", "C@16", "seq@16"}));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, ATweenReadsItsStartWhenTheSequenceReachesIt) {
    float v = 0;
    Tween::Sequence().Append(Linear(v, 1, 0.25f)).Append(Linear(v, 3, 0.25f));
    Run(4);
    EXPECT_EQ(v, 1.0f);
    // Halfway from 1 to 3 is 2; a start value read while building the sequence would have given
    // 1.5.
    Run(2);
    EXPECT_EQ(v, 2.0f);  // the second tween started from 1, not from 0
    Run(2);
    EXPECT_EQ(v, 3.0f);
}

TEST_F(Sequences, DelayOfANestedTweenShiftsItInsideItsSlot) {
    float v = 0;
    TweenSequence seq = Tween::Sequence().Append(Linear(v, 1, 0.25f).SetDelay(0.25f)).AppendCallback(Mark("end"));
    // The delay counts towards the length: 0.25 s of waiting and 0.25 s of movement, so the
    // appended callback lands on frame 8.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    Run(4);
    EXPECT_EQ(v, 0.0f);
    Run(2);
    EXPECT_EQ(v, 0.5f);
    Run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"end@8"}));
}

TEST_F(Sequences, RestartLoopsRewindAndReplayCallbacks) {
    float v = 0;
    int steps = 0;
    Tween::Sequence()
        .Append(Linear(v, 1, 0.25f))
        .AppendCallback(Mark("cb"))
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++steps; })
        .OnComplete(Mark("done"));
    std::vector<float> samples;
    for (int i = 0; i < 6; ++i) {
        Run(2);
        samples.push_back(v);
    }
    // A loop lasts 4 frames. On frames 4 and 8 the value is already back at 0 because the next
    // loop has begun, although the callback at the end of the timeline has fired; the last loop
    // stays at 1.
    EXPECT_EQ(samples, (std::vector<float>{0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(log, (std::vector<std::string>{"cb@4", "cb@8", "cb@12", "done@12"}));
    EXPECT_EQ(steps, 3);
}

TEST_F(Sequences, YoyoPlaysTheTimelineBackwards) {
    float v = 0, w = 0;
    // The callback at time 0 does not run while the sequence is built but on the first frame that
    // moves it, hence "start@1".
    Tween::Sequence()
        .Append(Linear(v, 1, 0.25f))
        .Append(Linear(w, 1, 0.25f))
        .InsertCallback(0.0f, Mark("start"))
        .AppendCallback(Mark("end"))
        .SetLoops(2, LoopType::Yoyo);
    Run(6);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(w, 0.5f);
    Run(4);  // 0.625 s: back at 0.375 of the timeline
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(w, 0.5f);
    // Frame 14 is 0.875 s, which is 0.125 on the way back: the second tween is back at its start
    // and the first is half undone.
    Run(4);
    EXPECT_EQ(v, 0.5f);
    EXPECT_EQ(w, 0.0f);
    Run(2);
    EXPECT_EQ(v, 0.0f);
    // Each end of the timeline is passed once per turn.
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "end@8", "start@16"}));
}

TEST_F(Sequences, KillStopsEverythingInsideWithoutCallbacks) {
    float a = 0, b = 0;
    Tweener inner = Linear(a, 1, 0.5f, "A");
    TweenSequence seq = Tween::Sequence().Append(inner).Append(Linear(b, 1, 0.5f, "B")).AppendCallback(Mark("cb"));
    seq.OnComplete(Mark("seq"));
    Run(4);
    seq.Kill();
    // Twenty more frames go past frame 16, where the sequence would have completed.
    Run(20);
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(inner.IsActive());  // the sequence took its tweens with it
}

TEST_F(Sequences, CompleteJumpsToTheEndSkippingInnerCallbacks) {
    float a = 0, b = 0;
    TweenSequence seq = Tween::Sequence()
                            .Append(Linear(a, 1, 0.5f, "A"))
                            .AppendCallback(Mark("cb"))
                            .Append(Linear(b, 2, 0.5f, "B"))
                            .OnComplete(Mark("seq"));
    Run(2);
    // Jumping to the end also applies the tween that has not begun yet. The inner callbacks are
    // passed over and the sequence's own completion runs at once, still on frame 2.
    seq.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"seq@2"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, CallbackMayKillItsOwnSequence) {
    float a = 0, b = 0;
    // The handle is declared before the chain because the callback captures it by reference to
    // kill the sequence while it is being advanced.
    TweenSequence seq = Tween::Sequence();
    seq.Append(Linear(a, 1, 0.25f))
        .AppendCallback([&] { seq.Kill(); })
        .Append(Linear(b, 1, 0.25f))
        .OnComplete(Mark("seq"));
    Run(10);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_TRUE(log.empty());
}

struct Holder : Component {
    float value = 0.0f;
};

TEST_F(Sequences, ANestedTweenWhoseTargetDiesIsSkippedTheSequenceGoesOn) {
    auto* go = GameObject::Create("holder");
    auto* h = go->AddComponent<Holder>();
    int setterCalls = 0;
    float other = 0;
    Tweener onHolder =
        Tween::To([h] { return h->value; }, [h, &setterCalls](float v) { ++setterCalls; h->value = v; }, 1.0f, 0.5f)
            ->SetTarget(h);
    Tween::Sequence().Append(onHolder).Join(Linear(other, 1, 0.5f)).OnComplete(Mark("seq"));
    Run(2);
    DestroyImmediate(go);
    // The setter writes through a raw pointer to the destroyed component, so a single further call
    // would touch a dead object.
    const int before = setterCalls;
    // Ten frames in all; the dead tween neither ends the sequence early nor delays its completion
    // on frame 8.
    Run(8);
    EXPECT_EQ(setterCalls, before);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"seq@8"}));
}

TEST_F(Sequences, ASequenceWhoseTargetDiesDiesQuietly) {
    auto* go = GameObject::Create("owner");
    float v = 0;
    Tween::Sequence().Append(Linear(v, 1, 0.5f, "A")).SetTarget(go).OnComplete(Mark("seq"));
    Run(2);
    Destroy(go);
    Run(10);
    // Three frames were applied: 3/16 s of 0.5 s is 0.375.
    EXPECT_EQ(v, 0.375f);  // one more frame: the object goes at the end of the frame after Destroy
    EXPECT_TRUE(log.empty());
}

TEST_F(Sequences, NestedSequencePlaysInsideItsParent) {
    float a = 0, b = 0;
    TweenSequence inner = Tween::Sequence().Append(Linear(a, 1, 0.25f)).Append(Linear(b, 1, 0.25f));
    Tween::Sequence().AppendInterval(0.25f).Append(inner).AppendCallback(Mark("end"));
    // Frame 6 is 0.375 s, which is 0.125 s into the inner sequence. The inner one lasts 0.5 s, so
    // the callback after it falls at 0.75 s, on frame 12.
    Run(6);
    EXPECT_EQ(a, 0.5f);
    Run(4);
    EXPECT_EQ(b, 0.5f);
    Run(2);
    EXPECT_EQ(log, (std::vector<std::string>{"end@12"}));
}

TEST_F(Sequences, MisuseIsALogLineAndIgnored) {
    LogCapture cap;
    float a = 0, b = 0;
    Tweener shared = Linear(a, 1, 0.25f);
    TweenSequence first = Tween::Sequence().Append(shared);
    // The refused tween stays with the first sequence, and this one remains empty with a length of
    // 0.
    TweenSequence second = Tween::Sequence().Append(shared);  // already in a sequence
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    Run(1);
    first.Append(Linear(b, 1, 0.25f));  // already playing
    EXPECT_FLOAT_EQ(first.Duration(), 0.25f);
    EXPECT_EQ(cap.Count(LogLevel::Warning), 2u);
    Run(3);
    EXPECT_EQ(a, 1.0f);
    // It was created after frame 1 and has had 3 of its 4 frames.
    EXPECT_EQ(b, 0.75f);  // a tween the sequence refused plays on its own
}

}  // namespace
}  // namespace vz
