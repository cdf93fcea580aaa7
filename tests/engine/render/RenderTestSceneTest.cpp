/*
 * Renders the built-in test scene off-screen twice and compares the results pixel by pixel, after
 * checking the first run for plausible content. RenderScene does a full cycle from engine reset to
 * engine reset, so the second run starts from the same state as the first.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/RenderStats.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestScene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/MainLoop.h"

namespace vz {
namespace {

// Returns no pixels, and leaves stats untouched, where off-screen drawing isn't available; the
// caller then skips. Steps of a fixed 1/60 s keep the clock equal between runs. Pixels and stats
// are copied out before the render system ends with the function.
std::vector<Color32> RenderScene(RenderStats& stats) {
    MainLoop::ResetEngine();
    RenderSystem rs(RenderConfig{RenderMode::Headless, 640, 360, "t"});
    if (!rs.hasPixels()) return {};
    RegisterRenderTestScene();
    SceneManager::LoadSceneNow("RenderTest", LoadSceneMode::Single);
    for (int i = 0; i < 3; ++i) MainLoop::Instance().Frame(1.0 / 60.0);
    stats = rs.lastFrameStats();
    auto px = rs.ReadScreenPixels();
    MainLoop::ResetEngine();
    return px;
}

TEST(RenderTestScene, DrawsEverythingTheSameEveryRun) {
    RenderStats stats;
    auto first = RenderScene(stats);
    if (first.empty()) GTEST_SKIP() << "no off-screen OpenGL here";
    EXPECT_EQ(stats.cameras, 2);  // the main camera and the preview
    EXPECT_GT(stats.items, 30);
    // Fewer draw calls than items means that some items were drawn together.
    EXPECT_LT(stats.drawCalls, stats.items);

    int stressRed = 0, white = 0;
    std::set<uint32_t> colours;
    for (Color32 c : first) {
        // Packs a colour into one number as 0xRRGGBB so that the set can count distinct ones;
        // alpha is left out.
        colours.insert(static_cast<uint32_t>(c.r) << 16 | c.g << 8 | c.b);
        stressRed += c.r > 200 && c.g < 60 && c.b < 60;
        white += c.r > 245 && c.g > 245 && c.b > 245;
    }
    EXPECT_GT(stressRed, 300);    // the most stressed road piece
    EXPECT_GT(white, 1000);       // text, dashes, the preview's frame
    EXPECT_GT(colours.size(), 2000u);

    RenderStats again;
    EXPECT_EQ(RenderScene(again), first);
}

}  // namespace
}  // namespace vz
