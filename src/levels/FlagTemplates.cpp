/*
 * Builds the goal flag and the checkpoint in code, from flat outlines given a little depth. Both
 * builders start with Pole, which makes the root with its pole mesh, trigger and
 * ColoredFlagTarget, then hang cloth groups under that root and store them in the target's fields.
 * The root's origin is at the bottom of the foot, so heights are measured from the ground up.
 */
#include "levels/FlagTemplates.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/FlatShapes.h"
#include "core/PrefabAssets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "levels/ColoredFlagTarget.h"

namespace vz::game {
namespace {

constexpr Color32 kPole = FlatShapes::Hex(0x8a8f98);
constexpr Color32 kDark = FlatShapes::Hex(0x3a3d44);
// Painted over by the target colour at start.
constexpr Color32 kCloth = FlatShapes::Hex(0xffffff);

GameObject* MeshOf(Transform* parent, std::string name, std::vector<Mesh> parts) {
    return FlatShapes::MeshChild(parent, name, FlatShapes::Combine(parts, name), PrefabAssets::Shared().defaultColorMaterial);
}

Mesh Box(float x0, float y0, float x1, float y1, Color32 color, float depth) {
    return FlatShapes::Solid(FlatShapes::Rectangle(x0, y0, x1, y1), color, depth, -depth * 0.5f);
}

// A group object holding one cloth mesh.
GameObject* Cloth(Transform* parent, std::string group, std::string mesh, const std::vector<Vector2>& outline) {
    GameObject* g = GameObject::Create(std::move(group), parent);
    std::vector<Mesh> parts;
    parts.push_back(FlatShapes::Solid(outline, kCloth, 0.02f, -0.01f));
    MeshOf(g->transform(), std::move(mesh), std::move(parts));
    return g;
}

// The pole with its foot, and the trigger vehicles meet: the height of the pole, wider than it.
ColoredFlagTarget* Pole(Transform* parent, std::string name, float height) {
    GameObject* root = GameObject::Create(std::move(name), parent);
    std::vector<Mesh> parts;
    parts.push_back(Box(-0.15f, 0.0f, 0.15f, 0.08f, kDark, 0.3f));
    parts.push_back(Box(-0.03f, 0.0f, 0.03f, height, kPole, 0.06f));
    MeshOf(root->transform(), "pole", std::move(parts));
    auto* trigger = root->AddComponent<BoxCollider2D>();
    trigger->SetIsTrigger(true);
    // With the offset at half the height, the box runs from the ground to the pole's top: for
    // height 1.6 it covers y 0 to 1.6 and x -0.2 to 0.2. The cloth, which reaches x 0.72, lies
    // mostly outside it.
    trigger->SetSize({0.4f, height});
    trigger->SetOffset({0.0f, height * 0.5f});
    return root->AddComponent<ColoredFlagTarget>();
}

}  // namespace

GameObject* FlagTemplates::BuildTargetFlag(Transform* parent) {
    ColoredFlagTarget* flag = Pole(parent, "TargetFlag", 1.6f);
    GameObject* group = Cloth(flag->transform(), "FlagGroup", "flagMesh", {{0.03f, 1.1f}, {0.72f, 1.35f}, {0.03f, 1.6f}});
    flag->flagGroup = group;
    // Child 0 is the cloth mesh because Cloth puts a single mesh under a new group; a child added
    // before it would be taken for the flag mesh.
    flag->flagMesh = group->transform()->GetChild(0)->gameObject();
    flag->flagType = ColoredFlagTarget::FlagType::Normal;
    flag->gameObject()->SetTag("TargetFlag");
    return flag->gameObject();
}

GameObject* FlagTemplates::BuildCheckpoint(Transform* parent) {
    ColoredFlagTarget* flag = Pole(parent, "Checkpoint", 1.2f);
    Transform* t = flag->transform();
    GameObject* plainFlag = Cloth(t, "FlagGroup", "flagMesh", {{0.03f, 0.85f}, {0.5f, 1.02f}, {0.03f, 1.2f}});
    flag->flagGroup = plainFlag;
    flag->flagMesh = plainFlag->transform()->GetChild(0)->gameObject();
    flag->checkpointGroup = Cloth(t, "CheckpointGroup", "mesh", FlatShapes::Rectangle(0.03f, 0.85f, 0.5f, 1.2f));
    // A stop sign: an octagon beside the pole.
    std::vector<Vector2> octagon;
    // Starting at 22.5 degrees puts flat sides, not corners, at the top, bottom, left and right.
    // The left side lies at 0.26 - 0.22 * cos(22.5°), about 0.057, just clear of the pole's edge
    // at 0.03.
    for (int i = 0; i < 8; ++i) {
        const float a = (22.5f + 45.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        octagon.push_back({0.26f + 0.22f * std::cos(a), 1.0f + 0.22f * std::sin(a)});
    }
    flag->checkpointStopGroup = Cloth(t, "CheckpointStopGroup", "mesh", octagon);
    // A pennant pointing back the way the vehicle came.
    flag->checkpointReverseGroup = Cloth(t, "CheckpointReverseGroup", "mesh",
                                         {{0.5f, 0.85f}, {0.5f, 1.2f}, {0.25f, 1.2f}, {0.03f, 1.025f}, {0.25f, 0.85f}});
    flag->flagType = ColoredFlagTarget::FlagType::Checkpoint;
    // Comes after the groups and the flag type are set, so that it works on a complete checkpoint.
    flag->UpdateMeshes();
    // Tagged like a goal flag: the level snapshot tells the two apart by their flag type.
    flag->gameObject()->SetTag("TargetFlag");
    return flag->gameObject();
}

}  // namespace vz::game
