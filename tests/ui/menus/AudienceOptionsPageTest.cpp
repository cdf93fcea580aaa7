/*
 * Exercises the Twitch page of the options panel with a fake client in place of the service.
 * Sign-in results enter through the panel and end up in KelvaTwitchManager, while session buttons
 * call the client and its answers come back as Messenger events. After each step the visible page
 * is read as one View and compared whole, so a button left showing by mistake fails the test as
 * well.
 */
#include <gtest/gtest.h>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/KelvaTwitchManager.h"
#include "support/FakeAudienceClient.h"
#include "ui/menus/OptionsFixture.h"
#include "ui/menus/OptionsPanelBuilder.h"
#include "ui/menus/OptionsUIController.h"
#include "ui/menus/TwitchOptionsPanel.h"

namespace vz::game::testing {
namespace {

using vz::testing::FakeAudienceClient;

class AudienceOptionsPageTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        // Installed before the panel is built, so that the page finds the fake from its first
        // frame on.
        KelvaTwitchClient::SetCurrent(&client);
        panel = OptionsPanelBuilder::BuildFull(root());
        panel->gameObject()->SetActive(true);
        Frames(2);
        panel->SwitchTab(panel->buttonTwitch.get());
        page = panel->panelTwitch->GetComponentInChildren<TwitchOptionsPanel>(true);
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        // The current client is a global pointer to a member of this fixture; it is cleared before
        // the fixture goes away, or it would dangle.
        KelvaTwitchClient::SetCurrent(nullptr);
        OptionsTest::TearDown();
    }
    // Looks at the whole hierarchy, so an object that is active itself still counts as hidden
    // under an inactive parent.
    static bool Shown(const Handle<GameObject>& go) { return go && go->activeInHierarchy(); }
    static std::string TextOf(const Handle<GameObject>& go) { return go->GetComponentInChildren<ui::Text>(true)->text(); }
    static void Click(const Handle<GameObject>& go) { go->GetComponent<ui::Button>()->Click(); }
    // What the page shows: sign-in state, session state ("" while its group is hidden), the one
    // shown of authorize / deauthorize, of enable / disable.
    struct View {
        std::string auth, session;
        bool authorize, deauthorize, enable, disable, changeAccount, wait, error;
        // Compares all nine fields. The expected values below are given by position, so a change
        // in the order of the fields changes what they mean.
        bool operator==(const View&) const = default;
    };
    View Seen() const {
        return {TextOf(page->authStatusLabel),
                Shown(page->kelvaTwitchStatusGroup) ? TextOf(page->kelvaTwitchStatusLabel) : "",
                Shown(page->authorizeButton),
                Shown(page->deauthorizeButton),
                Shown(page->enableKelvaTwitchButton),
                Shown(page->disableKelvaTwitchButton),
                Shown(page->changeAccountButton),
                Shown(page->pleaseWait),
                Shown(page->errorGroup)};
    }

    FakeAudienceClient client;
    OptionsUIController* panel = nullptr;
    TwitchOptionsPanel* page = nullptr;
};

TEST_F(AudienceOptionsPageTest, SignInHandsTheTokenToTheClientEncryptedAndUnlogged) {
    EXPECT_EQ(Seen(), (View{"Not Authorized", "", true, false, false, false, false, false, false}));
    EXPECT_EQ(TextOf(page->loggedInUserText), "-");
    panel->ShowTwitchAuthPanel(true);
    // Starts capturing before the sign-in, so that each line logged during it is searched for the
    // token.
    LogCapture log;
    panel->TwitchAuthSuccess("tok-5ecret", "streamer_anne");
    EXPECT_FALSE(panel->twitchAuthPanel->activeSelf());
    EXPECT_TRUE(log.Contains("Twitch Auth Success! streamer_anne"));
    for (const LogLine& line : log.lines()) EXPECT_EQ(line.text.find("tok-5ecret"), std::string::npos) << line.text;
    EXPECT_EQ(KelvaTwitchManager::GetToken(), "tok-5ecret");
    EXPECT_EQ(KelvaTwitchManager::GetLoggedUser(), "streamer_anne");
    // Stored encrypted, and saved at once.
    const std::string stored = PlayerPrefs::GetString(KelvaTwitchManager::TwitchKey);
    EXPECT_TRUE(CredentialStore::IsProtected(stored));
    EXPECT_EQ(stored.find("tok-5ecret"), std::string::npos);
    // Closing and reopening the store makes the next read come from the file, which shows that the
    // token was saved and can still be decrypted.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(temp.path() / "prefs.db"));
    EXPECT_EQ(KelvaTwitchManager::GetToken(), "tok-5ecret");
    // The page shows the outcome at once.
    EXPECT_EQ(Seen(), (View{"Authorized", "No", false, true, true, false, false, false, false}));
    EXPECT_EQ(TextOf(page->loggedInUserText), "streamer_anne");

    // Signing out keeps the account name, so the page offers to change it.
    Click(page->deauthorizeButton);
    EXPECT_FALSE(KelvaTwitchManager::IsAuthenticated());
    EXPECT_EQ(Seen(), (View{"Not Authorized", "", true, false, false, false, true, false, false}));
    Click(page->changeAccountButton);
    EXPECT_TRUE(panel->twitchAuthPanel->activeSelf());
    panel->TwitchAuthFail();
    EXPECT_FALSE(panel->twitchAuthPanel->activeSelf());
    EXPECT_EQ(Seen().auth, "Not Authorized");
}

