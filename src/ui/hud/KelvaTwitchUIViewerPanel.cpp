/*
 * Runs the viewer's submit panel as a state machine: the methods change state through Enter, which
 * cancels a pending timed return, stores the state and has UpdateUI rebuild what is visible. A
 * submission goes from SubmitPressed to Submitting, then waits for the upload message, whose
 * handler shows Submitted for a while before CanSubmit returns. The error text has its own timer
 * and is independent of the state.
 */
#include "ui/hud/KelvaTwitchUIViewerPanel.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "online/KelvaTwitchClient.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace vz::game {

namespace {
constexpr float kTimedSeconds = 5.0f;

void Show(const Handle<GameObject>& go, bool value) {
    if (GameObject* g = go.get()) g->SetActive(value);
}
ui::Text* TextOf(const Handle<GameObject>& go) {
    GameObject* g = go.get();
    return g ? g->GetComponentInChildren<ui::Text>(true) : nullptr;
}
void Write(const Handle<GameObject>& go, const std::string& text) {
    if (ui::Text* t = TextOf(go)) t->SetText(text);
}
}  // namespace

void KelvaTwitchUIViewerPanel::UpdateUI() {
    // Everything is hidden first, so each case below only turns on its own element. The error text
    // is left out on purpose of the list's scope: a message stays up across state changes.
    for (const Handle<GameObject>* go : {&submittingPanel, &submitButton, &submittedPanel, &obsoleteText, &cooldownPanel,
                                         &suggestionsClosed, &subscriberOnlyPanel})
        Show(*go, false);
    float alpha = 1.0f;
    switch (currentState) {
        case State::Refreshing:
            Show(submittingPanel, true);
            Write(submittingPanel, "Refreshing, please wait...");
            break;
        case State::CanSubmit:
            Show(submitButton, true);
            alpha = 0.0f;
            break;
        case State::Submitting:
            Show(submittingPanel, true);
            Write(submittingPanel, "Submitting suggestion, please wait...");
            break;
        case State::Submitted: Show(submittedPanel, true); break;
        case State::Outdated: Show(obsoleteText, true); break;
        case State::CooldownNotReached: Show(cooldownPanel, true); break;
        case State::SuggestionsClosed: Show(suggestionsClosed, true); break;
        // No panel belongs to this state; SetBanned puts its message in the error text.
        case State::Banned: alpha = 0.0f; break;
        case State::SubscribersOnly: Show(subscriberOnlyPanel, true); break;
    }
    if (auto* group = GetComponent<ui::CanvasGroup>()) group->SetAlpha(alpha);
}

void KelvaTwitchUIViewerPanel::Enter(State s) {
    // A timer left from an earlier state would otherwise cut the new one short: Outdated at 0 s
    // followed by Submitting at 3 s would jump to CanSubmit at 5 s.
    stateSeq_.Kill();
    currentState = s;
    UpdateUI();
}

void KelvaTwitchUIViewerPanel::EnterFor5s(State s) {
    // Enter kills stateSeq_, so it must run before the new sequence is built.
    Enter(s);
    // The callback holds a handle instead of a raw pointer, so it can tell when the panel is gone
    // and do nothing.
    Handle<KelvaTwitchUIViewerPanel> self = this;
    stateSeq_ = Tween::Sequence();
    stateSeq_.AppendInterval(kTimedSeconds);
    stateSeq_.AppendCallback([self] {
        if (self) self->Enter(State::CanSubmit);
    });
    stateSeq_.SetUpdate(true);
}

void KelvaTwitchUIViewerPanel::CooldownError(int cooldownPeriod) {
    EnterFor5s(State::CooldownNotReached);
    // The cooldown's words sit in the panel's second child.
    GameObject* panel = cooldownPanel.get();
    // The count is checked before the second child is fetched; with fewer children the panel still
    // shows, with its text unchanged.
    if (panel && panel->transform()->childCount() > 1)
        if (auto* t = panel->transform()->GetChild(1)->gameObject()->GetComponentInChildren<ui::Text>(true))
            t->SetText("You must wait at least " + std::to_string(cooldownPeriod) +
                       " seconds between submitting suggestions!");
}

void KelvaTwitchUIViewerPanel::SetBanned() {
    Enter(State::Banned);
    // Without auto-hide the message stays until another call replaces or hides it, matching a
    // state that has no timer.
    ShowErrorMessage("You've been banned!", false);
}

void KelvaTwitchUIViewerPanel::ShowErrorMessage(const std::string& s, bool autoHide) {
    // Stopping the previous hide timer gives a new message its full five seconds, or lets a
    // permanent one stay.
    errorSeq_.Kill();
    Write(errorText, s);
    Show(errorText, true);
    if (!autoHide) return;
    Handle<GameObject> text = errorText;
    errorSeq_ = Tween::Sequence();
    errorSeq_.AppendInterval(kTimedSeconds);
    errorSeq_.AppendCallback([text] {
        if (GameObject* g = text.get()) g->SetActive(false);
    });
    errorSeq_.SetUpdate(true);
}

void KelvaTwitchUIViewerPanel::SubscribeYes() {
    Enter(State::CanSubmit);
    if (KelvaTwitchClient* client = KelvaTwitchClient::Current()) client->SubscribeViewer();
}

void KelvaTwitchUIViewerPanel::SubmitPressed() {
    // An unset callback counts as a refusal, since calling an empty std::function would throw. The
    // state does not change on this path.
    if (!requestSuggestion || !requestSuggestion()) {
        ShowErrorMessage("Cannot submit an empty or identical bridge design", true);
        return;
    }
    Enter(State::Submitting);
    ListenForUpload(true);
}

void KelvaTwitchUIViewerPanel::FinishedUploading(int secondsToReachStreamer) {
    // The listener goes after one message, so each submission registers its own.
    ListenForUpload(false);
    EnterFor5s(State::Submitted);
    // The range spans the five seconds up to the given value: 20 reads as 15-20 seconds.
    Write(submittedPanel, "Suggestion Submitted!\nYour Stream latency is approximately " +
                              std::to_string(secondsToReachStreamer - 5) + "-" + std::to_string(secondsToReachStreamer) +
                              " seconds");
}

void KelvaTwitchUIViewerPanel::ListenForUpload(bool value) {
    // The flag makes repeated calls harmless: a second submission cannot register twice, and
    // OnDestroy can call this whether or not an upload is pending.
    if (value == listeningForUpload_) return;
    if (value)
        Messenger::AddListener(StaticStrings::KelvaTwitchFinishedUpload, this, &KelvaTwitchUIViewerPanel::FinishedUploading);
    else
        Messenger::RemoveListener(StaticStrings::KelvaTwitchFinishedUpload, this,
                                  &KelvaTwitchUIViewerPanel::FinishedUploading);
    listeningForUpload_ = value;
}

// Unregisters a listener still waiting for an upload, so the messenger does not keep a pointer to
// a destroyed panel.
void KelvaTwitchUIViewerPanel::OnDestroy() { ListenForUpload(false); }

bool KelvaTwitchUIViewerPanel::ErrorShown() const { return errorText && errorText->activeSelf(); }

std::string KelvaTwitchUIViewerPanel::ErrorTextShown() const {
    ui::Text* t = TextOf(errorText);
    return t ? t->text() : std::string();
}

}  // namespace vz::game
