/*
 * Feeds ResampleForPitch short interleaved 16-bit buffers and compares the complete output. The
 * size argument counts samples, not frames, and the channel count says how many samples form a
 * frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/Resampler.h"

namespace vz {
namespace {

TEST(Resampler, PitchScalesLengthAndInterpolatesEachChannel) {
    // Stereo: left climbs by 100 a frame, right falls by 100.
    std::vector<int16_t> in;
    for (int i = 0; i < 9; ++i) {
        in.push_back(static_cast<int16_t>(i * 100));
        in.push_back(static_cast<int16_t>(-i * 100));
    }
    struct Case {
        float pitch;
        std::vector<int16_t> expected;
    };
    // Output frame n is read at input position n * pitch, up to the last input frame, here 8.
    // Pitch 4 reads 0, 4 and 8, so three frames remain. Pitch 0.5 gives 17, and its second frame
    // lies halfway between 0 and 100, hence 50.
    const Case cases[] = {
        {1.0f, in},
        {2.0f, {0, 0, 200, -200, 400, -400, 600, -600, 800, -800}},
        {4.0f, {0, 0, 400, -400, 800, -800}},
        {0.5f, {0, 0, 50, -50, 100, -100, 150, -150, 200, -200, 250, -250, 300, -300, 350, -350, 400, -400,
                450, -450, 500, -500, 550, -550, 600, -600, 650, -650, 700, -700, 750, -750, 800, -800}},
        {100.0f, {0, 0}},  // clamped to 10: only the first frame fits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        EXPECT_EQ(ResampleForPitch(in.data(), in.size(), 2, c.pitch), c.expected);
    }
}

TEST(Resampler, DegenerateInputsGiveWholeFramesOrNothing) {
    const int16_t three[] = {10, 20, 30};
    EXPECT_TRUE(ResampleForPitch(nullptr, 4, 1, 2.0f).empty());
    EXPECT_TRUE(ResampleForPitch(three, 0, 1, 2.0f).empty());
    EXPECT_TRUE(ResampleForPitch(three, 3, 0, 2.0f).empty());
    EXPECT_TRUE(ResampleForPitch(three, 1, 2, 1.0f).empty());  // half a stereo frame
    EXPECT_EQ(ResampleForPitch(three, 3, 2, 1.0f), (std::vector<int16_t>{10, 20}));
    // Full-scale samples do not wrap around when interpolated.
    const int16_t loud[] = {32767, -32768};
    // The two samples are 65535 apart, more than an int16_t can hold. Their midpoint is -0.5,
    // which comes out as 0.
    EXPECT_EQ(ResampleForPitch(loud, 2, 1, 0.5f), (std::vector<int16_t>{32767, 0, -32768}));
}

}  // namespace
}  // namespace vz
