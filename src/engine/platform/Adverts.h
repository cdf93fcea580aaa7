#pragma once

#include <string_view>

namespace vz {

// Advert hooks of the mobile builds. The desktop game shows no adverts: a call is only logged.
class Adverts {
public:
    static bool IsAvailable() { return false; }
    // Logs "AD <name>" and does nothing else.
    static void Call(std::string_view name);
};

}  // namespace vz
