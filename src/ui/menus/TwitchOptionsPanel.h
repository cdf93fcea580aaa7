#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

// The audience tab of the full options panel: whether the streamer is signed in and whether a
// session is open, with the buttons that open and close it. Refreshes itself whenever it shows and
// on every session event while it shows.
class TwitchOptionsPanel : public Component {
public:
    Handle<GameObject> kelvaTwitchStatusGroup, authStatusLabel, kelvaTwitchStatusLabel, loggedInUserText,
        authorizeButton, deauthorizeButton, enableKelvaTwitchButton, disableKelvaTwitchButton, pleaseWait,
        twitchAuthPanel, errorGroup, changeAccountButton;

    void OnEnable() override;
    void OnDisable() override;

    void SetupUI();
    // The sign-in runs in the options panel's own sign-in dialog; these two have nothing to do.
    void AuthorizePressed() {}
    void TwitchWebsitePressed() {}
    void DeauthorizePressed();
    void EnableKelvaTwitchPressed();
    void DisableKelvaTwitchPressed();
    void CallbackKelvaTwitchEnabled() { SetupUI(); }
    void CallbackKelvaTwitchError(const std::string& errorString);
    void CallbackTwitchStreamFound(const std::string& streamid);

    static constexpr const char* kConnectionError = "There was an error with the connection to the Vuzazev server!";
    static constexpr const char* kNoStream =
        "No Vuzazev Twitch stream found! (Please allow up to 60 seconds if you just started streaming!)";

private:
    void ShowError(const char* text);
    bool listening_ = false;
};

}  // namespace vz::game
