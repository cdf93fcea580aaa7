#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AppRun.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileSystem.h"
#include "support/TempDir.h"

namespace vz {
namespace {

// Every sandbox theme's developer scene shows its sky: the top of the picture is the theme's top
// colour and the sky just above the ground has turned towards its bottom colour.
TEST(SkyScenes, EachThemeShowsItsSkyHeadless) {
    struct Row {
        const char* theme;
        uint32_t top;
        uint32_t bottom;
    };
    const std::vector<Row> rows{
        {"Alpine", 0xB4DAE1, 0x5D5144},   {"Desert", 0xFFF5D5, 0x533944},      {"Ancient", 0xBBF8FF, 0x123331},
        {"Funland", 0x2A4E5D, 0x5B8798},  {"SnowDrift", 0xF3EAFF, 0x3D4E73},   {"ZenGardens", 0xCBF6FF, 0x683F3F},
        {"TropicalParadise", 0xF9FAD0, 0x418391}, {"Sandbox", 0x6B84B3, 0x1F2F3E}, {"Area51", 0x0E2630, 0x63777E},
    };
    NoDisplay noDisplay;
    testing::TempDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.theme);
        const auto shot = dir.path() / (std::string(row.theme) + ".png");
        ASSERT_EQ(RunApp({"--headless", "--scene", std::string("SkyTest.") + row.theme, "--frames", "2", "--size", "320x180",
                               "--screenshot", shot.string(), "--data-dir", (dir.path() / "data").string()}),
                  0);
        auto bytes = FileSystem::ReadBytes(shot);
        ASSERT_TRUE(bytes);
        Texture2D image(1, 1);
        ASSERT_TRUE(image.LoadImage(*bytes));
        auto channel = [](uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); };
        // Top right: clear of the caption and of the clouds, which appear further left.
        const Color32 top = image.GetPixel32(image.width() - 2, image.height() - 1);
        EXPECT_NEAR(top.r, channel(row.top, 16), 3);
        EXPECT_NEAR(top.g, channel(row.top, 8), 3);
        EXPECT_NEAR(top.b, channel(row.top, 0), 3);
        // In the gap between the cliffs, above the deck: most of the way to the bottom colour.
        const Color32 low = image.GetPixel32(image.width() / 2, image.height() * 6 / 16);
        auto between = [&](int value, int shift) {
            const int t = channel(row.top, shift), b = channel(row.bottom, shift);
            const int expected = b + (t - b) * 6 / 16;
            EXPECT_NEAR(value, expected, 12) << "channel at shift " << shift;
        };
        between(low.r, 16);
        between(low.g, 8);
        between(low.b, 0);
    }
}

// Runs a developer scene headless for some frames and reads back its last frame.
void ShootScene(const std::string& scene, const std::string& frames, const std::string& size, Texture2D& image) {
    NoDisplay noDisplay;
    testing::TempDir dir;
    const auto shot = dir.path() / "shot.png";
    ASSERT_EQ(RunApp({"--headless", "--scene", scene, "--frames", frames, "--size", size, "--screenshot", shot.string(),
                      "--data-dir", (dir.path() / "data").string()}),
              0);
    auto bytes = FileSystem::ReadBytes(shot);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(image.LoadImage(*bytes));
}

// The view scene shows the error marker's red rings a fifth of a second in, over the grid.
TEST(ViewScene, TheErrorMarkerAndGridShowHeadless) {
    Texture2D image(1, 1);
    ASSERT_NO_FATAL_FAILURE(ShootScene("ViewTest", "12", "320x180", image));
    size_t red = 0, gridLines = 0;
    for (Color32 c : image.GetPixels32()) {
        red += c.r > 150 && c.g < 110 && c.b < 110;
        gridLines += c.r > 60 && c.r < 120 && c.b > c.r;  // background brightened by a grid line
    }
    EXPECT_GT(red, 20u) << "no ring drawn";
    EXPECT_GT(gridLines, 200u) << "no grid drawn";
}

// The histogram scene draws each chart's marker over the bin of its spend (a third of the way into the
// left chart, just past half of the right one) and the bins above the budget in the over colour.
TEST(HistogramScene, MarkersAndOverBudgetBarsShowHeadless) {
    NoDisplay noDisplay;
    testing::TempDir dir;
    const auto shot = dir.path() / "histogram.png";
    ASSERT_EQ(RunApp({"--headless", "--scene", "HistogramTest", "--frames", "3", "--size", "640x360", "--screenshot",
                      shot.string(), "--data-dir", (dir.path() / "data").string()}),
              0);
    auto bytes = FileSystem::ReadBytes(shot);
    ASSERT_TRUE(bytes);
    Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*bytes));
    double markerX[2] = {0.0, 0.0};
    size_t marker[2] = {0, 0}, over = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Color32 c = image.GetPixel32(x, y);
            const int half = x < image.width() / 2 ? 0 : 1;
            if (c.r > 220 && c.g > 180 && c.b < 110) {
                markerX[half] += x;
                ++marker[half];
            }
            over += c.r > 200 && c.g > 60 && c.g < 120 && c.b > 40 && c.b < 100;
        }
    ASSERT_GT(marker[0], 20u);
    ASSERT_GT(marker[1], 20u);
    // The bars span 37..182 (left) and 357..502 (right) at this size; marker positions 34 and 52.
    EXPECT_NEAR(markerX[0] / static_cast<double>(marker[0]), 37.0 + 0.34 * 145.5, 2.5);
    EXPECT_NEAR(markerX[1] / static_cast<double>(marker[1]), 357.0 + 0.52 * 145.5, 2.5);
    EXPECT_GT(over, 200u) << "no over-budget bar drawn";
}

// The blueprint scene draws white chalk outlines and one yellow selected drawing on the blue ground.
TEST(BlueprintScene, ChalkOutlinesAndASelectionShowHeadless) {
    Texture2D image(1, 1);
    ASSERT_NO_FATAL_FAILURE(ShootScene("BlueprintTest", "3", "320x180", image));
    size_t ground = 0, chalk = 0, selected = 0;
    for (Color32 c : image.GetPixels32()) {
        ground += c.b > 110 && c.r < 60;
        chalk += c.r > 170 && c.g > 170 && c.b > 170;
        selected += c.r > 170 && c.g > 140 && c.b < 110;
    }
    EXPECT_GT(ground, image.GetPixels32().size() / 2) << "no blueprint ground";
    EXPECT_GT(chalk, 300u) << "no chalk drawn";
    EXPECT_GT(selected, 20u) << "the selected drawing is not yellow";
}

}  // namespace
}  // namespace vz
