/*
 * Builds a sequence's timeline by adding items to the core behind a weak handle. The builder calls
 * go through Editable, which gives null once the sequence is dead or has started, and the call
 * then changes nothing; the core sorts its items at start and walks them by index, so later
 * additions would break it. Append, Join and Insert differ only in the start time they hand to
 * Place, which marks the tween as nested so that TweenManager stops driving it.
 */
#include "engine/time/TweenSequence.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/time/TweenSequenceCore.h"

namespace vz {

TweenSequenceCore* TweenSequence::Editable(const char* what) const {
    auto core = core_.lock();
    if (!core || !core->IsLive()) return nullptr;
    if (core->started) {
        Log::Warning("Tween sequence: {} ignored, the sequence has already started", what);
        return nullptr;
    }
    return static_cast<TweenSequenceCore*>(core.get());
}

TweenSequence TweenSequence::Place(double start, const TweenHandle& tween, const char* what) {
    TweenSequenceCore* seq = Editable(what);
    if (!seq) return *this;
    std::shared_ptr<TweenCore> t = tween.Lock();
    if (!t || !t->IsLive()) return *this;  // a tween that already died leaves a gap, nothing more
    if (t.get() == seq || t->nested || t->started) {
        Log::Warning("Tween sequence: {} ignored, the tween is this sequence, already in one or already playing", what);
        return *this;
    }
    // The loop count has to be finite before TotalDuration is measured below, or the sequence
    // would have no end.
    if (t->loops < 0) {
        Log::Warning("Tween sequence: an endless tween inside a sequence plays one loop");
        t->loops = 1;
    }
    t->nested = true;
    seq->items.push_back({start < 0.0 ? 0.0 : start, t, {}});
    seq->lastInsertStart = seq->items.back().start;
    // The end only ever moves out: with a duration of 2, a tween of length 3 placed at 1 gives
    // max(2, 1 + 3) = 4, while one of length 0.5 leaves it at 2.
    seq->duration = std::max(seq->duration, seq->lastInsertStart + t->TotalDuration());
    return *this;
}

TweenSequence TweenSequence::Append(const TweenHandle& tween) {
    TweenSequenceCore* seq = Editable("Append");
    return seq ? Place(seq->duration, tween, "Append") : *this;
}

TweenSequence TweenSequence::Join(const TweenHandle& tween) {
    TweenSequenceCore* seq = Editable("Join");
    return seq ? Place(seq->lastInsertStart, tween, "Join") : *this;
}

TweenSequence TweenSequence::Insert(float seconds, const TweenHandle& tween) { return Place(seconds, tween, "Insert"); }

TweenSequence TweenSequence::AppendInterval(float seconds) {
    if (TweenSequenceCore* seq = Editable("AppendInterval"); seq && seconds > 0.0f) seq->duration += seconds;
    return *this;
}

TweenSequence TweenSequence::PrependInterval(float seconds) {
    if (TweenSequenceCore* seq = Editable("PrependInterval"); seq && seconds > 0.0f) {
        for (auto& item : seq->items) item.start += seconds;
        // Moves along with the items, so a following Join still lines up with the same tween.
        seq->lastInsertStart += seconds;
        seq->duration += seconds;
    }
    return *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) {
    // A call-back takes no time and leaves lastInsertStart alone: after a one-second tween at 0
    // and a call-back at 1, Join still places its tween at 0.
    if (TweenSequenceCore* seq = Editable("AppendCallback"))
        seq->items.push_back({seq->duration, nullptr, std::move(callback)});
    return *this;
}

TweenSequence TweenSequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (TweenSequenceCore* seq = Editable("InsertCallback")) {
        const double at = seconds > 0.0f ? seconds : 0.0;
        seq->items.push_back({at, nullptr, std::move(callback)});
        seq->duration = std::max(seq->duration, at);
    }
    return *this;
}

}  // namespace vz
