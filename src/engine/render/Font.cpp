/*
 * Turns letters into white bitmaps with SDL_ttf and packs them into one 2048 x 2048 alpha texture.
 * GetGlyph clamps the size, looks in the glyph cache and on a miss lets Render pick a face,
 * rasterise, reserve room in the atlas and copy the inked pixels. Opened faces are cached too,
 * failures included. When the atlas is full it restarts empty and raises the generation, so glyph
 * rectangles fetched earlier must be fetched again. A font whose file cannot be opened still
 * works: measures come from fixed fractions of the size and letters become boxes.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/Utf8.h"

namespace vz {
namespace {

constexpr int kAtlasSize = 2048;
// Letters the main font lacks (Cyrillic extras, CJK, Hangul) come from the first of these that is
// installed and has them. WenQuanYi goes first: Droid Sans Fallback lacks nearly all Hangul syllables.
struct FallbackFace {
    const char* path;
    long faceIndex;
};
constexpr FallbackFace kFallbackChain[] = {
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
    {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", 0},
};
constexpr size_t kFallbackCount = sizeof(kFallbackChain) / sizeof(kFallbackChain[0]);
// One empty pixel between glyphs keeps linear filtering at an edge from picking up a neighbour.
constexpr int kPadding = 1;

// The static initialiser runs once, so a failure is logged a single time and later calls return
// the remembered result.
bool EnsureTtf() {
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error("Text: SDL_ttf did not start ({}); text draws as boxes", TTF_GetError());
        return false;
    }();
    return ok;
}

int ClampSize(int size) { return Mathf::Clamp(size, 1, Font::kMaxPixelSize); }

// Packs three values into separate bit ranges: a code point needs 21 bits, a clamped size of at
// most 256 fits in bits 21 to 29, and the style starts at bit 32. 'A' (65) at size 16 in Bold is
// 65 + (16 << 21) + (1 << 32). An unclamped size could run into the style bits and give two glyphs
// one key.
uint64_t GlyphKey(char32_t cp, int size, FontStyle style) {
    return static_cast<uint64_t>(cp) | (static_cast<uint64_t>(size) << 21) | (static_cast<uint64_t>(style) << 32);
}

}  // namespace

struct Font::Impl {
    // Indexed by the FontStyle value.
    std::string files[4];
    bool synthesiseStyles = true;
    bool ok = false;
    // Owning pointers, closed by the destructor. A null entry records a face that failed to open,
    // so the file is not tried again.
    std::map<std::pair<int, int>, TTF_Font*> faces;
    std::map<std::pair<size_t, int>, TTF_Font*> fallbackFaces;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::shared_ptr<Texture2D> atlas;
    // Row packing state: the next free corner and the tallest glyph of the current row.
    int penX = kPadding, penY = kPadding, rowHeight = 0;
    uint64_t generation = 1;

    ~Impl() {
        for (auto& [key, face] : faces)
            if (face) TTF_CloseFont(face);
        for (auto& [key, face] : fallbackFaces)
            if (face) TTF_CloseFont(face);
    }

    TTF_Font* Fallback(size_t index, int size) {
        const auto key = std::make_pair(index, size);
        if (auto it = fallbackFaces.find(key); it != fallbackFaces.end()) return it->second;
        const FallbackFace& f = kFallbackChain[index];
        std::error_code ec;
        // This form of exists reports through ec and does not throw; a missing file gives null,
        // which is cached like an opened face.
        TTF_Font* face = std::filesystem::exists(f.path, ec) ? TTF_OpenFontIndex(f.path, size, f.faceIndex) : nullptr;
        fallbackFaces.emplace(key, face);
        return face;
    }

    // The face that draws this letter: the font's own, else the first of the chain that has it.
    TTF_Font* FaceFor(char32_t cp, int size, FontStyle style) {
        TTF_Font* face = Face(size, style);
        // Without a face of its own the font uses no fallback either, and the callers turn to
        // boxes and fixed measures.
        if (!face || TTF_GlyphIsProvided32(face, cp)) return face;
        for (size_t i = 0; i < kFallbackCount; ++i)
            if (TTF_Font* fb = Fallback(i, size); fb && TTF_GlyphIsProvided32(fb, cp)) return fb;
        return face;
    }

    TTF_Font* Face(int size, FontStyle style) {
        if (!ok) return nullptr;
        auto key = std::make_pair(static_cast<int>(style), size);
        if (auto it = faces.find(key); it != faces.end()) return it->second;
        int index = static_cast<int>(style);
        TTF_Font* face = TTF_OpenFont(files[index].c_str(), size);
        if (!face && index != 0) face = TTF_OpenFont(files[0].c_str(), size);
        // Style is part of the cache key, so the flags are set once per face. Real bold and
        // oblique files need none.
        if (face && synthesiseStyles && style != FontStyle::Normal) {
            int flags = (style == FontStyle::Bold || style == FontStyle::BoldItalic ? TTF_STYLE_BOLD : 0) |
                        (style == FontStyle::Italic || style == FontStyle::BoldItalic ? TTF_STYLE_ITALIC : 0);
            TTF_SetFontStyle(face, flags);
        }
        faces.emplace(key, face);
        return face;
    }

    // The constructor calls this to create the texture, Reserve to empty it. The glyph map has to
    // go with the pixels, as its rectangles would otherwise point at other letters; this also ends
    // the references GetGlyph returned.
    void ResetAtlas() {
        if (!atlas) {
            atlas = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, TextureFormat::Alpha8);
            atlas->SetWrapMode(TextureWrapMode::Clamp);
        } else {
            atlas->Fill({0, 0, 0, 0});
        }
        glyphs.clear();
        penX = penY = kPadding;
        rowHeight = 0;
        ++generation;
        atlas->Apply();
    }

    // Finds room for a w x h bitmap; restarts the atlas when it is full.
    bool Reserve(int w, int h, int& x, int& y) {
        // Turns down what would not fit even an empty atlas, so the restart below is sure to make
        // room.
        if (w + 2 * kPadding > kAtlasSize || h + 2 * kPadding > kAtlasSize) return false;
        // With penX at 2000, a glyph 60 wide needs 2061 > 2048 and opens a new row, which starts
        // below the tallest glyph of the last one.
        if (penX + w + kPadding > kAtlasSize) {
            penX = kPadding;
            penY += rowHeight + kPadding;
            rowHeight = 0;
        }
        if (penY + h + kPadding > kAtlasSize) ResetAtlas();
        x = penX;
        y = penY;
        penX += w + kPadding;
        rowHeight = std::max(rowHeight, h);
        return true;
    }

    // A hollow box the size of a capital letter, for fonts that could not be opened.
    Glyph MakeBox(int size) {
        Glyph g;
        // Size 20 gives a box of 10 x 14 with an advance of 12 and an offset of 1. The minimum of
        // 2 keeps something visible at tiny sizes.
        int w = std::max(2, size / 2), h = std::max(2, (size * 7) / 10);
        // The same fraction as in Advance, so measured and drawn boxes agree.
        g.advance = std::round(size * 0.6f);
        int x, y;
        if (!Reserve(w, h, x, y)) return g;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (i == 0 || j == 0 || i == w - 1 || j == h - 1) atlas->SetPixel32(x + i, y + j, {255, 255, 255, 255});
        atlas->Apply();
        g.atlasRect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
        g.offsetX = std::round(size * 0.05f);
        return g;
    }

    Glyph Render(char32_t cp, int size, FontStyle style) {
        TTF_Font* face = FaceFor(cp, size, style);
        if (!face) return MakeBox(size);
        Glyph g;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(face, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return MakeBox(size);
        g.advance = static_cast<float>(advance);
        // Blanks move the pen but take no room in the atlas.
        if (cp == U' ' || cp == U'\t') return g;
        SDL_Surface* s = TTF_RenderGlyph32_Blended(face, cp, SDL_Color{255, 255, 255, 255});
        if (!s) return g;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!argb) return g;
        // The surface is one line tall with the baseline at the ascent; keep only its inked part.
        const auto* px = static_cast<const uint8_t*>(argb->pixels);
        // ARGB8888 is a packed 32-bit value, so on a little-endian machine alpha is byte 3. Rows
        // are stepped by pitch because they may be padded.
        auto alpha = [&](int x, int y) { return px[y * argb->pitch + x * 4 + 3]; };
        // The bounds start inverted, so a glyph without ink leaves x1 at -1, skips the copy and
        // keeps only its advance.
        int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x)
                if (alpha(x, y)) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 >= x0 && y1 >= y0) {
            int w = x1 - x0 + 1, h = y1 - y0 + 1, ax, ay;
            if (Reserve(w, h, ax, ay)) {
                // Atlas rows run bottom-up; surface rows top-down.
                for (int j = 0; j < h; ++j)
                    for (int i = 0; i < w; ++i)
                        atlas->SetPixel32(ax + i, ay + (h - 1 - j), {255, 255, 255, alpha(x0 + i, y0 + j)});
                atlas->Apply();
                const int ascent = TTF_FontAscent(face);
                // The pen origin's column in the surface: a glyph reaching left of the pen is
                // drawn shifted right by that much. With minx = -2 and ink from column 0, offsetX
                // becomes -2.
                const int originX = minx < 0 ? -minx : 0;
                g.atlasRect = Rect(static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(w),
                                   static_cast<float>(h));
                g.offsetX = static_cast<float>(x0 - originX);
                // With an ascent of 15, a last inked row of 14 gives 0, resting on the baseline,
                // and row 17 gives -3, below it.
                g.offsetY = static_cast<float>(ascent - y1 - 1);
            }
        }
        SDL_FreeSurface(argb);
        return g;
    }
};

Font::Font(std::string path) : path_(std::move(path)), impl_(std::make_unique<Impl>()) {
    // The atlas is needed even when the font fails to open, since boxes are stored in it too.
    impl_->ResetAtlas();
    for (auto& f : impl_->files) f = path_;
    if (path_ == kDefaultPath) {
        // The default family ships its styles as files; drawn glyphs beat synthesised ones.
        std::filesystem::path dir = std::filesystem::path(path_).parent_path();
        impl_->files[1] = (dir / "DejaVuSans-Bold.ttf").string();
        impl_->files[2] = (dir / "DejaVuSans-Oblique.ttf").string();
        impl_->files[3] = (dir / "DejaVuSans-BoldOblique.ttf").string();
        // One missing file sends every style back to synthesis from the regular file.
        bool all = true;
        for (auto& f : impl_->files) all = all && std::filesystem::exists(f);
        impl_->synthesiseStyles = !all;
        if (!all)
            for (auto& f : impl_->files) f = path_;
    }
    // Leaving early keeps ok false, which makes Face return null from then on.
    if (!EnsureTtf()) return;
    TTF_Font* probe = TTF_OpenFont(path_.c_str(), 16);
    if (!probe) return;
    TTF_CloseFont(probe);
    impl_->ok = true;
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = [] {
        auto f = std::make_shared<Font>(kDefaultPath);
        if (!f->hasGlyphs()) Log::Error("Default font '{}' cannot be opened; text draws as boxes", kDefaultPath);
        return f;
    }();
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    // Uses the one shared instance, so no second font with its own atlas is built for this path.
    if (path == kDefaultPath) return Default();
    static std::map<std::string, std::shared_ptr<Font>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto f = std::make_shared<Font>(path);
    if (!f->hasGlyphs()) {
        Log::Error("Font '{}' cannot be opened; using the default font", path);
        f = Default();
    }
    // A failed path is stored with the default font, so its error is logged once and the file is
    // not tried again.
    cache.emplace(path, f);
    return f;
}

bool Font::hasGlyphs() const { return impl_->ok; }

bool Font::HasGlyph(char32_t codepoint) const {
    TTF_Font* face = impl_->FaceFor(codepoint, 16, FontStyle::Normal);
    // FaceFor can hand back the font's own face without the letter, hence the second check.
    return face && TTF_GlyphIsProvided32(face, codepoint);
}

Font::LineMetrics Font::Metrics(int pixelSize, FontStyle style) const {
    int size = ClampSize(pixelSize);
    // SDL_ttf gives the descent as a negative number, so it is negated. Without a face, size 20
    // gives 16, 4 and 23.
    if (TTF_Font* face = impl_->Face(size, style))
        return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(-TTF_FontDescent(face)),
                static_cast<float>(TTF_FontLineSkip(face))};
    return {std::round(size * 0.8f), std::round(size * 0.2f), std::round(size * 1.17f)};
}

float Font::Advance(char32_t cp, int pixelSize, FontStyle style) const {
    int size = ClampSize(pixelSize);
    if (TTF_Font* face = impl_->FaceFor(cp, size, style)) {
        int minx, maxx, miny, maxy, advance = 0;
        if (TTF_GlyphMetrics32(face, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) return static_cast<float>(advance);
    }
    return std::round(size * 0.6f);
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style) const {
    int size = ClampSize(pixelSize);
    TTF_Font* face = impl_->FaceFor(left, size, style);
    // Kerning only means something between two letters of one face.
    if (face && face == impl_->FaceFor(right, size, style))
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, left, right));
    return 0.0f;
}

float Font::MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style) const {
    float w = 0.0f;
    char32_t prev = 0;
    // The loop has no step of its own; NextCodepoint moves i forward.
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = detail::NextCodepoint(utf8, i);
        if (prev) w += Kerning(prev, cp, pixelSize, style);
        w += Advance(cp, pixelSize, style);
        prev = cp;
    }
    return w;
}

const Font::Glyph& Font::GetGlyph(char32_t cp, int pixelSize, FontStyle style) {
    int size = ClampSize(pixelSize);
    uint64_t key = GlyphKey(cp, size, style);
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;
    // Render may restart the atlas and clear the map, so the glyph is inserted only afterwards.
    // The returned reference survives later insertions but not a restart.
    Glyph g = impl_->Render(cp, size, style);
    return impl_->glyphs.emplace(key, g).first->second;
}

const std::shared_ptr<Texture2D>& Font::atlas() const { return impl_->atlas; }

uint64_t Font::atlasGeneration() const { return impl_->generation; }

}  // namespace vz
