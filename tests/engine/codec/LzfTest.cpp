/*
 * Tests LZF compression by round trip, then gives the decompressor broken blocks and oversized
 * output. RandomBytes makes input whose compressibility is set by the number of distinct byte
 * values. Decompress is expected to return nothing and log an error, both for damage and for
 * output beyond its limit.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/Log.h"
#include "engine/codec/Lzf.h"

namespace vz {

namespace {

// Bytes run from 0 to alphabet - 1, so the alphabet must be at least 1. The same seed gives the
// same bytes.
ByteBuffer RandomBytes(size_t size, uint32_t seed, int alphabet) {
    std::mt19937 rng(seed);
    ByteBuffer out(size);
    for (auto& b : out) b = static_cast<uint8_t>(rng() % static_cast<uint32_t>(alphabet));
    return out;
}

}  // namespace

TEST(Lzf, RoundTripsRandomAndRepetitiveInputs) {
    struct Case { size_t size; int alphabet; };
    // Alphabet 256 is incompressible, 1 is a single repeated byte; sizes straddle the 32-byte literal runs.
    const Case cases[] = {{1, 256}, {31, 256}, {32, 256}, {33, 256}, {1000, 256}, {200000, 256},
                          {5, 4},   {1000, 4},  {300000, 4}, {100000, 1}};
    uint32_t seed = 1;
    for (const Case& c : cases) {
        ByteBuffer input = RandomBytes(c.size, seed++, c.alphabet);
        ByteBuffer packed = Lzf::Compress(input);
        // Random input that cannot shrink must still produce a block, not an empty result.
        ASSERT_FALSE(packed.empty()) << c.size;
        if (c.alphabet == 1) {
            // 100000 equal bytes must pack into less than 5000. A three-byte back reference covers
            // at most 264 bytes, so about 1140 are enough.
            EXPECT_LT(packed.size(), input.size() / 20);
        }
        auto back = Lzf::Decompress(packed);
        ASSERT_TRUE(back.has_value()) << c.size;
        EXPECT_EQ(*back, input) << c.size << " bytes, alphabet " << c.alphabet;
    }
}

TEST(Lzf, EmptyInputGivesEmptyBlockAndBack) {
    EXPECT_TRUE(Lzf::Compress({}).empty());
    // An empty block is valid and yields an empty buffer, which differs from the missing value
    // that reports an error.
    auto back = Lzf::Decompress({});
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->empty());
}

TEST(Lzf, CorruptBlocksFailCleanly) {
    ByteBuffer incompressible = Lzf::Compress(RandomBytes(500, 99, 256));
    struct Case { const char* what; ByteBuffer block; };
    // A control byte below 0x20 announces that many literals plus one, so 0x09 wants ten and finds
    // five. 0x20 starts a three-byte match whose distance is the next byte plus one: 0x05 reaches
    // back 6 with only one byte written. 0xE0 says that another length byte follows, and none
    // does.
    const Case cases[] = {
        {"literal run cut short", {0x09, 'a', 'b', 'c', 'd', 'e'}},
        {"back reference before the start", {0x20, 0x00}},
        {"back reference past the output", {0x00, 'a', 0x20, 0x05}},
        {"long match missing its length byte", {0x00, 'a', 0xE0}},
        {"real block cut mid-literal", ByteBuffer(incompressible.begin(), incompressible.begin() + 20)},
    };
    for (const Case& c : cases) {
        LogCapture cap;
        EXPECT_FALSE(Lzf::Decompress(c.block).has_value()) << c.what;
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "Lzf")) << c.what;
    }
}

TEST(Lzf, RefusesToInflatePastTheCap) {
    // Exactly at the cap is still allowed, and one byte more is not. Repeated bytes keep the
    // packed blocks small.
    ByteBuffer atCap(Lzf::kMaxDecompressedSize, 'x');
    ByteBuffer packed = Lzf::Compress(atCap);
    auto back = Lzf::Decompress(packed);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->size(), Lzf::kMaxDecompressedSize);

    ByteBuffer overCap(Lzf::kMaxDecompressedSize + 1, 'x');
    LogCapture cap;
    EXPECT_FALSE(Lzf::Decompress(Lzf::Compress(overCap)).has_value());
    // A caller may not lift the cap by asking for more.
    EXPECT_FALSE(Lzf::Decompress(Lzf::Compress(overCap), Lzf::kMaxDecompressedSize * 2).has_value());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "beyond"));
    // A smaller cap of the caller's own holds too.
    EXPECT_FALSE(Lzf::Decompress(Lzf::Compress(ByteBuffer(1000, 'y')), 999).has_value());
    // The caller's limit is inclusive as well: 1000 bytes pass with 1000 and fail with 999.
    EXPECT_TRUE(Lzf::Decompress(Lzf::Compress(ByteBuffer(1000, 'y')), 1000).has_value());
}

}  // namespace vz
