#pragma once

#include <functional>

#include "engine/time/TweenHandle.h"

namespace vz {

class TweenSequenceCore;

// A weak handle to a sequence: tweens and call-backs laid out on one timeline that plays, loops and
// dies as one tween. Build it completely before its first frame, and set a tween's delay and loops
// before putting it in (its slot is measured then); a tween put into a sequence is driven by it
// alone and cannot sit in two sequences.
class TweenSequence : public TweenSettings<TweenSequence> {
public:
    using TweenSettings<TweenSequence>::TweenSettings;

    // At the current end of the sequence.
    TweenSequence Append(const TweenHandle& tween);
    // At the same time as the tween appended or inserted last.
    TweenSequence Join(const TweenHandle& tween);
    // At `seconds` from the start of the sequence.
    TweenSequence Insert(float seconds, const TweenHandle& tween);
    TweenSequence AppendInterval(float seconds);
    // Pushes everything already in the sequence `seconds` later.
    TweenSequence PrependInterval(float seconds);
    TweenSequence AppendCallback(std::function<void()> callback);
    TweenSequence InsertCallback(float seconds, std::function<void()> callback);

private:
    TweenSequenceCore* Editable(const char* what) const;
    TweenSequence Place(double start, const TweenHandle& tween, const char* what);
};

}  // namespace vz
