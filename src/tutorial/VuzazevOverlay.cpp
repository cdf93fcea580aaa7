/*
 * Runs the full-screen panels through their handles and reports sign-in results. Opening calls go
 * through EnsurePanels and then SetOpen, so a missing panel is built before it is activated, while
 * closing calls go straight to SetOpen. Start makes the host outlive its scene and launches the
 * coroutine that turns Escape into HandleEscape. The sign-in methods pass values to
 * OAuthValueStore and announce the outcome through Messenger, so the listeners need no link to
 * this class.
 */
#include "tutorial/VuzazevOverlay.h"

#include <functional>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tutorial/VuzazevManualPanel.h"
#include "ui/menus/OptionsMobileUIController.h"
#include "ui/menus/OptionsPanelBuilder.h"
#include "ui/menus/OptionsUIController.h"

namespace vz::game {
namespace {

using namespace vz::ui;

// Above the HUD and the menus, which draw at the default order.
constexpr int kOverlaySortingOrder = 100;

// A full-screen panel with a title, a line saying what will live here, and a close control.
GameObject* BuildPlaceholder(RectTransform* parent, const std::string& name, const std::string& title,
                             std::function<void()> onClose) {
    Image* panel = DefaultControls::CreatePanel(parent, name);
    panel->rectTransform()->Stretch();
    Text* heading = DefaultControls::CreateText(panel->rectTransform(), title, "Title");
    heading->SetFontSize(30);
    heading->SetColor(DefaultControls::style().lightTextColor);
    // The first two pairs name the same point, the top centre, so the title hangs 40 units below
    // the panel's upper edge at any panel size.
    heading->rectTransform()->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 44.0f});
    heading->SetAlignment(TextAnchor::MiddleCenter);
    Text* note = DefaultControls::CreateText(panel->rectTransform(), "Not available in this version.", "Note");
    note->SetColor(DefaultControls::style().lightTextColor);
    note->SetAlignment(TextAnchor::MiddleCenter);
    note->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 40.0f});
    Button* close = DefaultControls::CreateButton(panel->rectTransform(), "Close", "Close");
    RectTransform::Of(close->gameObject())->Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f}, {120.0f, 40.0f});
    // The callback is moved into the button's listener list and runs on later clicks, so whatever
    // it captures must live as long as the button.
    close->onClick().AddListener(std::move(onClose));
    // Handed back closed: IsOpen reads this flag, and a panel left active would make
    // IsOverlayShowing true as soon as it was built.
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

}  // namespace

// A handle that yields no object counts as closed, so the queries can be asked before any panel
// exists.
bool VuzazevOverlay::IsOpen(const Handle<GameObject>& panel) {
    GameObject* go = panel.get();
    return go && go->activeSelf();
}

void VuzazevOverlay::SetOpen(const Handle<GameObject>& panel, bool value) {
    // SetActive is called only on a real change, which is what makes the Show, Open and Close
    // methods repeatable. A handle without an object is skipped, so closing a panel that was never
    // built does nothing.
    if (GameObject* go = panel.get(); go && go->activeSelf() != value) go->SetActive(value);
}

bool VuzazevOverlay::IsOverlayShowing() const {
    return IsOpen(workshopBrowser) || IsOpen(OAuthBrowser) || IsOpen(settingsPanel) || IsOpen(settingsMobilePanel) ||
           IsOpen(manual) || IsOpen(gallery);
}

bool VuzazevOverlay::IsOverlayShowingBrowser() const { return IsOpen(OAuthBrowser); }

void VuzazevOverlay::ShowWorkshopBrowser(bool value) {
    // Only opening builds; otherwise a close request on a fresh host would create all the missing
    // panels just to hide one.
    if (value) EnsurePanels();
    SetOpen(workshopBrowser, value);
}

void VuzazevOverlay::ShowSettingsPanel(bool value) {
    if (value) EnsurePanels();
    SetOpen(settingsPanel, value);
}

void VuzazevOverlay::ShowMobileSettingsPanel(bool value) {
    if (value) EnsurePanels();
    SetOpen(settingsMobilePanel, value);
}

void VuzazevOverlay::ShowManual(bool value) {
    if (value) EnsurePanels();
    SetOpen(manual, value);
}

void VuzazevOverlay::OpenGallery() {
    EnsurePanels();
    SetOpen(gallery, true);
}

void VuzazevOverlay::CloseGallery() { SetOpen(gallery, false); }

void VuzazevOverlay::OpenGalleryForWorkshopId(const std::string&) { OpenGallery(); }

void VuzazevOverlay::ShowOAuthBrowser(const std::string&) {
    EnsurePanels();
    SetOpen(OAuthBrowser, true);
}

void VuzazevOverlay::OpenProvider(OAuthProvider p) {
    switch (p) {
        case OAuthProvider::Reddit: OpenReddit(); break;
        case OAuthProvider::Facebook: OpenFacebook(); break;
        case OAuthProvider::Twitter: OpenTwitter(); break;
        case OAuthProvider::Tumblr: OpenTumblr(); break;
        default: break;
    }
}

void VuzazevOverlay::OpenReddit() { ShowOAuthBrowser({}); }
void VuzazevOverlay::OpenFacebook() { ShowOAuthBrowser({}); }
void VuzazevOverlay::OpenTwitter() { ShowOAuthBrowser({}); }
void VuzazevOverlay::OpenTumblr() { ShowOAuthBrowser({}); }

