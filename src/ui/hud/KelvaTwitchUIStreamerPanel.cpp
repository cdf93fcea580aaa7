/*
 * Runs the streamer's side of audience play: three tabs for suggestions, settings and history.
 * Suggestions arrive as Messenger events, become rows in suggestionItems and are trimmed to
 * queueSize, while history rows are rebuilt from the client on demand. Start copies the client's
 * settings into the controls without notifying; later changes go back to the client from the
 * toggle handlers, mostly through UpdateStreamOptions. The client is fetched anew in each method
 * that needs it and may be absent, in which case defaults or empty lists are shown.
 */
#include "ui/hud/KelvaTwitchUIStreamerPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/SFXManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiClipboard.h"
#include "ui/hud/HudControls.h"
#include "ui/hud/KelvaTwitchUIHistoryItem.h"
#include "ui/hud/KelvaTwitchUISuggestionItem.h"
#include "ui/hud/KelvaTwitchUISuggestionPreviewPanel.h"

namespace vz::game {

using Client = KelvaTwitchClient;
using hud::DestroyAll;
using hud::SetActive;

namespace {
ui::Toggle* ToggleIn(const Handle<GameObject>& go) {
    GameObject* g = go.get();
    return g ? g->GetComponentInChildren<ui::Toggle>(true) : nullptr;
}
ui::Slider* SliderIn(const Handle<GameObject>& go) {
    GameObject* g = go.get();
    return g ? g->GetComponentInChildren<ui::Slider>(true) : nullptr;
}
// A missing object or toggle counts as off.
bool IsOn(const Handle<GameObject>& go) {
    ui::Toggle* t = ToggleIn(go);
    return t && t->isOn();
}
// Sets the toggle without its change handler, which could otherwise send the value straight back
// to the client.
void SetOnQuietly(const Handle<GameObject>& go, bool value) {
    if (ui::Toggle* t = ToggleIn(go)) t->SetIsOnWithoutNotify(value);
}
void SetValueQuietly(const Handle<GameObject>& go, float value) {
    if (ui::Slider* s = SliderIn(go)) s->SetValueWithoutNotify(value);
}
// Rounds to the nearest whole number, halves away from zero: 4.6 gives "5" and 2.5 gives "3".
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }
}  // namespace

// --- Life ------------------------------------------------------------------------------------------

void KelvaTwitchUIStreamerPanel::Start() {
    // Tells OnDestroy that the two listeners below were added; a panel destroyed before Start has
    // none to remove.
    started_ = true;
    SetActive(noSuggestions, true);
    // These two stay registered until OnDestroy, so rows are added and removed even while the
    // panel is disabled. LoadingSuggestion is heard only between OnEnable and OnDisable.
    Messenger::AddListener(StaticStrings::KelvaTwitchReceivedSuggestion, this,
                           &KelvaTwitchUIStreamerPanel::NewSuggestionReceived);
    Messenger::AddListener(StaticStrings::KelvaTwitchDiscardSuggestion, this, &KelvaTwitchUIStreamerPanel::RemoveSuggestion);
    const Client* client = Client::Current();
    // Without a client the controls show accepting off, automatic download on, the chatbot on, and
    // the numbers 5 and 20.
    const bool accepting = client && client->acceptingSuggestions();
    const bool autodownload = !client || client->autodownloadSuggestions();
    const int frequency = client ? client->chatbotFrequency() : 5;
    const int cooldown = client ? client->cooldownPeriod() : 20;
    // The controls take the client's values without running their handlers, so nothing is sent.
    SetOnQuietly(acceptSuggestionsToggle, accepting);
    SetOnQuietly(autoDownloadSugestionsToggle, autodownload);
    SetOnQuietly(subscriberOnlyToggle, client && client->subscribersOnly());
    SetOnQuietly(chatbotToggle, !client || client->chatbotEnabled());
    SetValueQuietly(chatbotFrequencySlider, static_cast<float>(frequency));
    SetValueQuietly(viewerCooldownSlider, static_cast<float>(cooldown));
    ShowDownloadControls(accepting, autodownload);
    // The labels read as a drag of the sliders would write them.
    ViewerCooldownChanged(static_cast<float>(cooldown));
    ChatbotFrequencyChanged(static_cast<float>(frequency));
    // Has to follow the quiet setting of the toggles, because it reads the accept toggle to decide
    // whether the suggestions container shows.
    SelectSuggestions();
}

