/*
 * Checks the GIF encoder, decoder and colour quantiser against each other and against outside
 * tools. Encoded stripes are read back by GifDecoder, by giflib and by ImageMagick, so a mistake
 * shared by our own encoder and decoder would still show. For features tested on the decoder
 * alone, such as disposal and interlacing, WriteRawGif builds files directly with giflib through
 * in-memory callbacks. The remaining tests cover colour loss, transparency, refused input, decoder
 * limits and a missing trailer.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gif_lib.h>

#include "engine/Log.h"
#include "engine/codec/ColorQuantizer.h"
#include "engine/codec/GifDecoder.h"
#include "engine/codec/GifEncoder.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace vz {

namespace {

using vz::testing::WriteFile;
using vz::testing::CommandOutput;

// The ImageMagick test spells this size out as "20x12", so a change here must be made there too.
constexpr int kWidth = 20;
constexpr int kHeight = 12;

// Few colours, so the encoder keeps them exactly and a decode can be compared pixel for pixel.
std::vector<Color32> StripeFrame(int shift) {
    const Color32 colours[] = {{255, 0, 0}, {0, 200, 0}, {0, 0, 255}, {250, 250, 250}, {10, 10, 10}};
    std::vector<Color32> pixels;
    for (int y = 0; y < kHeight; ++y) {
        // Stripes are 3 pixels wide and move on one colour every 4 rows. With shift 2, x = 4 and y
        // = 5 give (6 / 3 + 5 / 4) % 5 = 3, the near-white entry.
        for (int x = 0; x < kWidth; ++x) pixels.push_back(colours[((x + shift) / 3 + y / 4) % 5]);
    }
    return pixels;
}

// Every pixel a different colour: far more than a GIF palette holds.
std::vector<Color32> GradientFrame(int w, int h) {
    std::vector<Color32> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Both sides must be at least 2, or the division is by zero. Up to 256 a side, red
            // differs in every column and green in every row, which is what keeps all the pixels
            // distinct.
            pixels.emplace_back(static_cast<uint8_t>(x * 255 / (w - 1)), static_cast<uint8_t>(y * 255 / (h - 1)),
                                static_cast<uint8_t>((x * 7 + y * 3) % 256));
        }
    }
    return pixels;
}

// All different, so delays attached to the wrong frames would be noticed.
const int kDelays[] = {10, 20, 35};

// Encodes three stripe frames, with frame i made by StripeFrame(i * 2) and shown for kDelays[i].
// Tests rebuild the same frames to compare, so both formulas must stay in step. A failure is
// recorded without stopping, and the caller then gets an empty buffer.
ByteBuffer EncodeStripes(int loopCount = 0) {
    GifEncoder encoder(kWidth, kHeight, loopCount);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(encoder.AddFrame(StripeFrame(i * 2), kDelays[i]));
    auto bytes = encoder.Finish();
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(ByteBuffer{});
}

// Read position over a buffer it does not own. Both the buffer and this struct must outlive the
// giflib handle that reads through them.
struct MemoryReader {
    const ByteBuffer* bytes;
    size_t offset;
};

// giflib's read callback. Near the end it hands over what is left and returns the smaller count,
// which giflib takes as a failed read, so a truncated buffer is never overrun.
int ReadMemory(GifFileType* gif, GifByteType* out, int length) {
    auto* r = static_cast<MemoryReader*>(gif->UserData);
    size_t n = std::min(size_t(length), r->bytes->size() - r->offset);
    std::memcpy(out, r->bytes->data() + r->offset, n);
    r->offset += n;
    return static_cast<int>(n);
}

// giflib's write callback. UserData is the pointer given to EGifOpen, here the output buffer, and
// returning the full length reports success.
int WriteMemory(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<ByteBuffer*>(gif->UserData)->insert(static_cast<ByteBuffer*>(gif->UserData)->end(), data, data + length);
    return length;
}

// A hand-made frame for the compositing test, written straight with giflib.
struct RawFrame {
    int left, top, width, height;
    // Row by row from the top, width * height entries, even for an interlaced frame. WriteRawGif
    // does the reordering.
    std::vector<uint8_t> indices;
    int disposal;
    int transparent;
    bool interlaced;
};

// Writes frames with exactly the given placement, disposal and transparency, all sharing one
// four-colour global palette. No loop extension is written.
ByteBuffer WriteRawGif(int width, int height, const std::vector<RawFrame>& frames) {
    ByteBuffer out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteMemory, &error);
    GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
    // giflib accepts only a power of two as the number of colours, so adding a fifth means growing
    // the table to eight.
    ColorMapObject* map = GifMakeMapObject(4, colours);
    // Has to precede the screen descriptor, because the version stamp is written along with it.
    // Graphics control blocks belong to GIF89a.
    EGifSetGifVersion(gif, true);
    EXPECT_EQ(EGifPutScreenDesc(gif, width, height, 8, 0, map), GIF_OK);
    for (const RawFrame& f : frames) {
        // The fields are disposal, user input flag, delay and transparent index. The block applies
        // to the image that follows, so it is written before the image descriptor.
        GraphicsControlBlock gcb{f.disposal, false, 5, f.transparent};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        EXPECT_EQ(EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlaced, nullptr), GIF_OK);
        std::vector<int> rows;
        if (f.interlaced) {
            // Interlaced rows are stored in four passes, and giflib writes lines in the order it
            // is given them. For a height of 8 that order is 0, 4, 2, 6, 1, 3, 5, 7.
            const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = start[pass]; y < f.height; y += step[pass]) rows.push_back(y);
        } else {
            for (int y = 0; y < f.height; ++y) rows.push_back(y);
        }
        for (int y : rows) {
            // A copy, because EGifPutLine takes a non-const pointer and the frame is const.
            std::vector<GifPixelType> line(f.indices.begin() + y * f.width, f.indices.begin() + (y + 1) * f.width);
            EXPECT_EQ(EGifPutLine(gif, line.data(), f.width), GIF_OK);
        }
    }
    GifFreeMapObject(map);
    // Writes the trailer byte, so the buffer is a complete file only after this call.
    EGifCloseFile(gif, &error);
    return out;
}

}  // namespace

TEST(Gif, EncodedAnimationDecodesToTheSameFramesAndDelays) {
    ByteBuffer bytes = EncodeStripes();
    // Guards the six-byte slice below, which would read past the end if encoding had failed and
    // returned nothing.
    ASSERT_GT(bytes.size(), 6u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("NETSCAPE2.0"), std::string::npos);

    auto animation = GifDecoder::Decode(bytes);
    ASSERT_TRUE(animation.has_value());
    EXPECT_EQ(animation->width, kWidth);
    EXPECT_EQ(animation->height, kHeight);
    EXPECT_EQ(animation->loopCount, 0);
    ASSERT_EQ(animation->frames.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(animation->frames[size_t(i)].delayCentiseconds, kDelays[i]);
        EXPECT_TRUE(animation->frames[size_t(i)].pixels == StripeFrame(i * 2)) << "frame " << i;
    }
}

TEST(Gif, GiflibsOwnReaderAgrees) {
    ByteBuffer bytes = EncodeStripes();
    MemoryReader reader{&bytes, 0};
    int error = 0;
    // The callback finds the reader through UserData, which giflib sets from the first argument.
    GifFileType* gif = DGifOpen(&reader, ReadMemory, &error);
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    EXPECT_EQ(gif->SWidth, kWidth);
    EXPECT_EQ(gif->SHeight, kHeight);
    ASSERT_EQ(gif->ImageCount, 3);
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock gcb;
        // Fails when a frame has no graphics control block, so this also proves that the encoder
        // wrote one for each frame.
        ASSERT_EQ(DGifSavedExtensionToGCB(gif, i, &gcb), GIF_OK);
        EXPECT_EQ(gcb.DelayTime, kDelays[i]);
        // Reads the image's own palette, which giflib leaves null when a frame relies on the
        // global one. The encoder therefore has to write a local palette per frame.
        EXPECT_LE(gif->SavedImages[i].ImageDesc.ColorMap->ColorCount, 256);
    }
    DGifCloseFile(gif, &error);
}

TEST(Gif, ImageMagickReadsFrameCountDelaysAndLoop) {
    if (!std::filesystem::exists("/usr/bin/identify")) GTEST_SKIP() << "ImageMagick identify is not installed";
    testing::TempDir dir;
    std::filesystem::path file = dir.path() / "anim.gif";
    WriteFile(file, EncodeStripes(3));
    std::string quoted = "'" + file.string() + "'";
    // The doubled backslash leaves \n for identify to expand, giving one line per frame such as
    // "10 20x12". Error output is merged in, so a complaint adds a line and breaks the count
    // below.
    std::string out = CommandOutput("/usr/bin/identify -format '%T %wx%h\\n' " + quoted + " 2>&1");
    std::istringstream lines(out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    ASSERT_EQ(got.size(), 3u) << out;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(got[size_t(i)], std::to_string(kDelays[i]) + " 20x12") << out;
    std::string verbose = CommandOutput("/usr/bin/identify -verbose " + quoted + " 2>&1");
    // ImageMagick counts plays, the file counts repeats after the first play.
    EXPECT_NE(verbose.find("Iterations: 4"), std::string::npos) << verbose;
}

TEST(Gif, ManyColoursAreQuantisedClosely) {
    const int w = 64, h = 48;
    std::vector<Color32> frame = GradientFrame(w, h);
    // The fields are width, height, loop count and the list of frames, each with its pixels and
    // delay.
    auto bytes = GifEncoder::Encode({w, h, 0, {{frame, 4}}});
    ASSERT_TRUE(bytes.has_value());
    auto animation = GifDecoder::Decode(*bytes);
    ASSERT_TRUE(animation.has_value());
    ASSERT_EQ(animation->frames.size(), 1u);
    const auto& back = animation->frames[0].pixels;
    double total = 0;
    int worst = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
        // Sum of the differences in red, green and blue, so the average limit of 24 allows about 8
        // per channel. The 3072 distinct colours have to share at most 256 palette entries, so
        // some loss is certain.
        int d = std::abs(frame[i].r - back[i].r) + std::abs(frame[i].g - back[i].g) + std::abs(frame[i].b - back[i].b);
        total += d;
        worst = std::max(worst, d);
        EXPECT_EQ(back[i].a, 255);
    }
    EXPECT_LT(total / double(frame.size()), 24.0);
    EXPECT_LT(worst, 120);
}

TEST(ColorQuantizer, PaletteIsBoundedAndExactWhenItFits) {
    std::vector<Color32> gradient = GradientFrame(40, 40);
    // The gradient has 1600 distinct colours, so the palette must fill each limit exactly. A limit
    // of 1 is the smallest case.
    for (int limit : {1, 2, 16, 255, 256}) {
        auto palette = ColorQuantizer::BuildPalette(gradient, limit);
        EXPECT_EQ(palette.size(), size_t(limit)) << limit;
    }
    std::vector<Color32> few{{1, 2, 3}, {200, 100, 50}, {1, 2, 3}, {0, 0, 0}};
    auto palette = ColorQuantizer::BuildPalette(few, 256);
    // Four pixels but three colours, since {1, 2, 3} occurs twice.
    EXPECT_EQ(palette.size(), 3u);
    ColorQuantizer quantizer(palette);
    // Nearest returns an index into the palette. When every colour fits, looking one up must give
    // back the colour itself.
    for (Color32 c : few) EXPECT_TRUE(palette[quantizer.Nearest(c)] == c);
    EXPECT_TRUE(ColorQuantizer::BuildPalette({}, 256).empty());
}

TEST(Gif, TransparentPixelsStayTransparent) {
    std::vector<Color32> frame = StripeFrame(0);
    // Every third pixel becomes transparent, with a colour that appears nowhere in the stripes.
    for (size_t i = 0; i < frame.size(); i += 3) frame[i] = Color32(9, 9, 9, 0);
    auto bytes = GifEncoder::Encode({kWidth, kHeight, 2, {{frame, 7}, {StripeFrame(1), 7}}});
    ASSERT_TRUE(bytes.has_value());
    auto animation = GifDecoder::Decode(*bytes);
    ASSERT_TRUE(animation.has_value());
    EXPECT_EQ(animation->loopCount, 2);
    const auto& back = animation->frames[0].pixels;
    for (size_t i = 0; i < frame.size(); ++i) {
        if (i % 3 == 0) {
            // Only alpha is compared, as a GIF marks transparency with a palette index and the
            // hidden colour need not survive.
            EXPECT_EQ(back[i].a, 0) << i;
        } else {
            EXPECT_TRUE(back[i] == frame[i]) << i;
        }
    }
    // The second frame is opaque, so nothing of the first one's holes may show through.
    EXPECT_TRUE(animation->frames[1].pixels == StripeFrame(1));
}

TEST(Gif, DecoderAppliesDisposalTransparencyAndInterlace) {
    // Index 0 black, 1 red, 2 blue, 3 green.
    RawFrame base{0, 0, 4, 8, std::vector<uint8_t>(32, 1), DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, false};
    // Row 5 is the seventh row stored in an interlaced frame of 8. A decoder that kept rows in
    // arrival order would put the green in row 6, which is why rows 4, 5 and 6 are checked below.
    for (int x = 0; x < 4; ++x) base.indices[size_t(5 * 4 + x)] = 3;  // one green row, out of pass order
    base.interlaced = true;
    // Covers (1,1) to (2,2). Its last index is the transparent 0, so (2,2) draws nothing.
    RawFrame patch{1, 1, 2, 2, {2, 2, 2, 0}, DISPOSE_BACKGROUND, 0, false};
    // Drawn at the top left and then undone, because its disposal restores the earlier canvas.
    RawFrame dot{0, 0, 1, 1, {3}, DISPOSE_PREVIOUS, NO_TRANSPARENT_COLOR, false};
    RawFrame after{3, 7, 1, 1, {2}, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, false};
    auto animation = GifDecoder::Decode(WriteRawGif(4, 8, {base, patch, dot, after}));
    ASSERT_TRUE(animation.has_value());
    ASSERT_EQ(animation->frames.size(), 4u);
    // WriteRawGif adds no loop extension, and the decoder reports that as -1, distinct from the 0
    // of a file that has one.
    EXPECT_EQ(animation->loopCount, -1);

    const Color32 red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0), clear(0, 0, 0, 0);
    auto at = [&](size_t frame, int x, int y) { return animation->frames[frame].pixels[size_t(y * 4 + x)]; };
    EXPECT_TRUE(at(0, 0, 5) == green);
    EXPECT_TRUE(at(0, 0, 4) == red);
    EXPECT_TRUE(at(0, 0, 6) == red);
    // The patch's transparent corner shows the base underneath.
    EXPECT_TRUE(at(1, 1, 1) == blue);
    EXPECT_TRUE(at(1, 2, 2) == red);
    EXPECT_TRUE(at(1, 0, 0) == red);
    // The patch was disposed to background before the dot was drawn.
    EXPECT_TRUE(at(2, 1, 1) == clear);
    // Disposal to background clears the whole rectangle of the patch, including the corner where
    // it had drawn nothing and the red base was showing.
    EXPECT_TRUE(at(2, 2, 2) == clear);
    EXPECT_TRUE(at(2, 0, 0) == green);
    // The dot was disposed back to what was there before it.
    EXPECT_TRUE(at(3, 0, 0) == red);
    EXPECT_TRUE(at(3, 3, 7) == blue);
    // The restored canvas is the one that already had the patch cleared, so the hole stays.
    EXPECT_TRUE(at(3, 1, 1) == clear);
}

TEST(Gif, EncoderRefusesBadSizesAndEmptyAnimations) {
    LogCapture cap;
    GifEncoder wrongSize(4, 4);
    // 15 pixels where 4 x 4 needs 16.
    EXPECT_FALSE(wrongSize.AddFrame(std::vector<Color32>(15), 1));
    // The refused frame was not kept, so there is nothing to finish.
    EXPECT_FALSE(wrongSize.Finish().has_value());
    GifEncoder empty(4, 4);
    EXPECT_FALSE(empty.Finish().has_value());
    GifEncoder zero(0, 4);
    // Zero pixels do match 0 x 4, so a check of the pixel count alone would let this through. The
    // size itself has to be refused.
    EXPECT_FALSE(zero.AddFrame({}, 1));
    EXPECT_GE(cap.Count(LogLevel::Error), 3u);
}

TEST(Gif, BadInputGivesALogLineAndNothing) {
    ByteBuffer good = EncodeStripes();
    ByteBuffer zeroWidth = good;
    // Bytes 6 to 9 follow the six-byte signature and hold the canvas width and height, low byte
    // first.
    zeroWidth[6] = zeroWidth[7] = 0;
    ByteBuffer huge = good;
    // 65535 x 65535 is over four billion pixels, claimed by a file of a few hundred bytes or so.
    huge[6] = huge[7] = huge[8] = huge[9] = 0xFF;
    ByteBuffer badLzw = good;
    // Overwrites 40 bytes from one third into the file and leaves the header intact, so the
    // failure has to come from deeper in the decoder.
    for (size_t i = good.size() / 3; i < good.size() / 3 + 40; ++i) badLzw[i] = 0xFF;

    struct Case { const char* what; ByteBuffer bytes; };
    const Case cases[] = {
        {"empty", {}},
        {"header only", {'G', 'I', 'F', '8', '9', 'a'}},
        {"not a gif", ByteBuffer(200, 0x42)},
        {"cut in half", ByteBuffer(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
        {"zero width", zeroWidth},
        {"huge canvas", huge},
        {"damaged pixels", badLzw},
    };
    for (const Case& c : cases) {
        // A fresh capture per case, so a line logged by an earlier case cannot satisfy the check.
        LogCapture cap;
        EXPECT_FALSE(GifDecoder::Decode(c.bytes).has_value()) << c.what;
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "GifDecoder")) << c.what;
    }
}

TEST(Gif, DecoderLimitsAndMissingTrailer) {
    ByteBuffer good = EncodeStripes();
    LogCapture cap;
    GifDecoder::Limits twoFrames;
    twoFrames.maxFrames = 2;
    EXPECT_FALSE(GifDecoder::Decode(good, twoFrames).has_value());
    GifDecoder::Limits smallMemory;
    // Room for two decoded frames at 4 bytes a pixel: 20 * 12 * 4 * 2 = 1920 bytes. The three
    // frames need 2880.
    smallMemory.maxTotalBytes = size_t(kWidth) * kHeight * 4 * 2;
    EXPECT_FALSE(GifDecoder::Decode(good, smallMemory).has_value());
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);

    // The semicolon is the GIF trailer byte. Checking it first makes sure that the cut below
    // removes the trailer and not image data.
    ASSERT_EQ(good.back(), ';');
    ByteBuffer noTrailer(good.begin(), good.end() - 1);
    auto animation = GifDecoder::Decode(noTrailer);
    ASSERT_TRUE(animation.has_value());
    EXPECT_EQ(animation->frames.size(), 3u);
    // A missing trailer loses no frames, so it is logged as a warning and the animation is still
    // returned.
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "trailer"));
}

}  // namespace vz