TEST_F(AudienceOptionsPageTest, SessionButtonsAndEventsRefreshThePage) {
    KelvaTwitchManager::SetToken("tok");
    page->SetupUI();
    Click(page->enableKelvaTwitchButton);
    EXPECT_EQ(client.calls, std::vector<std::string>{"StreamerOpenConnection"});
    // Between the click and the service's answer both session buttons are hidden and the wait
    // notice shows, so a second request cannot be started from the page.
    EXPECT_EQ(Seen(), (View{"Authorized", "No", false, true, false, false, false, true, false}));
    // Set before the broadcast, because the event carries no state and the refresh it sets off
    // must already find the session open.
    client.session = true;
    Messenger::Broadcast(StaticStrings::KelvaTwitchEnabled);
    EXPECT_EQ(Seen(), (View{"Authorized", "Yes", false, true, false, true, false, false, false}));
    // "No" before the service has answered.
    Click(page->disableKelvaTwitchButton);
    EXPECT_EQ(client.calls.back(), "StreamerCloseConnection");
    EXPECT_EQ(Seen(), (View{"Authorized", "No", false, true, true, false, false, false, false}));

    struct Case {
        const char* event;
        std::string argument;
        const char* error;  // nullptr: the page stays as it was
    };
    const Case cases[] = {
        {"KelvaTwitchConnectionError", "Error!", TwitchOptionsPanel::kConnectionError},
        {"KelvaTwitchStreamQuery", "", TwitchOptionsPanel::kNoStream},
        {"KelvaTwitchStreamQuery", "\"4711\"", nullptr},
    };
    for (const Case& c : cases) {
        // The inner brackets make a std::string first; adding " " straight to the event would add
        // two char pointers, which does not compile.
        SCOPED_TRACE(c.event + (" " + c.argument));
        // Sets the page up afresh for each case, so that the error from the second case is not
        // still showing when the third expects none.
        page->SetupUI();
        Messenger::Broadcast(c.event, c.argument);
        EXPECT_EQ(Shown(page->errorGroup), c.error != nullptr);
        if (c.error) {
            EXPECT_EQ(TextOf(page->errorGroup), c.error);
        }
        // The enable button comes back for another try.
        EXPECT_TRUE(Shown(page->enableKelvaTwitchButton));
    }
    // A hidden page hears nothing.
    panel->SwitchTab(panel->buttonOther.get());
    page->SetupUI();
    Messenger::Broadcast(StaticStrings::KelvaTwitchConnectionError, std::string("Error!"));
    // Asks for activeSelf because Shown would be false for anything on a hidden tab, whether or
    // not the event had been heard.
    EXPECT_FALSE(page->errorGroup->activeSelf());
}

TEST_F(AudienceOptionsPageTest, WithoutAClientOpeningFailsAsOffLine) {
    KelvaTwitchClient::SetCurrent(nullptr);
    KelvaTwitchManager::SetToken("tok");
    page->SetupUI();
    Click(page->enableKelvaTwitchButton);
    EXPECT_TRUE(Shown(page->errorGroup));
    EXPECT_EQ(TextOf(page->errorGroup), TwitchOptionsPanel::kConnectionError);
    // With no client no answer will come, so the failure has to show within the click; a wait
    // notice left up would stay there.
    EXPECT_FALSE(Shown(page->pleaseWait));
    EXPECT_TRUE(Shown(page->enableKelvaTwitchButton));
}

}  // namespace
}  // namespace vz::game::testing
