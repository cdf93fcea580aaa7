#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace vz::game {

// The event-graph editor's canvas. For now an empty graph: the HUD's views (the hydraulics
// controller, the level description) hold one and fit their containers to what it reports; the
// graph's groups, events and connections fill it later.
class NodeEditorCanvas : public Component {
public:
    // The graph's extent (widest group, tallest drop) times the canvas's horizontal scale; zero
    // while the canvas has no groups.
    virtual Vector2 GetSize() const { return {}; }
    // The highest group's y position (at least 0) times that scale.
    virtual float GetHighestNode() const { return 0.0f; }

    // Shows or hides the curves of every connection.
    virtual void ShowStuff(bool value) { curvesShown = value; }
    // From now on a click on an event chooses it as the world's hydraulics controller target.
    virtual void EnableHydraulicControllerMode() { hydraulicControllerMode = true; }

    bool curvesShown = true;
    bool hydraulicControllerMode = false;
};

}  // namespace vz::game
