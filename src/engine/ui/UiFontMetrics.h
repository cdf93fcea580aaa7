#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/UiFontStyle.h"

namespace vz::ui {

// Font measurements the text layout works with. The renderer bridge installs metrics of the font it
// draws with; until then (and in tests) every glyph has a simple fixed advance.
class UiFontMetrics {
public:
    virtual ~UiFontMetrics() = default;
    // Width of the text at the given size (pixels per em).
    virtual float Advance(std::string_view utf8, float size, UiFontStyle style) const = 0;
    // Distance between the baselines of two lines.
    virtual float LineHeight(float size) const = 0;
    // Height above the baseline.
    virtual float Ascent(float size) const = 0;

    static const UiFontMetrics& Current();
    // None puts the fixed metrics back. Text laid out before the change is laid out again.
    static void SetCurrent(std::shared_ptr<const UiFontMetrics> metrics);
    // Changes every time the metrics are replaced (layout caches compare it).
    static unsigned generation();
};

// Each code point is half the size wide (wide East Asian ones the full size), lines are 1.2 sizes
// apart and the ascent is 0.8 of the size: numbers a test can compute by hand.
class FixedFontMetrics : public UiFontMetrics {
public:
    float Advance(std::string_view utf8, float size, UiFontStyle style) const override;
    float LineHeight(float size) const override { return size * 1.2f; }
    float Ascent(float size) const override { return size * 0.8f; }
};

}  // namespace vz::ui
