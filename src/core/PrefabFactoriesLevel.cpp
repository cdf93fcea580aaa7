// The level content templates: the level object, goals, events, scenery, water and effects. The
// level subsystem adds its components (level container, flags' triggers, event scripts, terrain
// colliders, the water surface) inside each build function.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/FlatShapes.h"
#include "core/GameResources.h"
#include "core/PrefabAssets.h"
#include "core/PrefabFactories.h"
#include "core/Utilities.h"
#include "creator/SandboxCustomShape.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "levels/EventActivatePistons.h"
#include "levels/EventRetrigger.h"
#include "levels/EventShip.h"
#include "levels/EventVehicleScript.h"
#include "levels/FlagTemplates.h"
#include "levels/KelvaWaterManager.h"
#include "levels/KelvaWaterShaderController.h"
#include "levels/LevelFailedColliderScript.h"
#include "levels/LevelContainer.h"
#include "levels/LevelParametersScript.h"
#include "tutorial/TutorialManager.h"
#include "levels/NodeEventManager.h"
#include "levels/PlatformScaler.h"
#include "levels/ShipCollider3DLevelArea.h"
#include "levels/TerrainTemplates.h"

namespace vz::game {
namespace {

constexpr Color32 Hex(uint32_t rgb, uint8_t alpha = 255) { return FlatShapes::Hex(rgb, alpha); }
constexpr Color32 kDark = Hex(0x3a3d44);

// Merges the parts into a single mesh and hangs it under the parent as one child. The colours
// travel in the mesh, so a template of many colours still needs just the one shared material.
GameObject* Solid(Transform* parent, std::string name, std::vector<Mesh> parts) {
    return FlatShapes::MeshChild(parent, std::move(name), FlatShapes::Combine(parts, "Shape"),
                                 PrefabAssets::Shared().defaultColorMaterial);
}

// zFront is the z of the face toward the viewer, and smaller values are nearer. A depth of 0 gives
// a flat decal, which needs a zFront slightly in front of the body it lies on.
Mesh Part(const std::vector<Vector2>& outline, Color32 color, float depth, float zFront) {
    return FlatShapes::Solid(outline, color, depth, zFront);
}

Mesh Box(float x0, float y0, float x1, float y1, Color32 color, float depth) {
    return Part(FlatShapes::Rectangle(x0, y0, x1, y1), color, depth, -depth * 0.5f);
}

// Builds the empty skeleton of a level. The LevelContainer on the root receives references to the
// Configuration, Layout and Events children as they are made, and the parameters and the event
// manager share the Configuration object. A new container that the level has to reach needs both
// its child object and its reference set here.
GameObject* BuildLevelObject(Transform* parent) {
    GameObject* root = GameObject::Create("Level", parent);
    root->SetTag("Level");
    auto* level = root->AddComponent<LevelContainer>();
    GameObject* configuration = GameObject::Create("Configuration", root->transform());
    configuration->SetTag("LevelParameters");
    level->configurationContainer = configuration;
    level->levelParameters = configuration->AddComponent<LevelParametersScript>();
    level->eventManager = configuration->AddComponent<NodeEventManager>();
    GameObject* layout = GameObject::Create("Layout", root->transform());
    layout->SetTag("Layout");
    level->layoutContainer = layout;
    GameObject* events = GameObject::Create("Events", root->transform());
    events->SetTag("Events");
    level->eventsContainer = events;
    // Built levels carry no tutorial steps; their sequencer stays inactive.
    GameObject* tutorial = GameObject::Create("TutorialManager", root->transform());
    tutorial->SetTag("TutorialManager");
    tutorial->AddComponent<TutorialManager>();
    return root;
}

GameObject* BuildTargetFlag(Transform* parent) { return FlagTemplates::BuildTargetFlag(parent); }

GameObject* BuildCheckpoint(Transform* parent) { return FlagTemplates::BuildCheckpoint(parent); }

// An event marker: a coloured disc with the event's thumbnail in front of it.
GameObject* EventMarker(Transform* parent, std::string name, Color32 disc, std::string_view thumbnail, Color tint) {
    GameObject* root = GameObject::Create(std::move(name), parent);
    std::vector<Mesh> parts;
    // A white disc of radius 0.42 behind a coloured one of 0.38 leaves a white rim 0.04 wide. The
    // coloured disc lies 0.005 nearer the viewer, because two faces at the same depth would
    // flicker through each other.
    parts.push_back(Part(FlatShapes::Circle({}, 0.42f, 32), Hex(0xffffff), 0.05f, 0.0f));
    parts.push_back(Part(FlatShapes::Circle({}, 0.38f, 32), disc, 0.0f, -0.005f));
    Solid(root->transform(), "marker", std::move(parts));
    // An empty thumbnail leaves out the icon child altogether; the retrigger marker relies on this
    // and draws its own arrow.
    if (!thumbnail.empty()) {
        GameObject* icon = GameObject::Create("icon", root->transform());
        // In front of both discs, which lie at 0 and -0.005.
        icon->transform()->SetLocalPosition({0.0f, 0.0f, -0.02f});
        icon->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
        auto* sprite = icon->AddComponent<SpriteRenderer>();
        sprite->SetSprite(GameResources::LoadSprite(thumbnail));
        sprite->SetColor(tint);
    }
    return root;
}

// The object factory gives the event its vehicle.
GameObject* BuildEventCar(Transform* parent) {
    GameObject* root = EventMarker(parent, "EventCar", Hex(0x2f6fbf), "thumb-car", Color::white());
    root->AddComponent<EventVehicleScript>();
    return root;
}

// The object factory gives the event its craft; the hull outline is drawn into "EditorObject".
GameObject* BuildEventShip(Transform* parent) {
    GameObject* root = EventMarker(parent, "EventShip", Hex(0x1f9fbf), "thumb-paddlelarge", Color::white());
    GameObject* preview = GameObject::Create("EditorObject", root->transform());
    root->AddComponent<EventShip>()->editorObject = Handle<GameObject>(preview);
    return root;
}

GameObject* BuildEventPistonOn(Transform* parent) {
    GameObject* root = EventMarker(parent, "EventPistonOn", Hex(0x4caf50), "thumb-hydraulic", Color::white());
    root->AddComponent<EventActivatePistons>();
    return root;
}

GameObject* BuildEventPistonOff(Transform* parent) {
    return EventMarker(parent, "EventPistonOff", Hex(0xe53935), "thumb-hydraulic", Color(0.8f, 0.8f, 0.8f, 1.0f));
}

GameObject* BuildEventRetrigger(Transform* parent) {
    GameObject* root = EventMarker(parent, "EventRetrigger", Hex(0x8e44ad), {}, Color::white());
    std::vector<Mesh> arrow;
    // The ring lies at -0.01, ahead of the marker's coloured disc at -0.005, and the arrow head
    // 0.002 nearer still. The head spans x 0.12 to 0.3 while the ring's band runs from 0.15 to
    // 0.22, so it sticks out on both sides and reads as a point on a circling arrow.
    arrow.push_back(FlatShapes::Ring({}, 0.22f, 0.15f, 24, Hex(0xffffff), 0.0f, -0.01f));
    arrow.push_back(Part({{0.12f, 0.02f}, {0.3f, 0.02f}, {0.21f, 0.14f}}, Hex(0xffffff), 0.0f, -0.012f));
    Solid(root->transform(), "arrow", std::move(arrow));
    root->AddComponent<EventRetrigger>();
    return root;
}

GameObject* BuildHotAirBalloon(Transform* parent) {
    GameObject* root = GameObject::Create("HotAirBalloon", parent);
    root->SetTag("Balloon");
    // The front of the envelope, half its depth of 0.7, so that the balloon is centred on z = 0.
    // The flat parts are placed relative to it: the ropes 0.002 in front and the yellow stripe
    // 0.005 in front, so the stripe is the nearest of them.
    const float z = -0.35f;
    std::vector<Mesh> parts;
    parts.push_back(Part(FlatShapes::Ellipse({0.0f, 1.6f}, {0.7f, 0.85f}, 32), Hex(0xe04a3a), 0.7f, z));
    parts.push_back(Part(FlatShapes::Ellipse({0.0f, 1.6f}, {0.3f, 0.85f}, 32), Hex(0xf5c518), 0.0f, z - 0.005f));
    // The ropes start at the basket's top edge, y = 0.3, and end just inside the envelope's
    // outline. At x = 0.4 and y = 0.92 the ellipse sum is about 0.33 + 0.64 = 0.97, a little under
    // 1. Changing the envelope's size means moving these ends too, or a gap opens.
    parts.push_back(Part(FlatShapes::Strip({-0.18f, 0.3f}, {-0.4f, 0.92f}, 0.02f), kDark, 0.0f, z - 0.002f));
    parts.push_back(Part(FlatShapes::Strip({0.18f, 0.3f}, {0.4f, 0.92f}, 0.02f), kDark, 0.0f, z - 0.002f));
    // The basket stands on y = 0, which makes the template's origin the balloon's lowest point.
    parts.push_back(Box(-0.2f, 0.0f, 0.2f, 0.3f, Hex(0x8b5a2b), 0.4f));
    Solid(root->transform(), "mesh", std::move(parts));
    return root;
}

// Scenery that vehicles and boats meet: its outline is its collider. The tag tells the level
// snapshot what kind of scenery the object is.
GameObject* SolidScenery(Transform* parent, std::string name, std::string tag, std::vector<Vector2> outline,
                         Color32 color, float depth) {
    GameObject* root = GameObject::Create(std::move(name), parent);
    root->SetTag(std::move(tag));
    std::vector<Mesh> parts;
    parts.push_back(Part(outline, color, depth, -depth * 0.5f));
    Solid(root->transform(), "mesh", std::move(parts));
    // The outline is moved away here, so this has to stay after the mesh part that reads it. Using
    // one list for both keeps the visible shape and the collider the same.
    root->AddComponent<PolygonCollider2D>()->SetPoints(std::move(outline));
    return root;
}

// Gives the rocks their common tag and depth, leaving the name, outline and colour to the caller.
// The outlines below run counterclockwise from a flat base on y = 0, so a rock's position is a
// point on its base.
GameObject* Rock(Transform* parent, std::string name, std::vector<Vector2> outline, Color32 color) {
    return SolidScenery(parent, std::move(name), "Rock", std::move(outline), color, 1.5f);
}

GameObject* BuildUnderwaterRock1(Transform* parent) {
    return Rock(parent, "UnderwaterRock1",
                {{-0.9f, 0.0f}, {0.9f, 0.0f}, {0.7f, 0.5f}, {0.2f, 0.8f}, {-0.4f, 0.7f}, {-0.8f, 0.35f}}, Hex(0x6e6a62));
}

GameObject* BuildUnderwaterRock2(Transform* parent) {
    return Rock(parent, "UnderwaterRock2",
                {{-0.6f, 0.0f}, {0.7f, 0.0f}, {0.5f, 1.1f}, {0.1f, 1.4f}, {-0.35f, 1.0f}}, Hex(0x7a7268));
}

GameObject* BuildUnderwaterRock3(Transform* parent) {
    return Rock(parent, "UnderwaterRock3",
                {{-1.3f, 0.0f}, {1.2f, 0.0f}, {1.0f, 0.3f}, {0.3f, 0.45f}, {-0.6f, 0.4f}, {-1.1f, 0.25f}},
                Hex(0x5f5b55));
}

// A wedge that climbs toward +x, 0.6 up over a length of 2, which is a slope of about 17 degrees.
// Its tall side at x = 1 is a vertical wall.
GameObject* BuildRamp(Transform* parent) {
    return SolidScenery(parent, "Ramp", "Ramp", {{-1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.6f}}, Hex(0x9b7b55), 1.0f);
}

// A pillar five wide and two high under a slab whose middle is 2.1 up; the platform scaler keeps
// the slab and its 0.2 high surface collider undistorted when the platform is stretched upwards.
GameObject* BuildPlatformBase(Transform* parent) {
    GameObject* root = GameObject::Create("PlatformBase", parent);
    root->SetTag("Platform");
    std::vector<Mesh> body;
    // The pillar is 4.6 wide, so the slab overhangs it by 0.2 on either side. It ends at y = 2.0,
    // exactly where the slab's underside lies (2.1 - 0.1).
    body.push_back(Box(-2.3f, 0.0f, 2.3f, 2.0f, Hex(0x9a9a96), 1.5f));
    Solid(root->transform(), "mesh", std::move(body));
    std::vector<Mesh> slab;
    // Modelled round its own origin and raised by its transform below, so the slab's height can
    // change without touching its mesh.
    slab.push_back(Box(-2.5f, -0.1f, 2.5f, 0.1f, Hex(0x6a6a66), 1.6f));
    GameObject* top = Solid(root->transform(), "top", std::move(slab));
    top->transform()->SetLocalPosition({0.0f, 2.1f, 0.0f});
    // Repeats the slab's measures on the root: 5 by 0.2 centred at 2.1, which puts the surface at
    // y = 2.2. A change to the slab's size or height has to be made here as well.
    auto* surface = root->AddComponent<BoxCollider2D>();
    surface->SetSize({5.0f, 0.2f});
    surface->SetOffset({0.0f, 2.1f});
    root->AddComponent<PlatformScaler>()->topGeometry = top;
    return root;
}

// A half ring of stone standing on y = 0.
GameObject* BuildTopArch(Transform* parent) {
    GameObject* root = GameObject::Create("TopArch", parent);
    constexpr int kSteps = 16;
    constexpr float kOuter = 1.5f, kInner = 1.1f;
    std::vector<Mesh> stones;
    // Each stone covers 180 / 16 = 11.25 degrees, beginning at the right foot. The end angle of
    // one stone is computed by the same expression as the start angle of the next, so neighbours
    // share their edge without a gap. The cast to float comes before the division; in whole
    // numbers i / 16 would be 0 for every stone.
    for (int i = 0; i < kSteps; ++i) {
        float a0 = 3.14159265f * static_cast<float>(i) / kSteps;
        float a1 = 3.14159265f * static_cast<float>(i + 1) / kSteps;
        std::vector<Vector2> quad{{kInner * std::cos(a0), kInner * std::sin(a0)},
                                  {kOuter * std::cos(a0), kOuter * std::sin(a0)},
                                  {kOuter * std::cos(a1), kOuter * std::sin(a1)},
                                  {kInner * std::cos(a1), kInner * std::sin(a1)}};
        // Alternating shades make the joints visible. The arch is a look only and gets no
        // collider, like the brick and rock piles below.
        stones.push_back(Part(quad, i % 2 ? Hex(0xb8a98a) : Hex(0xa89a7c), 1.0f, -0.5f));
    }
    Solid(root->transform(), "mesh", std::move(stones));
    return root;
}

GameObject* BuildBrickPile(Transform* parent) {
    GameObject* root = GameObject::Create("BrickPile", parent);
    std::vector<Mesh> bricks;
    const float w = 0.3f, h = 0.15f;
    // Rows of 4, 3, 2 and 1 bricks, ten in all.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4 - row; ++col) {
            // Centres each row on x = 0. Row 0 has its middles at -0.45, -0.15, 0.15 and 0.45, and
            // row 1 at -0.3, 0 and 0.3, so each row is shifted by half a brick against the one
            // under it.
            float x = (static_cast<float>(col) - (3.0f - static_cast<float>(row)) * 0.5f) * w;
            Color32 c = (row + col) % 2 ? Hex(0xa8482e) : Hex(0x9a3f28);
            // A brick fills 0.96 of its cell's width and 0.95 of its height, which leaves thin
            // gaps that stand in for the joints.
            bricks.push_back(Box(x - w * 0.48f, row * h, x + w * 0.48f, row * h + h * 0.95f, c, 0.3f));
        }
    Solid(root->transform(), "mesh", std::move(bricks));
    return root;
}

GameObject* BuildRockPile(Transform* parent) {
    GameObject* root = GameObject::Create("RockPile", parent);
    std::vector<Mesh> rocks;
    const struct {
        float x, y, r;
        uint32_t color;
    } kRocks[] = {{-0.35f, 0.2f, 0.22f, 0x7d786f}, {0.05f, 0.25f, 0.27f, 0x6e6a62}, {0.4f, 0.18f, 0.2f, 0x8a847a},
                  {-0.12f, 0.52f, 0.2f, 0x77726a}, {0.22f, 0.5f, 0.17f, 0x66625b}};
    // Overlapping rocks need different front depths. Stepping by 0.004 puts later entries of the
    // list in front, from -0.3 for the first rock to -0.316 for the fifth, so the order of the
    // list is the drawing order.
    float z = -0.3f;
    for (const auto& r : kRocks) {
        // Nine sides instead of the 32 used for round things make the circles look like rough
        // stones.
        rocks.push_back(Part(FlatShapes::Circle({r.x, r.y}, r.r, 9), Hex(r.color), 0.6f, z));
        z -= 0.004f;
    }
    Solid(root->transform(), "mesh", std::move(rocks));
    return root;
}

// The creator replaces the mesh with the drawn outline; a unit square until then.
GameObject* BuildCustomShape(Transform* parent) {
    GameObject* root = GameObject::Create("CustomShape", parent);
    // Static, so neither gravity nor a collision moves the shape.
    root->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    // The collider and the mesh start from the same unit square, so the shape is solid where it is
    // drawn even before an outline arrives.
    const std::vector<Vector2> square = FlatShapes::Rectangle(-0.5f, -0.5f, 0.5f, 0.5f);
    root->AddComponent<PolygonCollider2D>()->SetPoints(square);
    std::vector<Mesh> parts;
    // White, so the material's colour is the shape's colour.
    parts.push_back(Box(-0.5f, -0.5f, 0.5f, 0.5f, Hex(0xffffff), 1.0f));
    GameObject* mesh = Solid(root->transform(), "mesh", std::move(parts));
    auto* shape = root->AddComponent<SandboxCustomShape>();
    shape->meshObject = mesh;
    shape->SetColor(Utilities::HexToColor("c2a56e"));
    return root;
}

// The terrain outline shown while editing; the loader gives it the points.
GameObject* BuildGhostTerrain(Transform* parent) {
    GameObject* root = GameObject::Create("GhostTerrain", parent);
    auto* line = root->AddComponent<LineRenderer>();
    line->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    line->SetWidth(3.0f);
    return root;
}

// A tile two units wide (x 0..2) standing on its bottom (y = 0) with the surface at y = 4: a front
// face just behind the ground's front face and the surface reaching back to just before the ground's
// back face, on a grid of single corners so that each gets its own wave phase. The surface component
// writes uv and uv2; the bottom row stays still.
constexpr float kFailureZoneWidth = 4000.0f, kFailureZoneDepth = 40.0f;

// Collects two grids in one vertex list, derives normals and uv from that list, then moves
// everything into the mesh. The front face has 2 rows of 3 points and the surface 4 rows of 3,
// giving 18 vertices and 4 + 12 = 16 triangles. The corners along the front top edge exist in both
// grids, because the two faces need different normals there.
GameObject* BuildWaterMesh2Units(Transform* parent) {
    GameObject* root = GameObject::Create("WaterMesh", parent);
    // A level puts its water at the template's own place: the surface a little below the ground.
    root->transform()->SetLocalPosition({0.0f, -4.6f, 0.0f});
    constexpr int kColumns = 2;
    constexpr float kTop = 4.0f, kFront = KelvaWaterShaderController::kFrontZ, kBack = KelvaWaterShaderController::kBackZ;
    constexpr int kDepthSteps = 3;
    constexpr float kRowStep = (kBack - kFront) / static_cast<float>(kDepthSteps);
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Appends one grid and two triangles for each of its cells. The indices start from
    // vertices.size() before the points are inserted, which is where the grid is about to begin;
    // inserting first would shift them past its end. For the front face the first cell has a = 0
    // and b = 3, giving 0, 1, 4 and 0, 4, 3. The surface begins at 6, so its first cell gives 6,
    // 7, 10 and 6, 10, 9.
    auto quads = [&](const std::vector<Vector3>& grid, int rows) {
        for (int r = 0; r + 1 < rows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const int a = static_cast<int>(vertices.size()) + r * (kColumns + 1) + c;
                const int b = a + kColumns + 1;
                triangles.insert(triangles.end(), {a, a + 1, b + 1, a, b + 1, b});
            }
        vertices.insert(vertices.end(), grid.begin(), grid.end());
    };
    std::vector<Vector3> front;
    // The bottom row comes first, since quads takes the following row as the far side of a cell.
    for (float y : {0.0f, kTop})
        for (int c = 0; c <= kColumns; ++c) front.push_back({static_cast<float>(c), y, kFront});
    quads(front, 2);
    std::vector<Vector3> surface;
    const int rows = kDepthSteps + 1;
    // Rows run from front to back. The last one takes kBack itself instead of three added steps,
    // so rounding cannot leave the back edge slightly off.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c <= kColumns; ++c)
            surface.push_back({static_cast<float>(c), kTop, r == kDepthSteps ? kBack : kFront + kRowStep * static_cast<float>(r)});
    quads(surface, rows);
    std::vector<Vector3> normals;
    // Relies on the front face having been added first: vertices 0 to 5 look toward the viewer and
    // the rest look up. The front list still holds its six points, because quads copies them.
    for (size_t i = 0; i < vertices.size(); ++i) normals.push_back(i < front.size() ? Vector3{0, 0, -1} : Vector3{0, 1, 0});
    std::vector<Vector2> uv;
    // Starting values: u runs 0, 0.5, 1 over the two units of width, and v goes from 0 at the
    // front edge to 1 at the back. The whole front face therefore has v = 0.
    for (const Vector3& v : vertices) uv.push_back({v.x * 0.5f, (v.z - kFront) / (kBack - kFront)});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Water");
    // Taken before the vertices are moved into the mesh, as the list's size can't be relied on
    // afterwards. The uv2 and colour lists need it to have one entry per vertex.
    const size_t count = vertices.size();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetUV2(std::vector<Vector2>(count, Vector2{}));
    mesh->SetColors32(std::vector<Color32>(count, Color32{255, 255, 255, 255}));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    root->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    root->AddComponent<MeshRenderer>()->SetSharedMaterial(PrefabAssets::Shared().waterMaterial);
    root->AddComponent<KelvaWaterShaderController>()->excludeLowestRow = true;
    // The splash template is held by name and looked up when it is instantiated, so it may be
    // registered after the water.
    root->AddComponent<KelvaWaterManager>()->splashParticleEffectPrefab = Prefab{"waterSplashParticles"};
    // A fall fails once: one zone across the whole world, its top at the water line.
    GameObject* zone = GameObject::Create("FailureZone", root->transform());
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({kFailureZoneWidth, kFailureZoneDepth});
    // Half the depth below the surface puts the centre at 4 - 20 = -16, so the zone reaches from 4
    // down to -36 in the water's own space. As a child of the water it follows when the water is
    // moved, and its top stays on the water line.
    box->SetOffset({0.0f, kTop - kFailureZoneDepth * 0.5f});
    zone->AddComponent<LevelFailedColliderScript>()->soundToPlay = LevelFailedColliderScript::PlaySound::Splash;
    return root;
}

// The water's own splash: particles only when a splash emits them.
GameObject* BuildWaterSplashParticles(Transform* parent) {
    GameObject* root = GameObject::Create("WaterSplashParticles", parent);
    auto* ps = root->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    // No emission over time: even while the system plays, nothing appears until particles are
    // asked for.
    ps->emissionRate = 0.0f;
    ps->startLifetime = 1.0f;
    ps->startSpeed = 4.0f;
    ps->startSize = 0.15f;
    ps->startColor = Color(0.85f, 0.94f, 1.0f, 0.9f);
    ps->gravityModifier = 1.0f;
    ps->shape = ParticleShape::Cone;
    ps->coneAngle = 35.0f;
    return root;
}

GameObject* BuildSplashFX(Transform* parent) {
    GameObject* root = GameObject::Create("SplashFX", parent);
    auto* ps = root->AddComponent<ParticleSystem>();
    ps->loop = false;
    // Emitting 80 a second for 0.3 s makes about 24 droplets. The last of them is gone some 1.1 s
    // after the start (0.3 + 0.8).
    ps->duration = 0.3f;
    ps->emissionRate = 80.0f;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 3.0f;
    ps->startSize = 0.12f;
    ps->startColor = Color(0.82f, 0.92f, 1.0f, 0.9f);
    ps->gravityModifier = 1.0f;
    ps->shape = ParticleShape::Cone;
    ps->coneAngle = 30.0f;
    return root;
}

// The level-area box that boat hulls meet, never seen (its renderer is off). One unit long from
// x = 0, so its x scale is its length; tall enough to meet a hull at any height, thin in depth.
GameObject* BuildShipCollider(Transform* parent) {
    GameObject* root = GameObject::Create("ShipCollider", parent);
    Mesh box = FlatShapes::Solid(FlatShapes::Rectangle(0.0f, -0.25f, 1.0f, 0.25f), Hex(0xffffff), 0.0f);
    GameObject* look = FlatShapes::MeshChild(root->transform(), "mesh", std::make_shared<Mesh>(box),
                                             PrefabAssets::Shared().shipColliderMaterial);
    // Turns off just the drawing; the trigger volume below is a separate component on the root and
    // keeps working.
    look->GetComponent<MeshRenderer>()->SetEnabled(false);
    auto* volume = root->AddComponent<BoxCollider>();
    // Centred at half its length, so the box begins at the origin and scaling stretches it to one
    // side: an x scale of 12 covers 0 to 12. A centre of 0 would make it grow both ways and lose
    // its fixed starting end.
    volume->SetCenter({0.5f, 0.0f, 0.0f});
    // Reaches 200 up and 200 down from the object's position.
    volume->SetSize({1.0f, 400.0f, 0.5f});
    // A trigger reports the overlap with a hull without pushing it.
    volume->SetIsTrigger(true);
    root->AddComponent<ShipCollider3DLevelArea>();
    return root;
}

// The panel's widgets are added by the interface that shows it.
GameObject* BuildSignInPanel(Transform* parent) { return GameObject::Create("SignInPanel", parent); }

}  // namespace

