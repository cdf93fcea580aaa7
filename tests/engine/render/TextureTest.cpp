/*
 * Covers textures from stored pixel to screen: what each format keeps, how coordinates outside are
 * treated, PNG writing and reading, and when changes reach the GPU. Pixel writes go to a CPU copy
 * that can be read back at once, and Apply sends them on to drawing. Failed loads share one
 * visible result, the magenta and black missing pattern. LogCapture collects the expected messages
 * so that they can be counted.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "HeadlessFixture.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "support/TempDir.h"

namespace vz {
namespace {

using testing::HeadlessRenderTest;
using testing::Near;

TEST(Texture2DPixels, EachFormatKeepsWhatItCanStore) {
    struct Case {
        TextureFormat format;
        Color32 written;
        Color32 read;
    };
    const Case cases[] = {
        {TextureFormat::RGBA32, {10, 200, 30, 40}, {10, 200, 30, 40}},
        {TextureFormat::RGB24, {10, 200, 30, 40}, {10, 200, 30, 255}},
        // 5-6-5 bits: the nearest of 32 red, 64 green and 32 blue levels.
        {TextureFormat::RGB565, {10, 200, 30, 40}, {8, 198, 33, 255}},
        {TextureFormat::RGB565, {255, 255, 255, 0}, {255, 255, 255, 255}},
        {TextureFormat::Alpha8, {10, 200, 30, 40}, {255, 255, 255, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        // Sides of 3 and 2 would show up a mix of x and y: pixel (2, 1) is entry 1 * 3 + 2 = 5.
        Texture2D t(3, 2, c.format);
        t.SetPixel32(2, 1, c.written);
        EXPECT_EQ(t.GetPixel32(2, 1), c.read);
        EXPECT_EQ(t.GetPixels32()[1 * 3 + 2], c.read);
        // Alpha8 stores no colour and reports white, so red is 255 even in a pixel never written.
        EXPECT_EQ(t.GetPixel32(0, 0).r, c.format == TextureFormat::Alpha8 ? 255 : 0);
    }
}

TEST(Texture2DPixels, CoordinatesOutsideWrapOrClamp) {
    Texture2D t(4, 4);
    t.SetPixel32(0, 0, {1, 0, 0, 255});
    t.SetPixel32(3, 3, {2, 0, 0, 255});
    t.SetWrapMode(TextureWrapMode::Repeat);
    // Repeat takes 4 to 0 and -1 to 3 on a side of 4, while Clamp takes 100 to 3 and -5 to 0.
    EXPECT_EQ(t.GetPixel32(4, 4).r, 1);
    EXPECT_EQ(t.GetPixel32(-1, -1).r, 2);
    t.SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(t.GetPixel32(100, 100).r, 2);
    EXPECT_EQ(t.GetPixel32(-5, -5).r, 1);
}

TEST(Texture2DPixels, WrongSizesAreLoggedNotFollowed) {
    LogCapture log;
    Texture2D t(2, 2);
    std::vector<Color32> three(3, Color32{9, 9, 9, 9});
    // Three colours for four pixels: nothing is copied, not even the part that would fit, so the
    // texture keeps its initial zeros.
    t.SetPixels32(three);
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(0, 0, 0, 0));
    // Bad sides are pulled into range, -5 up to 1 and 100000 down to kMaxSize. With the short
    // array that makes three errors.
    Texture2D huge(-5, 100000);
    EXPECT_EQ(huge.width(), 1);
    EXPECT_EQ(huge.height(), Texture2D::kMaxSize);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(Texture2DPng, EncodeThenLoadGivesThePixelsBack) {
    Texture2D src(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            src.SetPixel32(x, y, {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100), 7,
                                  static_cast<uint8_t>(255 - x)});
    auto png = src.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    Texture2D back(1, 1);
    // Loading takes on the size of the image, from 1 x 1 to 5 x 3.
    ASSERT_TRUE(back.LoadImage(png));
    ASSERT_EQ(back.width(), 5);
    ASSERT_EQ(back.height(), 3);
    EXPECT_EQ(back.GetPixels32(), src.GetPixels32());

    // Formats without alpha encode opaque.
    Texture2D rgb(2, 2, TextureFormat::RGB24);
    rgb.SetPixel32(1, 0, {1, 2, 3, 4});
    Texture2D rgbBack(1, 1);
    ASSERT_TRUE(rgbBack.LoadImage(rgb.EncodeToPNG()));
    EXPECT_EQ(rgbBack.GetPixel32(1, 0), Color32(1, 2, 3, 255));
}

// A 1x1 24-bit bitmap: a format the general decoder knows but outside pictures may not use.
std::vector<uint8_t> OnePixelBmp() {
    std::vector<uint8_t> b(58, 0);
    // Writes a number low byte first, so 58 becomes 58, 0, 0, 0.
    auto le32 = [&](size_t o, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[o + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    // The total of 58 bytes is 54 of headers (14 + 40), three of colour and one of padding.
    le32(2, 58);
    le32(10, 54);
    le32(14, 40);
    le32(18, 1);
    le32(22, 1);
    b[26] = 1;
    b[28] = 24;
    b[54] = 255;  // one blue pixel, row padded to four bytes
    return b;
}

TEST(Texture2DPng, OutsidePicturesArePngOnlyAndTheirDeclaredSizeIsCheckedFirst) {
    Texture2D src(3, 2);
    src.Fill({10, 20, 30, 255});
    const std::vector<uint8_t> png = src.EncodeToPNG();
    std::vector<uint8_t> huge = png;  // IHDR width and height at bytes 16 and 20: 20000 x 20000
    // PNG stores numbers high byte first, and 0x4E20 is 20000. Just the declared size changes; the
    // pixel data is still that of the 3 x 2 picture.
    for (size_t o : {size_t{16}, size_t{20}}) {
        huge[o] = 0;
        huge[o + 1] = 0;
        huge[o + 2] = 0x4E;
        huge[o + 3] = 0x20;
    }
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int maxSide;
        bool loads;
    };
    const Case cases[] = {
        {"png", png, Texture2D::kMaxSize, true},
        {"png over the caller's limit", png, 2, false},
        {"declared 20000 x 20000", huge, Texture2D::kMaxSize, false},
        {"bitmap", OnePixelBmp(), Texture2D::kMaxSize, false},
        {"empty", {}, Texture2D::kMaxSize, false},
    };
    LogCapture log;
    for (const Case& c : cases) {
        Texture2D t(1, 1);
        EXPECT_EQ(t.LoadPNG(c.bytes, c.maxSide), c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(t.width(), 3) << c.what;
        } else {
            // A refusal replaces the texture's own 1 x 1 content with the missing pattern, which
            // starts with magenta.
            EXPECT_EQ(t.GetPixel32(0, 0), Color32(255, 0, 255, 255)) << c.what;
        }
    }
    // The general decoder still reads the bitmap: the refusal is the outside-picture rule.
    Texture2D general(1, 1);
    EXPECT_TRUE(general.LoadImage(OnePixelBmp()));
}

TEST(Texture2DPng, BadBytesAndMissingFilesGiveTheMissingPattern) {
    LogCapture log;
    Texture2D t(2, 2);
    std::vector<uint8_t> junk{0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(t.LoadImage(junk));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable"));
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(255, 0, 255, 255));
    // Eight pixels along the pattern is in the next square, which is black.
    EXPECT_EQ(t.GetPixel32(8, 0), Color32(0, 0, 0, 255));

    testing::TempDir dir;
    auto missing = Texture2D::Load((dir.path() / "nope.png").string());
    // Texture2D::Load answers a failure with the shared missing texture, whereas LoadImage paints
    // the pattern into the texture it was called on.
    EXPECT_EQ(missing, Texture2D::missingTexture());
    // The stream is a temporary, so the file is closed at the end of this statement, before Load
    // opens it.
    std::ofstream((dir.path() / "bad.png").string()) << "not an image";
    EXPECT_EQ(Texture2D::Load((dir.path() / "bad.png").string()), Texture2D::missingTexture());
    // One error each for the junk bytes, the absent file and the file that is not an image.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);

    auto png = Texture2D::whiteTexture()->EncodeToPNG();
    // Binary mode matters: PNG data contains newline bytes, which text mode may change on some
    // platforms.
    std::ofstream((dir.path() / "white.png").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    auto white = Texture2D::Load((dir.path() / "white.png").string());
    EXPECT_EQ(white->GetPixel32(1, 1), Color32(255, 255, 255, 255));
}

class TexturePixels : public HeadlessRenderTest {};

TEST_F(TexturePixels, PixelWritesShowAfterApplyInEveryFormat) {
    for (TextureFormat f : {TextureFormat::RGBA32, TextureFormat::RGB24, TextureFormat::RGB565}) {
        SCOPED_TRACE(static_cast<int>(f));
        auto tex = std::make_shared<Texture2D>(2, 1, f);
        tex->SetFilterMode(FilterMode::Point);
        tex->SetPixel32(0, 0, {255, 0, 0, 255});
        tex->SetPixel32(1, 0, {0, 0, 255, 255});
        tex->Apply();
        GameObject* go = GameObject::Create("Sprite");
        auto* sr = go->AddComponent<SpriteRenderer>();
        // One pixel per unit makes the sprite 64 x 32 screen pixels: the first texel covers
        // columns 0 to 32 and the second 32 to 64.
        sr->SetSprite(Sprite::Create(tex, {}, {0.5f, 0.5f}, 1.0f));  // 2 x 1 world units
        EXPECT_TRUE(Near(FramePixel(20, 32), {255, 0, 0, 255}));
        EXPECT_TRUE(Near(Pixel(44, 32), {0, 0, 255, 255}));
        // Written but not applied: the GPU keeps the old pixels.
        tex->SetPixel32(0, 0, {0, 255, 0, 255});
        EXPECT_TRUE(Near(FramePixel(20, 32), {255, 0, 0, 255}));
        tex->Apply();
        EXPECT_TRUE(Near(FramePixel(20, 32), {0, 255, 0, 255}));
        // The flip moves the first texel, now green, to the right half, where column 44 was blue.
        sr->SetFlipX(true);
        EXPECT_TRUE(Near(FramePixel(44, 32), {0, 255, 0, 255}));
        // Removed before the next format, whose sprite would otherwise be drawn in the same place.
        DestroyImmediate(go);
    }
}

TEST_F(TexturePixels, SpriteWithoutTextureShowsTheMissingPattern) {
    LogCapture log;
    GameObject* go = GameObject::Create("Sprite");
    go->AddComponent<SpriteRenderer>()->SetSprite(Sprite::Create(nullptr, {}, {0.5f, 0.5f}, 16.0f));
    Color32 c = FramePixel(28, 28);
    // The sampled point may fall in a square of either colour, so both are accepted, with some
    // tolerance.
    EXPECT_TRUE(Near(c, {255, 0, 255, 255}, 8) || Near(c, {0, 0, 0, 255}, 8));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "missing-texture"));
}

}  // namespace
}  // namespace vz
