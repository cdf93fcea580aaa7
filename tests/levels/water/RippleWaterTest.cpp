#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "levels/RippleWater.h"
#include "support/EngineFixture.h"

namespace vz::game::testing {
namespace {

using RippleWaterTest = vz::testing::EngineTest;

RippleWater* MakeRipple() {
    auto* ripple = GameObject::Create("Ripple")->AddComponent<RippleWater>();
    ripple->Start();
    return ripple;
}

TEST_F(RippleWaterTest, TheTextureStartsAsACheckerboardOfRedAndBlue) {
    RippleWater* ripple = MakeRipple();
    ASSERT_NE(ripple->rippleTexture, nullptr);
    EXPECT_EQ(ripple->rippleTexture->format(), TextureFormat::RGB565);
    EXPECT_EQ(ripple->rippleTexture->width(), 64);
    EXPECT_EQ(ripple->rippleTexture->GetPixel32(0, 0), Texture2D::ToColor32(Color::blue()));
    EXPECT_EQ(ripple->rippleTexture->GetPixel32(1, 0), Texture2D::ToColor32(Color::red()));
    EXPECT_EQ(ripple->rippleTexture->GetPixel32(1, 1), Texture2D::ToColor32(Color::blue()));
}

TEST_F(RippleWaterTest, ASplashSpreadsHalfItsForceToItsNeighboursDampedAndTheTextureClamps) {
    RippleWater* ripple = MakeRipple();
    const int at = 10 + 10 * 64;
    ripple->Splash(at);
    ripple->Update();
    // The neighbours of the splash in the written buffer: half of −1000000, times 0.97.
    for (int n : {at - 1, at + 1, at - 64, at + 64}) EXPECT_EQ(ripple->buffer2[static_cast<size_t>(n)], -485000) << n;
    EXPECT_EQ(ripple->buffer2[static_cast<size_t>(at)], 0);
    // The shown buffer held the splash: its pixel is clamped to the light end, the rest mid-grey.
    EXPECT_EQ(ripple->rippleTexture->GetPixel32(10, 10), Texture2D::ToColor32(Color::white()));
    const Color32 grey = ripple->rippleTexture->GetPixel32(30, 30);
    EXPECT_NEAR(grey.r, 128, 4);
    // The next frame reads the other buffer and writes the first.
    EXPECT_FALSE(ripple->swapMe);
    ripple->Update();
    EXPECT_TRUE(ripple->swapMe);
    // The edge rows are never written.
    EXPECT_EQ(ripple->buffer1[0], 0);
}

TEST_F(RippleWaterTest, APressSplashesARandomCellAndSaysWhich) {
    RippleWater* ripple = MakeRipple();
    Frames(1);
    vz::LogCapture cap;
    InputEvent press;
    press.type = InputEvent::Type::MouseDown;
    press.button = 0;
    InputSystem::Instance().Inject(press);
    Frames(1);
    EXPECT_TRUE(cap.Contains("Make splash at "));
    // One cell of the splashed buffer moved (the same frame's step may have turned it over).
    int moved = 0;
    for (int32_t v : ripple->buffer1) moved += v != 0 ? 1 : 0;
    EXPECT_EQ(moved, 1);
}

}  // namespace
}  // namespace vz::game::testing
