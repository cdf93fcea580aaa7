/*
 * Registers small scenes that each open one of the options panels, some on a chosen tab. Loading
 * such a scene creates a camera and one object, whose component asks the overlay for the panel in
 * Start and picks the tab a frame later.
 */
#include "ui/menus/OptionsTestScenes.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "tutorial/VuzazevOverlay.h"
#include "ui/menus/OptionsUIController.h"

namespace vz::game {

namespace {

// Opens a panel once the scene runs; `tab` picks a tab of the full panel.
class OpenOptionsOn : public Component {
public:
    bool touch = false;
    std::string tab;
    void Start() override {
        if (touch) VuzazevOverlay::Instance()->ShowMobileSettingsPanel(true);
        else VuzazevOverlay::Instance()->ShowSettingsPanel(true);
        StartCoroutine(SelectLater());
    }

private:
    // Waits a frame after the panel was requested before reaching into it. It ends quietly for the
    // touch panel, for an empty tab name, or if the panel is not there.
    Routine SelectLater() {
        co_await Wait::NextFrame();
        if (touch || tab.empty()) co_return;
        GameObject* panel = VuzazevOverlay::Instance()->settingsPanel.get();
        auto* options = panel ? panel->GetComponent<OptionsUIController>() : nullptr;
        if (!options) co_return;
        // Any name not listed, "Other" included, selects the Other tab.
        GameObject* button = tab == "Video"   ? options->buttonVideo.get()
                             : tab == "Audio" ? options->buttonSound.get()
                             : tab == "Audience" ? options->buttonTwitch.get()
                                              : options->buttonOther.get();
        options->SwitchTab(button);
    }
};

void Register(const std::string& name, bool touch, std::string tab) {
    // Makes repeated registration harmless; the first one stays.
    if (SceneManager::HasScene(name)) return;
    // Captures copies, because the callback runs after this function has returned.
    SceneManager::RegisterScene(name, [touch, tab](Scene&) {
        Camera::CreateMain(5.0f);
        auto* open = GameObject::Create("Open Options")->AddComponent<OpenOptionsOn>();
        open->touch = touch;
        open->tab = tab;
    });
}

}  // namespace

void RegisterOptionsTestScenes() {
    Register("OptionsTest", false, "");
    Register("OptionsVideoTest", false, "Video");
    Register("OptionsAudioTest", false, "Audio");
    Register("OptionsOtherTest", false, "Other");
    Register("OptionsAudienceTest", false, "Audience");
    Register("OptionsTouchTest", true, "");
}

}  // namespace vz::game
