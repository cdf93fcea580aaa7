#pragma once

#include <string_view>

namespace vz::game {

// The object templates of the rope and the steel cable, their verlet looks and stick meshes, and the
// debris halves of the distance pieces: plain flat-coloured bars one unit long along x. The game's
// template registry may register its own under the same names, which then win.
class RopeAndDebrisTemplates {
public:
    RopeAndDebrisTemplates() = delete;

    static constexpr std::string_view kRope = "rope";
    static constexpr std::string_view kCableStrong = "cableStrong";
    static constexpr std::string_view kVerletRope = "verletRopePrefab";
    static constexpr std::string_view kVerletCable = "verletCablePrefab";
    static constexpr std::string_view kRopeStick = "verletRopeSegment";
    static constexpr std::string_view kCableStick = "verletCableSegment";
    static constexpr std::string_view kSegmentBroken = "segmentBroken";
    static constexpr std::string_view kSegmentStrongBroken = "segmentStrongBroken";
    static constexpr std::string_view kRopeBroken = "ropeBroken";
    static constexpr std::string_view kCableStrongBroken = "cableStrongBroken";

    // Registers every template here whose name the registry does not have yet.
    static void EnsureRegistered();
    // Registers them all, replacing what the registry had under those names.
    static void RegisterAll();
};

}  // namespace vz::game
