#pragma once

#include <string>
#include <vector>

#include "core/Prefab.h"
#include "engine/scene/Component.h"
#include "online/KelvaTwitchClient.h"

namespace vz::game {

class DesktopUIManager;
class KelvaTwitchUISuggestionItem;

// The streamer's panel inside the HUD: three tabs (the viewers' suggestions, the session's settings,
// the snapshot history), the suggestion preview and the ban list. Its start runs the first time the
// HUD shows it; the client behind it is KelvaTwitchClient::Current().
class KelvaTwitchUIStreamerPanel : public Component {
public:
    using SuggestionRef = KelvaTwitchClient::SuggestionRef;

    Handle<GameObject> audienceContainer, suggestionsContainer, settingsContainer, historyContainer;
    Handle<GameObject> suggestionsList, historyList;
    Handle<GameObject> suggestionQueueSizeLabel, chatbotFrequencyLabel, viewerCooldownLabel;
    Prefab suggestionPrefab, historyItemPrefab;
    Handle<GameObject> noSuggestions, noHistoryItems;
    Handle<GameObject> previewPanel;
    Handle<GameObject> suggestionButton, settingsButton, historyButton;
    Handle<GameObject> acceptSuggestionsToggle, subscriberOnlyToggle, chatbotToggle;
    Handle<GameObject> chatbotFrequencySlider, suggestionsQueueSizeSlider, viewerCooldownSlider;
    Handle<GameObject> viewerCountLabel;
    Handle<GameObject> autoDownloadSugestionsToggle, downloadSuggestionsButton;
    std::vector<Handle<GameObject>> suggestionItems, historyItems;
    double timeSinceLastUpdate = 0.0;
    Handle<GameObject> chatbotFrequencySliderGroup;
    Handle<GameObject> banListPanel;
    // The audience web site; the copy-link button copies its viewer page of the channel.
    std::string audienceSiteUrl;
    static constexpr int queueSize = 50;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // --- Tabs -------------------------------------------------------------------------------------
    void SelectSuggestions();
    void SelectSettings();
    void SelectHistory();

    // --- Suggestions ------------------------------------------------------------------------------
    void NewSuggestionReceived();
    KelvaTwitchUISuggestionItem* AddSuggestionItem(const SuggestionRef& s);
    void CullSuggestionsQueue();
    void RemoveSuggestion(SuggestionRef s);
    void LoadingSuggestion(SuggestionRef s);
    void ClearSuggestions();
    void LoadSuggestions();
    void LoadPressedOnSuggestion(const SuggestionRef& s);

    // --- History ----------------------------------------------------------------------------------
    void RefreshHistoryList();
    void ClearHistory();
    void Snapshot();
    // "Snapshot at " and the local time as hh:mm:ss and AM or PM, with a blank at the end.
    static std::string SnapshotLabel(double timestamp);

    // --- Settings ---------------------------------------------------------------------------------
    void AcceptingSuggstionsToggleChanged(bool value);
    void AutodownloadSuggestionsToggleChanged(bool value);
    void SubscriberOnlyToggleChanged(bool) { UpdateStreamOptions(); }
    void ChatbotToggleChanged(bool value);
    void ChatbotFrequencyChanged(float value);
    void ViewerCooldownChanged(float value);
    void SuggestionsQueueSizeChanged(float) {}
    void UpdateStreamOptions();
    void DowloadSuggestionsButtonClicked();
    void CopyLinkToClipboard();
    void ShowBanlist();
    void UpdateViewerCountLabel(int count);

private:
    void ShowTab(const Handle<GameObject>& button, const Handle<GameObject>& container);
    KelvaTwitchUISuggestionItem* ItemOf(const Handle<GameObject>& go) const;
    void ShowDownloadControls(bool accepting, bool autodownload);
    bool listeningForLoads_ = false;
    bool started_ = false;
};

}  // namespace vz::game
