/*
 * Builds the "ViewTest" scene entirely in code: Build creates the camera, light, grid, block,
 * error marker and dashed line, and two small generated textures stand in for picture files. The
 * components do the moving themselves, so Build only wires them together through handles. What
 * must wait until the scene is running, tinting the grid and showing the marker, is left to
 * ViewTestStart. RegisterViewTestScene only hands Build to the scene manager under its name.
 */
#include "app/lib/ViewTestScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/FlatShapes.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderBridge.h"
#include "levels/AnimateTextureOffset.h"
#include "levels/ErrorLocation.h"
#include "levels/RotateObject.h"
#include "levels/VectorGrid.h"

namespace vz {
namespace {

using game::FlatShapes;

// A white ring with soft edges, for the error marker.
std::shared_ptr<Texture2D> RingTexture() {
    constexpr int kSize = 64;
    auto tex = std::make_shared<Texture2D>(kSize, kSize, TextureFormat::RGBA32);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance of the pixel's centre from the middle of the texture, 1 at the middle of
            // each edge. Alpha peaks at 0.85 and reaches 0 at 0.75 and 0.95, so the ring is
            // brightest about 27 pixels out and fades away before the texture's border.
            const float d = std::hypot(x + 0.5f - kSize * 0.5f, y + 0.5f - kSize * 0.5f) / (kSize * 0.5f);
            const float a = Mathf::Clamp01(1.0f - std::abs(d - 0.85f) / 0.1f);
            tex->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, a));
        }
    tex->Apply();
    return tex;
}

std::shared_ptr<Texture2D> DashTexture() {
    auto t = std::make_shared<Texture2D>(16, 4, TextureFormat::RGBA32);
    // One dash and one gap: 9 opaque columns and 7 clear ones. The clear pixels stay white, and
    // point filtering keeps the dash ends hard.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x) t->SetPixel32(x, y, x < 9 ? Color32{255, 255, 255, 255} : Color32{255, 255, 255, 0});
    t->SetFilterMode(FilterMode::Point);
    t->Apply();
    return t;
}

// Once everything has woken: tints the grid's line and plays the marker, as the line tracer does
// when its filling stops.
class ViewTestStart : public Component {
public:
    Handle<game::VectorGrid> grid;
    Handle<game::ErrorLocation> marker;
    void Start() override {
        // The grid and its line object are both tested, so a grid without lines is left untinted.
        if (grid && grid->vectorGridLines) grid->vectorGridLines->SetColor(Color(1.0f, 1.0f, 1.0f, 0.18f));
        if (marker) marker->ShowErrorAtWorldPosition({1.0f, 0.5f}, false);
    }
};

void Build(Scene&) {
    auto* cam = Camera::CreateMain(3.0f);
    cam->SetBackgroundColor(Color(0.16f, 0.2f, 0.26f));
    cam->transform()->SetPosition({0, 0, -30});
    GameObject::Create("Light")->AddComponent<Light>()->SetIntensity(0.8f);

    GameObject* gridGo = GameObject::Create("Grid");
    auto* grid = gridGo->AddComponent<game::VectorGrid>();
    grid->gridLinesCount = 96;

    auto lit = std::make_shared<Material>("Lit/VertexColor");
    // A 1.2 square extruded by 1.2 from z -0.6 to 0.6: a cube around its own origin, so it turns
    // about its middle.
    GameObject* block = FlatShapes::MeshChild(
        nullptr, "Turning Block",
        std::make_shared<Mesh>(FlatShapes::Solid(FlatShapes::Rectangle(-0.6f, -0.6f, 0.6f, 0.6f), FlatShapes::Hex(0xD98A2B),
                                                 1.2f, -0.6f)),
        lit, {-3.0f, 0.5f, -2.0f});
    block->AddComponent<game::RotateObject>();

    ui::Canvas* world = ui::Canvas::Create("Indicators", ui::Canvas::RenderMode::WorldSpace);
    world->SetWorldCamera(ui::UiRenderBridge::CameraFor(cam));
    world->rectTransform()->SetSizeDelta({0, 0});
    GameObject* markerGo = ui::RectTransform::Create("ErrorLocation", world->rectTransform())->gameObject();
    auto* marker = markerGo->AddComponent<game::ErrorLocation>();
    auto ring = std::make_shared<ui::UiSprite>();
    ring->name = "Ring";
    ring->texture = RingTexture();
    ring->size = {64, 64};
    // Pointers to the marker's three handles, so the loop can fill node1 to node3 by index. The
    // rings share one sprite and differ only by name and object.
    Handle<GameObject>* nodes[] = {&marker->node1, &marker->node2, &marker->node3};
    for (int i = 0; i < 3; ++i) {
        auto* rect = ui::RectTransform::Create("Ring" + std::to_string(i + 1), ui::RectTransform::Of(markerGo));
        auto* image = rect->gameObject()->AddComponent<ui::Image>();
        image->SetSprite(ring);
        image->SetColor(Color(0.95f, 0.2f, 0.15f));
        *nodes[i] = Handle<GameObject>(rect->gameObject());
    }
    auto* start = GameObject::Create("View Test")->AddComponent<ViewTestStart>();
    // Both handles must be set before Start runs, because Start skips an empty one without a word.
    start->grid = Handle<game::VectorGrid>(grid);
    start->marker = Handle<game::ErrorLocation>(marker);

    GameObject* dashGo = GameObject::Create("Dashed Line");
    auto* dash = dashGo->AddComponent<LineRenderer>();
    dash->SetSpace(LineSpace::Screen);
    dash->SetPoints({{40, 40, 0}, {600, 40, 0}});
    dash->SetWidth(6);
    dash->SetTexture(DashTexture());
    dash->SetTextureScale(1.0f);
    dash->SetColor(Color(1.0f, 0.85f, 0.2f));
    // The scroller sits on an object of its own and reaches the line only through this handle.
    auto* scroll = GameObject::Create("Dash Scroller")->AddComponent<game::AnimateTextureOffset>();
    scroll->line = Handle<LineRenderer>(dash);
}

}  // namespace

void RegisterViewTestScene() {
    // The test makes a repeated call harmless: the name is registered once.
    if (!SceneManager::HasScene("ViewTest")) SceneManager::RegisterScene("ViewTest", Build);
}

}  // namespace vz
