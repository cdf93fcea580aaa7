/*
 * Reads the locale from the environment and maps its language part to one of the game's language
 * names. Chinese is settled first because its two names depend on the region or script, not on the
 * language code alone.
 */
#include "core/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace vz::game {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is required: tolower is undefined for negative values other than
    // EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string SystemLanguage::CurrentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "C";
}

std::string SystemLanguage::GameLanguageFor(std::string_view locale) {
    // "ll_RR.charset@modifier": the language is up to the first '_', '-', '.' or '@'.
    const size_t languageEnd = locale.find_first_of("_-.@");
    const std::string language = Lower(locale.substr(0, languageEnd));

    if (language == "zh") {
        // Traditional characters are written in Taiwan, Hong Kong and Macao, or asked for by script.
        const std::string rest = Lower(languageEnd == std::string_view::npos ? "" : locale.substr(languageEnd));
        // "zh_TW.UTF-8" leaves "_tw.utf-8" and matches "_tw"; "zh-Hant" matches "hant". The
        // separator in the region markers keeps them from matching inside other words.
        for (std::string_view marker : {"hant", "_tw", "_hk", "_mo", "-tw", "-hk", "-mo"}) {
            if (rest.find(marker) != std::string::npos) return "ChineseTraditional";
        }
        return "ChineseSimplified";
    }

    static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kLanguages{{
        {"en", "English"},
        {"fr", "French"},
        {"de", "German"},
        {"it", "Italian"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"pt", "Portuguese"},
        {"ru", "Russian"},
        {"es", "Spanish"},
    }};
    for (const auto& [code, name] : kLanguages) {
        if (language == code) return std::string(name);
    }
    // "C", an empty locale and unknown codes end here.
    return "English";
}

}  // namespace vz::game
