#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "levels/LevelConfig.h"

namespace vz {
class GameObject;
}

namespace vz::game {

class LevelParametersScript;
class NodeEventManager;

// The root component of a level object: it refers to the level's containers, parameters and event
// run-time (all set by the level object template and never changed), and turns the built level back
// into a level file record.
class LevelContainer : public Component {
public:
    Handle<GameObject> configurationContainer;
    // Tagged "Layout": terrain, anchors, flags, checkpoints, custom shapes, scenery and water.
    Handle<GameObject> layoutContainer;
    // Tagged "Events": vehicle, boat, aircraft, hydraulic and retrigger events.
    Handle<GameObject> eventsContainer;
    Handle<LevelParametersScript> levelParameters;
    Handle<NodeEventManager> eventManager;

    // The level as it stands: the event graph, the budget and counts, the layout container's terrain,
    // anchors, scenery (ramps, balloons, platforms, rocks), flags and checkpoints, and the events, each
    // in child order. Theme 0 (not set), no custom shapes, no bridge saves.
    LevelConfig GenerateLevelConfig() const;
    // Replaces the record's terrains by entries made from this level's terrain pieces, outlines
    // included, so a preview can draw them as ghost terrain.
    void PopulateLevelConfigWithGhostTerrains(LevelConfig& levelConfig) const;

private:
    void AddTerrains(LevelConfig& levelConfig) const;
};

}  // namespace vz::game
