/*
 * Draws the same test scene in a window and off-screen and compares the two pictures, and checks
 * separately how the render system behaves where no display exists. The two tests read DISPLAY and
 * WAYLAND_DISPLAY and skip in opposite cases, so one environment runs at most one of them to its
 * end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestScene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/MainLoop.h"

namespace vz {
namespace {

std::vector<Color32> RenderTestScenePixels(RenderMode mode, int w, int h, bool& ran) {
    MainLoop::ResetEngine();
    RenderSystem rs(RenderConfig{mode, w, h, "window test"});
    // The system can come up in another mode than the one asked for, so what it reports decides
    // whether there is a picture to compare. With ran false the caller skips instead of failing.
    ran = rs.mode() == mode && rs.width() == w && rs.height() == h;
    if (!ran) return {};
    RegisterRenderTestScene();
    SceneManager::LoadSceneNow("RenderTest", LoadSceneMode::Single);
    for (int i = 0; i < 3; ++i) MainLoop::Instance().Frame(1.0 / 60.0);
    auto px = rs.ReadScreenPixels();
    MainLoop::ResetEngine();
    return px;
}

// Run under a display (for example xvfb-run -a -s "-screen 0 1280x720x24" with
// LIBGL_ALWAYS_SOFTWARE=1) to compare the window's picture with the off-screen one.
TEST(Windowed, ShowsTheSamePictureAsHeadless) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    constexpr int kW = 640, kH = 360;
    bool ran = false;
    auto window = RenderTestScenePixels(RenderMode::Windowed, kW, kH, ran);
    if (!ran) GTEST_SKIP() << "no OpenGL window here";
    auto headless = RenderTestScenePixels(RenderMode::Headless, kW, kH, ran);
    if (!ran) GTEST_SKIP() << "no off-screen OpenGL here";
    ASSERT_EQ(window.size(), headless.size());
    size_t off = 0;
    for (size_t i = 0; i < window.size(); ++i) {
        auto d = [](int a, int b) { return a > b ? a - b : b - a; };
        const Color32 a = window[i], b = headless[i];
        if (d(a.r, b.r) > 2 || d(a.g, b.g) > 2 || d(a.b, b.b) > 2) ++off;
    }
    // 640 x 360 is 230400 pixels, so up to 230 may differ by more than 2 in some channel.
    EXPECT_LE(off, window.size() / 1000) << off << " pixels differ";
}

TEST(Windowed, WithoutADisplayTheSystemRunsWithoutPixels) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display exists";
    MainLoop::ResetEngine();
    RenderSystem rs(RenderConfig{RenderMode::Windowed, 320, 200, "no display"});
    EXPECT_EQ(rs.mode(), RenderMode::Null);
    EXPECT_EQ(rs.display(), nullptr);
    MainLoop::Instance().Frame(1.0 / 60.0);
    EXPECT_TRUE(rs.ReadScreenPixels().empty());
}

}  // namespace
}  // namespace vz
