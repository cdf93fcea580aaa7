#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

namespace vz::game {

// A viewer's submit panel: the submit button and the result of each submission. Timed results go
// back to CanSubmit after five real seconds.
class KelvaTwitchUIViewerPanel : public Component {
public:
    enum class State {
        Refreshing = 0,
        CanSubmit = 1,
        Submitting = 2,
        Submitted = 3,
        Outdated = 4,
        CooldownNotReached = 5,
        SuggestionsClosed = 6,
        Banned = 7,
        SubscribersOnly = 8,
    };

    Handle<GameObject> submittingPanel, submitButton, submittedPanel, obsoleteText, cooldownPanel, suggestionsClosed,
        errorText, subscriberOnlyPanel;
    State currentState = State::CanSubmit;
    // Asks the world for the viewer's suggestion; false when it refuses (an empty bridge or the
    // streamer's own).
    std::function<bool()> requestSuggestion;

    void RefreshBuild() { Enter(State::Refreshing); }
    // The argument is ignored: building always means CanSubmit.
    void SetBuildMode(bool) { Enter(State::CanSubmit); }
    void SetSubmitting() { Enter(State::Submitting); }
    void SetObsolete() { EnterFor5s(State::Outdated); }
    void SetSuggestionsClosed() { EnterFor5s(State::SuggestionsClosed); }
    void SetSubscriberOnly() { Enter(State::SubscribersOnly); }
    void SubscribeNo() { Enter(State::CanSubmit); }
    // Back to the button, and the channel's subscription page opens.
    void SubscribeYes();
    void SubmitPressed();
    // "KelvaTwitchFinishedUpload": the seconds until the streamer sees it.
    void FinishedUploading(int secondsToReachStreamer);
    void OnDestroy() override;
    void SetBanned();
    void CooldownError(int cooldownPeriod);
    void ShowErrorMessage(const std::string& s, bool autoHide);
    void UpdateUI();
    bool ErrorShown() const;
    std::string ErrorTextShown() const;

private:
    void Enter(State s);
    void EnterFor5s(State s);
    void ListenForUpload(bool value);
    TweenSequence stateSeq_, errorSeq_;
    bool listeningForUpload_ = false;
};

}  // namespace vz::game
