/*
 * Checks how WorldBehaviourScript turns a level category or sandbox theme into sky and light
 * colours, at once or blended over time, and how it measures a level's terrain. The world gets the
 * fixture's lighting and background managers through handles, and the tests read the result from
 * the lights and the sky's top colour. The terrain test instead builds tagged objects and reads
 * back the two layout sizes.
 */
#include <vector>

#include <gtest/gtest.h>

#include "../levels/ambience/AmbienceFixture.h"
#include "core/Static.h"
#include "engine/scene/GameObject.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game::testing {
namespace {

using Category = LevelManager::LevelCategory;
using Theme = Static::Theme;

class WorldAmbience : public AmbienceTest {
protected:
    void SetUp() override {
        AmbienceTest::SetUp();
        world = GameObject::Create("World")->AddComponent<WorldBehaviourScript>();
        world->lightingManager = Handle<LightingManager>(lighting);
        world->backgroundManager = Handle<BackgroundManager>(background);
    }

    // A null parent leaves the layout at the scene root, outside any level object.
    GameObject* Layout(GameObject* parent, Vector3 position) {
        GameObject* go = GameObject::Create("Terrain", parent ? parent->transform() : nullptr);
        go->SetTag("TerrainLayout");
        go->transform()->SetPosition(position);
        return go;
    }

    WorldBehaviourScript* world = nullptr;
};

TEST_F(WorldAmbience, SandboxThemesMapToTheirCategories) {
    // The last two rows cast plain integers, one of them negative, and expect Alpine, so such
    // numbers must still yield a usable category.
    const std::vector<std::pair<Theme, Category>> rows{
        {Theme::Alpine, Category::Alpine},         {Theme::Desert, Category::Desert},
        {Theme::Ancient, Category::Ancient},       {Theme::Funland, Category::Funland},
        {Theme::SnowDrift, Category::Snow},        {Theme::ZenGardens, Category::Zen},
        {Theme::TropicalParadise, Category::Tropical}, {Theme::Sandbox, Category::Sandbox},
        {Theme::Area51, Category::Area51},         {static_cast<Theme>(9), Category::Alpine},
        {static_cast<Theme>(-3), Category::Alpine},
    };
    for (const auto& [theme, category] : rows)
        EXPECT_EQ(WorldBehaviourScript::CategoryForSandboxTheme(theme), category) << static_cast<int>(theme);
}

TEST_F(WorldAmbience, ASandboxThemeRepaintsTheSkyAndLightsAtOnce) {
    world->SetThemeFromSandbox(Theme::SnowDrift);
    ExpectColorNear(Top(), Rgb(0xF3EAFF), "snow sky");
    EXPECT_FLOAT_EQ(mainLight->intensity(), 0.7f);

    // With the lighting manager gone the sky still follows the theme.
    world->lightingManager = Handle<LightingManager>();
    world->SetThemeFromSandbox(Theme::Area51);
    ExpectColorNear(Top(), Rgb(0x0E2630), "area51 sky");
    // Still the 0.7 left by the snow theme: without a lighting manager the second theme change
    // does not reach the light.
    EXPECT_FLOAT_EQ(mainLight->intensity(), 0.7f);
}

TEST_F(WorldAmbience, TheWorldSceneStartsWithTheCurrentLevelsLook) {
    LevelManager* levels = LevelManager::Instance();
    const auto desert = levels->GetLevelsOfCategory(Category::Desert);
    // Stops the test here if the category has no levels, since front() on an empty vector is
    // undefined.
    ASSERT_FALSE(desert.empty());
    levels->LoadLevelById(levels->IdForLevelName(desert.front()->levelName));
    // This is the first frame since SetUp created the world, and the test calls no theme method
    // itself.
    Frames(1);
    ExpectColorNear(Top(), Rgb(0xFFF5D5), "desert sky");
    ExpectColorNear(mainLight->color(), Rgb(0xEABBA9), "desert light");
}

TEST_F(WorldAmbience, TheLevelSwapTurnsTheLookOverHalfASecond) {
    world->ApplyLevelCategory(Category::Alpine);
    world->AnimateToLevelCategory(Category::Zen);
    Frames(15);
    // Halfway, red has left the starting B4 and not yet reached CB. Another 16 frames, 31 in all,
    // complete the blend.
    EXPECT_NE(Top().r, Rgb(0xB4DAE1).r);
    EXPECT_NE(Top().r, Rgb(0xCBF6FF).r);
    Frames(16);
    ExpectColorNear(Top(), Rgb(0xCBF6FF), "zen sky");
    ExpectColorNear(fillLight->color(), Rgb(0xB3FFF5), "zen fill");
}

TEST_F(WorldAmbience, TheLayoutSizeComesFromTheActiveTerrainUnderTheLevel) {
    EXPECT_EQ(world->GetLayoutWidth(), 0.0f);
    EXPECT_EQ(world->GetLayoutHeightOffset(), 0.0f);

    GameObject* level = GameObject::Create("Level");
    level->SetTag("Level");
    Layout(level, {-6, -3, 0});
    EXPECT_EQ(world->GetLayoutWidth(), 0.0f) << "terrain left of and below 0 gives 0";
    EXPECT_EQ(world->GetLayoutHeightOffset(), 0.0f);

    GameObject* group = GameObject::Create("Group", level->transform());
    Layout(group, {18, 1.5f, 0});
    Layout(level, {7, 2.5f, 0});
    Layout(level, {40, 9, 0})->SetActive(false);
    Layout(nullptr, {60, 12, 0});  // not part of the level
    // Width is the largest x and height the largest y, which may come from different layouts: 18
    // from the nested (18, 1.5) and 2.5 from (7, 2.5). Counting the inactive layout would give 40
    // and 9, the one outside the level 60 and 12.
    EXPECT_FLOAT_EQ(world->GetLayoutWidth(), 18.0f);
    EXPECT_FLOAT_EQ(world->GetLayoutHeightOffset(), 2.5f);
}

}  // namespace
}  // namespace vz::game::testing
