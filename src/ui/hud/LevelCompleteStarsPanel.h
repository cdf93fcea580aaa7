#pragma once

#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"
#include "progress/UserProgressContainer.h"

namespace vz::game {

// The result stars of a won level: each star's fill fades in on real time, with the win sound, one
// after the other (at 1.1, 1.4 and 1.7 s), so they play while the game is paused. The result text
// shows its final term at once.
class LevelCompleteStarsPanel : public Component {
public:
    using CompletionState = UserProgressContainer::CompletionState;

    // Each fill carries a canvas group whose alpha shows the filled star.
    Handle<GameObject> star_fill_1, star_fill_2, star_fill_3;
    Handle<GameObject> textObject;

    void ShowStarsCount(CompletionState completionState);
    void PlaySound();
    // How many stars and which result term a completion state earns.
    static int StarsFor(CompletionState state);
    static const char* TermFor(CompletionState state);

private:
    TweenSequence sequence_;
};

}  // namespace vz::game
