/*
 * Registers overlay passes that draw rectangles, textures, triangles and text in pixel
 * coordinates, then checks the frame and the text measurements. A ScopedOverlay holds a callback,
 * Frame() runs it with a ScreenPass, and the test reads pixels, counters or values that the
 * callback wrote to its captured variables. Those values are valid only after a frame. Tests of
 * real glyphs skip themselves where the font files are absent, and the last test runs passes in
 * Null mode, where there are no pixels to read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "HeadlessFixture.h"
#include "engine/Log.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenPass.h"
#include "engine/render/Texture2D.h"

namespace vz {
namespace {

using testing::HeadlessRenderTest;
using testing::Near;

// Adds an overlay pass for the life of the test.
class ScopedOverlay {
public:
    // The id from AddOverlayPass is the handle for removal. Callbacks often capture locals by
    // reference, so declare those before the overlay: it is then destroyed first, and no pass is
    // left pointing at dead variables.
    ScopedOverlay(RenderSystem::OverlayPass pass, int order = 0) : id_(RenderSystem::AddOverlayPass(std::move(pass), order)) {}
    ~ScopedOverlay() { RenderSystem::RemoveOverlayPass(id_); }

private:
    int id_;
};

class Overlay : public HeadlessRenderTest {
protected:
    // Pixels in the rectangle that differ from the background.
    int InkIn(int x0, int y0, int x1, int y1) const {
        // The upper edges x1 and y1 are excluded. The low limit of 60 also counts the soft edges
        // of glyphs.
        auto px = system_->ReadScreenPixels();
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += px[static_cast<size_t>(y) * kSize + x].r > 60;
        return n;
    }
};

TEST_F(Overlay, PassesDrawInPixelsByOrderOverTheWorld) {
    testing::MeshObject(testing::QuadMesh(2.0f), testing::ColorMaterial(Color::blue()), {0, 0, 0});
    // Registered first but with order 5, so it draws after the pass with order 0. The order
    // decides, not the sequence of registration. The squares overlap from 20 to 25, where pixel 22
    // must be green.
    ScopedOverlay later([](ScreenPass& p) { p.DrawRect(Rect(20, 20, 10, 10), Color::green()); }, 5);
    ScopedOverlay earlier([](ScreenPass& p) {
        EXPECT_EQ(p.width(), kSize);
        p.DrawRect(Rect(10, 10, 15, 15), Color::red());
        p.DrawRect(Rect(40, 40, 10, 10), Color(1, 1, 1, 0.5f));
    });
    Frame();
    EXPECT_TRUE(Near(Pixel(12, 12), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(22, 22), {0, 255, 0, 255}));  // the later pass is on top
    // Half white over blue: red and green are 0.5 * 255, about 128, and blue stays 255.
    EXPECT_TRUE(Near(Pixel(45, 45), {128, 128, 255, 255}, 2));
    EXPECT_TRUE(Near(Pixel(5, 5), {0, 0, 255, 255}));
}

TEST_F(Overlay, ClipRectsNestAndRestrictDrawing) {
    ScopedOverlay pass([](ScreenPass& p) {
        p.PushClipRect(Rect(0, 0, 32, 64));
        p.PushClipRect(Rect(16, 0, 48, 32));  // intersects to 16..32 x 0..32
        p.DrawRect(Rect(0, 0, 64, 64), Color::red());
        p.PopClipRect();
        p.PopClipRect();
        p.DrawRect(Rect(60, 60, 4, 4), Color::green());
    });
    Frame();
    // One probe inside the overlap, then one for each way of leaving it: (10, 10) is in the outer
    // rectangle alone, (40, 10) in the inner one alone, and (20, 40) again in the outer one alone.
    // The green square is drawn after both pops, so it must not be clipped.
    EXPECT_TRUE(Near(Pixel(20, 10), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(10, 10), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(40, 10), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(20, 40), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(62, 62), {0, 255, 0, 255}));
}

TEST_F(Overlay, TexturesAndTrianglesTakeUvAndVertexColours) {
    auto tex = std::make_shared<Texture2D>(2, 1);
    tex->SetPixel32(0, 0, {255, 0, 0, 255});
    tex->SetPixel32(1, 0, {0, 255, 0, 255});
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    ScopedOverlay pass([&](ScreenPass& p) {
        // Two texels stretched over 32 pixels change colour at column 16, so the probes at 4 and
        // 28 see one texel each. The second quad starts at u = 0.5 and is green even at column 4.
        p.DrawTexture(Rect(0, 0, 32, 16), tex.get());
        p.DrawTexture(Rect(0, 20, 32, 16), tex.get(), Color::white(), Rect(0.5f, 0, 0.5f, 1));  // right texel only
        const ScreenVertex tri[3] = {{{40, 40}, {}, {0, 0, 255, 255}}, {{64, 40}, {}, {0, 0, 255, 255}},
                                     {{40, 64}, {}, {0, 0, 255, 255}}};
        // Index 7 has no vertex among the three. The good triangle must still be drawn, in plain
        // vertex colour since there is no texture.
        const uint32_t idx[] = {0, 1, 2, 0, 1, 7};  // the second triangle points past the vertices
        p.DrawTriangles(tri, idx, nullptr);
    });
    Frame();
    EXPECT_TRUE(Near(Pixel(4, 8), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(28, 8), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(4, 28), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(44, 44), {0, 0, 255, 255}));
    EXPECT_EQ(system_->lastFrameStats().drawCalls, 2);  // both textured quads share one draw
}

TEST_F(Overlay, TextDrawsGlyphsOnItsBaselineAndReportsItsAdvance) {
    auto font = Font::Default();
    if (!font->hasGlyphs()) GTEST_SKIP() << "no DejaVu font here";
    // Filled in by the pass while the frame is drawn, so it is still 0 before Frame().
    float advance = 0;
    ScopedOverlay pass([&](ScreenPass& p) { advance = p.DrawText("Hi!", {4, 20}, TextStyle{nullptr, 16}); });
    Frame();
    EXPECT_FLOAT_EQ(advance, font->MeasureWidth("Hi!", 16));
    EXPECT_GT(advance, 15.0f);
    EXPECT_GT(InkIn(4, 20, 4 + static_cast<int>(advance), 34), 20);  // capitals stand on the baseline
    // Row 19, just under the baseline, is left out of the check. Together with the limit at column
    // 30 this pins the text to its place from below and from the right.
    EXPECT_EQ(InkIn(0, 0, kSize, 19), 0);                            // nothing in "Hi!" descends
    EXPECT_EQ(InkIn(30, 0, kSize, kSize), 0);
}

TEST_F(Overlay, StylesAndSizesMeasureDifferently) {
    auto font = Font::Default();
    if (!font->hasGlyphs()) GTEST_SKIP() << "no DejaVu font here";
    float normal = font->MeasureWidth("Bridge", 20), bold = font->MeasureWidth("Bridge", 20, FontStyle::Bold);
    EXPECT_GT(bold, normal);
    // Twice the size gives about twice the width, but not exactly, so 3 pixels of difference are
    // allowed.
    EXPECT_NEAR(font->MeasureWidth("Bridge", 40), 2 * normal, 3.0f);
    Font::LineMetrics m = font->Metrics(20);
    EXPECT_GT(m.ascent, m.descent);
    EXPECT_GE(m.lineHeight, m.ascent + m.descent);
    // Broken UTF-8 still measures (as replacement marks) instead of stopping.
    EXPECT_GT(font->MeasureWidth("a\xff\xfe" "b", 20), font->MeasureWidth("ab", 20));
}

TEST_F(Overlay, LettersTheFontLacksComeFromTheFallbackFont) {
    auto font = Font::Default();
    if (!font->hasGlyphs()) GTEST_SKIP() << "no DejaVu font here";
    if (!std::filesystem::exists("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"))
        GTEST_SKIP() << "no fallback font here";
    // A missing letter would measure as a box, 0.6 of the size; CJK letters are about a full em wide.
    struct Case {
        const char* text;
        char32_t cp;
    };
    // Naming Case in the first entry fixes the type of the whole list, so the others can be bare
    // braces.
    for (Case c : {Case{"\u6f22", U'\u6f22'}, {"\u5b57", U'\u5b57'}, {"\u6a4b", U'\u6a4b'}, {"\u3042", U'\u3042'}}) {
        // At size 40 a box would be 0.6 * 40 = 24 wide, so more than 34 can't come from a missing
        // letter. The glyph picture must also cover over 0.4 * 1600 = 640 pixels.
        EXPECT_GT(font->MeasureWidth(c.text, 40), 34.0f) << static_cast<uint32_t>(c.cp);
        const Font::Glyph& g = font->GetGlyph(c.cp, 40, FontStyle::Normal);
        EXPECT_GT(g.atlasRect.width * g.atlasRect.height, 0.4f * 40 * 40) << static_cast<uint32_t>(c.cp);
    }
}

TEST_F(Overlay, FontThatCannotBeOpenedIsLoggedAndDrawsBoxes) {
    LogCapture log;
    // Load falls back to the default font after logging. A Font built directly with the same path
    // stays without glyphs, and that is how the boxes can be tested.
    auto fallback = Font::Load("/no/such/font.ttf");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/font.ttf"));
    EXPECT_EQ(fallback, Font::Default());

    auto none = std::make_shared<Font>("/no/such/font.ttf");
    EXPECT_FALSE(none->hasGlyphs());
    ScopedOverlay pass([&](ScreenPass& p) { p.DrawText("AB", {4, 20}, TextStyle{none, 20}); });
    Frame();
    EXPECT_GT(InkIn(4, 20, 30, 40), 20);
}

TEST(OverlayNull, PassesStillRunWithoutPixels) {
    MainLoop::ResetEngine();
    RenderSystem rs(RenderConfig{RenderMode::Null, 320, 200});
    EXPECT_FALSE(rs.hasPixels());
    int runs = 0;
    float width = 0;
    ScopedOverlay pass([&](ScreenPass& p) {
        ++runs;
        EXPECT_EQ(p.width(), 320);
        p.DrawRect(Rect(0, 0, 10, 10), Color::red());
        width = p.DrawText("abc", {0, 0}, TextStyle{});
    });
    MainLoop::Instance().Frame(1.0 / 60.0);
    MainLoop::Instance().Frame(1.0 / 60.0);
    // One run per frame, even though nothing reaches a screen.
    EXPECT_EQ(runs, 2);
    // Text is still measured in Null mode, so layout that relies on the returned width works there
    // too. The default style has size 16.
    EXPECT_FLOAT_EQ(width, Font::Default()->MeasureWidth("abc", 16));
    EXPECT_TRUE(rs.ReadScreenPixels().empty());
    EXPECT_EQ(rs.CaptureScreen(), nullptr);
    MainLoop::ResetEngine();
}

}  // namespace
}  // namespace vz
