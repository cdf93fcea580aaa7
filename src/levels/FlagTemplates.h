#pragma once

namespace vz {
class GameObject;
class Transform;
}  // namespace vz

namespace vz::game {

// The goal flag and checkpoint templates: a pole on a foot with a trigger over it, and the cloth
// kinds as groups of their own, each with one mesh that the flag paints in its target colour.
//   root (ColoredFlagTarget, trigger box)
//     "pole", "FlagGroup/flagMesh", "CheckpointGroup/mesh", "CheckpointStopGroup/mesh",
//     "CheckpointReverseGroup/mesh"
// The goal flag has only the flag group; a checkpoint starts with its plain group showing.
class FlagTemplates {
public:
    FlagTemplates() = delete;

    static GameObject* BuildTargetFlag(Transform* parent);
    static GameObject* BuildCheckpoint(Transform* parent);
};

}  // namespace vz::game
