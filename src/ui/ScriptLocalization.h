#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/ScriptLocalizationTerms.h"

namespace vz::game {

// The game's localisation terms. Each property is named after its term key with every character
// that is not a letter, digit or underscore turned into an underscore ("Draw & Build" ->
// Draw___Build), so callers name a term by a checked identifier; the properties come from the one
// key list in tools/term_keys.txt. A term no language source holds reads as the empty text, with
// nothing logged; the key itself is never shown.
class ScriptLocalization {
public:
    ScriptLocalization() = delete;

    // Answers a term's text in the current language, or nothing when it lacks the term.
    using TermSource = std::function<std::optional<std::string>(std::string_view term)>;

    // Sources are asked in the order they were added; the first that holds the term answers.
    // Returns an id for RemoveTermSource; an empty function is not added (0).
    static int AddTermSource(TermSource source);
    static void RemoveTermSource(int id);
    // Replaces every source with this one (an empty function leaves none).
    static void SetTermSource(TermSource source);

    // Off by default. While on, Get with FixForRTL rearranges the text for right-to-left display.
    static void SetRightToLeft(bool enabled);
    static bool IsRightToLeft();

    static std::string Get(std::string_view Term);
    static std::string Get(std::string_view Term, bool FixForRTL);
    static std::string Get(std::string_view Term, bool FixForRTL, int maxLineLengthForRTL);

    // Right-to-left rearranging: wraps at maxLineLength code points (0 or less: no wrap) and
    // reverses the code points of each line; line breaks stay where they were.
    static std::string FixRTL(std::string_view text, int maxLineLength);

    // One entry per term of the list, in list order.
    struct Term {
        std::string_view property;
        std::string_view key;
        std::string (*get)();
    };
    static std::span<const Term> Terms();

#define VZ_TERM_PROPERTY(name, key) \
    static std::string name() { return Get(key); }
    VZ_SCRIPT_LOCALIZATION_TERMS(VZ_TERM_PROPERTY)
#undef VZ_TERM_PROPERTY
};

}  // namespace vz::game
