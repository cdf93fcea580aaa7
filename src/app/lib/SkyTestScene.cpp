/*
 * Registers a scene for each listed theme and builds a small landscape to show that theme's sky,
 * lights and clouds. Build makes the camera, backdrop, lights and level first, then the
 * background, lighting and cloud managers, and last the world, which receives handles to the first
 * two managers. The theme itself is applied later, in SkyThemeApplier's Start, through the world.
 * Only the ground colour is taken from the theme while building.
 */
#include "app/lib/SkyTestScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/FlatShapes.h"
#include "core/Static.h"
#include "core/Utilities.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenPass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/BackgroundManager.h"
#include "levels/CloudManager.h"
#include "levels/CloudTemplates.h"
#include "levels/LightingManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
namespace {

using game::FlatShapes;
using Theme = game::Static::Theme;

struct ThemeName {
    Theme theme;
    const char* name;
};

// The name serves twice: as the ending of the scene's name and in the caption on screen.
constexpr std::array<ThemeName, 9> kThemes{{{Theme::Alpine, "Alpine"},
                                            {Theme::Desert, "Desert"},
                                            {Theme::Ancient, "Ancient"},
                                            {Theme::Funland, "Funland"},
                                            {Theme::SnowDrift, "SnowDrift"},
                                            {Theme::ZenGardens, "ZenGardens"},
                                            {Theme::TropicalParadise, "TropicalParadise"},
                                            {Theme::Sandbox, "Sandbox"},
                                            {Theme::Area51, "Area51"}}};

// The gap the deck spans, and the camera that frames it with the cloud band above.
constexpr float kLeftEdge = 0.0f;
constexpr float kRightEdge = 18.0f;
constexpr float kCameraSize = 8.0f;
// x = 9 is the middle of the gap from 0 to 18. With a half height of 8 the view covers y from -5
// to 11, which leaves most of the picture to the sky.
constexpr Vector3 kCameraPos{9.0f, 3.0f, -30.0f};

// Names the theme in the top-left corner.
class SkyCaption : public Component {
public:
    std::string text;
    // The pass holds a bare pointer to this component, so OnDisable has to remove it by the number
    // kept here.
    void OnEnable() override { pass_ = RenderSystem::AddOverlayPass([this](ScreenPass& p) { Draw(p); }); }
    void OnDisable() override { RenderSystem::RemoveOverlayPass(pass_); }

private:
    void Draw(ScreenPass& p) {
        // Heights are taken from the top edge down: at 1080 pixels the box runs from 1024 to 1064,
        // leaving a margin of 16. The text is read at each draw, so it may be set after the
        // component is added.
        const float top = static_cast<float>(p.height());
        p.DrawRect(Rect(16, top - 56, 360, 40), Color(0.05f, 0.08f, 0.12f, 0.55f));
        p.DrawText(text, {28, top - 44}, TextStyle{nullptr, 22, Color::white(), FontStyle::Bold});
    }
    int pass_ = 0;
};

// Applies the theme once every component has woken, as the sandbox does when its theme changes.
class SkyThemeApplier : public Component {
public:
    Theme theme = Theme::Alpine;
    // Build assigns the theme after adding this component, so the value is read here at Start;
    // until assigned it is Alpine.
    void Start() override { game::WorldBehaviourScript::Instance()->SetThemeFromSandbox(theme); }
};

// Scales the colour, holds each channel at full and drops the fraction: 0.5 at factor 1 gives 127,
// and 0.8 at factor 1.5 gives 255. The result is always opaque, whatever the input's alpha.
Color32 Shade(Color c, float f) {
    return {static_cast<uint8_t>(255 * std::min(1.0f, c.r * f)), static_cast<uint8_t>(255 * std::min(1.0f, c.g * f)),
            static_cast<uint8_t>(255 * std::min(1.0f, c.b * f)), 255};
}

// Ground for the lights to fall on: two cliffs tagged as terrain layouts under the level object,
// low hills behind them and planks between them.
void BuildLevel(Theme theme) {
    GameObject* level = GameObject::Create("Level");
    level->SetTag("Level");
    auto lit = std::make_shared<Material>("Lit/VertexColor");
    const Color ground = game::Utilities::GetTerrainColorForTheme(theme);

    // The outlines run counter-clockwise, as the hills below do. The corner facing the gap is cut
    // by 0.6, while the flat tops lie at height 0, level with the deck.
    const std::vector<Vector2> leftCliff{{-12, -6}, {kLeftEdge, -6}, {kLeftEdge, -0.6f}, {kLeftEdge - 0.6f, 0}, {-12, 0}};
    const std::vector<Vector2> rightCliff{{kRightEdge, -6}, {30, -6}, {30, 0}, {kRightEdge + 0.6f, 0}, {kRightEdge, -0.6f}};
    // x is the cliff's edge at the gap and becomes the origin of its layout object.
    for (const auto& [name, outline, x] : {std::tuple{"Left", leftCliff, kLeftEdge}, std::tuple{"Right", rightCliff, kRightEdge}}) {
        GameObject* layout = GameObject::Create(std::string("Terrain") + name, level->transform());
        layout->SetTag("TerrainLayout");
        layout->transform()->SetPosition({x, 0, 0});
        std::vector<Vector2> local;
        // The object already stands at x, so the points are made relative to it: 30 on the right
        // cliff becomes 12. Left as they are, they would put that cliff 18 units too far right.
        for (Vector2 p : outline) local.push_back({p.x - x, p.y});
        FlatShapes::MeshChild(layout->transform(), "Cliff",
                              std::make_shared<Mesh>(FlatShapes::Solid(local, Shade(ground, 1.0f), 6.0f, -1.0f)), lit);
    }
    // Hills further back, a little paler, so the depth reads.
    std::vector<Vector2> hills{{-14, -6}, {34, -6}, {34, -1}};
    // Walks the ridge from x = 34 back to -14 in steps of 2, ending above the first corner so that
    // the outline closes. The two waves add at most 1.5 either way, so the ridge stays between
    // -4.3 and -1.3: above the base at -6 and below the cliff tops.
    for (int i = 0; i <= 24; ++i) {
        const float x = 34.0f - 2.0f * i;
        hills.push_back({x, -2.8f + 0.9f * std::sin(x * 0.45f) + 0.6f * std::sin(x * 0.17f + 1.0f)});
    }
    FlatShapes::MeshChild(level->transform(), "Hills",
                          std::make_shared<Mesh>(FlatShapes::Solid(hills, Shade(ground, 0.8f), 2.0f, 12.0f)), lit);

    auto wood = std::make_shared<Material>("Game/Bridge");
    wood->SetColor(Color(0.86f, 0.52f, 0.04f));
    std::vector<Mesh> planks;
    // Nine planks start at 0, 2 and so on to 16. Each is 1.9 wide, the first from 0.05 to 1.95,
    // which leaves a slit of 0.1 between neighbours. The end test stops before a tenth plank at
    // 18.
    for (float x = kLeftEdge; x < kRightEdge - 0.1f; x += 2.0f)
        planks.push_back(FlatShapes::Solid(FlatShapes::Rectangle(x + 0.05f, -0.25f, x + 1.95f, 0.0f),
                                           {255, 255, 255, 255}, 1.0f, -0.5f));
    // The planks are joined into one mesh, so the deck is a single object with one material.
    FlatShapes::MeshChild(level->transform(), "Deck", FlatShapes::Combine(planks, "Deck"), wood);
}

void Build(Theme theme, const char* name) {
    RenderSettings::Reset();
    game::CloudTemplates::EnsureRegistered();

    auto* cam = Camera::CreateMain(kCameraSize);
    // The sky stands at z = 60 and the camera at -30, so the backdrop is 90 away and must stay
    // inside this distance.
    cam->SetFarClipPlane(200.0f);
    cam->transform()->SetPosition(kCameraPos);

    // The backdrop fills the view exactly, so its gradient runs from the top of the picture to the bottom.
    const float h = kCameraSize * 2.0f, w = h * 3.0f;
    auto skyMaterial = std::make_shared<Material>("Game/SkyGradient");
    std::vector<Vector2> rect = FlatShapes::Rectangle(-w * 0.5f, -h * 0.5f, w * 0.5f, h * 0.5f);
    auto skyMesh = std::make_shared<Mesh>(FlatShapes::Solid(rect, {255, 255, 255, 255}, 0.0f));
    std::vector<Vector2> uv;
    // The rectangle is centred on the origin, so dividing by its size and adding a half maps it to
    // 0 to 1: y = -8 gives 0 and y = 8 gives 1.
    for (Vector2 p : rect) uv.push_back({p.x / w + 0.5f, p.y / h + 0.5f});
    skyMesh->SetUV(uv);
    // Placed at the camera's x and y, without a parent, so the picture and the gradient share
    // their centre.
    GameObject* quad = FlatShapes::MeshChild(nullptr, "Sky", skyMesh, skyMaterial, {kCameraPos.x, kCameraPos.y, 60.0f});

    const auto [mainLight, fillLight] = game::LightingManager::MakeSceneLights();

    BuildLevel(theme);

    GameObject* ambience = GameObject::Create("Ambience");
    auto* background = ambience->AddComponent<game::BackgroundManager>();
    background->quad = Handle<GameObject>(quad);
    background->cam = Handle<Camera>(cam);
    auto* lighting = ambience->AddComponent<game::LightingManager>();
    lighting->mainLight = Handle<Light>(mainLight);
    lighting->fillLight = Handle<Light>(fillLight);

    GameObject* clouds = GameObject::Create("Clouds");
    clouds->AddComponent<game::CloudManager>()->cloudPrefabs = game::CloudTemplates::All();

    auto* world = GameObject::Create("World")->AddComponent<game::WorldBehaviourScript>();
    // These handles must be set before the applier's Start, when the world is asked to change the
    // theme.
    world->lightingManager = Handle<game::LightingManager>(lighting);
    world->backgroundManager = Handle<game::BackgroundManager>(background);
    world->gameObject()->AddComponent<SkyThemeApplier>()->theme = theme;

    GameObject::Create("Caption")->AddComponent<SkyCaption>()->text = std::string("Sky test: ") + name;
}

}  // namespace

void RegisterSkyTestScenes() {
    // The lambda copies the entry and the name points to a string literal, so both remain valid
    // whenever the scene is opened later.
    for (const ThemeName& t : kThemes) {
        const std::string scene = std::string("SkyTest.") + t.name;
        if (!SceneManager::HasScene(scene))
            SceneManager::RegisterScene(scene, [t](Scene&) { Build(t.theme, t.name); });
    }
}

}  // namespace vz
