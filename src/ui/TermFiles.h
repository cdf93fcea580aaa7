#pragma once

#include <filesystem>

namespace vz {
class Localization;
}

namespace vz::game {

// Loads the game's terms folder into the localisation package and hands the term list its lookup.
class TermFiles {
public:
    TermFiles() = delete;

    // The language the other languages borrow missing texts from.
    static constexpr const char* kBaseLanguage = "English";

    // Loads every "<Language>.json" of the folder (a malformed one is logged and skipped), names the
    // simplified Chinese file "Chinese" as well (the full options panel's name), gives each language
    // the English text of every term it lacks (one warning per language) and makes the current
    // language's texts the term list's source. Returns how many files loaded.
    static int Load(Localization& localization, const std::filesystem::path& folder);
};

}  // namespace vz::game
