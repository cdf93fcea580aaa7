/*
 * Drives the whole start-up path in-process through RunApp and judges it from outside, by exit
 * code, logged errors and the PNG it writes. One test walks a table of flag sets, one checks a
 * headless picture, and one compares that picture with a windowed run on a virtual display. Each
 * test works in its own temporary folder, and NoDisplay keeps the headless runs from finding a
 * real screen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppRun.h"
#include "VirtualDisplay.h"
#include "app/lib/AppOptions.h"
#include "app/lib/AppRunner.h"
#include "engine/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileSystem.h"
#include "support/TempDir.h"

namespace vz {
namespace {

// The command-line parser picks its own exit code for a bad flag; any but 0 will do.
constexpr int kRefused = -1;

TEST(App, FlagsDecideHowARunEnds) {
    testing::TempDir dir;
    NoDisplay noDisplay;
    const std::string data = (dir.path() / "data").string();
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* logged;  // an error line the run must leave, or nullptr
    };
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "5"}, 0, nullptr},
        {{"--headless", "--frames", "2", "--scene", "NoSuchScene"}, 0, "Unknown scene 'NoSuchScene'"},
        {{"--headless", "--frames", "2", "--input", (dir.path() / "missing.txt").string()}, 2, "could not be opened"},
        {{"--headless", "--frames", "1", "--screenshot", (dir.path() / "no-folder" / "shot.png").string()}, 1,
         "Could not write the screenshot"},
        {{"--headless", "--size", "640"}, 2, nullptr},
        {{"--headless", "--size", "12x12"}, 2, nullptr},
        {{"--headless", "--frames", "-3"}, kRefused, nullptr},
        {{"--headless", "--no-such-flag"}, kRefused, nullptr},
        {{"--help"}, 0, nullptr},
    };
    // The joined flags name the failing row in the test output, since all rows share the same
    // checks.
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        // A fresh capture for each row, so an error logged by an earlier run cannot satisfy a
        // later one.
        LogCapture capture;
        std::vector<std::string> args = c.args;
        // Appended to a copy, after the row's own flags, so runs keep their files inside the
        // temporary folder.
        args.insert(args.end(), {"--data-dir", data});
        const int code = RunApp(args);
        if (c.code == kRefused) {
            EXPECT_NE(code, 0);
        } else {
            EXPECT_EQ(code, c.code);
        }
        if (c.logged) {
            EXPECT_TRUE(capture.Contains(LogLevel::Error, c.logged));
        }
    }
}

TEST(App, HeadlessScreenshotOfTheRenderTestSceneWithNoDisplay) {
    testing::TempDir dir;
    NoDisplay noDisplay;
    const auto shot = dir.path() / "out.png";
    ASSERT_EQ(RunApp({"--headless", "--scene", "RenderTest", "--frames", "3", "--screenshot", shot.string(),
                      "--data-dir", (dir.path() / "data").string()}),
              0);
    auto image = LoadPng(shot);
    ASSERT_TRUE(image);
    // No size flag is passed, so this also pins the default picture size.
    EXPECT_EQ(image->width(), 1280);
    EXPECT_EQ(image->height(), 720);
    size_t lit = 0;
    // The comparison binds last, so each pixel adds 0 or 1: channels 20, 20, 21 sum to 61 and
    // count, 20, 20, 20 do not. More than 230400 of the 921600 pixels must be lit.
    for (Color32 c : image->GetPixels32()) lit += c.r + c.g + c.b > 60;
    EXPECT_GT(lit, image->GetPixels32().size() / 4) << "the scene was drawn, not just cleared";
}

TEST(App, WindowUnderXvfbShowsTheHeadlessPicture) {
    testing::TempDir dir;
    const std::string data = (dir.path() / "data").string();
    const auto headlessShot = dir.path() / "headless.png", windowShot = dir.path() / "window.png";
    {
        // Scoped to this block so that the display variables are restored before the windowed run
        // begins.
        NoDisplay noDisplay;
        ASSERT_EQ(RunApp({"--headless", "--scene", "RenderTest", "--frames", "3", "--screenshot",
                          headlessShot.string(), "--data-dir", data}),
                  0);
    }
    // Mesa's software rasteriser in both modes, so the only difference left is the window.
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    int code = -1;
    {
        // The display lives only for this block; the run must finish inside it. A machine that
        // cannot start one skips the test instead of failing it.
        testing::VirtualDisplay display(1280, 720);
        if (display.display().empty()) GTEST_SKIP() << "Xvfb could not start";
        code = RunApp({"--scene", "RenderTest", "--frames", "3", "--screenshot", windowShot.string(), "--data-dir", data});
    }
    ASSERT_EQ(code, 0);
    auto headless = LoadPng(headlessShot), window = LoadPng(windowShot);
    ASSERT_TRUE(headless && window);
    // Equal sizes are required first, because the loop below indexes both pixel arrays with one
    // counter.
    ASSERT_EQ(window->width(), headless->width());
    ASSERT_EQ(window->height(), headless->height());
    const auto a = headless->GetPixels32(), b = window->GetPixels32();
    // A channel may differ by up to 2, so 100 against 102 passes and 100 against 103 counts as
    // off.
    auto far = [](int x, int y) { return (x > y ? x - y : y - x) > 2; };
    size_t off = 0;
    for (size_t i = 0; i < a.size(); ++i) off += far(a[i].r, b[i].r) || far(a[i].g, b[i].g) || far(a[i].b, b[i].b);
    // At 1280 by 720 this allows 921 differing pixels.
    EXPECT_LE(off, a.size() / 1000) << off << " pixels differ";
}

}  // namespace
}  // namespace vz
