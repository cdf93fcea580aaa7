#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Shows its object in one run state and hides it in the other: with hideOnStart (the default) it
// is visible while building and hidden while a run goes. It follows "Start" and "Stop" from when it
// starts until it is destroyed, so it keeps listening while hidden.
class HideShowStartStopScript : public Component {
public:
    bool hideOnStart = true;

    void Start() override;
    void OnDestroy() override;
    void OnStart();
    void OnStop();

private:
    bool listening_ = false;
};

}  // namespace vz::game
