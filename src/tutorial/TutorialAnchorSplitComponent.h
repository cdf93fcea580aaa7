#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz::game {

class TutorialEvent;

// The draw-bridge lesson's double click on an anchor: two clicks ending less than half a second of
// real time apart split the anchor above it and end the step. Enabled only while the lesson's step
// shows; clicks while disabled are not counted.
class TutorialAnchorSplitComponent : public Component {
public:
    static constexpr double kDoubleClickSeconds = 0.5;

    // Real seconds since start-up of the last counted click.
    double lastTimeClicked = 0.0;
    // The event through which the step ends.
    Handle<TutorialEvent> tutorialEvent;

    // The pointer was pressed and released on the anchor.
    void OnMouseUpAsButton();
};

}  // namespace vz::game
