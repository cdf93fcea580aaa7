/*
 * Tests the main menu: the ways into the campaign, the sandbox and the replay loader, its panels,
 * and the fetching of a replay from the gallery service. The fixture builds a menu with no gallery
 * address or access value, so a test that wants a request sets both and points them at a local
 * server. FetchReplay then presses the load button and runs frames until the reply has been
 * handled. Choosing an entry can replace the scene, so tests that go on afterwards build another
 * menu.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/Static.h"
#include "engine/Log.h"
#include "engine/net/TestWebPeer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "online/ReplayLoaderPanel.h"
#include "tutorial/VuzazevOverlay.h"
#include "ui/menus/LevelSelectScene.h"
#include "ui/menus/MainMenuBuilder.h"
#include "ui/menus/MainMenuUIController.h"
#include "ui/menus/MenuFixture.h"

namespace vz::game {
namespace {

class MainMenuTest : public testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        menu = MainMenuBuilder::Build();
        // Clears whatever the builder filled in, so a test cannot reach a real service by
        // accident.
        menu->galleryServiceUrl.clear();
        menu->galleryAccessValue.clear();
        Frames(1);
    }
    bool Shown(const Handle<GameObject>& go) const { return go && go->activeSelf(); }
    ui::Button* LoadButton() { return menu->galleryLoaderPanel->GetComponent<ReplayLoaderPanel>()->loadButton.get(); }
    // Types the id into the loader box and presses its load button; then frames until the reply is in.
    void FetchReplay(const std::string& id) {
        // A handle and not a raw pointer, because a successful load replaces the scene and can
        // destroy the box while the loop below still checks it.
        Handle<ReplayLoaderPanel> box = menu->galleryLoaderPanel->GetComponent<ReplayLoaderPanel>();
        box->galleryLoaderInputField->SetText(id);
        box->Load();
        // The button is disabled while a request runs, so its return marks the end. If nothing was
        // sent, the loop ends at once. The 600 rounds keep a lost reply from hanging the test, and
        // the short sleep gives the server real time to answer.
        for (int i = 0; i < 600 && box && !box->loadButton->interactable(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One more frame, so a level load asked for by the reply has taken place before the caller
        // checks it.
        Frames(1);
    }

    MainMenuUIController* menu = nullptr;
};

TEST_F(MainMenuTest, TheHiddenGestureOpensAndClosesTheReplayLoaderOnlyInOrder) {
    using Step = void (MainMenuUIController::*)();
    // Pointers to the four methods let a row list its presses as data.
    const Step one = &MainMenuUIController::One, two = &MainMenuUIController::Two,
               three = &MainMenuUIController::Three, four = &MainMenuUIController::Four;
    struct Row {
        const char* name;
        std::vector<Step> steps;
        bool open;
    };
    const Row rows[] = {
        {"in order", {one, two, three, four}, true},
        {"twice in order closes again", {one, two, three, four, one, two, three, four}, false},
        {"a second One undoes the first", {one, one, two, three, four}, false},
        {"a wrong step starts over", {one, three, two, three, four}, false},
        {"Four alone", {four}, false},
        {"start over after a slip", {one, two, two, one, two, three, four}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        menu->galleryLoaderPanel->SetActive(false);
        // The gesture's progress lives in the menu, so a half-finished row would otherwise carry
        // over into the next. In the slip row, the second Two clears the progress and the full
        // sequence after it opens the panel.
        menu->phase = 0;
        for (Step s : row.steps) (menu->*s)();
        EXPECT_EQ(Shown(menu->galleryLoaderPanel), row.open);
    }
}

TEST_F(MainMenuTest, LAndEscapeActUnlessAnOverlayPanelShows) {
    Key(KeyCode::L);
    EXPECT_TRUE(Shown(menu->galleryLoaderPanel));
    EXPECT_FALSE(Shown(menu->exitPanel));
    Key(KeyCode::Escape);
    EXPECT_TRUE(Shown(menu->exitPanel));
    // Closes the panel again, so the last check can tell whether the second Escape opened it.
    menu->ShowExitPanel(false);

    VuzazevOverlay::Instance()->ShowSettingsPanel(true);
    Key(KeyCode::L);
    // The loader is still open from the first L, so with an overlay showing its state must stay as
    // it was.
    EXPECT_TRUE(Shown(menu->galleryLoaderPanel));
    Key(KeyCode::Escape);
    EXPECT_FALSE(Shown(menu->exitPanel));
}

TEST_F(MainMenuTest, TheMenuFadesInAndTheCoverIsDownUntilAnEntryIsChosen) {
    EXPECT_FALSE(Shown(menu->loadingPanel));
    // Enough frames for the fade to end; the alpha must arrive at exactly full and not stop just
    // short.
    Frames(70);
    EXPECT_FLOAT_EQ(menu->menuGroup->alpha(), 1.0f);
}

TEST_F(MainMenuTest, CampaignGoesToTheMapOnceTheTutorialIsDoneAndAfterTheCoverFade) {
    LogCapture log;
    menu->Campaign();
    EXPECT_TRUE(log.Contains("AD ShowStart"));
    EXPECT_TRUE(Shown(menu->loadingPanel));
    Frames(1);
    EXPECT_TRUE(entered.empty());
    Frames(8);  // past the 0.1 s fade
    EXPECT_EQ(entered, std::vector<std::string>{"Tutorial_01"});

    // The first menu has already made its choice, so the second half runs on a new one, now with
    // the tutorial done.
    MainMenuUIController* again = MainMenuBuilder::Build();
    CompleteTutorial();
    // The map's scene has to be registered before Campaign asks for it by name.
    LevelSelectScene::EnsureRegistered();
    again->Campaign();
    Frames(10);
    // Stops the test here if nothing was loaded, as back() on an empty vector is undefined.
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), std::string(LevelManager::kLevelSelectScene));
}

TEST_F(MainMenuTest, SandboxWorkshopAndTheNewBuildNote) {
    menu->Sandbox();
    Frames(10);
    EXPECT_EQ(entered, std::vector<std::string>{"Sandbox"});

    MainMenuUIController* again = MainMenuBuilder::Build();
    again->WorkshopItemsPanel();
    EXPECT_TRUE(Shown(again->steamOnlyPanel));
    again->ToggleSteamOnlyPanel(false);
    EXPECT_FALSE(Shown(again->steamOnlyPanel));

    // This build has no note: nothing shows, but the build is recorded.
    SettingsManager* settings = SettingsManager::Instance();
    settings->lastBuildIdentifier = 3;
    again->CheckForNewBuild();
    EXPECT_FALSE(Shown(again->newBuildPanel));
    // The settings no longer report a first run, so the check has its effect once per build even
    // when there is no note to show.
    EXPECT_FALSE(settings->IsNewBuildBeingRunForFirstTime());
}

TEST_F(MainMenuTest, TheTooltipShowsTheTextAndHidesByItselfOnlyWhenAsked) {
    menu->ShowTooltip("Hello", false);
    // Both tooltips get the same 200 frames, so the flag alone explains why one stays and the
    // other goes.
    Frames(200);
    EXPECT_TRUE(Shown(menu->tooltip));
    menu->HideTooltip();
    menu->ShowTooltip("Bye", true);
    Frames(200);
    EXPECT_FALSE(Shown(menu->tooltip));
}

TEST_F(MainMenuTest, TheReadOneAddressEscapesTheIdAsOnePathSegment) {
    const struct {
        const char* base;
        const char* id;
        const char* url;
    } rows[] = {
        {"https://gallery.test/", "abc123", "https://gallery.test/api/service/gallery/read/one/abc123"},
        {"gallery.test", "a/b?c", "https://gallery.test/api/service/gallery/read/one/a%2Fb%3Fc"},
        {"http://127.0.0.1:9", "..", "http://127.0.0.1:9/api/service/gallery/read/one/%2E%2E"},
        {"http://127.0.0.1:9", ".", "http://127.0.0.1:9/api/service/gallery/read/one/%2E"},
    };
    // A missing scheme becomes https and the slash after the host is written once. In the id, a
    // slash and a question mark are escaped so they cannot split the path or start a query, and
    // the dots of "." and ".." are escaped because such segments can be resolved away.
    for (const auto& row : rows) EXPECT_EQ(MainMenuUIController::ReadOneUrl(row.base, row.id), row.url) << row.id;
}

TEST_F(MainMenuTest, NoRequestIsSentWithoutTheGalleryAddressOrTheAccessValue) {
    vz::testing::TestWebPeer peer;
    // The first round lacks the address and the second the access value, with the server
    // reachable, so either gap must be enough to stop the request.
    for (int unset = 0; unset < 2; ++unset) {
        menu->galleryServiceUrl = unset == 0 ? "" : peer.Url("/canned");
        menu->galleryAccessValue = unset == 0 ? "abcdefg-" : "";
        LogCapture log;
        FetchReplay("42");
        EXPECT_TRUE(LoadButton()->interactable());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "nothing requested"));
    }
    // Counted at the server, so this holds even if the log line were wrong.
    EXPECT_EQ(peer.hits(), 0);
}

// Replies of the gallery service, from a local server: every way out logs and enables the load
// button again; only a complete record of a level the game has loads it.
TEST_F(MainMenuTest, GalleryRepliesLoadOnlyACompleteRecordOfAKnownLevel) {
    vz::testing::TestWebPeer peer;
    const std::string path = "/api/service/gallery/read/one/";
    struct Row {
        const char* name;
        int status;
        const char* body;
        const char* loads;  // the level entered, "" for none
    };
    // The reply has to be an array whose first element is an object with both the save and the
    // level as texts. Later elements are ignored, and when a key is repeated the last value
    // counts.
    const Row rows[] = {
        {"a complete record", 200, R"([{"id":7,"savefile_contents":"U0FWRQ==","level":"Easy_001"}])", "Easy_001"},
        {"a repeated key takes the last value", 200,
         R"([{"level":"Easy_002","savefile_contents":"QQ==","level":"Easy_001"}])", "Easy_001"},
        {"only the first element is read", 200,
         R"([{"savefile_contents":"QQ==","level":"Easy_001"},{"savefile_contents":"Qg==","level":"Easy_002"}])",
         "Easy_001"},
        {"no save text", 200, R"([{"level":"Easy_001"}])", ""},
        {"no level", 200, R"([{"savefile_contents":"QQ=="}])", ""},
        {"the empty save", 200, R"([{"savefile_contents":"empty","level":"Easy_001"}])", ""},
        {"a level the game lacks", 200, R"([{"savefile_contents":"QQ==","level":"Pax"}])", ""},
        {"values that are no texts", 200, R"([{"savefile_contents":12,"level":true}])", ""},
        {"an empty array", 200, "[]", ""},
        {"a first element that is no object", 200, R"(["x"])", ""},
        {"an object at the top", 200, R"({"savefile_contents":"QQ==","level":"Easy_001"})", ""},
        {"no JSON at all", 200, "<html>busy</html>", ""},
        {"refused", 401, "no entry", ""},
        {"not found", 404, "", ""},
    };
    SettingsManager* settings = SettingsManager::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A load replaces the menu's scene: each reply goes to a menu of its own.
        menu = MainMenuBuilder::Build();
        menu->galleryServiceUrl = peer.Url("/canned");
        menu->galleryAccessValue = "abcdefg-";
        Frames(1);
        entered.clear();
        // A marker value: a refused reply must leave it alone, and an accepted one must replace
        // it.
        settings->SetSaveFileFromReplay("kept");
        // The row's index makes the id unique, such as "id 3", so a request left over from another
        // row cannot match. The space also has to survive escaping, as the server's path is
        // compared with the plain id.
        const std::string id = std::string("id ") + std::to_string(&row - rows);
        peer.Serve(path + id, row.status, row.body);
        // Created after the menu is built, so warnings from building do not count as the reply's.
        LogCapture log;
        Handle<ReplayLoaderPanel> box = menu->galleryLoaderPanel->GetComponent<ReplayLoaderPanel>();
        // Taken before the request, while the box surely exists. After a load the button may be
        // gone with its scene, which the check below accepts.
        Handle<ui::Button> button = box->loadButton;
        FetchReplay(id);
        EXPECT_TRUE(!button || button->interactable());
        EXPECT_EQ(peer.LastCannedPath(), path + id);
        EXPECT_EQ(peer.LastCannedHeader("X-Authorization"), "abcdefg-");
        // Tests the first character, so an empty name means that no level may be entered.
        if (*row.loads) {
            EXPECT_EQ(entered, std::vector<std::string>{row.loads});
            EXPECT_NE(settings->GetSaveFileFromReplay(), "kept");
        } else {
            EXPECT_TRUE(entered.empty());
            EXPECT_EQ(settings->GetSaveFileFromReplay(), "kept");
            // A refusal must never be silent, but whether it is a warning or an error is left
            // open.
            EXPECT_GT(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
        }
    }
}

TEST_F(MainMenuTest, LoadSaveFileHandsTheBridgeToTheLevelItEnters) {
    SettingsManager* settings = SettingsManager::Instance();
    menu->LoadSaveFile("", "Easy_001");
    menu->LoadSaveFile("empty", "Easy_001");
    // Neither call above may enter a level or leave a save marked for loading, as the next level
    // entered would otherwise pick it up.
    Frames(1);
    EXPECT_TRUE(entered.empty());
    EXPECT_FALSE(settings->ShouldLoadSaveFileFromReplay());
    menu->LoadSaveFile("U0FWRQ==", "Easy_004");
    Frames(1);
    EXPECT_EQ(entered, std::vector<std::string>{"Easy_004"});
    // The save travels through the settings, unchanged, and not as an argument to the level.
    EXPECT_EQ(settings->GetSaveFileFromReplay(), "U0FWRQ==");
}

}  // namespace
}  // namespace vz::game
