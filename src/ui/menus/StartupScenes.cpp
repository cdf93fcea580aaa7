// The logo and splash scenes, and the one place that registers every scene of the menus.
#include "ui/menus/StartupScenes.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/menus/IntroLevelScene.h"
#include "ui/menus/LevelGridScene.h"
#include "ui/menus/LevelSelectScene.h"
#include "ui/menus/LogoSplashScreenController.h"
#include "ui/menus/MenuWidgets.h"
#include "ui/menus/Preloader.h"
#include "ui/menus/SplashScreenScript.h"
#include "ui/menus/UILoader.h"

namespace vz::game {
namespace {

using ui::RectTransform;

const Color kBackdrop{0.09f, 0.11f, 0.15f, 1.0f};
const Color kSteel{0.86f, 0.52f, 0.18f, 1.0f};

// Skips a name that is already registered, so RegisterAll can run again without replacing a scene.
// The lambda drops the Scene argument, which the builders do not take.
void Register(const std::string& name, void (*build)()) {
    if (!SceneManager::HasScene(name)) SceneManager::RegisterScene(name, [build](Scene&) { build(); });
}

// Both scenes begin with reset render settings and a new main camera on the dark backdrop, so
// nothing set by an earlier scene carries over.
void MakeCamera() {
    RenderSettings::Reset();
    Camera* camera = Camera::CreateMain(5.0f);
    camera->SetBackgroundColor(kBackdrop);
}

// Adds one bridge member: an image 8 units thick, placed by its centre within parent and turned by
// angle degrees about z. It takes no raycasts, so the art does not catch the pointer.
void Bar(RectTransform* parent, const char* name, Vector2 centre, float length, float angle) {
    ui::Image* bar = ui::DefaultControls::CreateImage(parent, name);
    bar->SetColor(kSteel);
    bar->SetRaycastTarget(false);
    bar->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, centre, {length, 8.0f});
    bar->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

// The studio mark: the game's name over a small truss bridge.
void LogoArt(RectTransform* root) {
    ui::Text* title = MenuWidgets::Label(root, "VUZAZEV", "LogoTitle", 96);
    title->SetFontStyle(ui::UiFontStyle::Bold);
    title->SetAlignment(ui::TextAnchor::MiddleCenter);
    MenuWidgets::At(title->rectTransform(), {0.5f, 0.5f}, 0.0f, 90.0f, 900.0f, 130.0f);
    RectTransform* bridge = RectTransform::Create("LogoBridge", root);
    // The bars are placed from the middle of this box, which sits 70 units below the canvas
    // centre: the deck at -40 ends up at -110 and the chord at 40 ends up at -30.
    bridge->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -70.0f}, {480.0f, 120.0f});
    Bar(bridge, "Deck", {0.0f, -40.0f}, 480.0f, 0.0f);
    Bar(bridge, "Chord", {0.0f, 40.0f}, 320.0f, 0.0f);
    for (int i = 0; i < 6; ++i) {
        // The web centres run from -200 to 200 in steps of 80. A 113-unit bar at 45 degrees spans
        // about 80 units each way (113 x 0.707), which fills the height between deck and chord and
        // makes neighbours meet in a zigzag.
        const float x = -200.0f + 80.0f * static_cast<float>(i);
        Bar(bridge, "Web", {x, 0.0f}, 113.0f, i % 2 == 0 ? 45.0f : -45.0f);
    }
}

}  // namespace

void StartupScenes::RegisterAll() {
    Register(kLogoScene, &BuildLogo);
    Register(kSplashScene, &BuildSplash);
    LevelSelectScene::EnsureRegistered();
    LevelGridScene::EnsureRegistered();
    IntroLevelScene::EnsureRegistered();
}

void StartupScenes::BuildLogo() {
    MakeCamera();
    ui::Canvas* canvas = ui::Canvas::Create("LogoCanvas");
    canvas->SetReferenceResolution({1280.0f, 720.0f}, 0.5f);
    canvas->gameObject()->AddComponent<ui::CanvasGroup>();
    LogoArt(canvas->rectTransform());
    auto* controller = canvas->gameObject()->AddComponent<LogoSplashScreenController>();
    // The controller gets the whole canvas object as its logo, the same object that carries the
    // canvas group.
    controller->logo = canvas->gameObject();
}

void StartupScenes::BuildSplash() {
    MakeCamera();
    ui::Canvas* canvas = ui::Canvas::Create("SplashCanvas");
    canvas->SetReferenceResolution({1280.0f, 720.0f}, 0.5f);
    LogoArt(canvas->rectTransform());
    ui::Text* loading = MenuWidgets::Label(canvas->rectTransform(), MenuWidgets::Term("Loading"), "LoadingText", 24);
    loading->SetAlignment(ui::TextAnchor::MiddleCenter);
    MenuWidgets::At(loading->rectTransform(), {0.5f, 0.0f}, 0.0f, 60.0f, 400.0f, 40.0f);
    canvas->gameObject()->AddComponent<UILoader>();

    // The loading screen outlives the splash; it shows nothing between loads.
    ui::Canvas* screen = ui::Canvas::Create("LoadingScreen");
    // Preloader::Start finds this canvas by its tag, so both sides use the same constant; with
    // another tag the screen would be unloaded with the splash.
    screen->gameObject()->SetTag(Preloader::kLoadingScreenTag);

    // The tagged canvas already exists when Preloader is added, so its lookup in Start can find
    // it.
    GameObject* driver = GameObject::Create("Splash");
    driver->AddComponent<SplashScreenScript>();
    driver->AddComponent<Preloader>();
}

}  // namespace vz::game
