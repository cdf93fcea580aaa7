/*
 * Checks where OAuth values are stored, that tokens stay out of the preference file and the log in
 * readable form, and which broadcasts a sign-in sends. The overlay receives the provider's reply
 * and saves the values, GetValue reads them back, and BusLog notes the broadcasts. The storage
 * tests close the preferences before reading the raw file. The web tests run the overlay's request
 * routine against a local peer and search the captured log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "OverlayFixture.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/net/TestWebPeer.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "tutorial/OAuthValueStore.h"

namespace vz::game::testing {
namespace {

using P = OAuthProvider;
using V = OAuthValue;

TEST(OAuthValueStoreKeys, ProviderNameThenKindNameWithNothingBetween) {
    // Values outside the enums go into the key as numbers: provider 7 with an access token gives
    // "7AccessToken".
    const std::vector<std::tuple<P, V, std::string>> cases = {
        {P::None, V::AccessToken, "NoneAccessToken"},       {P::Reddit, V::AccessToken, "RedditAccessToken"},
        {P::Reddit, V::RefreshToken, "RedditRefreshToken"}, {P::Facebook, V::Username, "FacebookUsername"},
        {P::Twitter, V::Username, "TwitterUsername"},       {P::Tumblr, V::RefreshToken, "TumblrRefreshToken"},
        {static_cast<P>(7), V::AccessToken, "7AccessToken"}, {P::Twitter, static_cast<V>(5), "Twitter5"},
    };
    for (const auto& [p, v, key] : cases) EXPECT_EQ(OAuthValueStore::Key(p, v), key);
    // Only the user name is kept in the clear; an unknown kind is treated as a secret.
    EXPECT_FALSE(OAuthValueStore::IsSecret(V::Username));
    EXPECT_TRUE(OAuthValueStore::IsSecret(V::AccessToken));
    EXPECT_TRUE(OAuthValueStore::IsSecret(V::RefreshToken));
    EXPECT_TRUE(OAuthValueStore::IsSecret(static_cast<V>(5)));
}

// What the bus carried, one line per broadcast.
struct BusLog {
    std::vector<std::string> lines;
    // The listeners hold this object's address and are not removed here, so it must stay in place
    // until the test's last broadcast.
    BusLog() {
        for (std::string_view name : {StaticStrings::SocialMediaOAuthSuccess, StaticStrings::SocialMediaOAuthFail})
            Messenger::AddListener<P>(name, [this, name](P p) {
                // The provider is written as its number: 1 for Reddit, 3 for Twitter.
                lines.push_back(std::string(name) + " " + std::to_string(static_cast<int>(p)));
            });
        Messenger::AddListener(StaticStrings::SocialMediaRedditRefreshed,
                               [this] { lines.push_back("SocialMediaRedditRefreshed"); });
    }
};

TEST_F(OverlayTest, SignInKeepsEarlierNamesForEmptyValuesAndFlushesOnlyOnSuccess) {
    VuzazevOverlay* host = Host();
    BusLog bus;
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Twitter, V::Username), "");

    VuzazevOverlay::SaveValue(P::Twitter, V::Username, "bridgefan");
    VuzazevOverlay::SaveValue(P::Twitter, V::RefreshToken, "refresh-1");
    // The store has to be unsaved at this point, so that the saved state after OAuthSuccess shows
    // that the sign-in did the flush.
    EXPECT_TRUE(PlayerPrefs::Store().HasUnsavedChanges()) << "saving a value does not flush";
    EXPECT_EQ(PlayerPrefs::GetString("TwitterUsername"), "bridgefan");

    host->provider = P::Twitter;
    host->OpenProvider(P::Twitter);
    // The empty name and refresh token leave the stored ones alone: "bridgefan" and "refresh-1"
    // survive while the access token changes.
    host->OAuthSuccess("access-2", "", "");
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Twitter, V::AccessToken), "access-2");
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Twitter, V::Username), "bridgefan");
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Twitter, V::RefreshToken), "refresh-1");
    EXPECT_FALSE(host->IsOverlayShowingBrowser());

    host->OAuthSuccess("access-3", "newname", "refresh-3");
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Twitter, V::Username), "newname");
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Twitter, V::RefreshToken), "refresh-3");
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Reddit, V::AccessToken), "") << "other providers untouched";

    host->OpenProvider(P::Twitter);
    // A failed sign-in closes the browser just as a successful one does, and differs in the
    // broadcast it sends.
    host->OAuthFail();
    EXPECT_FALSE(host->IsOverlayShowingBrowser());
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"SocialMediaOAuthSuccess 3", "SocialMediaOAuthSuccess 3",
                                                   "SocialMediaOAuthFail 3"}));
}

TEST_F(OverlayTest, TokensNeverReachThePreferenceFileInTheClear) {
    VuzazevOverlay* host = Host();
    // The host's provider decides which keys OAuthSuccess writes, so it is set before the reply
    // arrives.
    host->provider = P::Reddit;
    host->OAuthSuccess("tok-aa11-ACCESS", "redditor", "tok-bb22-REFRESH");
    PlayerPrefs::Close();
    // Recent writes may sit in the side files ending in -wal and -shm, so their bytes are searched
    // too; a file that cannot be read is skipped.
    std::string raw;
    for (const char* suffix : {"", "-wal", "-shm"})
        if (auto bytes = FileSystem::ReadFile(AppPaths::PreferencesFile().string() + suffix)) raw += *bytes;
    // With nothing read, the searches below would find no token and pass without proving anything.
    ASSERT_FALSE(raw.empty());
    EXPECT_EQ(raw.find("tok-aa11-ACCESS"), std::string::npos);
    EXPECT_EQ(raw.find("tok-bb22-REFRESH"), std::string::npos);
    // Finding the user name also shows that the searched bytes really hold this sign-in.
    EXPECT_NE(raw.find("redditor"), std::string::npos) << "user names stay plain";

    // Reopening proves that the tokens were kept in a form that can be turned back, not simply
    // left out.
    ASSERT_TRUE(PlayerPrefs::Open(AppPaths::PreferencesFile()));
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Reddit, V::AccessToken), "tok-aa11-ACCESS");
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Reddit, V::RefreshToken), "tok-bb22-REFRESH");
}

TEST_F(OverlayTest, ClearTokenOfAnOlderInstallationIsReadAndStoredProtected) {
    // Written past SaveValue, straight into the preferences, so that the token lies there
    // unprotected.
    PlayerPrefs::SetString("TumblrAccessToken", "legacy-clear-token");
    ASSERT_TRUE(PlayerPrefs::Save());
    // The read itself converts the entry: the caller gets the clear token, and the stored text is
    // protected from then on.
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Tumblr, V::AccessToken), "legacy-clear-token");
    EXPECT_TRUE(CredentialStore::IsProtected(PlayerPrefs::GetString("TumblrAccessToken")));
    PlayerPrefs::Close();
    // The test makes no further Save call, so the converted entry has to reach the file by the
    // read or by closing.
    auto raw = FileSystem::ReadFile(AppPaths::PreferencesFile());
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->find("legacy-clear-token"), std::string::npos);
}

TEST_F(OverlayTest, RefreshedTokenIsStoredOrReportedAsAFailedRedditSignIn) {
    VuzazevOverlay* host = Host();
    BusLog bus;
    host->provider = P::Reddit;
    // An empty token stores nothing and is broadcast as a failed sign-in for Reddit; a real one is
    // stored and sends the refreshed message instead.
    host->ReceivedNewAccessToken("");
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Reddit, V::AccessToken), "");
    host->ReceivedNewAccessToken("fresh-token");
    EXPECT_EQ(VuzazevOverlay::GetValue(P::Reddit, V::AccessToken), "fresh-token");
    EXPECT_EQ(bus.lines, (std::vector<std::string>{"SocialMediaOAuthFail 1", "SocialMediaRedditRefreshed"}));
}

class WebRequestTest : public OverlayTest {
protected:
    static void SetUpTestSuite() {
        // Proxy settings could send the requests away from the local peer. The variables stay
        // unset for the rest of the process.
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) unsetenv(name);
    }

    // Runs the routine until it logs its outcome; bounded so a fault fails instead of hanging.
    std::vector<LogLine> Run(const std::string& path, std::optional<VuzazevOverlay::WebForm> form,
                             bool refreshingToken) {
        VuzazevOverlay* host = Host();
        // Capturing starts before the routine does, so none of its lines are missed.
        LogCapture log;
        host->StartCoroutine(host->StartWebRequestWithForm(peer.Url(path), std::move(form), std::nullopt,
                                                           refreshingToken));
        // The routine needs frames to advance and the peer needs real time to answer, so each pass
        // gives both. With 2 ms of sleep per pass, 1000 passes allow at least 2 seconds.
        for (int i = 0; i < 1000 && !log.Contains("Web request"); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // An ASSERT cannot be used here, because it returns without a value and this method
        // returns the lines.
        EXPECT_TRUE(log.Contains("Web request")) << path;
        return log.lines();
    }

    vz::testing::TestWebPeer peer;
};

// Replies may carry tokens, addresses their queries: the log gets neither, success or failure.
TEST_F(WebRequestTest, LogHoldsAddressAndStatusButNoReplyText) {
    struct Case {
        std::string path;
        std::optional<VuzazevOverlay::WebForm> form;
        // True for /form alone: its reply is taken as a new access token and ends up under
        // P::None, as this test sets no provider.
        bool refreshing;
        std::string logged;
        std::vector<std::string> neverLogged;
    };
    // The logged address stops before the query: "/hello?token=q-secret" must appear as "/hello
    // done: 200". Status 200 is logged as done, 401 and 500 as failed.
    const std::vector<Case> cases = {
        {"/hello?token=q-secret", std::nullopt, false, "/hello done: 200", {"hello world", "q-secret"}},
        {"/secret", std::nullopt, false, "/secret failed: 401", {"no entry"}},
        {"/status/500", std::nullopt, false, "/status/500 failed: 500", {"status 500"}},
        {"/form", VuzazevOverlay::WebForm{{"grant", "form-secret"}}, true, "/form done: 200", {"form-secret"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<LogLine> lines = Run(c.path, c.form, c.refreshing);
        bool found = false;
        // The loop goes on after the expected line is found, so a secret in any captured line
        // fails the test.
        for (const LogLine& line : lines) {
            found = found || line.text.find(c.logged) != std::string::npos;
            for (const std::string& secret : c.neverLogged) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
        EXPECT_TRUE(found) << c.logged;
    }
    // The refresh's reply (the peer echoes the form) became the access token.
    EXPECT_NE(VuzazevOverlay::GetValue(P::None, V::AccessToken).find("grant=form-secret"), std::string::npos);
}

}  // namespace
}  // namespace vz::game::testing
