#pragma once

#include <string>

#include "core/SettingsManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFontMetrics.h"
#include "engine/ui/UiScreen.h"
#include "support/DataFolderFixture.h"
#include "ui/ScriptLocalization.h"

namespace vz::game::testing {

// A clean engine with a fresh settings store, a canvas to build panels on, terms that read as
// "[term]", and keys played through the input system as a keyboard would.
class OptionsTest : public vz::testing::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        ASSERT_TRUE(PlayerPrefs::Open(temp.path() / "prefs.db"));
        ui::UiScreen::Reset();
        ui::UiFontMetrics::SetCurrent(nullptr);
        ScriptLocalization::SetTermSource([](std::string_view term) -> std::optional<std::string> {
            return "[" + std::string(term) + "]";
        });
        settings = SettingsManager::Instance();
        settings->SetAsPlayedBefore();
        Screen::SetResolution(1280, 720, false);
        canvas = ui::Canvas::Create("Canvas");
    }
    void TearDown() override {
        ScriptLocalization::SetTermSource({});
        DataFolderTest::TearDown();
        PlayerPrefs::Close();
        ui::UiScreen::Reset();
        Screen::SetResolution(1280, 720, false);
    }
    ui::RectTransform* root() const { return ui::RectTransform::Of(canvas->gameObject()); }

    static void Key(KeyCode key, bool down) {
        InputEvent e;
        e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        e.key = key;
        InputSystem::Instance().Inject(e);
    }
    // Down in one frame, up in the next.
    void Tap(KeyCode key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }

    SettingsManager* settings = nullptr;
    ui::Canvas* canvas = nullptr;
};

}  // namespace vz::game::testing
