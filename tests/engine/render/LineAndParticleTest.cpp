/*
 * Draws lines and particles into a small off-screen frame and judges them by sampled or counted
 * pixels, while emission and timing of particles are checked on the particle list with no
 * rendering. Line tests go from MakeLine through Frame() to a pixel read, and a changed setting
 * shows after the next Frame(). Particle tests start from MakeParticles, which turns automatic
 * play off, so particles come from Emit, or from Play followed by simulated time. At orthographic
 * size 1 the world from -1 to 1 fills the 64 pixels, so x lands at (x + 1) * 32.
 */
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"

namespace vz {
namespace {

using testing::ColorMaterial;
using testing::HeadlessRenderTest;
using testing::MeshObject;
using testing::Near;
using testing::QuadMesh;

class Lines : public HeadlessRenderTest {
protected:
    LineRenderer* MakeLine(std::vector<Vector3> pts, float width) {
        auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
        line->SetPoints(std::move(pts));
        line->SetWidth(width);
        line->SetColor(Color::white());
        return line;
    }
    // Counts by the red channel, so white and red lines are seen and blue ones are not. It reads
    // the frame drawn last: call Frame() first. Pixels are stored row by row, hence y * kSize + x.
    int LitInColumn(int x) const {
        auto px = system_->ReadScreenPixels();
        int n = 0;
        for (int y = 0; y < kSize; ++y) n += px[static_cast<size_t>(y) * kSize + x].r > 128;
        return n;
    }
    int LitInRow(int y) const {
        auto px = system_->ReadScreenPixels();
        int n = 0;
        for (int x = 0; x < kSize; ++x) n += px[static_cast<size_t>(y) * kSize + x].r > 128;
        return n;
    }
};

TEST_F(Lines, WidthIsInPixelsAtAnyZoom) {
    // The line has to cross column 32 at every zoom. At size 3 it shrinks to about columns 23 to
    // 41, and at 0.25 it runs off both sides. Its height moves too (0.1 is row 35 at size 1, row
    // 45 at 0.25), which is why a whole column is counted and not fixed rows.
    LineRenderer* line = MakeLine({{-0.8f, 0.1f, 0}, {0.8f, 0.1f, 0}}, 2);
    for (float zoom : {1.0f, 0.25f, 3.0f})
        for (float width : {2.0f, 6.0f}) {
            SCOPED_TRACE(::testing::Message() << "zoom " << zoom << " width " << width);
            camera_->SetOrthographicSize(zoom);
            line->SetWidth(width);
            Frame();
            EXPECT_EQ(LitInColumn(32), static_cast<int>(width));
        }
}

TEST_F(Lines, DiscreteLinesLeaveTheGapsBetweenPairs) {
    // The points land at columns 3, 22, 42 and 61. As one continuous line they cover column 32;
    // taken in pairs they give 3 to 22 and 42 to 61, so column 32 is empty while 10 and 54 stay
    // lit.
    LineRenderer* line = MakeLine({{-0.9f, 0, 0}, {-0.3f, 0, 0}, {0.3f, 0, 0}, {0.9f, 0, 0}}, 4);
    Frame();
    EXPECT_EQ(LitInColumn(32), 4);
    line->SetLineType(LineType::Discrete);
    EXPECT_EQ(line->segmentCount(), 2);
    Frame();
    EXPECT_EQ(LitInColumn(32), 0);
    EXPECT_EQ(LitInColumn(10), 4);
    EXPECT_EQ(LitInColumn(54), 4);
}

TEST_F(Lines, DashTextureRepeatsAlongTheLineAndScrolls) {
    // One opaque and one clear texel: at scale 1 and width 4 a period is 8 pixels.
    auto dash = std::make_shared<Texture2D>(2, 1);
    dash->SetPixel32(0, 0, {255, 255, 255, 255});
    dash->SetPixel32(1, 0, {255, 255, 255, 0});
    dash->SetFilterMode(FilterMode::Point);
    dash->Apply();
    LineRenderer* line = MakeLine({{-1.0f, 0.1f, 0}, {1.0f, 0.1f, 0}}, 4);
    line->SetTexture(dash);
    line->SetTextureScale(1.0f);
    Frame();
    auto px = system_->ReadScreenPixels();
    // World height 0.1 is (0.1 + 1) * 32 = 35.2, so row 35 runs through the middle of the line.
    const int row = 35;
    int runs = 0;
    for (int x = 1; x < kSize; ++x)
        runs += (px[row * kSize + x].r > 128) != (px[row * kSize + x - 1].r > 128);
    // Eight periods have about 16 changes between lit and clear; 14 leaves room for one cut off at
    // either end. The lit count is exact: 8 dashes of 4 pixels are 32.
    EXPECT_GE(runs, 14);  // 8 dashes over 64 pixels
    EXPECT_EQ(LitInRow(row), 32);
    bool before = Pixel(2, row).r > 128;
    // Half a period is 4 pixels, so a pixel inside a dash moves into a gap or the other way round.
    // Which of the two comes first doesn't matter here.
    line->SetTextureOffset(0.5f);
    Frame();
    EXPECT_NE(Pixel(2, row).r > 128, before);
}

TEST_F(Lines, ScreenSpaceLinesDrawInPixelsOverTheWorld) {
    MeshObject(QuadMesh(2.0f), ColorMaterial(Color::red()), {0, 0, -5});  // nearer than any world line
    LineRenderer* line = MakeLine({{10, 20, 0}, {50, 20, 0}}, 2);
    line->SetSpace(LineSpace::Screen);
    line->SetColor(Color::blue());
    Frame();
    // The line covers rows 19 and 20 from column 10 to 50. Row 24 is above it and column 55 past
    // its end, so both still show the red quad.
    EXPECT_TRUE(Near(Pixel(30, 20), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(Pixel(30, 24), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(55, 20), {255, 0, 0, 255}));
}

TEST_F(Lines, PerSegmentColours) {
    LineRenderer* line = MakeLine({{-0.9f, 0, 0}, {0, 0, 0}, {0.9f, 0, 0}}, 4);
    // Colours go by segment, not by point: three points make two segments and take two colours,
    // which meet at column 32.
    line->SetSegmentColors({Color::red(), Color::green()});
    Frame();
    EXPECT_TRUE(Near(Pixel(10, 32), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(54, 32), {0, 255, 0, 255}));
}

// The 10 second lifetime outlasts the time simulated by the tests that keep it, so no particle
// dies of age there. The fixed seed makes runs repeatable.
ParticleSystem* MakeParticles(uint32_t seed = 3) {
    auto* ps = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->startLifetime = 10.0f;
    ps->SetRandomSeed(seed);
    return ps;
}

// No render system is created here. Particles are advanced by Simulate or by the main loop, and
// engine state is reset on both sides of a test.
class Particles : public ::testing::Test {
protected:
    void SetUp() override { MainLoop::ResetEngine(); }
    void TearDown() override { MainLoop::ResetEngine(); }
};

TEST_F(Particles, EmitClearStopAndTheParticleCap) {
    ParticleSystem* ps = MakeParticles();
    ps->maxParticles = 5;
    ps->Emit(3, Color::red());
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_EQ(ps->particles()[0].color, Color32(255, 0, 0, 255));
    // Three particles exist and the cap is 5, so of the ten asked for just two are added.
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    ps->Emit(2);
    // A plain Stop ends playing but leaves the two particles, so the system is still alive.
    // Stop(true) has to bring it to the fully stopped state.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    ps->Stop(true);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, EmissionRateDurationAndLifetime) {
    struct Case {
        bool loop;
        float duration, rate, lifetime, simulate;
        int expected;
        bool playingAfter;
    };
    // Expected counts are rate times emitting time, less the expired: 10 * 1 s = 10, and 10 * 0.5
    // s = 5. With a birth every 0.1 s and 0.35 s of life, the ages 0, 0.1, 0.2 and 0.3 remain,
    // which makes 4. A rate of 0 emits nothing but still counts as playing.
    const Case cases[] = {
        {true, 5.0f, 10.0f, 10.0f, 1.0f, 10, true},
        {false, 0.5f, 10.0f, 10.0f, 1.0f, 5, false},   // emits only for its duration
        {true, 5.0f, 10.0f, 0.35f, 1.0f, 4, true},      // only those younger than 0.35 s are left
        {true, 5.0f, 0.0f, 10.0f, 1.0f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rate " << c.rate << " duration " << c.duration);
        ParticleSystem* ps = MakeParticles();
        ps->loop = c.loop;
        ps->duration = c.duration;
        ps->emissionRate = c.rate;
        ps->startLifetime = c.lifetime;
        ps->Play();
        ps->Simulate(c.simulate);
        EXPECT_EQ(ps->particleCount(), c.expected);
        EXPECT_EQ(ps->isPlaying(), c.playingAfter);
        DestroyImmediate(ps->gameObject());
    }
}

TEST_F(Particles, SameSeedSameRunAndTheGameClockDrivesThem) {
    ParticleSystem* a = MakeParticles(11);
    ParticleSystem* b = MakeParticles(11);
    ParticleSystem* c = MakeParticles(12);
    // All three get the same steps, so the seed is the one difference: a and b must match exactly,
    // c must not.
    for (ParticleSystem* ps : {a, b, c}) {
        ps->gravityModifier = 1.0f;
        ps->Emit(4);
        ps->Simulate(0.5f);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
        EXPECT_NE(a->particles()[i].position, c->particles()[i].position);
    }
    // Paused or at time scale 0 nothing moves; otherwise the frame's delta does.
    Vector3 before = a->particles()[0].position;
    Time::SetTimeScale(0.0f);
    MainLoop::Instance().Frame(0.1);
    EXPECT_EQ(a->particles()[0].position, before);
    // Time runs again before the pause is tested, so that Pause alone has to hold the particle
    // still.
    Time::SetTimeScale(1.0f);
    a->Pause();
    MainLoop::Instance().Frame(0.1);
    EXPECT_EQ(a->particles()[0].position, before);
    a->Play();
    MainLoop::Instance().Frame(0.1);
    EXPECT_NE(a->particles()[0].position, before);
}

class ParticlePixels : public HeadlessRenderTest {};

TEST_F(ParticlePixels, ParticlesFaceTheCameraWhereTheyAre) {
    camera_->transform()->SetLocalEulerAngles({30, -40, 0});
    // Stepping back 10 units along its own view direction keeps the turned camera aimed at the
    // origin.
    camera_->transform()->SetPosition(-camera_->transform()->forward() * 10.0f);
    ParticleSystem* ps = MakeParticles();
    ps->gameObject()->transform()->SetPosition({0.4f, -0.3f, 0.2f});
    ps->shape = ParticleShape::Point;
    // A point shape with no speed leaves the particle exactly at the object's position, so
    // WorldToScreenPoint of that position gives the pixel to sample. Without fading its green
    // stays at full strength.
    ps->startSpeed = 0.0f;
    ps->startSize = 0.5f;
    ps->fadeOut = false;
    ps->Emit(1, Color::green());
    Vector3 s = camera_->WorldToScreenPoint({0.4f, -0.3f, 0.2f});
    Color32 c = FramePixel(static_cast<int>(s.x), static_cast<int>(s.y));
    EXPECT_GT(c.g, 200);
    EXPECT_LT(c.r, 30);
    EXPECT_TRUE(Near(Pixel(2, kSize - 3), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace vz