void KelvaTwitchUIStreamerPanel::OnEnable() {
    // The flag keeps adding and removing paired, so a repeated call neither registers the listener
    // twice nor removes it twice.
    if (listeningForLoads_) return;
    Messenger::AddListener(StaticStrings::KelvaTwitchStreamerLoadingSuggestion, this,
                           &KelvaTwitchUIStreamerPanel::LoadingSuggestion);
    listeningForLoads_ = true;
}

void KelvaTwitchUIStreamerPanel::OnDisable() {
    if (!listeningForLoads_) return;
    Messenger::RemoveListener(StaticStrings::KelvaTwitchStreamerLoadingSuggestion, this,
                              &KelvaTwitchUIStreamerPanel::LoadingSuggestion);
    listeningForLoads_ = false;
}

void KelvaTwitchUIStreamerPanel::OnDestroy() {
    // Covers a panel destroyed while still listening for loads; if OnDisable has already run, the
    // flag makes this call do nothing.
    OnDisable();
    if (!started_) return;
    Messenger::RemoveListener(StaticStrings::KelvaTwitchReceivedSuggestion, this,
                              &KelvaTwitchUIStreamerPanel::NewSuggestionReceived);
    Messenger::RemoveListener(StaticStrings::KelvaTwitchDiscardSuggestion, this,
                              &KelvaTwitchUIStreamerPanel::RemoveSuggestion);
}

// The age labels move on once a real second, not every frame.
void KelvaTwitchUIStreamerPanel::Update() {
    // Real time keeps the age labels moving when the game's time scale is zero.
    const double now = Time::realtimeSinceStartup();
    if (now - timeSinceLastUpdate <= 1.0) return;
    timeSinceLastUpdate = now;
    for (const Handle<GameObject>& go : suggestionItems)
        if (KelvaTwitchUISuggestionItem* item = ItemOf(go)) item->UpdateTimeLabel();
}

// --- Tabs ------------------------------------------------------------------------------------------

void KelvaTwitchUIStreamerPanel::ShowTab(const Handle<GameObject>& button, const Handle<GameObject>& container) {
    // The tab is recognised by the address of the handle, not by the object it refers to. Callers
    // must therefore pass the panel's own members: a copied handle would match nothing, leaving no
    // button highlighted and all three containers hidden.
    for (const Handle<GameObject>* b : {&suggestionButton, &settingsButton, &historyButton})
        hud::SetHighlighted(*b, b == &button);
    for (const Handle<GameObject>* c : {&audienceContainer, &settingsContainer, &historyContainer})
        SetActive(*c, c == &container);
}

void KelvaTwitchUIStreamerPanel::SelectSuggestions() {
    ShowTab(suggestionButton, audienceContainer);
    // ShowTab has just opened the whole tab; the suggestions part inside it stays hidden while
    // suggestions are not accepted.
    SetActive(suggestionsContainer, IsOn(acceptSuggestionsToggle));
}

void KelvaTwitchUIStreamerPanel::SelectSettings() { ShowTab(settingsButton, settingsContainer); }

void KelvaTwitchUIStreamerPanel::SelectHistory() {
    ShowTab(historyButton, historyContainer);
    // The list is not kept up to date while hidden, so it is rebuilt when the tab opens.
    RefreshHistoryList();
}

// --- Suggestions -----------------------------------------------------------------------------------

KelvaTwitchUISuggestionItem* KelvaTwitchUIStreamerPanel::ItemOf(const Handle<GameObject>& go) const {
    return go ? go->GetComponent<KelvaTwitchUISuggestionItem>() : nullptr;
}

void KelvaTwitchUIStreamerPanel::NewSuggestionReceived() {
    Client* client = Client::Current();
    if (!client) return;
    for (const SuggestionRef& s : client->GetLatestSuggestions()) {
        KelvaTwitchUISuggestionItem* item = AddSuggestionItem(s);
        SetActive(noSuggestions, false);
        if (item) item->Blink();
        if (SFXManager::Exists()) SFXManager::Instance()->PlayAttentionSound();
        // Trimming inside the loop keeps a large batch from piling up rows, as each addition is
        // followed by a cull.
        CullSuggestionsQueue();
    }
}

// Makes a row and records it. New rows go to the back of suggestionItems but to the front of the
// siblings, so the vector runs from oldest to newest while the display has the newest on top. The
// result is null when nothing was instantiated, or when the row lacks the item component; in the
// latter case the row is still recorded.
KelvaTwitchUISuggestionItem* KelvaTwitchUIStreamerPanel::AddSuggestionItem(const SuggestionRef& s) {
    GameObject* go = suggestionPrefab.Instantiate(suggestionsList ? suggestionsList->transform() : transform());
    if (!go) return nullptr;
    go->SetActive(true);
    auto* item = go->GetComponent<KelvaTwitchUISuggestionItem>();
    if (item) item->SetSuggestion(s);
    suggestionItems.push_back(go);
    go->transform()->SetAsFirstSibling();
    return item;
}

