#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/ScreenRecorder.h"

namespace vz {
namespace {

TEST(PlatformTest, OpenURLOpensOnlyWebAndMailAddressesAndLogsThemWithoutSecrets) {
    // Without video nothing is handed to the system browser.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    const std::string refused = "Open URL refused: only http, https and mailto addresses are opened";
    struct Case {
        std::string url;
        bool opened;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"https://example.com/levels/7?token=abc123#top", true, "Open URL https://example.com/levels/7"},
        {"http://user:pa55@example.com:8080/a/b?x=1", true, "Open URL http://example.com:8080/a/b"},
        {"HTTPS://EXAMPLE.COM", true, "Open URL HTTPS://EXAMPLE.COM"},
        {"https://example.com#frag", true, "Open URL https://example.com"},
        {"file:///etc/passwd", false, refused},
        {"javascript:alert(1)", false, refused},
        {"ftp://example.com/", false, refused},
        {"https://", false, refused},
        {"", false, refused},
        {"https://example.com/a b", false, refused},
        {"https://example.com/\n--flag", false, refused},
        {"mailto:team@example.com", true, "Open URL mailto:example.com"},
        {"MAILTO:team@example.com?subject=Bridge%20help", true, "Open URL mailto:example.com"},
        {"mailto:", false, refused},
        {"mailto:team", false, refused},
        {"mailto:@example.com", false, refused},
        {"mailto:team@", false, refused},
        {"mailto:team@example.com --attach=/etc/passwd", false, refused},
        {"mailtox:team@example.com", false, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture capture;
        EXPECT_EQ(Platform::OpenURL(c.url), c.opened);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].text, c.logged);
    }
}

TEST(PlatformTest, ClipboardWorksWithAndWithoutAWindowSystem) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    Platform::SetClipboardText("bridge \xE2\x9C\x93");
    EXPECT_EQ(Platform::GetClipboardText(), "bridge \xE2\x9C\x93");
    Platform::SetClipboardText("");
    EXPECT_EQ(Platform::GetClipboardText(), "");

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
    Platform::SetClipboardText("from SDL");
    const std::string withVideo = Platform::GetClipboardText();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(withVideo, "from SDL");
    EXPECT_EQ(Platform::GetClipboardText(), "") << "the in-process clipboard was left alone";
}

TEST(PlatformTest, MobileAndStoreHooksAreInertOnTheDesktop) {
    LogCapture capture;
    Adverts::Call("ShowInterstitial");
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "AD ShowInterstitial"));
    EXPECT_FALSE(Adverts::IsAvailable());
    EXPECT_FALSE(ScreenRecorder::IsAvailable());
    EXPECT_FALSE(ScreenRecorder::Start());
    EXPECT_FALSE(ScreenRecorder::IsRecording());
    EXPECT_FALSE(PlatformServices::IsStoreAvailable());
    EXPECT_FALSE(PlatformServices::IsWorkshopAvailable());
    EXPECT_FALSE(PlatformServices::CallWebPageScript("onLevelWon"));
}

}  // namespace
}  // namespace vz

namespace {

TEST(PlatformCursor, KeepsHotSpotInsideImageAndRefusesBadSizes) {
    vz::Platform::SetDefaultCursor();
    std::vector<uint8_t> image(4 * 4 * 4, 255);
    vz::Platform::SetCursor(image, 4, 4, 2, 9);
    auto state = vz::Platform::GetCursor();
    EXPECT_TRUE(state.custom);
    EXPECT_EQ(state.hotSpotX, 2);
    EXPECT_EQ(state.hotSpotY, 3);
    // Too few bytes for the size: the cursor stays as it was.
    vz::Platform::SetCursor(std::span<const uint8_t>(image.data(), 10), 4, 4, 0, 0);
    EXPECT_EQ(vz::Platform::GetCursor().hotSpotX, 2);
    vz::Platform::SetDefaultCursor();
    EXPECT_FALSE(vz::Platform::GetCursor().custom);
}

TEST(PlatformCursor, KeepAwakeFollowsLastRequest) {
    vz::Platform::SetKeepScreenAwake(true);
    EXPECT_TRUE(vz::Platform::KeepScreenAwake());
    vz::Platform::SetKeepScreenAwake(false);
    EXPECT_FALSE(vz::Platform::KeepScreenAwake());
}

}  // namespace