void PrefabFactories::RegisterLevelContent() {
    // The level subsystem's own templates first, so they win over the plain ones below.
    TerrainTemplates::EnsureRegistered();
    // These calls pass the build functions themselves, so no level object is made here. The names
    // differ from one another, which makes the order within this list free. A template added to
    // the game needs its line here, under the exact name by which a Prefab refers to it.
    RegisterDefault("levelObject", BuildLevelObject);
    RegisterDefault("targetFlag", BuildTargetFlag);
    RegisterDefault("checkpoint", BuildCheckpoint);
    RegisterDefault("eventCar", BuildEventCar);
    RegisterDefault("eventShip", BuildEventShip);
    RegisterDefault("eventPistonOn", BuildEventPistonOn);
    RegisterDefault("eventPistonOff", BuildEventPistonOff);
    RegisterDefault("eventRetrigger", BuildEventRetrigger);
    RegisterDefault("hotAirBalloon", BuildHotAirBalloon);
    RegisterDefault("underwaterRock1", BuildUnderwaterRock1);
    RegisterDefault("underwaterRock2", BuildUnderwaterRock2);
    RegisterDefault("underwaterRock3", BuildUnderwaterRock3);
    RegisterDefault("ramp", BuildRamp);
    RegisterDefault("platformBase2", BuildPlatformBase);
    RegisterDefault("topArch", BuildTopArch);
    RegisterDefault("brickPile", BuildBrickPile);
    RegisterDefault("rockPile", BuildRockPile);
    RegisterDefault("customShape", BuildCustomShape);
    RegisterDefault("ghostTerrain", BuildGhostTerrain);
    RegisterDefault("waterMesh2Units", BuildWaterMesh2Units);
    RegisterDefault("waterSplashParticles", BuildWaterSplashParticles);
    RegisterDefault("splashFX", BuildSplashFX);
    RegisterDefault("shipCollider", BuildShipCollider);
    RegisterDefault("twitterAuthenticationUI", BuildSignInPanel);
}

}  // namespace vz::game
