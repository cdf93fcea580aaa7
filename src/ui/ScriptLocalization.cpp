#include "ui/ScriptLocalization.h"

#include <utility>

namespace vz::game {
namespace {

ScriptLocalization::TermSource& Source() {
    static ScriptLocalization::TermSource source;
    return source;
}

}  // namespace

void ScriptLocalization::SetTermSource(TermSource source) { Source() = std::move(source); }

std::string ScriptLocalization::Get(std::string_view Term, bool /*FixForRTL*/, int /*maxLineLengthForRTL*/) {
    if (Term.empty() || !Source()) return {};
    std::optional<std::string> text = Source()(Term);
    return text ? std::move(*text) : std::string();
}

}  // namespace vz::game
