#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "AppRun.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/input/KeyCode.h"
#include "engine/time/MainLoop.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/TempDir.h"

namespace vz {
namespace {

// A player on the main menu opens Options, rebinds Undo to U on the Controls tab and saves; the
// next start of the game reads U.
TEST(OptionsRebind, UndoReboundFromTheMainMenuIsReadByTheNextStart) {
    testing::TempDir data;
    const std::string script = (data.path() / "rebind.txt").string();
    std::ofstream(script) << "130 mousemove 184 356\n131 mousedown 0\n132 mouseup 0\n"   // Options
                             "160 mousemove 1098 255\n161 mousedown 0\n162 mouseup 0\n"  // Undo's change button
                             "170 keydown U\n171 keyup U\n"
                             "180 keydown Return\n181 keyup Return\n";                 // Save
    const std::string dir = data.path().string();
    // A player who has played before, so the next start reads the store instead of first-launch values.
    ASSERT_TRUE(PlayerPrefs::Open(data.path() / "prefs.db"));
    PlayerPrefs::SetInt(std::string(game::StaticStrings::PlayerPrefsPlayerBefore), 1);
    PlayerPrefs::Close();
    ASSERT_EQ(RunApp({"--headless", "--data-dir", dir, "--level", "Intro_001", "--input", script, "--frames", "200"}), 0);
    AppPaths::SetDataRoot({});

    // The next start: the settings store reads what the panel saved.
    AppPaths::SetDataRoot(data.path());
    ASSERT_TRUE(PlayerPrefs::Open(data.path() / "prefs.db"));
    game::SettingsManager* settings = game::SettingsManager::Instance();
    EXPECT_EQ(settings->KeyCodeForKeyAction(game::SettingsManager::KeyMapAction::UndoKey), static_cast<int>(KeyCode::U));
    MainLoop::ResetEngine();
    PlayerPrefs::Close();
    AppPaths::SetDataRoot({});
}

}  // namespace
}  // namespace vz
