// The boat and aircraft templates: side views facing +x, turned so that the bow faces the viewer
// (-z), the way a crossing goes. A boat's look stands on its waterline, an aircraft's on the middle
// of its body, and the template root sits kWaterHeight above that, the height the ship event
// expects its templates to be modelled at. Each crossing craft gets its hull (a 3D trigger and, as
// an inactive child, the 2D outline of its front that breaks bridge pieces), the box that gives
// its length, and a funnel with smoke where it has a chimney. Paddle wheels, rotors and propellers
// are children of their own so they can turn.

#include <algorithm>
#include <optional>
#include <string>

#include "core/CraftBuilder.h"
#include "core/FlatShapes.h"
#include "core/PrefabFactories.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "levels/EngineSound.h"
#include "levels/ShipBehaviour.h"
#include "levels/ShipCollider2D.h"
#include "levels/ShipCollider3D.h"
#include "levels/ShipPuff.h"

namespace vz::game {
namespace {

constexpr Color32 Hex(uint32_t rgb, uint8_t alpha = 255) { return FlatShapes::Hex(rgb, alpha); }
constexpr Color32 kGlass = Hex(0xa8d8f0);
constexpr Color32 kWhite = Hex(0xf4f4f0);
constexpr Color32 kBlack = Hex(0x1c1c20);
constexpr Color32 kDark = Hex(0x3a3d44);
constexpr Color32 kGrey = Hex(0x8a8f98);
constexpr Color32 kHull = Hex(0xa8352a);
constexpr Color32 kNavy = Hex(0x1f3c6b);
constexpr Color32 kPaddle = Hex(0xc0392b);
constexpr Vector2 kWaterline{64.0f, 40.0f};
constexpr Vector2 kMiddle{64.0f, 64.0f};

// Deep enough that a boat reads as a boat in the tilted run view.
constexpr float kBoatDepth = 70.0f;
constexpr float kAircraftDepth = 40.0f;

void Hull(CraftBuilder& b, float x0, float x1, float top, Color32 color = kHull, float bow = 14.0f) {
    b.Poly({{x0, top}, {x1, top}, {x1 - bow, 26}, {x0 + 4, 26}}, color);
}

GameObject* BuildShipPaddleboatLarge(Transform* parent) {
    CraftBuilder b(parent, kWaterline, kBoatDepth);
    Hull(b, 6, 122, 46);
    b.Window(6, 42, 122, 46, kWhite);
    b.Box(24, 46, 104, 64, kWhite).Box(34, 64, 94, 80, kWhite);
    for (int i = 0; i < 6; ++i) b.Window(28.0f + i * 12.0f, 52, 34.0f + i * 12.0f, 58, kGlass);
    b.Box(60, 80, 70, 104, kBlack).Box(58, 100, 72, 104, kPaddle);
    b.SpokedWheel("PaddleWheel", 14, 50, 16, 6, kPaddle);
    return b.Finish();
}

GameObject* BuildShipPaddleboatSmall(Transform* parent) {
    CraftBuilder b(parent, kWaterline, kBoatDepth * 0.8f);
    Hull(b, 18, 112, 46);
    b.Window(18, 42, 112, 46, kWhite);
    b.Box(40, 46, 92, 66, kWhite);
    for (int i = 0; i < 3; ++i) b.Window(46.0f + i * 14.0f, 52, 54.0f + i * 14.0f, 60, kGlass);
    b.Box(62, 66, 70, 84, kBlack);
    b.SpokedWheel("PaddleWheel", 24, 50, 13, 6, kPaddle);
    return b.Finish();
}

GameObject* BuildShipHouseBoat(Transform* parent) {
    const Color32 wood = Hex(0x6b4a2f);
    CraftBuilder b(parent, kWaterline, kBoatDepth);
    Hull(b, 8, 120, 42, wood, 8);
    b.Box(22, 42, 104, 76, Hex(0xe9d8b0));
    b.Poly({{16, 76}, {110, 76}, {92, 96}, {34, 96}}, Hex(0xb23a2a));
    for (float x : {32.0f, 54.0f, 76.0f}) b.Window(x, 52, x + 14, 66, kGlass);
    b.Window(92, 42, 100, 64, wood);
    return b.Finish();
}

GameObject* BuildShipHoverboat(Transform* parent) {
    CraftBuilder b(parent, kWaterline, kBoatDepth * 0.8f);
    b.Box(8, 26, 112, 42, kBlack);
    b.Box(10, 40, 110, 52, Hex(0xe85d2a));
    b.Poly({{40, 52}, {96, 52}, {88, 72}, {48, 72}}, kWhite);
    b.WindowPoly({{52, 56}, {86, 56}, {82, 68}, {54, 68}}, kGlass);
    b.Strip(22, 52, 22, 58, 4, kDark);
    GameObject* root = b.Finish();
    CraftBuilder fan(root->transform(), {22, 76}, 20);
    fan.Strip(22, 58, 22, 94, 3, kGrey).Strip(6, 76, 38, 76, 3, kGrey);
    GameObject* blades = fan.Finish();
    blades->SetName("Fan");
    const Vector2 at = (Vector2{22, 76} - kWaterline) * CraftBuilder::kUnit;
    blades->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    return root;
}

GameObject* BuildShipYacht(Transform* parent) {
    CraftBuilder b(parent, kWaterline, kBoatDepth * 0.7f);
    Hull(b, 10, 120, 44, kWhite, 20);
    b.Window(14, 36, 106, 40, kNavy);
    b.Box(34, 44, 74, 54, kWhite);
    b.Window(40, 47, 68, 51, kGlass);
    b.Strip(64, 54, 64, 120, 3, kDark);
    b.Poly({{66, 60}, {112, 60}, {66, 118}}, Hex(0xf2f2ea));
    b.Poly({{62, 60}, {24, 60}, {62, 108}}, Hex(0xe8c35a));
    return b.Finish();
}

GameObject* BuildShipContainerShip(Transform* parent) {
    CraftBuilder b(parent, kWaterline, kBoatDepth * 1.2f);
    b.Poly({{4, 48}, {124, 48}, {114, 26}, {10, 26}}, kNavy);
    b.Window(8, 26, 116, 34, Hex(0xb33a2a));
    const Color32 boxes[] = {Hex(0xd9534f), Hex(0xf0ad4e), Hex(0x5bc0de), Hex(0x5cb85c), Hex(0x8e6fc2)};
    int k = 0;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col, k += 3)
            b.Box(26.0f + col * 17.0f, 48.0f + row * 12.0f, 42.0f + col * 17.0f, 59.0f + row * 12.0f, boxes[k % 5]);
    b.Box(6, 48, 22, 88, kWhite);
    b.Window(8, 78, 20, 84, kGlass);
    b.Box(10, 88, 16, 100, Hex(0xb33a2a));
    return b.Finish();
}

// No boat type names it: a long white liner with three decks.
GameObject* BuildShipCruiseShip(Transform* parent) {
    CraftBuilder b(parent, kWaterline, kBoatDepth * 1.2f);
    Hull(b, 2, 126, 48, kNavy, 16);
    b.Box(14, 48, 112, 60, kWhite).Box(22, 60, 104, 72, kWhite).Box(32, 72, 92, 82, kWhite);
    for (float y : {52.0f, 64.0f, 75.0f})
        for (int i = 0; i < 7; ++i) b.Window(20.0f + i * 12.0f, y, 26.0f + i * 12.0f, y + 4.0f, kGlass);
    b.Box(56, 82, 68, 96, Hex(0xd24a3a));
    return b.Finish();
}

GameObject* BuildAirshipBiplane(Transform* parent) {
    const Color32 red = Hex(0xc83228);
    const Color32 yellow = Hex(0xf2c230);
    CraftBuilder b(parent, kMiddle, kAircraftDepth);
    b.Poly({{14, 62}, {96, 58}, {112, 64}, {96, 72}, {26, 70}, {12, 78}}, red);
    b.Poly({{10, 68}, {24, 68}, {16, 88}, {8, 88}}, red);
    b.Box(40, 84, 100, 90, yellow).Box(44, 54, 100, 60, yellow);
    b.Strip(52, 60, 52, 84, 2, kDark).Strip(88, 60, 88, 84, 2, kDark);
    b.Strip(70, 58, 66, 40, 2.5f, kDark).Strip(80, 58, 84, 40, 2.5f, kDark);
    b.Window(58, 70, 70, 76, kGlass);
    b.Disc(74, 35, 7, kBlack).Disc(74, 35, 3.5f, kGrey);
    b.Moving("Propeller", 114, 64, {{-2, -14}, {2, -14}, {2, 14}, {-2, 14}}, kDark);
    return b.Finish();
}

GameObject* BuildAirshipHelicopter(Transform* parent) {
    const Color32 blue = Hex(0x2d6fb8);
    CraftBuilder b(parent, kMiddle, kAircraftDepth);
    b.Ellipse(74, 62, 30, 20, blue);
    b.WindowPoly({{74, 68}, {100, 70}, {98, 56}, {74, 54}}, kGlass);
    b.Strip(46, 64, 8, 70, 8, blue);
    b.Poly({{4, 62}, {14, 66}, {12, 86}, {6, 84}}, blue);
    b.Strip(74, 82, 74, 92, 4, kDark);
    b.Strip(56, 42, 52, 32, 3, kDark).Strip(90, 42, 94, 32, 3, kDark);
    b.Box(40, 29, 108, 33, kDark);
    b.Moving("Rotor", 74, 94, {{-56, -2}, {56, -2}, {56, 2}, {-56, 2}}, kDark);
    b.Moving("TailRotor", 9, 70, {{-2, -8}, {2, -8}, {2, 8}, {-2, 8}}, kDark);
    return b.Finish();
}

GameObject* BuildAirshipBlimp(Transform* parent) {
    const Color32 fin = Hex(0xd24a3a);
    CraftBuilder b(parent, kMiddle, kAircraftDepth * 1.5f);
    b.Poly({{10, 64}, {2, 88}, {14, 88}, {24, 70}}, fin);
    b.Poly({{10, 64}, {2, 40}, {14, 40}, {24, 58}}, fin);
    b.Ellipse(66, 64, 56, 26, Hex(0xb9c0c8));
    b.Window(14, 60, 120, 66, fin);
    b.Box(52, 30, 82, 42, kDark);
    b.Window(56, 33, 78, 39, kGlass);
    return b.Finish();
}


// The height above its waterline (or middle) at which a crossing craft's root sits.
constexpr float kWaterHeight = 1.75f;
// Crossing craft are drawn larger than the vehicles that drive over the bridge.
constexpr float kCraftScale = 2.0f;

struct CraftSetup {
    const char* displayName;
    // Top of the chimney in picture units, for craft that smoke.
    std::optional<Vector2> funnel;
    Vector2 origin = kWaterline;
    // The engine noise while crossing; none for craft that glide.
    std::optional<EngineSound::EngineType> engine = EngineSound::EngineType::Barge;
};

// The box round every mesh of the look, in the look's own space (its parts are not turned).
Bounds LookBounds(GameObject* look) {
    Bounds all;
    bool first = true;
    for (MeshFilter* f : look->GetComponentsInChildren<MeshFilter>(true)) {
        if (!f->sharedMesh() || f->sharedMesh()->vertexCount() == 0) continue;
        Bounds b = f->sharedMesh()->bounds();
        if (f->gameObject() != look) b.center += f->transform()->localPosition();
        if (first) all = b;
        else {
            all.Encapsulate(b.min());
            all.Encapsulate(b.max());
        }
        first = false;
    }
    return all;
}

// Turns the side view into a craft that crosses toward the viewer, with its hull, length and smoke.
GameObject* Crossing(GameObject* look, const CraftSetup& setup) {
    GameObject* root = GameObject::Create("Craft", look->transform()->parent());
    look->transform()->SetParent(root->transform(), false);
    look->SetName("Look");
    // +x (the bow) turns to -z.
    look->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const Bounds side = LookBounds(look);
    const float beam = side.size().z;
    const float bottom = side.min().y, top = side.max().y;
    // The side view's x becomes -z.
    const Vector3 centre{0.0f, (bottom + top) * 0.5f, -side.center.x};
    const Vector3 size{beam, top - bottom, side.size().x};

    GameObject* hull = GameObject::Create("Hull", root->transform());
    auto* trigger = hull->AddComponent<BoxCollider>();
    trigger->SetCenter(centre);
    trigger->SetSize(size);
    trigger->SetIsTrigger(true);
    GameObject* outline = GameObject::Create("HullOutline", hull->transform());
    const float half = beam * 0.5f;
    outline->AddComponent<PolygonCollider2D>()->SetPoints(
        {{-half * 0.8f, bottom}, {half * 0.8f, bottom}, {half, std::min(0.0f, top)}, {half * 0.9f, top},
         {-half * 0.9f, top}, {-half, std::min(0.0f, top)}});
    outline->AddComponent<ShipCollider2D>()->renderCollider = true;
    outline->SetActive(false);
    hull->AddComponent<ShipCollider3D>()->Collider2DObject = Handle<GameObject>(outline);

    // Only its size is read; left off, it never meets the hull's own trigger.
    GameObject* length = GameObject::Create("ShipSize", root->transform());
    auto* box = length->AddComponent<BoxCollider>();
    box->SetCenter(centre);
    box->SetSize(size);
    box->SetEnabled(false);

    if (setup.funnel) {
        const Vector2 at = (*setup.funnel - setup.origin) * CraftBuilder::kUnit;
        GameObject* funnel = GameObject::Create("Funnel", root->transform());
        funnel->transform()->SetLocalPosition({0.0f, at.y, -at.x});
        funnel->AddComponent<ShipPuff>(Prefab{"shipPuff"});
    }
    if (setup.engine) root->AddComponent<EngineSound>()->engineType = *setup.engine;
    auto* ship = root->AddComponent<ShipBehaviour>();
    ship->displayName = setup.displayName;
    ship->shipSizeCollider3D = Handle<GameObject>(length);
    root->transform()->SetLocalScale({kCraftScale, kCraftScale, kCraftScale});
    root->transform()->SetLocalPosition({0.0f, kWaterHeight, 0.0f});
    return root;
}

TemplateRegistry::Factory CraftTemplate(GameObject* (*build)(Transform*), CraftSetup setup) {
    return [build, setup](Transform* parent) { return Crossing(build(parent), setup); };
}

// Funnel smoke: grey puffs rising from the chimney once a crossing lets them start.
GameObject* BuildShipPuff(Transform* parent) {
    GameObject* root = GameObject::Create("ShipPuff", parent);
    auto* ps = root->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = true;
    ps->emissionRate = 8.0f;
    ps->startLifetime = 1.6f;
    ps->startSpeed = 0.8f;
    ps->startSize = 0.25f;
    ps->endSizeMultiplier = 2.5f;
    ps->startColor = Color(0.55f, 0.56f, 0.6f, 0.7f);
    ps->gravityModifier = -0.02f;
    ps->shape = ParticleShape::Cone;
    ps->coneAngle = 12.0f;
    return root;
}

}  // namespace

