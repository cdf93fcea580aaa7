/*
 * Registers a blueprint template for each entry of the field table and builds the drawings on
 * demand. A drawing is mostly derived from its play template: SourceFor names it, a temporary copy
 * is made under an inactive holder, and CopyShapes transfers its 2D colliders with their pose
 * baked in. Water, anchor and balloon get hand-made shapes instead. BlueprintLineMaker then
 * outlines the result, using the chalk textures generated here once per manager. The type lookups
 * are separate: they map an enum value to one of the manager's Prefab members.
 */
#include "world/BlueprintPrefabManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/FlatShapes.h"
#include "core/PrefabManager.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "levels/LayoutManager.h"
#include "levels/TerrainTemplates.h"
#include "pieces/AnchorBehaviourScript.h"
#include "world/BlueprintLineMaker.h"

namespace vz::game {
namespace {

using M = BlueprintPrefabManager;

// The string is more than a label: it forms the registered template name, selects the play
// template in SourceFor and picks the special cases in BuildDrawing. Changing one here means
// changing it in those places too.
constexpr M::TemplateField kFields[] = {
    {"anchor", &M::anchor},
    {"layout", &M::layout},
    {"layout4m", &M::layout4m},
    {"water", &M::water},
    {"flagNormal", &M::flagNormal},
    {"checkpoint", &M::checkpoint},
    {"checkpointStop", &M::checkpointStop},
    {"checkpointReverse", &M::checkpointReverse},
    {"vehicleCar", &M::vehicleCar},
    {"vehicleStationWagon", &M::vehicleStationWagon},
    {"vehicleVan", &M::vehicleVan},
    {"vehicleSchoolBus", &M::vehicleSchoolBus},
    {"vehicleMonsterTruck", &M::vehicleMonsterTruck},
    {"vehicleDumpTruck", &M::vehicleDumpTruck},
    {"vehicleIceCreamTruck", &M::vehicleIceCreamTruck},
    {"vehicleLondonBus", &M::vehicleLondonBus},
    {"vehicleMiniCooper", &M::vehicleMiniCooper},
    {"vehicleOldCar", &M::vehicleOldCar},
    {"vehicleLorry", &M::vehicleLorry},
    {"vehicleVespa", &M::vehicleVespa},
    {"vehiclePolice", &M::vehiclePolice},
    {"vehicleTaxi", &M::vehicleTaxi},
    {"vehicleFerrari", &M::vehicleFerrari},
    {"vehicleApe", &M::vehicleApe},
    {"vehicleBettle", &M::vehicleBettle},
    {"vehicleWreckingBall", &M::vehicleWreckingBall},
    {"vehicleChopper", &M::vehicleChopper},
    {"vehiclePennyFarthing", &M::vehiclePennyFarthing},
    {"vehicleSUV", &M::vehicleSUV},
    {"shipPaddleboatLarge", &M::shipPaddleboatLarge},
    {"shipPaddleboatSmall", &M::shipPaddleboatSmall},
    {"shipHouseBoat", &M::shipHouseBoat},
    {"shipHoverboat", &M::shipHoverboat},
    {"shipContainerShip", &M::shipContainerShip},
    {"shipYacht", &M::shipYacht},
    {"shipCruiseShip", &M::shipCruiseShip},
    {"airshipBiplane", &M::airshipBiplane},
    {"airshipBlimp", &M::airshipBlimp},
    {"airshipHelicopter", &M::airshipHelicopter},
    {"sceneryHotAirBalloon", &M::sceneryHotAirBalloon},
    {"sceneryRamp", &M::sceneryRamp},
    {"sceneryPlatform", &M::sceneryPlatform},
    {"sceneryRock1", &M::sceneryRock1},
    {"customShape", &M::customShape},
};

// Indexed by the numeric value of the vehicle type, so the order must follow that enum and not
// kFields. Value 6, for instance, gives vehicleVespa and value 20, the last, vehicleSUV.
constexpr std::array<Prefab M::*, 21> kVehicleByType{
    &M::vehicleCar,        &M::vehicleStationWagon, &M::vehicleVan,      &M::vehicleSchoolBus,  &M::vehicleMonsterTruck,
    &M::vehicleDumpTruck,  &M::vehicleVespa,        &M::vehicleOldCar,   &M::vehicleMiniCooper, &M::vehicleIceCreamTruck,
    &M::vehicleLorry,      &M::vehicleLondonBus,    &M::vehiclePolice,   &M::vehicleTaxi,       &M::vehicleFerrari,
    &M::vehicleApe,        &M::vehicleBettle,       &M::vehicleWreckingBall, &M::vehicleChopper, &M::vehiclePennyFarthing,
    &M::vehicleSUV,
};
constexpr std::array<Prefab M::*, 6> kShipByType{
    &M::shipPaddleboatLarge, &M::shipPaddleboatSmall, &M::shipHouseBoat,
    &M::shipHoverboat,       &M::shipYacht,           &M::shipContainerShip,
};
// Here value 1 is the helicopter and value 2 the blimp, the reverse of their order in kFields.
constexpr std::array<Prefab M::*, 3> kAirshipByType{&M::airshipBiplane, &M::airshipHelicopter, &M::airshipBlimp};

// Looks up a member pointer by enum value and reads that member from the manager. The value is
// widened to a signed 64-bit integer first, so negative values and values past the end both fail
// the range check and return an empty Prefab. With the six ships, 5 is the last valid index and 6
// gives the empty one.
template <size_t N, typename E>
Prefab ByType(const M& m, const std::array<Prefab M::*, N>& table, E type) {
    const auto i = static_cast<int64_t>(type);
    if (i < 0 || i >= static_cast<int64_t>(N)) return {};
    return m.*table[static_cast<size_t>(i)];
}

// The play template each drawing takes its shapes from, by field name.
std::string SourceFor(std::string_view field) {
    if (field == "layout")
        return LayoutManager::LayoutPathForTheme(Static::Theme::Sandbox, Static::TerrainType::Start, 0);
    if (field == "layout4m")
        return LayoutManager::LayoutPathForThemeAndWidth(Static::Theme::Sandbox, Static::TerrainType::Middle, 4.0f);
    if (field == "flagNormal") return "targetFlag";
    // Both variants take their shapes from the plain checkpoint, so their drawings get the same
    // outline.
    if (field == "checkpointStop" || field == "checkpointReverse") return "checkpoint";
    if (field == "vehicleSchoolBus") return "vehicleSchoolbus";
    if (field == "vehicleBettle") return "vehicleBeetle";
    if (field == "sceneryRamp") return "ramp";
    if (field == "sceneryPlatform") return "platformBase2";
    if (field == "sceneryRock1") return "underwaterRock1";
    // Every other field has the same name as its play template.
    return std::string(field);
}

// Names the temporary holder and also marks where SwitchedOff stops climbing, so no object inside
// a play template may carry this name.
constexpr std::string_view kSourceHolder = "blueprint-source";

// The registered name of a field's template: the field vehicleCar names "blueprintVehicleCar".
std::string TemplateName(std::string_view field) {
    std::string name = "blueprint" + std::string(field);
    // "blueprint" has nine letters, so index 9 is the first letter of the field. The cast to
    // unsigned char is there because toupper is undefined for negative values.
    name[9] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[9])));
    return name;
}