// Only the list's rows go; the client's queue keeps every suggestion.
void KelvaTwitchUIStreamerPanel::CullSuggestionsQueue() {
    // The front is the oldest row: with queueSize 3 and five rows, the first two go and the three
    // newest stay.
    while (suggestionItems.size() > static_cast<size_t>(queueSize)) {
        if (GameObject* go = suggestionItems.front().get()) Destroy(go);
        // The entry is erased even if its object is already gone; otherwise the loop would never
        // end.
        suggestionItems.erase(suggestionItems.begin());
    }
}

void KelvaTwitchUIStreamerPanel::RemoveSuggestion(SuggestionRef s) {
    auto it = std::find_if(suggestionItems.begin(), suggestionItems.end(), [&](const Handle<GameObject>& go) {
        KelvaTwitchUISuggestionItem* item = ItemOf(go);
        return item && item->GetSuggestion() == s;
    });
    // The row may already have been culled, so a discarded suggestion without one is normal.
    if (it == suggestionItems.end()) return;
    // Destroyed before the erase, which invalidates the iterator.
    if (GameObject* go = it->get()) Destroy(go);
    suggestionItems.erase(it);
}

// A null suggestion (a snapshot being loaded) leaves no row outlined.
void KelvaTwitchUIStreamerPanel::LoadingSuggestion(SuggestionRef s) {
    // Every row is visited, so the outline is taken off the previous suggestion as it is put on
    // the new one.
    for (const Handle<GameObject>& go : suggestionItems)
        if (KelvaTwitchUISuggestionItem* item = ItemOf(go)) item->ShowOutline(s && item->GetSuggestion() == s);
}

void KelvaTwitchUIStreamerPanel::ClearSuggestions() {
    DestroyAll(suggestionItems);
    SetActive(noSuggestions, true);
}

void KelvaTwitchUIStreamerPanel::LoadSuggestions() {
    // The old rows must go first, or the client's queue would be listed a second time below.
    ClearSuggestions();
    const Client* client = Client::Current();
    if (!client) return;
    // Oldest first, so the newest ends on top.
    std::vector<SuggestionRef> queue = client->GetSuggestions();
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) AddSuggestionItem(*it);
    SetActive(noSuggestions, suggestionItems.empty());
    // Relies on the oldest-first order above. For a queue of e, d, c, b, a with e the newest and
    // queueSize 3, rows are added from a to e and the cull drops a and b.
    CullSuggestionsQueue();
}

void KelvaTwitchUIStreamerPanel::LoadPressedOnSuggestion(const SuggestionRef& s) {
    GameObject* go = previewPanel.get();
    auto* preview = go ? go->GetComponent<KelvaTwitchUISuggestionPreviewPanel>() : nullptr;
    if (!preview) return;
    // The suggestion is set before the panel is shown, because showing it draws whatever
    // suggestion it holds.
    preview->SetSuggestion(s);
    // Showing it draws it; an open preview moves to the new suggestion at once.
    if (go->activeSelf()) preview->UpdateUI();
    else go->SetActive(true);
}

// --- History ---------------------------------------------------------------------------------------

std::string KelvaTwitchUIStreamerPanel::SnapshotLabel(double timestamp) {
    // The fraction of a second is cut off, not rounded: 1000.9 is formatted as 1000.
    return "Snapshot at " + Format::LocalClockTime12(static_cast<int64_t>(std::floor(timestamp))) + " ";
}

void KelvaTwitchUIStreamerPanel::RefreshHistoryList() {
    DestroyAll(historyItems);
    const Client* client = Client::Current();
    // No client is treated as an empty history, so the "no items" sign shows.
    const std::vector<Client::HistoryRef> history = client ? client->GetHistory() : std::vector<Client::HistoryRef>{};
    SetActive(noHistoryItems, history.empty());
    for (const Client::HistoryRef& h : history) {
        GameObject* go = historyItemPrefab.Instantiate(historyList ? historyList->transform() : transform());
        if (!go) continue;
        go->SetActive(true);
        if (auto* item = go->GetComponent<KelvaTwitchUIHistoryItem>()) item->Set(h->savefile, SnapshotLabel(h->timestamp));
        historyItems.push_back(go);
        // Each row is put above the earlier ones, so the last entry of the client's history ends
        // on top.
        go->transform()->SetAsFirstSibling();
    }
}

