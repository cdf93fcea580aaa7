/*
 * Checks that the background and the lighting take on the look of each level category, at once or
 * blended over time, and that the ambient occlusion setting switches the camera's copy step. The
 * scene objects and the helpers for reading and comparing colours come from the AmbienceTest
 * fixture. The two tables below spell out the expected look, so a change to a category's colours
 * or intensities has to be made here as well. The animation tests count frames of 1/60 s against a
 * blend of 0.5 s.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "AmbienceFixture.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/time/Time.h"
#include "levels/CopyToScreenRT.h"

namespace vz::game::testing {
namespace {

using Category = LevelManager::LevelCategory;

// The expected sky of one category. The colours are packed as hex numbers, and Rgb() turns them
// into the Color that is compared.
struct SkyRow {
    Category category;
    uint32_t top;
    uint32_t bottom;
};

// Every category, as the world's look gives it; Other and Tutorial share the Alpine sky.
const std::vector<SkyRow> kSkies{
    {Category::Tutorial, 0xB4DAE1, 0x5D5144}, {Category::Alpine, 0xB4DAE1, 0x5D5144},
    {Category::Desert, 0xFFF5D5, 0x533944},   {Category::Snow, 0xF3EAFF, 0x3D4E73},
    {Category::Ancient, 0xBBF8FF, 0x123331},  {Category::Funland, 0x2A4E5D, 0x5B8798},
    {Category::Zen, 0xCBF6FF, 0x683F3F},      {Category::Other, 0xB4DAE1, 0x5D5144},
    {Category::Sandbox, 0x6B84B3, 0x1F2F3E},  {Category::Tropical, 0xF9FAD0, 0x418391},
    {Category::Area51, 0x0E2630, 0x63777E},
};

// The expected lights of one category, with colours packed as in SkyRow and intensities as plain
// factors.
struct LightRow {
    Category category;
    uint32_t main;
    uint32_t fill;
    float mainIntensity;
    float fillIntensity;
};

// Tutorial has the Alpine lights; Other the Sandbox lights (white at 0.7, light blue at 0.2).
const std::vector<LightRow> kLights{
    {Category::Tutorial, 0xFFE3C3, 0x6EC4FF, 0.9f, 0.2f}, {Category::Alpine, 0xFFE3C3, 0x6EC4FF, 0.9f, 0.2f},
    {Category::Desert, 0xEABBA9, 0x5AF9FF, 0.95f, 0.2f},  {Category::Snow, 0xFFFFFF, 0xFFC0B3, 0.7f, 0.25f},
    {Category::Ancient, 0xFFE6DB, 0xC6D5FF, 0.8f, 0.35f}, {Category::Funland, 0xFFFFFF, 0xB3E3FF, 0.9f, 0.1f},
    {Category::Zen, 0xFFF2E1, 0xB3FFF5, 0.8f, 0.25f},     {Category::Other, 0xFFFFFF, 0x6ED4FF, 0.7f, 0.2f},
    {Category::Sandbox, 0xFFFFFF, 0x6ED4FF, 0.7f, 0.2f},  {Category::Tropical, 0xFFE5C3, 0x95D3D6, 0.9f, 0.25f},
    {Category::Area51, 0xE7FCFF, 0x3DECFF, 0.9f, 0.2f},
};

using SkyAndLights = AmbienceTest;

TEST_F(SkyAndLights, EachCategoryPaintsItsOpaqueSkyColours) {
    // The loop only sees the rows listed above, so this size check is what fails when a category
    // gains a setting without a row here.
    ASSERT_EQ(background->backgroundSettings.size(), 11u);
    // The rows run one after another on the same background, so each category must overwrite both
    // colours left by the one before.
    for (const SkyRow& row : kSkies) {
        SCOPED_TRACE(static_cast<int>(row.category));
        background->SetLevelCategory(row.category);
        ExpectColorNear(Top(), Rgb(row.top), "top");
        ExpectColorNear(Bottom(), Rgb(row.bottom), "bottom");
        // Applying the same category again changes nothing.
        background->SetLevelCategory(row.category);
        ExpectColorNear(Top(), Rgb(row.top), "top again");
    }
}

TEST_F(SkyAndLights, EachCategoryLightsBothLights) {
    // As with the sky, this keeps the table of expected lights in step with the settings.
    ASSERT_EQ(lighting->lightSettings.size(), 11u);
    for (const LightRow& row : kLights) {
        SCOPED_TRACE(static_cast<int>(row.category));
        lighting->SetLevelCategory(row.category);
        ExpectColorNear(mainLight->color(), Rgb(row.main), "main colour");
        ExpectColorNear(fillLight->color(), Rgb(row.fill), "fill colour");
        EXPECT_FLOAT_EQ(mainLight->intensity(), row.mainIntensity);
        EXPECT_FLOAT_EQ(fillLight->intensity(), row.fillIntensity);
    }
}

TEST_F(SkyAndLights, ACategoryOutsideTheTablesGivesTransparentBlackAndDarkLights) {
    // One value below the 11 settings, the first number past them and one far beyond.
    for (int value : {-1, 11, 99}) {
        const auto category = static_cast<Category>(value);
        background->SetLevelCategory(category);
        // The alpha is expected to be 0 as well, unlike the opaque colours of the known
        // categories.
        ExpectColorNear(Top(), Color(0, 0, 0, 0), "top");
        ExpectColorNear(Bottom(), Color(0, 0, 0, 0), "bottom");
        // A failed lookup still returns a setting, and its theme reads Tutorial. A caller
        // therefore cannot recognise a miss by the theme.
        EXPECT_EQ(background->GetBackgroundSetting(category).theme, Category::Tutorial);
        lighting->SetLevelCategory(category);
        ExpectColorNear(mainLight->color(), Color(0, 0, 0, 0), "main");
        ExpectColorNear(fillLight->color(), Color(0, 0, 0, 0), "fill");
        EXPECT_EQ(mainLight->intensity(), 0.0f);
        EXPECT_EQ(fillLight->intensity(), 0.0f);
    }
}

TEST_F(SkyAndLights, TheSwapAnimationBlendsFromTheCurrentLookToTheNewOne) {
    background->SetLevelCategory(Category::Alpine);
    lighting->SetLevelCategory(Category::Alpine);
    background->AnimateLevelCategory(Category::Area51, 0.5f);
    lighting->AnimateToLevelCategory(Category::Area51, 0.5f);

    Frames(15);  // a quarter of a second
    const Color top = Top();
    // Halfway through, only the direction is checked, so the easing is free to change. Red falls
    // from B4 to 0E here, while the main light's green rises from E3 to FC.
    EXPECT_LT(top.r, Rgb(0xB4DAE1).r);
    EXPECT_GT(top.r, Rgb(0x0E2630).r);
    EXPECT_GT(mainLight->color().g, Rgb(0xFFE3C3).g);
    EXPECT_LT(mainLight->color().g, Rgb(0xE7FCFF).g);
    // The fill light has 0.2 at both ends, so the blend must not pass through darkness.
    EXPECT_GT(fillLight->intensity(), 0.0f);

    // 35 frames in all are about 0.58 s, past the end of the 0.5 s blend, so the target must now
    // be met exactly.
    Frames(20);
    ExpectColorNear(Top(), Rgb(0x0E2630), "top");
    ExpectColorNear(Bottom(), Rgb(0x63777E), "bottom");
    ExpectColorNear(mainLight->color(), Rgb(0xE7FCFF), "main");
    ExpectColorNear(fillLight->color(), Rgb(0x3DECFF), "fill");
    EXPECT_FLOAT_EQ(mainLight->intensity(), 0.9f);
    EXPECT_FLOAT_EQ(fillLight->intensity(), 0.2f);
}

TEST_F(SkyAndLights, AnimatingToTheCurrentCategoryChangesNothingVisible) {
    background->SetLevelCategory(Category::Desert);
    lighting->SetLevelCategory(Category::Desert);
    background->AnimateLevelCategory(Category::Desert, 0.5f);
    lighting->AnimateToLevelCategory(Category::Desert, 0.5f);
    // Looking at every frame catches a flicker in the middle that a check at the end would miss.
    // 40 frames also cover the end of the blend and a little after.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        ExpectColorNear(Top(), Rgb(0xFFF5D5), "top");
        ExpectColorNear(mainLight->color(), Rgb(0xEABBA9), "main");
        ASSERT_FLOAT_EQ(mainLight->intensity(), 0.95f);
    }
}

TEST_F(SkyAndLights, TheSwapAnimationFollowsGameTime) {
    background->SetLevelCategory(Category::Alpine);
    lighting->SetLevelCategory(Category::Alpine);
    Time::SetTimeScale(0.0f);
    background->AnimateLevelCategory(Category::Snow, 0.5f);
    lighting->AnimateToLevelCategory(Category::Snow, 0.5f);
    // A full second of frames, twice the length of the blend, but no game time passes at scale 0.
    // The Alpine look must stay.
    Frames(60);
    ExpectColorNear(Top(), Rgb(0xB4DAE1), "paused top");
    EXPECT_FLOAT_EQ(mainLight->intensity(), 0.9f);
    Time::SetTimeScale(1.0f);
    Frames(40);
    ExpectColorNear(Top(), Rgb(0xF3EAFF), "top");
    EXPECT_FLOAT_EQ(mainLight->intensity(), 0.7f);
}

TEST_F(SkyAndLights, MissingLightsAndQuadAreLeftAlone) {
    // Only the component's handle is emptied. The fixture still holds the light itself, so its
    // untouched intensity of 1 can be read below.
    lighting->fillLight = Handle<Light>();
    lighting->SetLevelCategory(Category::Snow);
    lighting->AnimateToLevelCategory(Category::Desert, 0.5f);
    Frames(40);
    // The main light must still reach the Desert value although its partner is missing.
    EXPECT_FLOAT_EQ(mainLight->intensity(), 0.95f);
    EXPECT_FLOAT_EQ(fillLight->intensity(), 1.0f);

    background->quad = Handle<GameObject>();
    background->quadRenderer = Handle<Renderer>();
    // Read after the handles were emptied, so Top() does not depend on them and can show whether
    // the quad changed.
    const Color before = Top();
    background->SetLevelCategory(Category::Area51);
    background->AnimateLevelCategory(Category::Area51, 0.5f);
    Frames(40);
    ExpectColorNear(Top(), before, "untouched");
}

TEST_F(SkyAndLights, TheCopyStepFollowsTheAmbientOcclusionSetting) {
    auto* copy = cam->gameObject()->AddComponent<CopyToScreenRT>();
    // Set before the first frame, because that is when the stored setting is read.
    SettingsManager::Instance()->ao = false;
    Frames(1);  // the manager starts with the stored setting
    EXPECT_FALSE(copy->enabled());
    // The broadcast takes effect before it returns, so no frame is needed between it and the
    // check.
    Messenger::Broadcast(StaticStrings::ChangeAOState, true);
    EXPECT_TRUE(copy->enabled());
    Messenger::Broadcast(StaticStrings::ChangeAOState, false);
    EXPECT_FALSE(copy->enabled());

    // Gone with the manager: the setting no longer reaches the camera.
    Destroy(background->gameObject());
    // Lets the destruction take place before the next broadcast. The copy step sits on the camera
    // and outlives the manager.
    Frames(1);
    Messenger::Broadcast(StaticStrings::ChangeAOState, true);
    EXPECT_FALSE(copy->enabled());
}

TEST_F(SkyAndLights, ACameraWithoutTheCopyStepIgnoresTheSetting) {
    SettingsManager::Instance()->ao = true;
    Frames(1);
    Messenger::Broadcast(StaticStrings::ChangeAOState, false);
    // The setting may switch an existing copy step but must not add one.
    EXPECT_EQ(cam->gameObject()->GetComponent<CopyToScreenRT>(), nullptr);
    background->cam = Handle<Camera>();
    // Called directly with no camera at all. There is nothing to compare afterwards, so the test
    // passes if the call returns.
    background->AOChanged(true);
}

}  // namespace
}  // namespace vz::game::testing
