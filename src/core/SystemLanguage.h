#pragma once

#include <string>
#include <string_view>

namespace vz::game {

// The interface language a first launch picks from the system's locale.
class SystemLanguage {
public:
    SystemLanguage() = delete;

    // The locale of the user's messages: LC_ALL, then LC_MESSAGES, then LANG, the first that is set
    // and not empty; "C" when none is.
    static std::string CurrentLocale();

    // The game's language name for a POSIX locale ("fr_FR.UTF-8" gives "French", "zh_TW" gives
    // "ChineseTraditional"); "English" for every language the game has no name for.
    static std::string GameLanguageFor(std::string_view locale);
};

}  // namespace vz::game
