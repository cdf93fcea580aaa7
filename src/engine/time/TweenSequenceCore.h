#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/time/TweenCore.h"

namespace vz {

// A timeline of tweens and call-backs that plays as one tween.
class TweenSequenceCore final : public TweenCore {
public:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // null for a call-back
        std::function<void()> callback;
    };
    std::vector<Item> items;
    double lastInsertStart = 0.0;  // where Join puts the next tween

    TweenSequenceCore() {
        isSequence = true;
        ease = Ease::Linear;
    }

protected:
    void Startup() override;
    void ApplyLocal(double local, bool innerCallbacks) override;
    void Rewind() override;

private:
    double last_ = -1.0;  // the local time applied last; below zero before the first pass
};

}  // namespace vz
