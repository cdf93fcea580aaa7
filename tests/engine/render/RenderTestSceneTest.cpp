#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestScene.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/MainLoop.h"
#include "support/TempDir.h"

namespace vz {
namespace {

TEST(RenderTestScene, RendersHeadless) {
    MainLoop::ResetEngine();
    RenderSystem rs(RenderConfig{RenderMode::Headless, 1280, 720, "t"});
    if (!rs.hasPixels()) GTEST_SKIP();
    RegisterRenderTestScene();
    SceneManager::LoadSceneNow("RenderTest", LoadSceneMode::Single);
    for (int i = 0; i < 3; ++i) MainLoop::Instance().Frame(1.0 / 60.0);
    auto png = rs.CaptureScreen()->EncodeToPNG();
    std::ofstream(std::string(VZ_BINARY_DIR) + "/render_test_scene.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    MainLoop::ResetEngine();
}

}  // namespace
}  // namespace vz
