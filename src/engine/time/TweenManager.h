#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/time/EngineSystem.h"

namespace vz {

class Object;
class TweenCore;

// Owns every running tween and sequence and advances them once a frame, in BeginFrame: after input
// has been read and before any component's Update, so the game sees this frame's values. A tween
// created during a frame first moves on the next one.
class TweenManager : public EngineSystem {
public:
    // The one manager; joins the main loop on first use.
    static TweenManager& Instance();
    ~TweenManager() override;

    int priority() const override { return -50; }  // after input (-100)
    void BeginFrame() override;
    void OnEngineReset() override { Clear(); }

    // Advances every playing tween: scaled ones by scaledDelta, unscaled ones by unscaledDelta.
    void Update(float scaledDelta, float unscaledDelta);

    void Add(std::shared_ptr<TweenCore> tween);
    // Kills the top-level tweens whose target is `target` (tweens inside sequences are the
    // sequence's business). Returns how many.
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    int Complete(const Object* target);
    bool IsTweening(const Object* target) const;
    // Tweens and sequences alive (playing, paused or waiting for their delay), not counting those
    // inside sequences.
    size_t activeCount() const;
    void Reserve(size_t tweens);
    // Drops every tween without a call-back.
    void Clear();

private:
    TweenManager();
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace vz
