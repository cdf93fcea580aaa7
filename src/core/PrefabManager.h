#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "core/Prefab.h"
#include "core/Singleton.h"
#include "core/Static.h"
#include "engine/math/Color.h"
#include "engine/physics/PhysicsMaterial2D.h"

namespace vz {
class Material;
class Sprite;
class Texture2D;
}  // namespace vz

namespace vz::game {

// The one registry of the object templates, shared materials, sprites, cursor textures and colours
// the game instantiates or applies. Every template field names the registered template of the same
// name (the field vehicleCar names "vehicleCar"); creating the registry registers them all. It
// survives scene loads. Other code reads the fields directly and never changes them, except the
// shader values of defaultColorMaterialBridge.
class PrefabManager : public Singleton<PrefabManager> {
public:
    PrefabManager();

    // Registers every template the fields name that the registry does not hold yet; idempotent.
    static void RegisterTemplates();

    // Marks the object to survive scene loads.
    void Awake() override;
    // The bridge material starts at full contrast.
    void Start() override;

    // --- Anchors ---
    Prefab anchor{"anchor"};
    Prefab creatorAnchor{"creatorAnchor"};
    Prefab creatorAnchorPathMesh{"creatorAnchorPathMesh"};
    // The surface an anchor's collider takes when it starts simulating.
    PhysicsMaterial2D anchorBouncyMaterial;
    std::shared_ptr<Sprite> spriteAnchorNormal;
    std::shared_ptr<Sprite> spriteAnchorFixed;
    std::shared_ptr<Sprite> spriteAnchorSplit;

    // --- Pieces: one per material the world controller places ---
    Prefab road{"road"};
    Prefab segment{"segment"};
    Prefab segmentStrong{"segmentStrong"};
    Prefab piston{"piston"};
    Prefab rope{"rope"};
    Prefab cableStrong{"cableStrong"};
    Prefab suspension{"suspension"};
    Prefab suspensionSegment{"suspensionSegment"};
    Prefab staticRoad{"staticRoad"};

    // --- Debris of broken pieces ---
    Prefab roadBroken{"roadBroken"};
    Prefab segmentBroken{"segmentBroken"};
    Prefab segmentStrongBroken{"segmentStrongBroken"};
    Prefab pistonBroken{"pistonBroken"};
    Prefab ropeBroken{"ropeBroken"};
    Prefab cableStrongBroken{"cableStrongBroken"};

    // --- Piece accessories ---
    Prefab splitJointChooser{"splitJointChooser"};
    Prefab verletRopePrefab{"verletRopePrefab"};
    Prefab verletCablePrefab{"verletCablePrefab"};
    Prefab clipboardAnchor{"clipboardAnchor"};
    Prefab clipboardStrut{"clipboardStrut"};
    Prefab previewLine{"previewLine"};
    Prefab gridSnappingCursor{"gridSnappingCursor"};
    Prefab brokenSegmentParticleFX{"brokenSegmentParticleFX"};

    // --- Shared materials ---
    std::shared_ptr<Material> defaultMaterial;
    std::shared_ptr<Material> defaultTransparentMaterial;
    std::shared_ptr<Material> defaultColorMaterial;
    // Every bridge piece; its floats "_Contrast" and "_ColorBlind" reach all of them at once.
    std::shared_ptr<Material> defaultColorMaterialBridge;
    std::shared_ptr<Material> spriteMaterial;
    std::shared_ptr<Material> dashedLineMaterial;
    std::shared_ptr<Material> tutorialLineMaterial;
    std::shared_ptr<Material> dottedLineMaterial;
    std::shared_ptr<Material> shipColliderMaterial;
    // The filter lines of anchors and pistons.
    std::shared_ptr<Texture2D> lineTextureDashed;

    // --- Cursors ---
    std::shared_ptr<Texture2D> mouseCursorNormal;
    std::shared_ptr<Texture2D> mouseCursorMove;
    std::shared_ptr<Texture2D> mouseCursorDelete;
    std::shared_ptr<Texture2D> mouseCursorSelectToggle;

    // --- Colours ---
    Color whiteColor = Color::white();
    Color yellowColor = Color::yellow();

