/*
 * Fills the registry's materials, sprites and cursor textures at construction, and maps between
 * type enumerations and template fields in both directions. Constant tables of member pointers do
 * the mapping: forward lookups index one table by enumeration value, while reverse lookups scan
 * another in order and fall back to a default when nothing matches. The tables say only which
 * field to read, so a lookup sees the current fields of the manager it is called on. A new
 * vehicle, boat or aircraft type needs an entry in its forward table, its reverse table and the
 * field list.
 */
#include "core/PrefabManager.h"

#include <array>

#include "core/GameResources.h"
#include "core/PrefabAssets.h"
#include "core/PrefabFactories.h"
#include "core/Utilities.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "pieces/PieceTemplates.h"

namespace vz::game {
namespace {

using M = PrefabManager;
using V = Static::VehicleType;
using S = Static::ShipType;
using A = Static::AirplaneType;

// One row of a reverse lookup table: a template field and the type reported when that field
// matches. The member pointer is bound to no object until a lookup applies it to a manager, which
// lets the tables be compile-time constants.
template <typename E>
struct Match {
    Prefab PrefabManager::*field;
    E type;
};

// The orders in which the reverse lookups compare the fields; they matter only when two fields
// name the same template.
constexpr std::array<Match<V>, 21> kVehicleOrder{{
    {&M::vehicleCar, V::Car},
    {&M::vehicleStationWagon, V::StationWagon},
    {&M::vehicleVan, V::Van},
    {&M::vehicleSchoolbus, V::SchoolBus},
    {&M::vehicleMonsterTruck, V::MonsterTruck},
    {&M::vehicleDumpTruck, V::DumpTruck},
    {&M::vehicleIceCreamTruck, V::IceCreamTruck},
    {&M::vehicleLondonBus, V::LondonBus},
    {&M::vehicleMiniCooper, V::MiniCooper},
    {&M::vehicleOldCar, V::OldCar},
    {&M::vehicleLorry, V::Lorry},
    {&M::vehicleVespa, V::Vespa},
    {&M::vehicleWreckingBall, V::WreckingBall},
    {&M::vehiclePolice, V::Police},
    {&M::vehicleTaxi, V::Taxi},
    {&M::vehicleApe, V::Ape},
    {&M::vehicleFerrari, V::Ferrari},
    {&M::vehicleBeetle, V::Beetle},
    {&M::vehicleChopper, V::Chopper},
    {&M::vehiclePennyFarthing, V::PennyFarthing},
    {&M::vehicleSUV, V::SUV},
}};

// shipCruiseShip has no row because no ship type names it, so a search for it finds nothing here.
// The container ship comes before the yacht, the reverse of kShipByType, where position carries
// meaning.
constexpr std::array<Match<S>, 6> kShipOrder{{
    {&M::shipPaddleboatLarge, S::TugBoat},
    {&M::shipPaddleboatSmall, S::TugBoatSmall},
    {&M::shipHouseBoat, S::Houseboat},
    {&M::shipHoverboat, S::Hoverboat},
    {&M::shipContainerShip, S::ContainerShip},
    {&M::shipYacht, S::Yacht},
}};

constexpr std::array<Match<A>, 3> kAirplaneOrder{{
    {&M::airshipBiplane, A::Biplane},
    {&M::airshipBlimp, A::Blimp},
    {&M::airshipHelicopter, A::Helicopter},
}};

// Indexed by the enumerations.
constexpr std::array<Prefab PrefabManager::*, 21> kVehicleByType{
    &M::vehicleCar,        &M::vehicleStationWagon, &M::vehicleVan,          &M::vehicleSchoolbus,
    &M::vehicleMonsterTruck, &M::vehicleDumpTruck,  &M::vehicleVespa,        &M::vehicleOldCar,
    &M::vehicleMiniCooper, &M::vehicleIceCreamTruck, &M::vehicleLorry,       &M::vehicleLondonBus,
    &M::vehiclePolice,     &M::vehicleTaxi,         &M::vehicleFerrari,      &M::vehicleApe,
    &M::vehicleBeetle,     &M::vehicleWreckingBall, &M::vehicleChopper,      &M::vehiclePennyFarthing,
    &M::vehicleSUV,
};
// Position is the enumeration value, so a row may not be moved on its own: index 4 must stay the
// yacht and index 5 the container ship.
constexpr std::array<Prefab PrefabManager::*, 6> kShipByType{
    &M::shipPaddleboatLarge, &M::shipPaddleboatSmall, &M::shipHouseBoat,
    &M::shipHoverboat,       &M::shipYacht,           &M::shipContainerShip,
};
// The helicopter is at index 1 and the blimp at index 2. Copying the order of kAirplaneOrder here
// would swap the two templates.
constexpr std::array<Prefab PrefabManager::*, 3> kAirplaneByType{
    &M::airshipBiplane, &M::airshipHelicopter, &M::airshipBlimp};

// Turns an enumeration value into a pointer to the manager's own field, valid only as long as that
// manager lives. A result that is not null means the value is in range; it does not tell whether
// the field's reference is empty.
template <typename E, size_t N>
const Prefab* ByType(const PrefabManager& m, const std::array<Prefab PrefabManager::*, N>& table, E type) {
    auto i = static_cast<int64_t>(type);
    // The range is tested on the signed number, because a negative value cast to size_t would
    // become a huge index. With the 21 vehicle entries, 20 gives vehicleSUV, while -1 and 21 give
    // null.
    if (i < 0 || i >= static_cast<int64_t>(N)) return nullptr;
    return &(m.*table[static_cast<size_t>(i)]);
}

// Scans a reverse table and returns the matching row, or null. The row belongs to the constant
// table, not to the manager, so callers can use the result both as a yes or no and as the source
// of the type.
template <typename E, size_t N>
const Match<E>* Find(const PrefabManager& m, const std::array<Match<E>, N>& order, const Prefab& go) {
    // Without this test an empty reference could equal an empty field and be reported as that
    // field's type.
    if (!go) return nullptr;
    // The first match wins: if vehicleCar and vehicleVan named the same template, the answer would
    // be Car.
    for (const Match<E>& entry : order)
        if (m.*entry.field == go) return &entry;
    return nullptr;
}

// Builds the name from the identifier itself, so the text and the member cannot drift apart:
// anchor becomes the pair of "anchor" and &PrefabManager::anchor.
#define VZ_TEMPLATE_FIELD(field) PrefabManager::TemplateField{#field, &PrefabManager::field}
// The array's size is deduced, so a new field needs just one more line. The compiler does not
// notice a field left out, and code that walks TemplateFields would then skip it. Keep the order
// of the declarations in the class, which TemplateFields promises.
const std::array kTemplateFields{
    VZ_TEMPLATE_FIELD(anchor),
    VZ_TEMPLATE_FIELD(creatorAnchor),
    VZ_TEMPLATE_FIELD(creatorAnchorPathMesh),
    VZ_TEMPLATE_FIELD(road),
    VZ_TEMPLATE_FIELD(segment),
    VZ_TEMPLATE_FIELD(segmentStrong),
    VZ_TEMPLATE_FIELD(piston),
    VZ_TEMPLATE_FIELD(rope),
    VZ_TEMPLATE_FIELD(cableStrong),
    VZ_TEMPLATE_FIELD(suspension),
    VZ_TEMPLATE_FIELD(suspensionSegment),
    VZ_TEMPLATE_FIELD(staticRoad),
    VZ_TEMPLATE_FIELD(roadBroken),
    VZ_TEMPLATE_FIELD(segmentBroken),
    VZ_TEMPLATE_FIELD(segmentStrongBroken),
    VZ_TEMPLATE_FIELD(pistonBroken),
    VZ_TEMPLATE_FIELD(ropeBroken),
    VZ_TEMPLATE_FIELD(cableStrongBroken),
    VZ_TEMPLATE_FIELD(splitJointChooser),
    VZ_TEMPLATE_FIELD(verletRopePrefab),
    VZ_TEMPLATE_FIELD(verletCablePrefab),
    VZ_TEMPLATE_FIELD(clipboardAnchor),
    VZ_TEMPLATE_FIELD(clipboardStrut),
    VZ_TEMPLATE_FIELD(previewLine),
    VZ_TEMPLATE_FIELD(gridSnappingCursor),
    VZ_TEMPLATE_FIELD(brokenSegmentParticleFX),
    VZ_TEMPLATE_FIELD(levelObject),
    VZ_TEMPLATE_FIELD(targetFlag),
    VZ_TEMPLATE_FIELD(checkpoint),
    VZ_TEMPLATE_FIELD(eventCar),
    VZ_TEMPLATE_FIELD(eventShip),
    VZ_TEMPLATE_FIELD(eventPistonOn),
    VZ_TEMPLATE_FIELD(eventPistonOff),
    VZ_TEMPLATE_FIELD(eventRetrigger),
    VZ_TEMPLATE_FIELD(hotAirBalloon),
    VZ_TEMPLATE_FIELD(underwaterRock1),
    VZ_TEMPLATE_FIELD(underwaterRock2),
    VZ_TEMPLATE_FIELD(underwaterRock3),
    VZ_TEMPLATE_FIELD(ramp),
    VZ_TEMPLATE_FIELD(platformBase2),
    VZ_TEMPLATE_FIELD(topArch),
    VZ_TEMPLATE_FIELD(brickPile),
    VZ_TEMPLATE_FIELD(rockPile),
    VZ_TEMPLATE_FIELD(customShape),
    VZ_TEMPLATE_FIELD(ghostTerrain),
    VZ_TEMPLATE_FIELD(waterMesh2Units),
    VZ_TEMPLATE_FIELD(splashFX),
    VZ_TEMPLATE_FIELD(shipCollider),
    VZ_TEMPLATE_FIELD(vehicleCar),
    VZ_TEMPLATE_FIELD(vehicleStationWagon),
    VZ_TEMPLATE_FIELD(vehicleVan),
    VZ_TEMPLATE_FIELD(vehicleSchoolbus),
    VZ_TEMPLATE_FIELD(vehicleMonsterTruck),
    VZ_TEMPLATE_FIELD(vehicleDumpTruck),
    VZ_TEMPLATE_FIELD(vehicleIceCreamTruck),
    VZ_TEMPLATE_FIELD(vehicleLondonBus),
    VZ_TEMPLATE_FIELD(vehicleMiniCooper),
    VZ_TEMPLATE_FIELD(vehicleOldCar),
    VZ_TEMPLATE_FIELD(vehicleLorry),
    VZ_TEMPLATE_FIELD(vehicleVespa),
    VZ_TEMPLATE_FIELD(vehicleWreckingBall),
    VZ_TEMPLATE_FIELD(vehiclePolice),
    VZ_TEMPLATE_FIELD(vehicleTaxi),
    VZ_TEMPLATE_FIELD(vehicleApe),
    VZ_TEMPLATE_FIELD(vehicleFerrari),
    VZ_TEMPLATE_FIELD(vehicleBeetle),
    VZ_TEMPLATE_FIELD(vehicleChopper),
    VZ_TEMPLATE_FIELD(vehiclePennyFarthing),
    VZ_TEMPLATE_FIELD(vehicleSUV),
    VZ_TEMPLATE_FIELD(shipPaddleboatLarge),
    VZ_TEMPLATE_FIELD(shipPaddleboatSmall),
    VZ_TEMPLATE_FIELD(shipHouseBoat),
    VZ_TEMPLATE_FIELD(shipHoverboat),
    VZ_TEMPLATE_FIELD(shipContainerShip),
    VZ_TEMPLATE_FIELD(shipYacht),
    VZ_TEMPLATE_FIELD(shipCruiseShip),
    VZ_TEMPLATE_FIELD(airshipBiplane),
    VZ_TEMPLATE_FIELD(airshipBlimp),
    VZ_TEMPLATE_FIELD(airshipHelicopter),
    VZ_TEMPLATE_FIELD(twitterAuthenticationUI),
};
#undef VZ_TEMPLATE_FIELD

}  // namespace

PrefabManager::PrefabManager() {
    // Before anything can ask this registry for a template, even inside the scene builder that
    // made it.
    RegisterTemplates();

    // The assignments below copy shared pointers, so the registry and PrefabAssets refer to the
    // same objects, and a shader value set through one is seen through the other.
    const PrefabAssets& assets = PrefabAssets::Shared();
    defaultMaterial = assets.defaultMaterial;
    defaultTransparentMaterial = assets.defaultTransparentMaterial;
    defaultColorMaterial = assets.defaultColorMaterial;
    defaultColorMaterialBridge = assets.defaultColorMaterialBridge;
    spriteMaterial = assets.spriteMaterial;
    dashedLineMaterial = assets.dashedLineMaterial;
    tutorialLineMaterial = assets.tutorialLineMaterial;
    dottedLineMaterial = assets.dottedLineMaterial;
    shipColliderMaterial = assets.shipColliderMaterial;
    lineTextureDashed = assets.lineTextureDashed;

    // Held by value, unlike the materials above, so the registry has its own copy.
    anchorBouncyMaterial = PieceTemplates::AnchorBouncyMaterial();
    spriteAnchorNormal = GameResources::LoadSprite("anchor-normal");
    spriteAnchorFixed = GameResources::LoadSprite("anchor-fixed");
    spriteAnchorSplit = GameResources::LoadSprite("anchor-split");

    mouseCursorNormal = GameResources::LoadTexture("cursor-normal");
    mouseCursorMove = GameResources::LoadTexture("cursor-move");
    mouseCursorDelete = GameResources::LoadTexture("cursor-delete");
    mouseCursorSelectToggle = GameResources::LoadTexture("cursor-selecttoggle");
}

// Static, so the templates can be registered without creating a manager; the constructor goes
// through here too.
void PrefabManager::RegisterTemplates() { PrefabFactories::RegisterAll(); }

void PrefabManager::Awake() { DontDestroyOnLoad(gameObject()); }

void PrefabManager::Start() {
    // Skipped when the assets supplied no bridge material. Otherwise it overwrites any contrast
    // set before Start runs, for every holder of the shared material.
    if (defaultColorMaterialBridge) defaultColorMaterialBridge->SetFloat("_Contrast", 1.0f);
}

const Prefab* PrefabManager::VehiclePrefab(Static::VehicleType type) const { return ByType(*this, kVehicleByType, type); }
const Prefab* PrefabManager::ShipPrefab(Static::ShipType type) const { return ByType(*this, kShipByType, type); }
const Prefab* PrefabManager::AirplanePrefab(Static::AirplaneType type) const {
    return ByType(*this, kAirplaneByType, type);
}

// The fallback looks the same as a real match: vehicleCar and an unknown template both give Car.
Static::VehicleType PrefabManager::GetVehicleTypeForPrefab(const Prefab& go) const {
    const auto* found = Find(*this, kVehicleOrder, go);
    return found ? found->type : V::Car;
}

Static::ShipType PrefabManager::GetShipTypeForPrefab(const Prefab& go) const {
    const auto* found = Find(*this, kShipOrder, go);
    return found ? found->type : S::TugBoat;
}

// Biplane can likewise mean that nothing matched; IsPrefabAirplane runs the same search and tells
// the two cases apart.
Static::AirplaneType PrefabManager::GetAirplaneTypeForPrefab(const Prefab& go) const {
    const auto* found = Find(*this, kAirplaneOrder, go);
    return found ? found->type : A::Biplane;
}

bool PrefabManager::IsPrefabAirplane(const Prefab& go) const { return Find(*this, kAirplaneOrder, go) != nullptr; }

// Tries vehicles, then boats, then aircraft, and stops at the first table with a match, so a
// template named in two tables gets the sprite of the earlier kind. An empty reference and the
// cruise ship match no table and reach the last line.
std::shared_ptr<Sprite> PrefabManager::GetSpriteForPrefab(const Prefab& go) const {
    if (const auto* v = Find(*this, kVehicleOrder, go)) return Utilities::GetSpriteForVehicleType(v->type);
    if (const auto* s = Find(*this, kShipOrder, go)) return Utilities::GetSpriteForShipType(s->type);
    if (const auto* a = Find(*this, kAirplaneOrder, go)) return Utilities::GetSpriteForAirplaneType(a->type);
    return Utilities::GetSpriteForVehicleType(V::Car);
}

// The span views an array with static storage, so it needs no manager and callers may keep it. The
// second half of a pair is read by applying it to a manager, as in manager.*field.
std::span<const PrefabManager::TemplateField> PrefabManager::TemplateFields() { return kTemplateFields; }

}  // namespace vz::game
