/*
 * Feeds randomly damaged GIF, ZIP, LZF and Base64 data to the decoders and checks that they return
 * within their limits. One small GIF is the source of all four samples: it is stored in the
 * archive, compressed, and encoded as text. Mutate damages a fresh copy of each sample in every
 * round. A decoder may fail or succeed on the result, but whatever it does return must have a
 * consistent size.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/codec/GifDecoder.h"
#include "engine/codec/GifEncoder.h"
#include "engine/codec/Lzf.h"
#include "engine/codec/ZipReader.h"
#include "engine/codec/ZipWriter.h"

namespace vz {

namespace {

// Flips, overwrites or cuts a few bytes of a valid file, the way a bad download or disk would.
ByteBuffer Mutate(const ByteBuffer& good, std::mt19937& rng) {
    ByteBuffer bytes = good;
    // One to four edits.
    int edits = 1 + static_cast<int>(rng() % 4);
    // A cut at position 0 empties the buffer, and the modulo below would then divide by zero, so
    // the loop stops there.
    for (int i = 0; i < edits && !bytes.empty(); ++i) {
        size_t at = rng() % bytes.size();
        switch (rng() % 3) {
            case 0: bytes[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
            case 1: bytes[at] = static_cast<uint8_t>(rng()); break;
            default: bytes.resize(at); break;
        }
    }
    return bytes;
}

ByteBuffer SampleGif() {
    GifEncoder encoder(9, 7, 0);
    for (int f = 0; f < 3; ++f) {
        std::vector<Color32> pixels;
        for (int i = 0; i < 63; ++i) {
            // Red stays within a byte (62 * 4 + 2 = 250), while green wraps past 255. Every fifth
            // pixel is fully transparent, so the sample carries transparency as well.
            pixels.emplace_back(static_cast<uint8_t>(i * 4 + f), static_cast<uint8_t>(i * 9), 77,
                                static_cast<uint8_t>(i % 5 == 0 ? 0 : 255));
        }
        encoder.AddFrame(pixels, 5 + f);
    }
    return *encoder.Finish();
}

}  // namespace

// Damaged data must only ever fail politely; run under the sanitizers this is where overruns show.
TEST(DamagedInput, DecodersSurviveMutatedFiles) {
    // The fixed seed makes every run try the same damage, so a failure can be repeated.
    std::mt19937 rng(2024);
    ByteBuffer gif = SampleGif();
    ZipWriter writer;
    writer.Add("a.txt", std::string_view("hello hello hello hello"));
    writer.Add("b/c.bin", ByteView(gif));
    ByteBuffer zip = *writer.Finish();
    ByteBuffer lzf = Lzf::Compress(ByteView(gif));
    std::string base64 = Base64::Encode(ByteView(gif));

    // Holds the log lines of the whole loop, where failed decodes are expected.
    LogCapture quiet;
    for (int round = 0; round < 400; ++round) {
        ByteBuffer g = Mutate(gif, rng);
        if (auto a = GifDecoder::Decode(g)) {
            // Even a damaged file that decodes must give full-canvas frames, since callers index
            // pixels by width and height.
            for (const GifFrame& f : a->frames) ASSERT_EQ(f.pixels.size(), size_t(a->width) * size_t(a->height));
        }

        ByteBuffer z = Mutate(zip, rng);
        if (auto reader = ZipReader::Open(z)) {
            for (const std::string& name : reader->Names()) {
                if (auto data = reader->Read(name, 4096)) {
                    ASSERT_LE(data->size(), 4096u);
                }
            }
        }

        ByteBuffer l = Mutate(lzf, rng);
        if (auto data = Lzf::Decompress(l, 100000)) {
            ASSERT_LE(data->size(), 100000u);
        }

        ByteBuffer b = Mutate(ByteBuffer(base64.begin(), base64.end()), rng);
        // The result is ignored, as damaged text may still be valid Base64. The call only has to
        // return.
        Base64::Decode(AsString(b));
    }
}

}  // namespace vz
