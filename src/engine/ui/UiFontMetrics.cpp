/*
 * Keeps the metrics in use and a counter of their replacements. Current falls back to the fixed
 * metrics while none are installed, so callers always get an object.
 */
#include "engine/ui/UiFontMetrics.h"

#include "engine/ui/detail/Utf8.h"

namespace vz::ui {
namespace {

std::shared_ptr<const UiFontMetrics>& Installed() {
    static std::shared_ptr<const UiFontMetrics> m;
    return m;
}
unsigned g_generation = 1;

}  // namespace

const UiFontMetrics& UiFontMetrics::Current() {
    static const FixedFontMetrics fixed;
    const auto& m = Installed();
    return m ? *m : static_cast<const UiFontMetrics&>(fixed);
}

void UiFontMetrics::SetCurrent(std::shared_ptr<const UiFontMetrics> metrics) {
    Installed() = std::move(metrics);
    // Counts even when the same metrics are set again.
    ++g_generation;
}

unsigned UiFontMetrics::generation() { return g_generation; }

// Two narrow letters at size 20 give 2 * 20 * 0.5 = 20; Next moves i past each code point.
float FixedFontMetrics::Advance(std::string_view utf8, float size, UiFontStyle) const {
    float w = 0.0f;
    for (size_t i = 0; i < utf8.size();) {
        // Combining marks take no room: they sit on the previous letter.
        w += static_cast<float>(utf8::Columns(utf8::Next(utf8, i))) * size * 0.5f;
    }
    return w;
}

}  // namespace vz::ui