    // --- Level content ---
    Prefab levelObject{"levelObject"};
    Prefab targetFlag{"targetFlag"};
    Prefab checkpoint{"checkpoint"};
    Prefab eventCar{"eventCar"};
    Prefab eventShip{"eventShip"};
    Prefab eventPistonOn{"eventPistonOn"};
    Prefab eventPistonOff{"eventPistonOff"};
    Prefab eventRetrigger{"eventRetrigger"};
    Prefab hotAirBalloon{"hotAirBalloon"};
    Prefab underwaterRock1{"underwaterRock1"};
    Prefab underwaterRock2{"underwaterRock2"};
    Prefab underwaterRock3{"underwaterRock3"};
    Prefab ramp{"ramp"};
    Prefab platformBase2{"platformBase2"};
    Prefab topArch{"topArch"};
    Prefab brickPile{"brickPile"};
    Prefab rockPile{"rockPile"};
    Prefab customShape{"customShape"};
    Prefab ghostTerrain{"ghostTerrain"};
    Prefab waterMesh2Units{"waterMesh2Units"};
    Prefab splashFX{"splashFX"};
    Prefab shipCollider{"shipCollider"};

    // --- Vehicles: one per Static::VehicleType ---
    Prefab vehicleCar{"vehicleCar"};
    Prefab vehicleStationWagon{"vehicleStationWagon"};
    Prefab vehicleVan{"vehicleVan"};
    Prefab vehicleSchoolbus{"vehicleSchoolbus"};
    Prefab vehicleMonsterTruck{"vehicleMonsterTruck"};
    Prefab vehicleDumpTruck{"vehicleDumpTruck"};
    Prefab vehicleIceCreamTruck{"vehicleIceCreamTruck"};
    Prefab vehicleLondonBus{"vehicleLondonBus"};
    Prefab vehicleMiniCooper{"vehicleMiniCooper"};
    Prefab vehicleOldCar{"vehicleOldCar"};
    Prefab vehicleLorry{"vehicleLorry"};
    Prefab vehicleVespa{"vehicleVespa"};
    Prefab vehicleWreckingBall{"vehicleWreckingBall"};
    Prefab vehiclePolice{"vehiclePolice"};
    Prefab vehicleTaxi{"vehicleTaxi"};
    Prefab vehicleApe{"vehicleApe"};
    Prefab vehicleFerrari{"vehicleFerrari"};
    Prefab vehicleBeetle{"vehicleBeetle"};
    Prefab vehicleChopper{"vehicleChopper"};
    Prefab vehiclePennyFarthing{"vehiclePennyFarthing"};
    Prefab vehicleSUV{"vehicleSUV"};

    // --- Boats: one per Static::ShipType, and a cruise ship no type names ---
    Prefab shipPaddleboatLarge{"shipPaddleboatLarge"};
    Prefab shipPaddleboatSmall{"shipPaddleboatSmall"};
    Prefab shipHouseBoat{"shipHouseBoat"};
    Prefab shipHoverboat{"shipHoverboat"};
    Prefab shipContainerShip{"shipContainerShip"};
    Prefab shipYacht{"shipYacht"};
    Prefab shipCruiseShip{"shipCruiseShip"};

    // --- Aircraft: one per Static::AirplaneType ---
    Prefab airshipBiplane{"airshipBiplane"};
    Prefab airshipBlimp{"airshipBlimp"};
    Prefab airshipHelicopter{"airshipHelicopter"};

    // --- Other ---
    Prefab twitterAuthenticationUI{"twitterAuthenticationUI"};

    // --- Forward lookups: the field of a type, null for a value outside its enumeration ---
    const Prefab* VehiclePrefab(Static::VehicleType type) const;
    const Prefab* ShipPrefab(Static::ShipType type) const;
    const Prefab* AirplanePrefab(Static::AirplaneType type) const;

    // --- Reverse lookups: the template compared with the fields; an empty reference matches none ---
    // Car when no vehicle field matches.
    Static::VehicleType GetVehicleTypeForPrefab(const Prefab& go) const;
    // TugBoat when no boat field with a type matches (the cruise ship included).
    Static::ShipType GetShipTypeForPrefab(const Prefab& go) const;
    // Biplane when no aircraft field matches.
    Static::AirplaneType GetAirplaneTypeForPrefab(const Prefab& go) const;
    bool IsPrefabAirplane(const Prefab& go) const;
    // The thumbnail of the vehicle, boat or aircraft the template is; the car's for anything else.
    std::shared_ptr<Sprite> GetSpriteForPrefab(const Prefab& go) const;

    // Every template field with its name, in declaration order.
    using TemplateField = std::pair<std::string_view, Prefab PrefabManager::*>;
    static std::span<const TemplateField> TemplateFields();
};

}  // namespace vz::game
