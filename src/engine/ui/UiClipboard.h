#pragma once

#include <functional>
#include <string>

namespace vz::ui {

// The clipboard input fields copy to and paste from: the system one when the platform bridge
// installs it, else one kept in memory.
class UiClipboard {
public:
    static std::string Get();
    static void Set(const std::string& text);
    // None puts the in-memory clipboard back.
    static void Install(std::function<std::string()> get, std::function<void(const std::string&)> set);
};

}  // namespace vz::ui