// Switched off in the play object itself (not only by the holder it is built under).
bool SwitchedOff(const Collider2D* source) {
    // Checks activeSelf on each ancestor in turn and stops at the holder. The holder is inactive
    // on purpose; counting it would make every copied shape come out switched off.
    for (const Transform* t = source->transform(); t; t = t->parent()) {
        if (t->gameObject()->name() == kSourceHolder) break;
        if (!t->gameObject()->activeSelf()) return true;
    }
    return !source->enabled();
}

// Creates the child that carries one copied shape, named after the source object. The depth is
// dropped and z is 0. A switched-off source yields an inactive child, which BlueprintLineMaker
// still outlines because it searches inactive objects too.
GameObject* ShapeChild(GameObject* root, const Collider2D* source, Vector3 at) {
    GameObject* go = GameObject::Create(source->gameObject()->name(), root->transform());
    go->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    if (SwitchedOff(source)) go->SetActive(false);
    return go;
}

template <typename T>
T* CopyFlags(T* shape, const Collider2D* source) {
    // The trigger flag also decides the look: BlueprintLineMaker draws triggers with the dashed
    // texture.
    shape->SetIsTrigger(source->isTrigger());
    return shape;
}

// Converts collider points to world space, which here equals the drawing's local space because the
// play object stands at the origin. An unrotated transform at (2, 0) with scale 2 takes point (1,
// 0) with offset (0, 1) to (4, 2). The offset is added before the transform, so it is scaled and
// turned with the points.
std::vector<Vector2> Placed(const Transform* t, const std::vector<Vector2>& points, Vector2 offset) {
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (Vector2 p : points) {
        const Vector3 w = t->TransformPoint({p.x + offset.x, p.y + offset.y, 0.0f});
        out.push_back({w.x, w.y});
    }
    return out;
}

