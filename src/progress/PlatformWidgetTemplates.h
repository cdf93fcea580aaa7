#pragma once

#include <span>
#include <string_view>

namespace vz::game {

// The code-built templates of the leaderboard, workshop and achievement widgets, each registered under
// its class name. Nothing drives these widgets here: they stand ready for a store service.
class PlatformWidgetTemplates {
public:
    PlatformWidgetTemplates() = delete;

    static std::span<const std::string_view> Names();
    // Registers every template the registry does not hold yet.
    static void EnsureRegistered();
};

}  // namespace vz::game
