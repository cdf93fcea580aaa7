/*
 * Answers term lookups from an ordered list of source functions and can reorder the result for
 * right-to-left display. The shorter Get overloads, and through them the term properties, end in
 * the three-argument Get. The sources, the id counter and the direction flag sit in one static
 * object that all callers share.
 */
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/text/TextUtil.h"

namespace vz::game {
namespace {

struct Sources {
    std::vector<std::pair<int, ScriptLocalization::TermSource>> list;
    int nextId = 1;
    bool rightToLeft = false;
};

Sources& S() {
    static Sources s;
    return s;
}

#define VZ_TERM_ENTRY(name, key) ScriptLocalization::Term{#name, key, &ScriptLocalization::name},
// Expands the same list as the properties in the class, so the table and the properties cannot
// drift apart.
constexpr std::array kTerms{VZ_SCRIPT_LOCALIZATION_TERMS(VZ_TERM_ENTRY)};
#undef VZ_TERM_ENTRY

}  // namespace

int ScriptLocalization::AddTermSource(TermSource source) {
    if (!source) return 0;
    // Ids start at 1, which keeps 0 for "not added", and are not reused even after SetTermSource
    // clears the list, so an old id cannot remove a newer source.
    const int id = S().nextId++;
    S().list.emplace_back(id, std::move(source));
    return id;
}

void ScriptLocalization::RemoveTermSource(int id) {
    std::erase_if(S().list, [id](const auto& entry) { return entry.first == id; });
}

void ScriptLocalization::SetTermSource(TermSource source) {
    S().list.clear();
    AddTermSource(std::move(source));
}

void ScriptLocalization::SetRightToLeft(bool enabled) { S().rightToLeft = enabled; }

bool ScriptLocalization::IsRightToLeft() { return S().rightToLeft; }

std::string ScriptLocalization::Get(std::string_view Term) { return Get(Term, false, 0); }

std::string ScriptLocalization::Get(std::string_view Term, bool FixForRTL) { return Get(Term, FixForRTL, 0); }

std::string ScriptLocalization::Get(std::string_view Term, bool FixForRTL, int maxLineLengthForRTL) {
    if (Term.empty()) return {};
    for (const auto& [id, source] : S().list) {
        // A source must not add or remove sources while it answers, since that would invalidate
        // this loop. An empty text still counts as an answer; only nullopt passes the term on.
        std::optional<std::string> text = source(Term);
        if (!text) continue;
        if (FixForRTL && S().rightToLeft) return FixRTL(*text, maxLineLengthForRTL);
        return std::move(*text);
    }
    return {};
}

std::string ScriptLocalization::FixRTL(std::string_view text, int maxLineLength) {
    std::vector<std::u32string> lines(1);
    for (char32_t cp : TextUtil::CodePoints(text)) {
        if (cp == U'\n') {
            lines.emplace_back();
            continue;
        }
        // Breaks before the code point that would not fit, so a line of exactly the limit gains no
        // empty line after it. With a limit of 2, "ab cd" splits into "ab", " c" and "d", and
        // comes out as "ba", "c " and "d".
        if (maxLineLength > 0 && lines.back().size() >= static_cast<size_t>(maxLineLength)) lines.emplace_back();
        lines.back().push_back(cp);
    }
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out.push_back('\n');
        for (auto it = lines[i].rbegin(); it != lines[i].rend(); ++it) TextUtil::AppendUtf8(out, *it);
    }
    return out;
}

std::span<const ScriptLocalization::Term> ScriptLocalization::Terms() { return kTerms; }

}  // namespace vz::game
