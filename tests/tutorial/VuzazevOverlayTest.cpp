/*
 * Opens and closes the six panels of the overlay host and checks which remain open, after Escape
 * presses, direct calls, provider sign-ins, scene loads and clicks on the panels' own controls. A
 * set of open panels is written as a string of letters: Open turns letters into calls on the host,
 * and OpenPanels turns the host's state back into letters. Table tests keep using the host from
 * row to row, so each row closes what it may have left open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace vz::game::testing {
namespace {

// The six panels by letter, for short tables: Workshop, Settings, touch settings (Mobile), manUal,
// Gallery, sign-in Browser.
struct PanelRef {
    char letter;
    // A pointer to member, so one table serves whichever host is passed in.
    Handle<GameObject> VuzazevOverlay::*field;
};
// The order here is the order of letters in the result of OpenPanels, so expected strings have to
// follow W, S, M, U, G, B whatever order the panels were opened in.
const PanelRef kPanels[] = {
    {'W', &VuzazevOverlay::workshopBrowser}, {'S', &VuzazevOverlay::settingsPanel},
    {'M', &VuzazevOverlay::settingsMobilePanel}, {'U', &VuzazevOverlay::manual},
    {'G', &VuzazevOverlay::gallery}, {'B', &VuzazevOverlay::OAuthBrowser},
};

// A panel whose handle is empty counts as closed. Only the panel's own active flag is read, not
// that of its parents.
std::string OpenPanels(const VuzazevOverlay& host) {
    std::string open;
    for (const PanelRef& p : kPanels)
        if (GameObject* go = (host.*p.field).get(); go && go->activeSelf()) open += p.letter;
    return open;
}

void Open(VuzazevOverlay& host, const std::string& letters) {
    // An empty string opens nothing, and a letter without a case is skipped.
    for (char c : letters) {
        switch (c) {
            case 'W': host.ShowWorkshopBrowser(true); break;
            case 'S': host.ShowSettingsPanel(true); break;
            case 'M': host.ShowMobileSettingsPanel(true); break;
            case 'U': host.ShowManual(true); break;
            case 'G': host.OpenGallery(); break;
            case 'B': host.ShowOAuthBrowser("https://example.com/ignored"); break;
        }
    }
}

// Writes down, in its Update, whether the building input would be skipped this frame.
struct InputGateProbe : Component {
    // One entry per frame, so the position tells which frame it belongs to.
    std::vector<bool> skipped;
    void Update() override { skipped.push_back(VuzazevOverlay::Instance()->IsOverlayShowing()); }
};

TEST_F(OverlayTest, EscapeClosesPanelsInItsOrderAndNeverTheTouchSettings) {
    struct Case {
        std::string open;
        std::string afterFirst;
        std::string afterSecond;
    };
    // The workshop browser holds the settings back for one press: "WS" leaves "S", while "SG"
    // closes both at once. For "WSMU" the first press closes W and U, the second S, and M stays.
    const std::vector<Case> cases = {
        {"WS", "S", ""},        // the workshop browser first, settings with the next press
        {"UGB", "", ""},        // manual, gallery and sign-in browser all at once
        {"M", "M", "M"},        // the touch settings stay
        {"WSMU", "SM", "M"},
        {"SG", "", ""},
        {"WB", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("open " + c.open);
        VuzazevOverlay* host = Host();
        Open(*host, c.open);
        // Checks the starting point first, since a panel that failed to open would look like one
        // that Escape had closed.
        ASSERT_EQ(OpenPanels(*host), c.open);
        EXPECT_EQ(host->IsOverlayShowing(), !c.open.empty());
        PressEscape();
        EXPECT_EQ(OpenPanels(*host), c.afterFirst);
        PressEscape();
        EXPECT_EQ(OpenPanels(*host), c.afterSecond);
        // The touch settings outlast both presses and would otherwise show up in the next row.
        for (const PanelRef& p : kPanels) (host->*p.field)->SetActive(false);
    }
}

TEST_F(OverlayTest, InputStaysBlockedInTheFrameOfAnEscapeClose) {
    VuzazevOverlay* host = Host();
    auto* probe = GameObject::Create("Probe")->AddComponent<InputGateProbe>();
    host->ShowManual(true);
    Frames(1);
    PressEscape();  // the frame with Escape down, then one more
    // One frame from Frames(1) and two from PressEscape make three entries.
    ASSERT_EQ(probe->skipped.size(), 3u);
    EXPECT_TRUE(probe->skipped[0]);
    EXPECT_TRUE(probe->skipped[1]) << "Escape is handled after everyone's input of that frame";
    EXPECT_FALSE(probe->skipped[2]);
    EXPECT_FALSE(host->IsOverlayShowing());
}

TEST_F(OverlayTest, OpeningIsIdempotentAndEachCloseOnlyClosesItsPanel) {
    VuzazevOverlay* host = Host();
    host->ShowManual(true);
    host->ShowManual(true);
    EXPECT_EQ(OpenPanels(*host), "U");
    host->ShowSettingsPanel(false);  // closing a closed panel changes nothing
    host->CloseGallery();
    EXPECT_EQ(OpenPanels(*host), "U");
    host->OpenGalleryForWorkshopId("1234");
    host->ShowMobileSettingsPanel(true);
    // Opened as U, G, M but reported in table order. Opening the gallery for an id shows the same
    // gallery panel.
    EXPECT_EQ(OpenPanels(*host), "MUG");
    // The gallery, manual and touch settings count as an overlay but not as a browser.
    EXPECT_FALSE(host->IsOverlayShowingBrowser());
    host->ShowManual(false);
    host->CloseGallery();
    host->ShowMobileSettingsPanel(false);
    EXPECT_EQ(OpenPanels(*host), "");
    EXPECT_FALSE(host->IsOverlayShowing());
}

TEST_F(OverlayTest, OpenProviderOpensTheSignInBrowserForTheFourProvidersOnly) {
    // None and the cast value 9, which is not one of the four providers, must open nothing.
    const std::vector<std::pair<OAuthProvider, bool>> cases = {
        {OAuthProvider::None, false},   {OAuthProvider::Reddit, true}, {OAuthProvider::Facebook, true},
        {OAuthProvider::Twitter, true}, {OAuthProvider::Tumblr, true}, {static_cast<OAuthProvider>(9), false},
    };
    VuzazevOverlay* host = Host();
    for (auto [p, opens] : cases) {
        SCOPED_TRACE(static_cast<int>(p));
        host->OpenProvider(p);
        EXPECT_EQ(host->IsOverlayShowingBrowser(), opens);
        EXPECT_EQ(OpenPanels(*host), opens ? "B" : "");
        // Closes the browser directly so that the next row starts with nothing open; the panel
        // object has to exist even when this row did not open it.
        host->OAuthBrowser->SetActive(false);
    }
}

TEST_F(OverlayTest, HostAndItsPanelsSurviveSceneLoads) {
    // The new scene builds nothing itself, so a host found after the load must have come over from
    // before.
    SceneManager::RegisterScene("Next", [](Scene&) {});
    VuzazevOverlay* host = Host();
    host->ShowManual(true);
    SceneManager::LoadSceneNow("Next", LoadSceneMode::Single);
    Frames(1);
    // Has to stop the test on a mismatch, because the old pointer is used again below.
    ASSERT_EQ(VuzazevOverlay::Instance(), host);
    EXPECT_EQ(OpenPanels(*host), "U");
    PressEscape();
    EXPECT_EQ(OpenPanels(*host), "") << "Escape is still watched in the new scene";
}

TEST_F(OverlayTest, PanelsAWiredSceneGaveAreKeptAndOnlyTheMissingOnesBuilt) {
    GameObject* own = GameObject::Create("Scene Gallery");
    // Starts hidden, so that being active at the end can only come from OpenGallery.
    own->SetActive(false);
    VuzazevOverlay* host = VuzazevOverlay::Instance();
    // Assigned before the first frame runs, because the host fills in its missing panels by the
    // end of that frame and would otherwise build its own gallery.
    host->gallery = own;
    Frames(1);
    EXPECT_EQ(host->gallery.get(), own);
    for (const PanelRef& p : kPanels) EXPECT_TRUE((host->*p.field).get()) << p.letter;
    host->OpenGallery();
    EXPECT_TRUE(own->activeSelf());
}

// Every built panel's own close control closes that panel and no other.
TEST_F(OverlayTest, EachPanelsCloseControlClosesIt) {
    VuzazevOverlay* host = Host();
    for (const PanelRef& p : kPanels) {
        SCOPED_TRACE(std::string(1, p.letter));
        // The touch settings stay open as a bystander: with W also open, clicking the close
        // control of W must leave "M". In the row for M itself the second Open changes nothing and
        // the click leaves no panel open.
        Open(*host, "M");
        Open(*host, std::string(1, p.letter));
        GameObject* panel = (host->*p.field).get();
        ui::Button* close = nullptr;
        for (ui::Button* b : panel->GetComponentsInChildren<ui::Button>())
            // The options panels close by their Cancel button.
            if (b->gameObject()->name() == "Close" || b->gameObject()->name() == "Button Cancel") close = b;
        ASSERT_TRUE(close);
        close->Click();
        EXPECT_EQ(OpenPanels(*host), p.letter == 'M' ? "" : "M");
        // Removes the bystander, so that the next row starts with every panel closed.
        host->ShowMobileSettingsPanel(false);
    }
}

}  // namespace
}  // namespace vz::game::testing
