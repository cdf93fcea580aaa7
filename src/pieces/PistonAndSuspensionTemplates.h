#pragma once

#include <string_view>

namespace vz::game {

// The object templates of the hydraulic piece (with its rate handle, extender, range guide and end
// caps) and its debris half, the suspension arc (with its sag handle) and the suspension segment:
// plain flat-coloured shapes with the child objects their classes expect. The game's template
// registry may register its own under the same names, which then win.
class PistonAndSuspensionTemplates {
public:
    PistonAndSuspensionTemplates() = delete;

    static constexpr std::string_view kPiston = "piston";
    static constexpr std::string_view kPistonBroken = "pistonBroken";
    static constexpr std::string_view kSuspension = "suspension";
    static constexpr std::string_view kSuspensionSegment = "suspensionSegment";
    // The discs of the rate and sag handles, which are also their pointer colliders.
    static constexpr float kHandleRadius = 0.15f;

    // Registers every template here whose name the registry does not have yet.
    static void EnsureRegistered();
    // Registers them all, replacing what the registry had under those names.
    static void RegisterAll();
};

}  // namespace vz::game
