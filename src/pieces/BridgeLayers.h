#pragma once

#include <array>
#include <string_view>

namespace vz::game {

// The named object layers the bridge relies on for its point and circle queries and its collision
// rules. Layers are named once per process; a name some other part already gave a layer keeps it.
class BridgeLayers {
public:
    BridgeLayers() = delete;

    static constexpr std::array<std::string_view, 12> kNames{
        "Anchors", "SplitJointChooser", "PistonSlider", "SuspensionHandle", "HighlighterColliders",
        "CreatorContainerCollider", "Vehicles_1", "Road", "GameObjects", "RoadCollider", "CollidableEnv",
        "BridgePieceShipCollider"};

    // Gives every name above that no layer has yet the first unnamed layer from 8 up (the layers
    // below 8 belong to the engine). Logs an error when the layers run out.
    static void EnsureNamed();
    // Names the layers, then keeps road decks from colliding with each other and with anchors:
    // their ends overlap at every anchor they share, where only their joints should act.
    static void ApplyCollisionRules();
};

}  // namespace vz::game
