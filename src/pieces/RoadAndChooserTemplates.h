#pragma once

#include <string_view>

namespace vz::game {

// The object templates of the road deck, its debris half and the split-joint chooser, with the
// child objects their classes expect: plain flat-coloured shapes. The game's template registry may
// register its own under the same names, which then win.
class RoadAndChooserTemplates {
public:
    RoadAndChooserTemplates() = delete;

    static constexpr std::string_view kRoad = "road";
    static constexpr std::string_view kRoadBroken = "roadBroken";
    static constexpr std::string_view kSplitJointChooser = "splitJointChooser";
    // The deck's collider height, which is also the height the editor tests free space with.
    static constexpr float kDeckThickness = 0.2f;
    // The chooser marker's disc, which is also its pointer and overlap-search collider.
    static constexpr float kChooserRadius = 0.1f;

    // Registers every template here whose name the registry does not have yet.
    static void EnsureRegistered();
    // Registers them all, replacing what the registry had under those names.
    static void RegisterAll();
};

}  // namespace vz::game
