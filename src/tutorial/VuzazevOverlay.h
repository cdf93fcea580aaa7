#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "tutorial/OAuthValueStore.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// The one host of the full-screen panels that can cover any scene: the workshop browser, the
// sign-in browser, the settings panel, the touch settings panel, the manual and the replay gallery.
// It opens and closes them, closes them with Escape, and answers whether any is open, so that the
// world controller, the HUD and the main menu skip their own input meanwhile. It also carries the
// sign-in value store of the sharing chain.
//
// A panel is open exactly when its object is active; the host keeps no other state about it. Panels
// that a scene did not wire are built by the host itself the first time it needs them (the manual
// for real, the others as placeholders with a close control), under the host, so they survive scene
// loads with it.
class VuzazevOverlay : public Singleton<VuzazevOverlay> {
public:
    using WebForm = std::vector<std::pair<std::string, std::string>>;
    using WebHeaders = std::vector<std::pair<std::string, std::string>>;

    // --- Panels and input gate ---------------------------------------------------------------------
    // True while any of the six panels is open, the frame of an Escape close included (the close
    // happens at the end of the frame, after everyone's input).
    bool IsOverlayShowing() const;
    // True while the sign-in browser is open.
    bool IsOverlayShowingBrowser() const;

    // Each opens (true) or closes (false) its panel; opening twice or closing a closed panel changes
    // nothing.
    void ShowWorkshopBrowser(bool value);
    void ShowSettingsPanel(bool value);
    void ShowMobileSettingsPanel(bool value);
    void ShowManual(bool value);
    void OpenGallery();
    void CloseGallery();
    // The id is not used.
    void OpenGalleryForWorkshopId(const std::string& id);
    // The address is not used.
    void ShowOAuthBrowser(const std::string& url);
    // Opens the sign-in browser for Reddit, Facebook, Twitter and Tumblr; any other value does nothing.
    void OpenProvider(OAuthProvider p);
    void OpenReddit();
    void OpenFacebook();
    void OpenTwitter();
    void OpenTumblr();

    // Called once at the end of a frame in which Escape went down: closes the workshop browser or
    // else the settings panel, then the manual, the gallery and the sign-in browser. The touch
    // settings panel stays.
    void HandleEscape();

    // --- Sign-in values ----------------------------------------------------------------------------
    // Stores the text under the provider's and kind's key without flushing the preference store.
    static void SaveValue(OAuthProvider provider, OAuthValue key, const std::string& value);
    // The stored text, or the empty text.
    static std::string GetValue(OAuthProvider p, OAuthValue v);

    // A completed sign-in for `provider`: stores the token (and the user name and refresh token when
    // not empty), flushes the preference store, broadcasts "SocialMediaOAuthSuccess" with the
    // provider and closes the sign-in browser. Nothing calls it yet; the sign-in browser that will
    // must first check its flow's own state value.
    void OAuthSuccess(const std::string& token, const std::string& username, const std::string& refreshToken);
    // A failed sign-in: broadcasts "SocialMediaOAuthFail" with `provider`, closes the sign-in browser.
    void OAuthFail();
    // The reply of a token refresh: empty broadcasts "SocialMediaOAuthFail" with Reddit; otherwise it
    // becomes the access token of `provider` and "SocialMediaRedditRefreshed" is broadcast.
    void ReceivedNewAccessToken(const std::string& s);

    // The sign-in and posting flows of the providers are not part of this game: these do nothing.
    void OAuthWithProvider(OAuthProvider) {}
    void OAuthReddit() {}
    void OAuthFacebook() {}
    void OAuthTwitter() {}
    void OAuthTumblr() {}
    void PostFacebook() {}
    void PostTumblr() {}
    void PostTwitter() {}
    void PostRedditLink() {}
    void RefreshReddit() {}

    // A POST of the form (with the headers when given), or a GET without a form, waited for frame by
    // frame. A token refresh's reply goes to ReceivedNewAccessToken. The log gets the address without
    // its query and the status or the error text, never a reply body. Nothing starts it yet.
    Routine StartWebRequestWithForm(std::string url, std::optional<WebForm> form, std::optional<WebHeaders> headers,
                                    bool refreshingToken);

    void Start() override;

    // --- Panels, wired by a scene or built on first need -------------------------------------------
    Handle<GameObject> workshopBrowser;
    Handle<GameObject> OAuthBrowser;
    Handle<GameObject> settingsPanel;
    Handle<GameObject> settingsMobilePanel;
    Handle<GameObject> manual;
    Handle<GameObject> gallery;
    // The provider of the sign-in in progress.
    OAuthProvider provider = OAuthProvider::None;
    // Root address of the studio's sign-in service; a setting no operation reads.
    std::string baseUrl;

    // Builds every panel that is not wired yet, closed.
    void EnsurePanels();

private:
    Routine WatchEscape();
    static void SetOpen(const Handle<GameObject>& panel, bool value);
    static bool IsOpen(const Handle<GameObject>& panel);

    Handle<GameObject> canvas_;
};

}  // namespace vz::game
