#pragma once

#include <string_view>

namespace vz {

// Store, workshop and web-page services of other builds, all unavailable on the desktop game.
class PlatformServices {
public:
    static bool IsStoreAvailable() { return false; }
    static bool IsWorkshopAvailable() { return false; }
    static bool IsAchievementsAvailable() { return false; }
    static bool IsWebBuild() { return false; }
    // Calls a script function of the hosting web page in a web build; does nothing here.
    static bool CallWebPageScript(std::string_view function) {
        (void)function;
        return false;
    }
};

}  // namespace vz
