/*
 * Checks the life of the render system: a whole scene run in Null mode, the refusal of a second
 * system, what an engine reset restores, the size limit on images and a resize in headless mode. A
 * RenderSystem becomes current when constructed, and the scene, Screen and the main loop then work
 * against it. The plain tests call ResetEngine before creating theirs; the pixel test takes its
 * system from the fixture.
 */
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace vz {
namespace {

using testing::ColorMaterial;
using testing::HeadlessRenderTest;
using testing::MeshObject;
using testing::Near;
using testing::QuadMesh;

TEST(RenderSystemNull, RunsAFullSceneWithoutGl) {
    MainLoop::ResetEngine();
    RenderSystem rs(RenderConfig{RenderMode::Null, 300, 200});
    EXPECT_EQ(RenderSystem::current(), &rs);
    EXPECT_EQ(Screen::width(), 300);
    GameObject::Create("Camera")->AddComponent<Camera>();
    MeshObject(QuadMesh(), ColorMaterial(Color::red()), {0, 0, 0});
    GameObject::Create("Line")->AddComponent<LineRenderer>()->SetPoints({{0, 0, 0}, {1, 1, 0}});
    auto* ps = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
    // No Play call is needed: left at its defaults the system starts by itself. Five frames of
    // 1/60 s at 100 a second are about 8 particles.
    ps->emissionRate = 100;
    auto rt = std::make_shared<RenderTexture>(8, 8);
    for (int i = 0; i < 5; ++i) MainLoop::Instance().Frame(1.0 / 60.0);
    EXPECT_GT(ps->particleCount(), 0);  // the game side goes on
    EXPECT_EQ(rs.lastFrameStats().drawCalls, 0);
    EXPECT_TRUE(rt->ReadPixels().empty());
    // A direct render call has to return quietly too when there is nothing to draw with.
    Camera::main()->Render();
    MainLoop::ResetEngine();
}

TEST(RenderSystemNull, ASecondSystemIsRefusedAndLeavesTheFirstAlone) {
    MainLoop::ResetEngine();
    RenderSystem first(RenderConfig{RenderMode::Null, 320, 240});
    LogCapture log;
    {
        // Headless is asked for, but the refused system comes up in Null mode. The inner block
        // ends it while the first is still alive, to check that its destructor doesn't clear or
        // replace the current system.
        RenderSystem second(RenderConfig{RenderMode::Headless, 64, 64});
        EXPECT_EQ(second.mode(), RenderMode::Null);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "running already"));
        EXPECT_EQ(RenderSystem::current(), &first);
    }
    EXPECT_EQ(RenderSystem::current(), &first);
}

TEST(RenderSystemNull, EngineResetRestoresTheRenderSettings) {
    MainLoop::ResetEngine();
    RenderSystem rs(RenderConfig{RenderMode::Null, 64, 64});
    // These settings are static and belong to no RenderSystem object, so without the reset they
    // would carry over into whatever runs next.
    RenderSettings::shadows().enabled = true;
    RenderSettings::SetAmbientLight(Color::red());
    MainLoop::ResetEngine();
    EXPECT_FALSE(RenderSettings::shadows().enabled);
    EXPECT_NE(RenderSettings::ambientLight(), Color::red());
}

TEST(ImageLimits, OversizedPngIsRefusedBeforeDecoding) {
    // A valid signature and header declaring 100000 x 4 pixels, and nothing else.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                0,    1,   0x86, 0xA0, 0, 0, 0, 4, 8, 6, 0, 0, 0};
    // The width bytes 0, 1, 0x86, 0xA0 are 65536 + 34464 = 100000. No pixel data follows, so the
    // out-of-range message can only come from a check of the header.
    LogCapture log;
    Texture2D t(2, 2);
    EXPECT_FALSE(t.LoadImage(png));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "100000x4 out of range"));
    EXPECT_EQ(t.width(), 32);  // the missing pattern
}

class RenderSystemPixels : public HeadlessRenderTest {};

TEST_F(RenderSystemPixels, ResizeChangesTheFrameAndTheScreen) {
    MeshObject(QuadMesh(0.5f), ColorMaterial(Color::red()), {0, 0, 0});
    // Unequal sides would show up a swap of width and height. The view height stays 2 units, now
    // over 32 pixels, so the half-unit quad is 8 pixels wide around column 64 and column 100 is
    // background.
    system_->Resize(128, 32);
    EXPECT_EQ(Screen::width(), 128);
    EXPECT_EQ(Screen::height(), 32);
    Frame();
    auto shot = system_->CaptureScreen();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 128);
    EXPECT_EQ(shot->height(), 32);
    EXPECT_TRUE(Near(shot->GetPixel32(64, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(shot->GetPixel32(100, 16), {0, 0, 0, 255}));
    EXPECT_EQ(system_->lastFrameStats().cameras, 1);
}

}  // namespace
}  // namespace vz