// Copies every 2D shape of the play object (built at the origin) onto children of root, with the
// source's pose, scale and offset baked into each copy so the children sit unscaled and unrotated.
void CopyShapes(const GameObject* source, GameObject* root) {
    for (const auto* polygon : source->GetComponentsInChildren<PolygonCollider2D>(true)) {
        const Transform* t = polygon->transform();
        auto* copy = CopyFlags(ShapeChild(root, polygon, Vector3::zero())->AddComponent<PolygonCollider2D>(), polygon);
        // Set before the paths are written, so that each index exists when SetPath fills it.
        copy->SetPathCount(polygon->pathCount());
        for (int i = 0; i < polygon->pathCount(); ++i) copy->SetPath(i, Placed(t, polygon->GetPath(i), polygon->offset()));
    }
    for (const auto* box : source->GetComponentsInChildren<BoxCollider2D>(true)) {
        const Transform* t = box->transform();
        const Vector3 scale = t->lossyScale();
        // A mirrored object has a negative scale; the absolute values keep the size positive.
        const Vector2 size{box->size().x * std::abs(scale.x), box->size().y * std::abs(scale.y)};
        const Vector3 centre = t->TransformPoint({box->offset().x, box->offset().y, 0.0f});
        // A box looks the same after a half turn, so the angle is reduced to its distance from the
        // nearest multiple of 180. 180 and 360 both give 0 and 359.995 gives about -0.005, all
        // treated as unturned. A quarter turn is not, and takes the polygon route below.
        const float turn = std::remainder(t->eulerAngles().z, 180.0f);
        if (std::abs(turn) < 0.01f) {
            // The box's offset is already contained in centre, so only the size is set on the
            // copy.
            CopyFlags(ShapeChild(root, box, centre)->AddComponent<BoxCollider2D>(), box)->SetSize(size);
            continue;
        }
        // A turned box keeps its outline as a polygon of its corners.
        const Vector2 h = box->size() * 0.5f;
        auto* copy = CopyFlags(ShapeChild(root, box, Vector3::zero())->AddComponent<PolygonCollider2D>(), box);
        // The corners are given in the box's own space; Placed applies offset, rotation and scale,
        // so the unscaled half size is right here.
        copy->SetPoints(Placed(t, {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, box->offset()));
    }
    for (const auto* edge : source->GetComponentsInChildren<EdgeCollider2D>(true)) {
        auto* copy = CopyFlags(ShapeChild(root, edge, Vector3::zero())->AddComponent<EdgeCollider2D>(), edge);
        copy->SetPoints(Placed(edge->transform(), edge->points(), edge->offset()));
    }
    for (const auto* circle : source->GetComponentsInChildren<CircleCollider2D>(true)) {
        const Transform* t = circle->transform();
        const Vector3 scale = t->lossyScale();
        const Vector3 centre = t->TransformPoint({circle->offset().x, circle->offset().y, 0.0f});
        auto* copy = CopyFlags(ShapeChild(root, circle, centre)->AddComponent<CircleCollider2D>(), circle);
        // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under scale
        // (2, -3) becomes 1.5.
        copy->SetRadius(circle->radius() * std::max(std::abs(scale.x), std::abs(scale.y)));
    }
}

// Water is a surface the play template draws without a 2D shape: its blueprint is the sensing
// volume under the water line, two metres wide like the water piece.
void WaterShape(GameObject* root) {
    auto* box = GameObject::Create("water", root->transform())->AddComponent<BoxCollider2D>();
    box->SetSize({2.0f, 1.0f});
    // Half the height downwards puts the top edge at the drawing's origin, with the box reaching
    // from y -1 to 0.
    box->SetOffset({0.0f, -0.5f});
    box->SetIsTrigger(true);
}

// An anchor makes its shapes when it wakes: the blueprint carries the circle it collides with.
void AnchorShape(GameObject* root) {
    GameObject::Create("anchor", root->transform())
        ->AddComponent<CircleCollider2D>()
        ->SetRadius(AnchorBehaviourScript::kColliderRadius);
}

// The balloon floats through everything: its envelope and basket are outlined as a sensor, so the
// creator shows where it is without pretending it collides.
void BalloonShape(GameObject* root) {
    auto* envelope = GameObject::Create("envelope", root->transform())->AddComponent<PolygonCollider2D>();
    envelope->SetPoints(FlatShapes::Ellipse({0.0f, 1.6f}, {0.7f, 0.85f}, 16));
    envelope->SetIsTrigger(true);
    auto* basket = GameObject::Create("basket", root->transform())->AddComponent<BoxCollider2D>();
    basket->SetSize({0.4f, 0.3f});
    // Half the height upwards, so the basket stands on the drawing's origin and reaches to y 0.3.
    basket->SetOffset({0.0f, 0.15f});
    basket->SetIsTrigger(true);
}

// Creates the root, fills it with shapes and adds the line maker. When the play template is not
// registered, the result is a drawing without shapes rather than null.
GameObject* BuildDrawing(std::string_view field, const std::string& name, Transform* parent) {
    GameObject* root = GameObject::Create(name, parent);
    if (field == "water") {
        WaterShape(root);
    } else if (field == "anchor") {
        AnchorShape(root);
    } else if (field == "sceneryHotAirBalloon") {
        BalloonShape(root);
    } else if (const std::string source = SourceFor(field); TemplateRegistry::Has(source)) {
        // Built under a switched-off holder, so nothing of the play object wakes before it goes.
        GameObject* holder = GameObject::Create(std::string(kSourceHolder));
        holder->SetActive(false);
        if (GameObject* play = TemplateRegistry::Instantiate(source, holder->transform())) CopyShapes(play, root);
        // The copies hold their own points and sizes, so nothing refers to the play object any
        // more.
        DestroyImmediate(holder);
    }
    // Must come after the shapes: its Awake outlines the colliders it finds at that moment and
    // would miss any added later.
    root->AddComponent<BlueprintLineMaker>();
    return root;
}

// Deterministic grain, so the textures are the same on every run.
float Grain(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

}  // namespace

// Drawings reach the textures through Instance() when they wake, so none should be built from
// these templates until this constructor has finished.
BlueprintPrefabManager::BlueprintPrefabManager() {
    RegisterTemplates();
    chalkLineTexture = MakeChalkTexture(false);
    chalkDashedTexture = MakeChalkTexture(true);
}

void BlueprintPrefabManager::RegisterTemplates() {
    PrefabManager::RegisterTemplates();
    // The sandbox start layout serves as the probe: if it is absent, the terrain templates are
    // registered now, so that the layout drawings have a source.
    if (!TemplateRegistry::Has(SourceFor("layout"))) TerrainTemplates::EnsureRegistered();
    for (const TemplateField& field : kFields) {
        const std::string name = TemplateName(field.first);
        // Makes repeated calls harmless, since a name that already exists keeps its builder.
        if (TemplateRegistry::Has(name)) continue;
        // The builder runs later, so it captures its own copies of key and name instead of
        // referring to the loop's variables.
        TemplateRegistry::Register(name, [key = std::string(field.first), name](Transform* parent) {
            return BuildDrawing(key, name, parent);
        });
    }
}

Prefab BlueprintPrefabManager::GetPrefabForVehicleType(Static::VehicleType vehicleType) const {
    return ByType(*this, kVehicleByType, vehicleType);
}

Prefab BlueprintPrefabManager::GetPrefabForShipType(Static::ShipType shipType) const {
    return ByType(*this, kShipByType, shipType);
}

Prefab BlueprintPrefabManager::GetPrefabForAirshipType(Static::AirplaneType shipType) const {
    return ByType(*this, kAirshipByType, shipType);
}

std::span<const M::TemplateField> BlueprintPrefabManager::TemplateFields() { return kFields; }

// Paints one repeat of the stroke, 32 pixels along it and 16 across. Every pixel is white and the
// pattern lies in alpha alone, which leaves the colour to the line.
std::shared_ptr<Texture2D> BlueprintPrefabManager::MakeChalkTexture(bool dashed) {
    constexpr int kWidth = 32, kHeight = 16;
    auto texture = std::make_shared<Texture2D>(kWidth, kHeight);
    texture->SetWrapMode(TextureWrapMode::Repeat);
    for (int x = 0; x < kWidth; ++x) {
        // Ragged top and bottom edges that wander along the stroke.
        const float top = 12.5f + 2.0f * Grain(x / 3, 1, 7u);
        // Dividing x by 3 holds the edge steady for three columns before it jumps. The bottom lies
        // between 0.5 and 2.5 and the top between 12.5 and 14.5, so the stroke is at least 10
        // pixels thick and stays inside the texture.
        const float bottom = 2.5f - 2.0f * Grain(x / 3, 2, 7u);
        for (int y = 0; y < kHeight; ++y) {
            float alpha = 0.0f;
            const float fy = static_cast<float>(y) + 0.5f;
            if (fy > bottom && fy < top) {
                // A grain of 0.5 gives an alpha of 0.85, while values below 0.12 become faint
                // specks of 0.15.
                const float grain = Grain(x, y, 11u);
                // Chalk leaves specks of the board showing through the stroke.
                alpha = grain < 0.12f ? 0.15f : 0.7f + 0.3f * grain;
                // Pixels whose centre is less than one pixel inside an edge fade in proportion: at
                // a distance of 0.4 the alpha is multiplied by 0.4.
                const float edge = std::min(fy - bottom, top - fy);
                if (edge < 1.0f) alpha *= edge;
            }
            if (dashed) {
                // The second half of every repeat is a gap with a crumbled end.
                const float end = 18.0f + 3.0f * Grain(y / 2, 3, 5u);
                // The cut varies between 18 and 21 for each pair of rows, so the stroke fills 18
                // to 21 of the 32 columns and the rest is transparent.
                if (static_cast<float>(x) >= end) alpha = 0.0f;
            }
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace vz::game
