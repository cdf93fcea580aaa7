#pragma once

#include <vector>

namespace vz {
class GameObject;
}

namespace vz::game {

class CreatorUIGameSpaceUI;
class NodeEventManager;

// The number labels of a campaign level: each vehicle event's letters over its vehicle, the same
// letters over its goal flags (checkpoints with their place, "#" when they must be taken in order)
// and each ship event's letters. All are made hidden; editing shows them.
class LevelMarkers {
public:
    static constexpr float kMarkerDepth = -11.0f;
    static constexpr float kLocatorRaise = 0.2f;
    static constexpr float kFlagRaise = 1.5f;

    // Replaces the labels; true when the level has checkpoints.
    static bool Place(GameObject* levelObject, const NodeEventManager& events, CreatorUIGameSpaceUI& labels);
    // The 0-based place of the checkpoint among the level's checkpoint flags of that target, in the
    // order they are found; the number of that target's checkpoints when none matches.
    static int CheckpointIdForTargetId(GameObject* levelObject, int checkpointId, int targetId);
};

}  // namespace vz::game
