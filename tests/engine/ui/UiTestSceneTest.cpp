/*
 * Renders one registered UI scene headless at 1280x720 and again at 2560x1440, then checks that
 * its first grid cell doubles in size and position and stays red at its centre. Each render starts
 * and ends with an engine reset, so the two runs share nothing but the values handed back: a pixel
 * buffer and the cell's screen rectangle. Without OpenGL the buffer stays empty and the test is
 * skipped.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/MainLoop.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFontMetrics.h"
#include "engine/ui/UiRenderBridge.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiTestScene.h"

namespace vz::ui {
namespace {

struct Shot {
    std::vector<Color32> pixels;
    int width = 0, height = 0;
    Color32 At(Vector2 p) const {
        int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        // Pixels are stored row by row, so (10.7, 2.3) at width 1280 truncates to 2 * 1280 + 10 =
        // 2570. There is no bounds check: the point must lie inside the shot.
        return pixels[static_cast<size_t>(y * width + x)];
    }
};

// Renders the test scene headless at one size; empty when this machine has no GL.
Shot RenderScene(int width, int height, const std::string& file, Rect& redCell) {
    MainLoop::ResetEngine();
    Shot shot;
    RenderSystem rs(RenderConfig{RenderMode::Headless, width, height, "t"});
    // Leaves before the bridge is installed, so there is nothing to undo; redCell keeps the
    // caller's value.
    if (!rs.hasPixels()) return shot;
    UiRenderBridge::Install();
    RegisterUiTestScene();
    SceneManager::LoadSceneNow("UiTest", LoadSceneMode::Single);
    for (int i = 0; i < 3; ++i) MainLoop::Instance().Frame(1.0 / 60.0);
    shot.pixels = rs.ReadScreenPixels();
    shot.width = width;
    shot.height = height;
    // Read while the scene is still loaded, since the engine is reset before the function returns.
    redCell = RectTransform::Of(GameObject::Find("Cell"))->ScreenRect();
    auto png = rs.CaptureScreen()->EncodeToPNG();
    std::ofstream(std::string(VZ_BINARY_DIR) + "/" + file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    UiRenderBridge::Uninstall();
    MainLoop::ResetEngine();
    UiScreen::Reset();
    UiFontMetrics::SetCurrent(nullptr);
    return shot;
}

TEST(UiTestScene, DrawsAndScalesWithTheScreen) {
    Rect small, large;
    Shot a = RenderScene(1280, 720, "ui_test_scene.png", small);
    if (a.pixels.empty()) GTEST_SKIP() << "no OpenGL here";
    Shot b = RenderScene(2560, 1440, "ui_test_scene_2x.png", large);
    ASSERT_FALSE(b.pixels.empty());
    // The first grid cell is red in both, and twice as large at twice the resolution.
    EXPECT_NEAR(large.width, small.width * 2.0f, 0.01f);
    EXPECT_NEAR(large.x, small.x * 2.0f, 0.01f);
    for (const auto& [shot, cell] : {std::pair{&a, small}, std::pair{&b, large}}) {
        Color32 c = shot->At(cell.center());
        EXPECT_GT(c.r, 200) << "cell centre " << cell.center().x << "," << cell.center().y;
        EXPECT_LT(c.g, 110);
        EXPECT_LT(c.b, 110);
    }
}

}  // namespace
}  // namespace vz::ui
