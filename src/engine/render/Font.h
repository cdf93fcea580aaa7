#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"

namespace vz {

class Texture2D;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// A TrueType font at any pixel size and style, with glyphs cached in one texture atlas.
// The default font is DejaVu Sans from the system fonts; its bold and oblique files give the styles.
class Font {
public:
    static constexpr int kMaxPixelSize = 256;
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The shared default font.
    static std::shared_ptr<Font> Default();
    // A font file; one that cannot be opened is logged and gives the default font.
    static std::shared_ptr<Font> Load(const std::string& path);

    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    // False when the file could not be opened: text then draws as one box per character.
    bool hasGlyphs() const;
    // Whether this font or a face of the fallback chain draws the letter (false: it shows as a box).
    bool HasGlyph(char32_t codepoint) const;

    struct LineMetrics {
        float ascent;      // above the baseline
        float descent;     // below the baseline, positive
        float lineHeight;  // baseline to baseline
    };
    // Sizes are clamped to 1..kMaxPixelSize.
    LineMetrics Metrics(int pixelSize, FontStyle style = FontStyle::Normal) const;
    float Advance(char32_t codepoint, int pixelSize, FontStyle style = FontStyle::Normal) const;
    // Sum of advances and kerning of one line of UTF-8 text.
    float MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style = FontStyle::Normal) const;
    float Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style = FontStyle::Normal) const;

    // Engine use: a glyph's place in the atlas (pixels) and where its bitmap sits relative to the
    // pen on the baseline.
    struct Glyph {
        Rect atlasRect;
        float offsetX = 0;
        float offsetY = 0;  // bottom of the bitmap above the baseline (negative below)
        float advance = 0;
    };
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize, FontStyle style);
    // Changes (grows or restarts) when glyphs no longer fit.
    const std::shared_ptr<Texture2D>& atlas() const;
    // Bumps when the atlas restarted and earlier glyph rectangles went stale.
    uint64_t atlasGeneration() const;

private:
    struct Impl;
    std::string path_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vz