void VuzazevOverlay::HandleEscape() {
    // One press backs out of one of these two only: the workshop browser can be opened over settings.
    if (IsOpen(workshopBrowser)) {
        // With the browser open over the settings, the first press closes the browser and the
        // second, finding it closed, reaches the settings.
        ShowWorkshopBrowser(false);
    } else if (IsOpen(settingsPanel)) {
        ShowSettingsPanel(false);
    }
    // These three are tested independently of each other and of the pair above, so a single press
    // can close several panels together.
    if (IsOpen(manual)) ShowManual(false);
    if (IsOpen(gallery)) CloseGallery();
    if (IsOpen(OAuthBrowser)) SetOpen(OAuthBrowser, false);
}

void VuzazevOverlay::SaveValue(OAuthProvider provider, OAuthValue key, const std::string& value) {
    OAuthValueStore::SaveValue(provider, key, value);
}

std::string VuzazevOverlay::GetValue(OAuthProvider p, OAuthValue v) { return OAuthValueStore::GetValue(p, v); }

void VuzazevOverlay::OAuthSuccess(const std::string& token, const std::string& username,
                                  const std::string& refreshToken) {
    SaveValue(provider, OAuthValue::AccessToken, token);
    // An empty name or refresh token leaves the value stored earlier in place instead of
    // overwriting it with nothing.
    if (!username.empty()) SaveValue(provider, OAuthValue::Username, username);
    if (!refreshToken.empty()) SaveValue(provider, OAuthValue::RefreshToken, refreshToken);
    // SaveValue does not flush, so one flush here covers up to three writes, and it comes before
    // the broadcast so that listeners react to values already saved.
    PlayerPrefs::Save();
    Messenger::Broadcast(StaticStrings::SocialMediaOAuthSuccess, provider);
    SetOpen(OAuthBrowser, false);
}

void VuzazevOverlay::OAuthFail() {
    Messenger::Broadcast(StaticStrings::SocialMediaOAuthFail, provider);
    SetOpen(OAuthBrowser, false);
}

void VuzazevOverlay::ReceivedNewAccessToken(const std::string& s) {
    if (s.empty()) {
        Messenger::Broadcast(StaticStrings::SocialMediaOAuthFail, OAuthProvider::Reddit);
        return;
    }
    SaveValue(provider, OAuthValue::AccessToken, s);
    Messenger::Broadcast(StaticStrings::SocialMediaRedditRefreshed);
}

// The arguments are taken by value because the coroutine suspends: its frame keeps the copies, and
// url is read again after the wait, when a caller's temporary would be gone.
Routine VuzazevOverlay::StartWebRequestWithForm(std::string url, std::optional<WebForm> form,
                                                std::optional<WebHeaders> headers, bool refreshingToken) {
    HttpRequest request = form ? HttpRequest::PostForm(url, *form) : HttpRequest::Get(url);
    if (form && headers)
        for (auto& [name, value] : *headers) request.AddHeader(name, value);
    HttpClient client;
    HttpHandle handle = client.Send(std::move(request));
    co_await client.Await(handle);
    const HttpResponse& reply = handle.Result();
    // Replies carry tokens and user data, and addresses carry them in their query: neither is logged.
    const std::string where = Platform::DescribeURL(url);
    // A failure returns before the token step, so the text of an error reply is never stored as an
    // access token.
    if (!reply.IsSuccess()) {
        Log::Warning("Web request {} failed: {}", where, reply.error);
        co_return;
    }
    if (refreshingToken) ReceivedNewAccessToken(reply.Text());
    Log::Info("Web request {} done: {}", where, reply.statusCode);
}

void VuzazevOverlay::Start() {
    DontDestroyOnLoad(gameObject());
    // Builds ahead of the first use; the opening methods call this again, which costs only the
    // handle checks when nothing is missing.
    EnsurePanels();
    StartCoroutine("WatchEscape", WatchEscape());
}

Routine VuzazevOverlay::WatchEscape() {
    for (;;) {
        // The key is read only after the frame's other work, so a component that asks
        // IsOverlayShowing on the same press still sees the panel open and ignores the key.
        // Closing earlier would let one press act on the menu beneath as well.
        co_await Wait::EndOfFrame();
        if (Input::GetKeyDown(KeyCode::Escape)) HandleEscape();
    }
}

void VuzazevOverlay::EnsurePanels() {
    if (workshopBrowser && OAuthBrowser && settingsPanel && settingsMobilePanel && manual && gallery) return;
    // The canvas has its own check, so a later call that has to fill a single gap hangs the new
    // panel on the existing canvas.
    if (!canvas_) {
        Canvas* c = Canvas::Create("Overlay Canvas");
        c->SetReferenceResolution({1280.0f, 720.0f}, 0.5f);
        c->SetSortingOrder(kOverlaySortingOrder);
        // The close callbacks below hold a plain pointer to this host, so the panels must not
        // outlive it; the canvas is therefore kept under the host's own transform.
        c->transform()->SetParent(transform(), false);
        canvas_ = c->gameObject();
    }
    RectTransform* root = RectTransform::Of(canvas_.get());
    if (!workshopBrowser)
        workshopBrowser = BuildPlaceholder(root, "Workshop Browser", "Workshop", [this] { ShowWorkshopBrowser(false); });
    if (!OAuthBrowser)
        OAuthBrowser = BuildPlaceholder(root, "Sign-in Browser", "Sign in", [this] { SetOpen(OAuthBrowser, false); });
    if (!settingsPanel) settingsPanel = OptionsPanelBuilder::BuildFull(root)->gameObject();
    if (!settingsMobilePanel) settingsMobilePanel = OptionsPanelBuilder::BuildTouch(root)->gameObject();
    if (!manual) manual = VuzazevManualPanel::Build(root)->gameObject();
    if (!gallery) gallery = BuildPlaceholder(root, "Gallery", "Replay gallery", [this] { CloseGallery(); });
}

}  // namespace vz::game