void PrefabFactories::RegisterCraft() {
    RegisterDefault("shipPaddleboatLarge", CraftTemplate(BuildShipPaddleboatLarge, {"PADDLE STEAMER", Vector2{65, 104}}));
    RegisterDefault("shipPaddleboatSmall", CraftTemplate(BuildShipPaddleboatSmall, {"PADDLEBOAT", Vector2{66, 84}}));
    RegisterDefault("shipHouseBoat", CraftTemplate(BuildShipHouseBoat, {"HOUSEBOAT", std::nullopt}));
    RegisterDefault("shipHoverboat", CraftTemplate(BuildShipHoverboat, {"HOVERCRAFT", std::nullopt}));
    RegisterDefault("shipContainerShip", CraftTemplate(BuildShipContainerShip, {"CONTAINER SHIP", Vector2{13, 100}}));
    RegisterDefault("shipYacht", CraftTemplate(BuildShipYacht, {"YACHT", std::nullopt}));
    RegisterDefault("shipCruiseShip", CraftTemplate(BuildShipCruiseShip, {"CRUISE SHIP", Vector2{62, 96}}));
    RegisterDefault("airshipBiplane", CraftTemplate(BuildAirshipBiplane, {"BIPLANE", std::nullopt, kMiddle, EngineSound::EngineType::Mower}));
    RegisterDefault("airshipBlimp", CraftTemplate(BuildAirshipBlimp, {"BLIMP", std::nullopt, kMiddle, EngineSound::EngineType::Mower}));
    RegisterDefault("airshipHelicopter", CraftTemplate(BuildAirshipHelicopter, {"HELICOPTER", std::nullopt, kMiddle, EngineSound::EngineType::Truck}));
    RegisterDefault("shipPuff", BuildShipPuff);
}

}  // namespace vz::game
