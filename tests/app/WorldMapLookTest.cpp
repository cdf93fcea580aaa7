#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AppRun.h"
#include "core/StaticStrings.h"
#include "engine/storage/PlayerPrefs.h"
#include "levels/LevelManager.h"
#include "support/TempDir.h"
#include "ui/menus/LevelSelectManager.h"

namespace vz {
namespace {

using game::LevelManager;
using game::LevelSelectManager;

// Relative luminance of an sRGB pixel (0 black .. 1 white).
float Luminance(Color32 c) {
    auto linear = [](uint8_t v) {
        const float s = static_cast<float>(v) / 255.0f;
        return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

bool IsTitleInk(Color32 c) { return std::min({c.r, c.g, c.b}) >= 235; }

struct TitleLook {
    int inkPixels = 0;
    float contrast = 0.0f;  // white ink against the median of what lies around it, 1..21
};

// The white level title along the bottom of a 1280 x 720 map picture (centred 150 px above the
// bottom edge, 900 x 40): how much ink there is, and how it stands out from its surroundings
// within the box the ink covers.
TitleLook LookAtTitle(const Texture2D& shot) {
    constexpr int kLeft = 190, kRight = 1090, kBottom = 130, kTop = 170, kMargin = 6;
    TitleLook look;
    int x0 = kRight, x1 = kLeft, y0 = kTop, y1 = kBottom;
    for (int y = kBottom; y < kTop; ++y)
        for (int x = kLeft; x < kRight; ++x)
            if (IsTitleInk(shot.GetPixel32(x, y))) {
                ++look.inkPixels;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (look.inkPixels == 0) return look;
    std::vector<float> around;
    for (int y = std::max(0, y0 - kMargin); y <= std::min(shot.height() - 1, y1 + kMargin); ++y)
        for (int x = std::max(0, x0 - kMargin); x <= std::min(shot.width() - 1, x1 + kMargin); ++x)
            if (!IsTitleInk(shot.GetPixel32(x, y))) around.push_back(Luminance(shot.GetPixel32(x, y)));
    if (around.empty()) return look;
    std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
    look.contrast = 1.05f / (around[around.size() / 2] + 0.05f);
    return look;
}

// The level title under the cubes must be readable on every world's ground, the white snow and
// the pale sand as much as the grass: at least the 3 : 1 large text needs.
TEST(WorldMapLook, TheLevelTitleStandsOutOnEveryWorldsGround) {
    for (int world = 0; world < LevelSelectManager::kRegularWorldCount; ++world) {
        const std::string first =
            LevelManager::Instance()->GetLevelNamesForWorld(LevelSelectManager::LevelCategoryForIndex(world)).front();
        SCOPED_TRACE(first);
        testing::TempDir data;
        ASSERT_TRUE(PlayerPrefs::Open(data.path() / "prefs.db"));
        PlayerPrefs::SetInt(std::string(game::StaticStrings::PlayerPrefsPlayerBefore), 1);
        PlayerPrefs::SetString("SettingsLastPlayedLevel", first);
        PlayerPrefs::Close();
        const auto shot = data.path() / "map.png";
        NoDisplay noDisplay;
        ASSERT_EQ(RunApp({"--headless", "--scene", "LevelSelect", "--frames", "20", "--size", "1280x720",
                          "--screenshot", shot.string(), "--data-dir", data.str()}),
                  0);
        auto image = LoadPng(shot);
        ASSERT_TRUE(image);
        const TitleLook look = LookAtTitle(*image);
        EXPECT_GT(look.inkPixels, 300) << "the title is drawn";
        EXPECT_GE(look.contrast, 3.0f);
    }
}

}  // namespace
}  // namespace vz