void KelvaTwitchUIStreamerPanel::ClearHistory() {
    DestroyAll(historyItems);
    SetActive(noHistoryItems, true);
}

void KelvaTwitchUIStreamerPanel::Snapshot() {
    if (Client* client = Client::Current()) client->PerformAutosave();
    // Rebuilt after the autosave, so that an entry it adds to the history shows at once.
    RefreshHistoryList();
}

// --- Settings --------------------------------------------------------------------------------------

void KelvaTwitchUIStreamerPanel::ShowDownloadControls(bool accepting, bool autodownload) {
    // While suggestions are refused both controls are hidden. While they are accepted the toggle
    // shows, and the manual download button joins it only when automatic download is off.
    SetActive(autoDownloadSugestionsToggle, accepting);
    SetActive(downloadSuggestionsButton, accepting && !autodownload);
}

void KelvaTwitchUIStreamerPanel::AcceptingSuggstionsToggleChanged(bool value) {
    // Rows are dropped when the setting goes on as well as off, so accepting starts with an empty
    // list.
    ClearSuggestions();
    SetActive(suggestionsContainer, value);
    Client* client = Client::Current();
    if (client) client->SetAcceptingSuggestions(value);
    // The world pushes the streamer's level at once, so viewers have something to suggest on.
    if (value) Messenger::Broadcast(StaticStrings::KelvaTwitchNeedsPush);
    ShowDownloadControls(value, IsOn(autoDownloadSugestionsToggle));
    // Reads the toggles themselves and not value, so this handler expects the accept toggle to
    // hold its new state already.
    UpdateStreamOptions();
}

void KelvaTwitchUIStreamerPanel::AutodownloadSuggestionsToggleChanged(bool value) {
    // Needs no test for accepting, since ShowDownloadControls shows this toggle only while
    // suggestions are accepted.
    SetActive(downloadSuggestionsButton, !value);
    if (Client* client = Client::Current()) client->SetAutodownloadSuggestions(value);
}

void KelvaTwitchUIStreamerPanel::ChatbotToggleChanged(bool value) {
    SetActive(chatbotFrequencySliderGroup, value);
    UpdateStreamOptions();
}

// Only writes the label, 5 giving "Frequency: 5m"; the client gets the slider's value when
// UpdateStreamOptions next runs. ViewerCooldownChanged works the same way, which lets Start call
// both without sending anything.
void KelvaTwitchUIStreamerPanel::ChatbotFrequencyChanged(float value) {
    hud::SetLabel(chatbotFrequencyLabel, "Frequency: " + Whole(value) + "m");
}

void KelvaTwitchUIStreamerPanel::ViewerCooldownChanged(float value) {
    hud::SetLabel(viewerCooldownLabel, "Viewer Cooldown Period: " + Whole(value) + "s");
}

// Sends all five options together, read afresh from the controls, so a change to one also carries
// the current sliders. A missing slider is sent as 0 and a missing toggle as off.
void KelvaTwitchUIStreamerPanel::UpdateStreamOptions() {
    Client* client = Client::Current();
    if (!client) return;
    const ui::Slider* frequency = SliderIn(chatbotFrequencySliderGroup);
    const ui::Slider* cooldown = SliderIn(viewerCooldownSlider);
    client->SetStreamerOptions(IsOn(acceptSuggestionsToggle), cooldown ? static_cast<int>(cooldown->value()) : 0,
                               IsOn(chatbotToggle), frequency ? static_cast<int>(frequency->value()) : 0,
                               IsOn(subscriberOnlyToggle));
}

void KelvaTwitchUIStreamerPanel::DowloadSuggestionsButtonClicked() {
    if (Client* client = Client::Current()) client->DownloadLatestSuggestionsList();
}

void KelvaTwitchUIStreamerPanel::CopyLinkToClipboard() {
    if (SFXManager::Exists()) SFXManager::Instance()->PlayCheckpointCollect();
    if (audienceSiteUrl.empty()) {
        Log::Info("No audience web site is set; no viewer link to copy");
        return;
    }
    const Client* client = Client::Current();
    // The parts are joined without a separator, so audienceSiteUrl has to end in a slash. Channel
    // "abc" gives a link ending in "play/abc"; without a client it ends in "play/".
    ui::UiClipboard::Set(audienceSiteUrl + "play/" + (client ? client->GetChannelName() : std::string()));
}

void KelvaTwitchUIStreamerPanel::ShowBanlist() { SetActive(banListPanel, true); }

void KelvaTwitchUIStreamerPanel::UpdateViewerCountLabel(int count) { hud::SetLabel(viewerCountLabel, std::to_string(count)); }

}  // namespace vz::game
