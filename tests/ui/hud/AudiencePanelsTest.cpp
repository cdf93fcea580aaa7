/*
 * Tests the streamer's panel with its suggestion rows, preview, history and ban list, then the
 * debug panel, the viewer's submit and the suggestion queue. Suggestions enter the fake client's
 * queue through Receive, and rows appear once Poll broadcasts that some have arrived. User actions
 * run the other way, from a click or handler to the client, whose calls list keeps them as text.
 * Loading or discarding from the preview just asks the client; a row changes when the client's own
 * event is broadcast.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiClipboard.h"
#include "online/KelvaTwitchSuggestionQueue.h"
#include "progress/UserProgressManager.h"
#include "ui/hud/AudienceFixture.h"
#include "ui/hud/KelvaTwitchUIBanlist.h"
#include "ui/hud/KelvaTwitchUIHistoryItem.h"
#include "ui/hud/KelvaTwitchUIStreamerPanel.h"
#include "ui/hud/KelvaTwitchUISuggestionItem.h"
#include "ui/hud/KelvaTwitchUISuggestionPreviewPanel.h"
#include "ui/hud/SliderMouseUp.h"
#include "ui/hud/TwitchDebugPanel.h"
#include "ui/widgets/OutlineButton.h"

namespace vz::game::testing {
namespace {

using SuggestionRef = KelvaTwitchClient::SuggestionRef;
using State = KelvaTwitchUIViewerPanel::State;

class StreamerPanelTest : public AudienceHudTest {
protected:
    // The base makes the client current, and the session is opened before the HUD is built, so the
    // streamer panel is already open when a test begins.
    void BeforeBuild() override {
        AudienceHudTest::BeforeBuild();
        client.session = true;
    }
    KelvaTwitchUIStreamerPanel& Streamer() {
        return *hud->kelvaTwitchStreamerPanel->GetComponent<KelvaTwitchUIStreamerPanel>();
    }
    KelvaTwitchUISuggestionPreviewPanel& Preview() {
        return *Streamer().previewPanel->GetComponent<KelvaTwitchUISuggestionPreviewPanel>();
    }
    static ui::Toggle& ToggleOf(const Handle<GameObject>& go) { return *go->GetComponentInChildren<ui::Toggle>(true); }
    static ui::Slider& SliderOf(const Handle<GameObject>& go) { return *go->GetComponentInChildren<ui::Slider>(true); }
    // The users of the list's rows, top first.
    std::vector<std::string> Rows() {
        std::vector<std::string> users;
        // Reads the order shown on screen from the transform's children and passes over children
        // that are no suggestion rows.
        Transform* list = Streamer().suggestionsList->transform();
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* item = list->GetChild(i)->gameObject()->GetComponent<KelvaTwitchUISuggestionItem>())
                users.push_back(item->GetSuggestion()->infoPacket.username);
        return users;
    }
    KelvaTwitchUISuggestionItem* RowOf(const std::string& user) {
        // Returns null when the user has no row. Tests that use the result directly must have
        // polled the suggestion in first.
        for (const Handle<GameObject>& go : Streamer().suggestionItems)
            if (auto* item = go->GetComponent<KelvaTwitchUISuggestionItem>())
                if (item->GetSuggestion()->infoPacket.username == user) return item;
        return nullptr;
    }
    // One poll's suggestions handed over; the frame after, so removed rows are gone.
    void Poll() {
        Messenger::Broadcast(StaticStrings::KelvaTwitchReceivedSuggestion);
        Frames(1);
    }
};

TEST_F(StreamerPanelTest, OpensOnSuggestionsWithTheClientsSettingsAndSendsNothing) {
    struct Case {
        bool accepting, autodownload;
        bool autoToggleShown, downloadButtonShown;
    };
    // Automatic download matters only while suggestions are accepted: not accepting hides both
    // controls, accepting shows the toggle, and the manual button joins it once the toggle is off.
    for (const Case& c : {Case{false, true, false, false}, Case{true, true, true, false}, Case{true, false, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.accepting << c.autodownload);
        client.accepting = c.accepting;
        client.autodownload = c.autodownload;
        // Emptied before Rebuild, so a call sent while the panel fills its controls is caught by
        // the last check.
        client.calls.clear();
        Rebuild();
        KelvaTwitchUIStreamerPanel& p = Streamer();
        EXPECT_EQ(ToggleOf(p.acceptSuggestionsToggle).isOn(), c.accepting);
        EXPECT_EQ(ToggleOf(p.autoDownloadSugestionsToggle).isOn(), c.autodownload);
        EXPECT_TRUE(ToggleOf(p.chatbotToggle).isOn());
        EXPECT_EQ(SliderOf(p.viewerCooldownSlider).value(), 20.0f);
        EXPECT_EQ(SliderOf(p.chatbotFrequencySliderGroup).value(), 5.0f);
        EXPECT_EQ(TextOf(p.viewerCooldownLabel), "Viewer Cooldown Period: 20s");
        EXPECT_EQ(Active(p.autoDownloadSugestionsToggle), c.autoToggleShown);
        EXPECT_EQ(Active(p.downloadSuggestionsButton), c.downloadButtonShown);
        // The suggestions tab, its list only while suggestions are accepted.
        EXPECT_TRUE(Active(p.audienceContainer));
        EXPECT_EQ(Active(p.suggestionsContainer), c.accepting);
        EXPECT_TRUE(Active(p.noSuggestions));
        // Seeding the controls runs no handler: nothing went to the service.
        EXPECT_TRUE(client.calls.empty()) << client.calls.front();
    }
}

TEST_F(StreamerPanelTest, EachTabShowsItsOwnContainerAndHighlight) {
    KelvaTwitchUIStreamerPanel& p = Streamer();
    // Goes straight into the queue without telling the panel, so historyItems stays empty until
    // the history tab is opened.
    client.queue.AddSnapshot("s", 0.0);
    struct Case {
        Handle<GameObject> button, container;
    };
    // The panel opens on the suggestions tab, so that tab comes last, where clicking it is a real
    // change.
    const Case cases[] = {{p.settingsButton, p.settingsContainer},
                          {p.historyButton, p.historyContainer},
                          {p.suggestionButton, p.audienceContainer}};
    EXPECT_TRUE(p.historyItems.empty());
    for (const Case& c : cases) {
        Click(c.button);
        // Compares every tab with the clicked one, so a container or highlight left on from the
        // click before fails too.
        for (const Case& other : cases) {
            EXPECT_EQ(Active(other.container), other.container == c.container);
            EXPECT_EQ(hud::OutlineOf(other.button)->IsHighlighted(), other.button == c.button);
        }
    }
    // The history tab rebuilt its list.
    EXPECT_EQ(p.historyItems.size(), 1u);
    EXPECT_FALSE(Active(p.noHistoryItems));
}

TEST_F(StreamerPanelTest, ArrivingSuggestionsStackAndTheListKeepsTheLatestFifty) {
    KelvaTwitchUIStreamerPanel& p = Streamer();
    // Two in one poll: newest first, each to the top, so the older ends on top.
    client.Receive("older");
    client.Receive("newer");
    Poll();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"older", "newer"}));
    EXPECT_FALSE(Active(p.noSuggestions));
    EXPECT_GT(RowOf("older")->blinker->alpha(), 0.9f);
    // A poll later the newest is on top; nothing is handed over twice.
    client.Receive("next");
    Poll();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"next", "older", "newer"}));
    // Nothing has arrived since the last poll, so the event adds no row.
    Poll();
    EXPECT_EQ(Rows().size(), 3u);
    // The flash fades within a second.
    Frames(70);
    EXPECT_FLOAT_EQ(RowOf("next")->blinker->alpha(), 0.0f);

    // Three rows and these 47 make 50, which still fits. The next one pushes out "newer": it was
    // received after "older" but handed over before it, so its row is the earliest added.
    for (int i = 0; i < 47; ++i) client.Receive("u" + std::to_string(i));
    Poll();
    EXPECT_EQ(p.suggestionItems.size(), 50u);
    EXPECT_NE(RowOf("newer"), nullptr);
    client.Receive("last");
    Poll();
    // The 51st row takes the place of the earliest added; the queue keeps all 51.
    EXPECT_EQ(p.suggestionItems.size(), 50u);
    EXPECT_EQ(RowOf("newer"), nullptr);
    EXPECT_NE(RowOf("older"), nullptr);
    EXPECT_EQ(client.queue.suggestions().size(), 51u);
    // The preview still reaches the suggestion whose row is gone.
    RowOf("next")->PreviewButtonPressed();
    // Prev walks the queue, not the rows. The queue is in order of arrival, so the one just older
    // than "next" is "newer", although the list had "older" in between.
    Preview().ActionPrev();
    EXPECT_EQ(Preview().suggestion()->infoPacket.username, "newer");
}

TEST_F(StreamerPanelTest, AgeLabelsRoundHalvesToTheEvenMinuteAndMoveOnOnceASecond) {
    struct Case {
        double age;
        const char* label;
    };
    // A label starts at its lower limit: 5, 15 and 40 seconds lead to "10s", "30s" and "1m". From
    // a minute on, the age is divided by 60 and halves go to the even number: 90 s is 1.5 and
    // gives 2, 150 s is 2.5 and also gives 2, 210 s is 3.5 and gives 4. There is no label for
    // hours, so 3600 s reads "60m ago".
    const Case cases[] = {{0.0, "Just now"}, {4.9, "Just now"}, {5.0, "10s ago"},  {14.9, "10s ago"},
                          {15.0, "30s ago"}, {39.9, "30s ago"}, {40.0, "1m ago"},  {59.9, "1m ago"},
                          {60.0, "1m ago"},  {89.0, "1m ago"},  {90.0, "2m ago"},  {150.0, "2m ago"},
                          {210.0, "4m ago"}, {3600.0, "60m ago"}};
    for (const Case& c : cases) EXPECT_EQ(KelvaTwitchUISuggestionItem::AgeLabel(c.age), c.label) << c.age;

    // Stamped with the current real time, so the suggestion's age starts near zero.
    client.Receive("anne", static_cast<float>(Time::realtimeSinceStartup()));
    Poll();
    EXPECT_EQ(TextOf(RowOf("anne")->whenText), "Just now");
    // Real time: the labels move on while paused too.
    Time::SetTimeScale(0.0f);
    // 360 frames are six seconds, past the limit of 5 and well short of 15, so the label has moved
    // on exactly once.
    Frames(6 * 60);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(TextOf(RowOf("anne")->whenText), "10s ago");
}

TEST_F(StreamerPanelTest, AcceptToggleEmptiesTheListSendsTheOptionsAndAsksForAPush) {
    KelvaTwitchUIStreamerPanel& p = Streamer();
    client.Receive("anne");
    Poll();
    int pushes = 0;
    // The listener holds a reference to the local counter, so it must be removed by its id before
    // the counter goes out of scope.
    auto id = Messenger::AddListener(StaticStrings::KelvaTwitchNeedsPush, [&] { ++pushes; });
    ToggleOf(p.acceptSuggestionsToggle).SetIsOn(true);
    EXPECT_TRUE(client.accepting);
    EXPECT_EQ(pushes, 1);
    EXPECT_TRUE(Active(p.suggestionsContainer));
    EXPECT_TRUE(Active(p.autoDownloadSugestionsToggle));
    EXPECT_FALSE(Active(p.downloadSuggestionsButton));
    // accept, cooldown, chatbot, frequency, subscribers only
    EXPECT_EQ(client.calls.back(), "SetStreamerOptions 1 20 1 5 0");
    // Off and on again: the list is empty and handed-over suggestions stay out of it.
    ToggleOf(p.acceptSuggestionsToggle).SetIsOn(false);
    // Switching off asks for no push; the count still stands at the one from switching on.
    EXPECT_EQ(pushes, 1);
    EXPECT_FALSE(Active(p.suggestionsContainer));
    EXPECT_FALSE(Active(p.autoDownloadSugestionsToggle));
    ToggleOf(p.acceptSuggestionsToggle).SetIsOn(true);
    // The first Poll already handed anne over, so this one has nothing to give and the list stays
    // empty.
    Poll();
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Active(p.noSuggestions));
    Messenger::RemoveListener(StaticStrings::KelvaTwitchNeedsPush, id);

    // Automatic download off: the manual button appears and polls; no options are sent for it.
    Click(p.settingsButton);
    client.calls.clear();
    ToggleOf(p.autoDownloadSugestionsToggle).SetIsOn(false);
    EXPECT_FALSE(client.autodownload);
    EXPECT_TRUE(Active(p.downloadSuggestionsButton));
    Click(p.downloadSuggestionsButton);
    EXPECT_EQ(client.calls, std::vector<std::string>{"DownloadLatestSuggestionsList"});
}

TEST_F(StreamerPanelTest, SlidersRewriteTheirLabelsAndSendOnRelease) {
    KelvaTwitchUIStreamerPanel& p = Streamer();
    Click(p.settingsButton);
    client.calls.clear();
    // SetValue runs the change handlers, which rewrite the labels but leave the sending to the
    // release of the slider.
    SliderOf(p.chatbotFrequencySliderGroup).SetValue(7.0f);
    SliderOf(p.viewerCooldownSlider).SetValue(45.0f);
    EXPECT_EQ(TextOf(p.chatbotFrequencyLabel), "Frequency: 7m");
    EXPECT_EQ(TextOf(p.viewerCooldownLabel), "Viewer Cooldown Period: 45s");
    // Called directly with a fraction: 44.6 is rounded to 45, where cutting it off would show 44.
    p.ViewerCooldownChanged(44.6f);
    EXPECT_EQ(TextOf(p.viewerCooldownLabel), "Viewer Cooldown Period: 45s");
    // Dragging sends nothing; letting go sends every option.
    EXPECT_TRUE(client.calls.empty());
    ui::PointerEventData up;
    p.viewerCooldownSlider->GetComponentInChildren<SliderMouseUp>(true)->OnPointerUp(up);
    // Letting go of one slider sends the other's value as well: accepting off, cooldown 45,
    // chatbot on, frequency 7, subscribers only off.
    EXPECT_EQ(client.calls, std::vector<std::string>{"SetStreamerOptions 0 45 1 7 0"});
    // The chatbot toggle hides its frequency and sends; so does subscribers only.
    ToggleOf(p.chatbotToggle).SetIsOn(false);
    EXPECT_FALSE(Active(p.chatbotFrequencySliderGroup));
    ToggleOf(p.subscriberOnlyToggle).SetIsOn(true);
    // The two zeros and ones moved as expected: the chatbot is now off and subscribers only is on,
    // while 45 and 7 are kept.
    EXPECT_EQ(client.calls.back(), "SetStreamerOptions 0 45 0 7 1");
}

TEST_F(StreamerPanelTest, CopyLinkPutsTheChannelsViewerPageOnTheClipboard) {
    KelvaTwitchUIStreamerPanel& p = Streamer();
    // A known text to begin with, so a call that copies nothing can be told from one that copies.
    ui::UiClipboard::Set("before");
    p.audienceSiteUrl = "";
    p.CopyLinkToClipboard();
    EXPECT_EQ(ui::UiClipboard::Get(), "before");
    // The address brings its own slash at the end; the path and the channel name are appended
    // straight to it.
    p.audienceSiteUrl = "https://audience.example/";
    p.CopyLinkToClipboard();
    EXPECT_EQ(ui::UiClipboard::Get(), "https://audience.example/play/somechannel");
}

TEST_F(StreamerPanelTest, PreviewLoadsDiscardsMutesAndWalksTheQueue) {
    KelvaTwitchUIStreamerPanel& p = Streamer();
    // A (newest), B, C.
    SuggestionRef c = client.Receive("C");
    SuggestionRef b = client.Receive("B");
    SuggestionRef a = client.Receive("A");
    Poll();
    // Received as C, B, A, so B has a newer and an older neighbour, and both buttons show.
    RowOf("B")->PreviewButtonPressed();
    EXPECT_TRUE(Active(p.previewPanel));
    EXPECT_EQ(TextOf(Preview().userName), "B");
    EXPECT_EQ(world.calls.back(), "MakeBridgePreview {\"user\":\"B\"}");
    EXPECT_TRUE(Active(Preview().buttonNext));
    EXPECT_TRUE(Active(Preview().buttonPrev));
    // Next goes towards the newer ones, from B to A. A is the newest, so its button disappears,
    // and one more ActionNext closes the preview.
    Preview().ActionNext();
    EXPECT_EQ(Preview().suggestion(), a);
    EXPECT_FALSE(Active(Preview().buttonNext));
    EXPECT_TRUE(Active(Preview().buttonPrev));
    Preview().ActionNext();
    EXPECT_FALSE(Active(p.previewPanel));

    // Loading outlines its row once the client reports it; a snapshot clears every outline.
    p.LoadPressedOnSuggestion(c);
    // C is the oldest in the queue, so there is nothing to go back to.
    EXPECT_FALSE(Active(Preview().buttonPrev));
    // Closes the preview at once, without waiting for the client to load anything.
    Preview().Load();
    EXPECT_FALSE(Active(p.previewPanel));
    EXPECT_EQ(client.calls.back(), "LoadSuggestion C");
    Messenger::Broadcast(StaticStrings::KelvaTwitchStreamerLoadingSuggestion, c);
    EXPECT_TRUE(Active(RowOf("C")->outline));
    EXPECT_FALSE(Active(RowOf("A")->outline));
    // An empty reference matches no row, so the outline set by the previous event goes out.
    Messenger::Broadcast(StaticStrings::KelvaTwitchStreamerLoadingSuggestion, SuggestionRef());
    EXPECT_FALSE(Active(RowOf("C")->outline));

    // Discarding an older one shows the next newer; the client's event removes its row.
    p.LoadPressedOnSuggestion(c);
    Preview().Discard();
    EXPECT_EQ(client.calls.back(), "DiscardSuggestion C");
    EXPECT_EQ(Preview().suggestion(), b);
    Messenger::Broadcast(StaticStrings::KelvaTwitchDiscardSuggestion, c);
    // The row is gone from the list after the next frame, as with a poll.
    Frames(1);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B", "A"}));
    // Mute moves the preview on just as Discard does, from B to the newer A.
    Preview().Mute();
    EXPECT_EQ(client.calls.back(), "MuteFromSuggestion B");
    EXPECT_EQ(Preview().suggestion(), a);
    // Discarding the newest closes the preview.
    Preview().Discard();
    EXPECT_FALSE(Active(p.previewPanel));
    // The preview is closed already; cancelling it again has to be harmless.
    Preview().Cancel();
    // A discard event for a suggestion without a row changes nothing.
    Messenger::Broadcast(StaticStrings::KelvaTwitchDiscardSuggestion, c);
    Frames(1);
    // The mute of B and the discard of A went to the client, but no event came back for them, so
    // both still have their rows.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(StreamerPanelTest, SnapshotsListNewestFirstAndLoadDecoded) {
    KelvaTwitchUIStreamerPanel& p = Streamer();
    Click(p.historyButton);
    EXPECT_TRUE(Active(p.noHistoryItems));
    // The form in which a save lies in the history: compressed and then Base64. A click on its row
    // has to hand over the plain JSON again.
    const std::string save = UserProgressManager::GetCompressedBase64String("{\"bridge\":1}");
    // Both snapshots carry the time 0.0, so the order checked below comes from the order of
    // adding, not from the clock.
    client.queue.AddSnapshot(save, 0.0);
    client.queue.AddSnapshot("second", 0.0);
    // The queue does not tell the panel about new snapshots; the open tab shows them after this
    // call.
    p.RefreshHistoryList();
    ASSERT_EQ(p.historyItems.size(), 2u);
    // The newest on top.
    auto* top = p.historyList->transform()->GetChild(0)->gameObject()->GetComponent<KelvaTwitchUIHistoryItem>();
    EXPECT_EQ(top->savefile, "second");
    auto* first = p.historyList->transform()->GetChild(1)->gameObject()->GetComponent<KelvaTwitchUIHistoryItem>();
    // "LoadHistorySavefile" gets the text from before compression, which shows that the row
    // decodes its savefile on the way.
    Click(first->gameObject());
    EXPECT_EQ(client.calls.back(), "LoadHistorySavefile {\"bridge\":1}");
    // The snapshot button takes one and lists it.
    p.Snapshot();
    EXPECT_EQ(client.calls.back(), "PerformAutosave");
    EXPECT_EQ(p.historyItems.size(), 3u);
    p.ClearHistory();
    EXPECT_TRUE(p.historyItems.empty());
    EXPECT_TRUE(Active(p.noHistoryItems));
}

TEST(SnapshotLabel, TwelveHourClockWithABlankAtTheEnd) {
    const char* oldTz = std::getenv("TZ");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library take over the new zone, so the labels do not depend on where the test
    // runs.
    tzset();
    struct Case {
        double timestamp;
        const char* label;
    };
    // Hour 0 reads 12 AM, hour 12 reads 12 PM and hour 13 reads 01 PM. In the middle row the 9.75
    // seconds become 09, so the fraction is dropped and not rounded up.
    const Case cases[] = {{0.0, "Snapshot at 12:00:00 AM "},
                          {13 * 3600 + 5 * 60 + 9.75, "Snapshot at 01:05:09 PM "},
                          {12 * 3600.0, "Snapshot at 12:00:00 PM "}};
    for (const Case& c : cases) EXPECT_EQ(KelvaTwitchUIStreamerPanel::SnapshotLabel(c.timestamp), c.label);
    // The zone belongs to the whole process, so it is put back for later tests. A variable that
    // was not set is removed again, since an empty TZ does not mean the same as none.
    if (oldTz) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST_F(StreamerPanelTest, BanListDownloadsEachTimeItShowsAndUnbansARow) {
    KelvaTwitchUIStreamerPanel& p = Streamer();
    auto& bans = *p.banListPanel->GetComponent<KelvaTwitchUIBanlist>();
    Click(p.settingsButton);
    p.ShowBanlist();
    EXPECT_EQ(client.calls.back(), "DownloadBannedUsers");
    EXPECT_TRUE(Active(bans.downloading));
    // pendingBans is the reply handler the panel passed with its request; the test plays the
    // service by calling it, with success and the body.
    client.pendingBans(true, R"({"users":[{"user_id":"7","twitch_username":"troll"},{"user_id":"9","twitch_username":"spam"}]})");
    EXPECT_FALSE(Active(bans.downloading));
    ASSERT_EQ(bans.entries.size(), 2u);
    EXPECT_EQ(TextOf(bans.entries[1]), "spam");
    GameObject* troll = bans.entries[0].get();
    // The button passes on its own row, and the row leads to the user: the first entry was read
    // with id 7, which is the id the client gets.
    troll->transform()->Find("UnbanButton")->gameObject()->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(client.calls.back(), "UnbanUser 7");
    EXPECT_EQ(bans.entries.size(), 1u);
    // Not one of its rows: nothing.
    bans.Unban(p.gameObject());
    EXPECT_EQ(bans.entries.size(), 1u);
    // Shown again it starts afresh; a failure logs and leaves it empty.
    bans.Close();
    EXPECT_FALSE(Active(p.banListPanel));
    p.ShowBanlist();
    EXPECT_TRUE(bans.entries.empty());
    // Set up just before the failing reply, so it records the warning that reply causes.
    LogCapture log;
    client.pendingBans(false, "offline");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ban list"));
    EXPECT_TRUE(bans.entries.empty());
    EXPECT_FALSE(Active(bans.downloading));
    // An answer after the panel is gone is dropped.
    p.ShowBanlist();
    // A copy of the handler that lives on after the panel. Rebuild cannot be used here, because
    // the late reply has to come while the old HUD is gone and no new one exists.
    KelvaTwitchClient::ReplyHandler late = client.pendingBans;
    Destroy(hud->gameObject());
    Frames(1);
    late(true, R"({"users":[{"user_id":"1"}]})");
    // Leaves hud pointing at a living HUD for the rest of the fixture, TearDown included.
    hud = DesktopUIManagerBuilder::Build(&world);
    Frames(1);
}

TEST(BannedUsersReply, FirstMembersArrayOfRecords) {
    struct Case {
        const char* reply;
        std::vector<std::string> ids;
    };
    // The first member must be the array, in the order as written. The first reply has data before
    // count and is read; the third has count first and gives nothing. A parser that sorts members
    // by name, as nlohmann::json does, would see count first in both. Elements that are no objects
    // are skipped, a record without an id is kept with an empty one, and text that is not JSON
    // gives an empty list.
    const Case cases[] = {
        {R"({"data":[{"user_id":"1","twitch_is_partner":1},{"user_id":"2","email":null}],"count":2})", {"1", "2"}},
        {R"({"x":[{"user_id":"1"},3,"y",{"username":"no id"}]})", {"1", ""}},
        {R"({"count":2,"data":[{"user_id":"1"}]})", {}},
        {R"([{"user_id":"1"}])", {}},
        {"{}", {}},
        {"not json", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> ids;
        for (const auto& m : KelvaTwitchUIBanlist::ReadBannedUsers(c.reply)) ids.push_back(m.user_id);
        EXPECT_EQ(ids, c.ids) << c.reply;
    }
    EXPECT_EQ(KelvaTwitchUIBanlist::ReadBannedUsers(R"({"d":[{"user_id":"1","twitch_is_partner":1}]})")[0].twitch_is_partner, 1);
}

TEST_F(StreamerPanelTest, DebugPanelPushesThroughTheWorldAndKeepsALog) {
    auto& debug = *hud->kelvaTwitchDebugPanel->GetComponent<TwitchDebugPanel>();
    ASSERT_TRUE(Active(hud->kelvaTwitchDebugPanel));
    Transform* panel = hud->kelvaTwitchDebugPanel->transform();
    // Emptied so that the comparison below holds the two pushes and nothing the HUD asked for
    // while it was built.
    world.calls.clear();
    // The buttons are found by object name, so renaming one in the panel breaks the test here.
    Click(panel->Find("PushStreamerButton")->gameObject());
    Click(panel->Find("PushViewerButton")->gameObject());
    EXPECT_EQ(world.calls, (std::vector<std::string>{"KelvaTwitchDebugPushStreamer", "KelvaTwitchDebugPushViewer"}));
    Click(panel->Find("ConnectButton")->gameObject());
    EXPECT_EQ(client.role, KelvaTwitchClient::Role::Viewer);
    Click(panel->Find("CloseViewerButton")->gameObject());
    EXPECT_EQ(client.calls.back(), "ViewerCloseConnection");
    debug.AddLogMessage("one");
    debug.AddLogMessage("two");
    // Messages are joined by line breaks, with none after the last.
    EXPECT_EQ(debug.LogShown(), "one\ntwo");
    Click(panel->Find("ClearLogButton")->gameObject());
    EXPECT_EQ(debug.LogShown(), "");
}

TEST_F(AudienceHudTest, ViewerSubmitIsRefusedForAnEmptyBridgeAndReportsTheLatency) {
    EnterEditing();
    KelvaTwitchUIViewerPanel& v = Panel();
    // The world has the say before anything is sent: its refusal keeps the panel in CanSubmit and
    // shows the error line.
    world.acceptsSuggestion = false;
    Click(v.submitButton);
    EXPECT_EQ(world.calls.back(), "KelvaTwitchNeedsPushViewer");
    EXPECT_EQ(v.currentState, State::CanSubmit);
    EXPECT_EQ(v.ErrorTextShown(), "Cannot submit an empty or identical bridge design");
    // The panel is see-through while the viewer may submit; its button and error line are not.
    EXPECT_FLOAT_EQ(v.GetComponent<ui::CanvasGroup>()->alpha(), 0.0f);
    // The effective alpha takes the groups above an object into account. These two stay at 1
    // inside a panel at 0, while submittingPanel takes over the panel's 0.
    EXPECT_FLOAT_EQ(ui::CanvasGroup::EffectiveAlpha(v.submitButton.get()), 1.0f);
    EXPECT_FLOAT_EQ(ui::CanvasGroup::EffectiveAlpha(v.errorText.get()), 1.0f);
    EXPECT_FLOAT_EQ(ui::CanvasGroup::EffectiveAlpha(v.submittingPanel.get()), 0.0f);
    Frames(5 * 60 + 5);
    EXPECT_FALSE(v.ErrorShown());

    world.acceptsSuggestion = true;
    Click(v.submitButton);
    EXPECT_EQ(v.currentState, State::Submitting);
    EXPECT_TRUE(Active(v.submittingPanel));
    // The number in the event becomes the upper end of the range in the text: 5 gives "0-5
    // seconds".
    Messenger::Broadcast(StaticStrings::KelvaTwitchFinishedUpload, 5);
    EXPECT_EQ(v.currentState, State::Submitted);
    EXPECT_EQ(TextOf(v.submittedPanel), "Suggestion Submitted!\nYour Stream latency is approximately 0-5 seconds");
    // Heard once: a later upload of someone else's does not touch the panel.
    Frames(5 * 60 + 5);
    EXPECT_EQ(v.currentState, State::CanSubmit);
    Messenger::Broadcast(StaticStrings::KelvaTwitchFinishedUpload, 15);
    EXPECT_EQ(v.currentState, State::CanSubmit);

    // Subscribers only: yes opens the subscription page, either answer returns to the button.
    v.SetSubscriberOnly();
    Click(v.subscriberOnlyPanel->transform()->Find("YesButton")->gameObject());
    EXPECT_EQ(v.currentState, State::CanSubmit);
    EXPECT_EQ(client.calls.back(), "SubscribeViewer");
}

TEST(SuggestionQueue, OrderNavigationAndHandOver) {
    KelvaTwitchSuggestionQueue q;
    // A suggestion with nothing but its payloadurl, which is what the queue tells submissions
    // apart by: a second object made with "b" is refused below.
    auto make = [](const char* url) {
        auto s = std::make_shared<KelvaTwitchClient::Suggestion>();
        s->payloadurl = url;
        return s;
    };
    SuggestionRef c = make("c"), b = make("b"), a = make("a");
    EXPECT_TRUE(q.Queue(c));
    EXPECT_TRUE(q.Queue(b));
    EXPECT_TRUE(q.Queue(a));
    // The same submission listed by a later poll is queued once.
    EXPECT_FALSE(q.Queue(make("b")));
    struct Case {
        SuggestionRef s;
        bool newer, older;
        SuggestionRef after, before;
    };
    const SuggestionRef stranger = make("x");
    // Queued as c, b, a, so a is the newest. The ends have no neighbour on one side and give null
    // there; one that was never queued gives null and false both ways.
    const Case cases[] = {{a, false, true, nullptr, b},
                          {b, true, true, a, c},
                          {c, true, false, b, nullptr},
                          {stranger, false, false, nullptr, nullptr}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.s->payloadurl);
        EXPECT_EQ(q.HasNewer(t.s), t.newer);
        EXPECT_EQ(q.HasOlder(t.s), t.older);
        EXPECT_EQ(q.Newer(t.s), t.after);
        EXPECT_EQ(q.Older(t.s), t.before);
    }
    // Hands over newest first and remembers what it gave, so the second call is empty although the
    // suggestions are still in the queue.
    EXPECT_EQ(q.TakeLatest(), (std::vector<SuggestionRef>{a, b, c}));
    EXPECT_TRUE(q.TakeLatest().empty());
    // A discarded one comes back with the next poll that still lists it.
    q.Remove(b);
    EXPECT_TRUE(q.Queue(make("b")));
    // Only the b that came back is handed over; a and c were given out before and stay out.
    EXPECT_EQ(q.TakeLatest().size(), 1u);
    q.AddSnapshot("s", 1.5);
    // Clear drops the snapshots together with the suggestions.
    q.Clear();
    EXPECT_TRUE(q.suggestions().empty());
    EXPECT_TRUE(q.history().empty());
}

}  // namespace
}  // namespace vz::game::testing
