#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "core/Prefab.h"
#include "core/Singleton.h"
#include "core/Static.h"
#include "engine/math/Color.h"

namespace vz {
class Texture2D;
}  // namespace vz

namespace vz::game {

// The creator's blueprint drawings: one template per kind of creator object, each a bare object
// tree that carries copies of the collision shapes of the object it stands for and a
// BlueprintLineMaker that outlines them in chalk, plus the colours and the two chalk textures
// every outline shares. Creating the registry registers the templates.
class BlueprintPrefabManager : public Singleton<BlueprintPrefabManager> {
public:
    BlueprintPrefabManager();

    // Registers every template the fields name that the registry does not hold yet; idempotent.
    static void RegisterTemplates();

    Color normalLineColor{0.94f, 0.96f, 1.0f, 0.92f};
    Color selectedLineColor{1.0f, 0.84f, 0.22f, 1.0f};
    // Solid shapes, and triggers (shapes that sense but do not collide).
    std::shared_ptr<Texture2D> chalkLineTexture;
    std::shared_ptr<Texture2D> chalkDashedTexture;

    // --- Level content ---
    Prefab anchor{"blueprintAnchor"};
    Prefab layout{"blueprintLayout"};
    Prefab layout4m{"blueprintLayout4m"};
    Prefab water{"blueprintWater"};
    Prefab flagNormal{"blueprintFlagNormal"};
    Prefab checkpoint{"blueprintCheckpoint"};
    Prefab checkpointStop{"blueprintCheckpointStop"};
    Prefab checkpointReverse{"blueprintCheckpointReverse"};

    // --- Vehicles ---
    Prefab vehicleCar{"blueprintVehicleCar"};
    Prefab vehicleStationWagon{"blueprintVehicleStationWagon"};
    Prefab vehicleVan{"blueprintVehicleVan"};
    Prefab vehicleSchoolBus{"blueprintVehicleSchoolBus"};
    Prefab vehicleMonsterTruck{"blueprintVehicleMonsterTruck"};
    Prefab vehicleDumpTruck{"blueprintVehicleDumpTruck"};
    Prefab vehicleIceCreamTruck{"blueprintVehicleIceCreamTruck"};
    Prefab vehicleLondonBus{"blueprintVehicleLondonBus"};
    Prefab vehicleMiniCooper{"blueprintVehicleMiniCooper"};
    Prefab vehicleOldCar{"blueprintVehicleOldCar"};
    Prefab vehicleLorry{"blueprintVehicleLorry"};
    Prefab vehicleVespa{"blueprintVehicleVespa"};
    Prefab vehiclePolice{"blueprintVehiclePolice"};
    Prefab vehicleTaxi{"blueprintVehicleTaxi"};
    Prefab vehicleFerrari{"blueprintVehicleFerrari"};
    Prefab vehicleApe{"blueprintVehicleApe"};
    Prefab vehicleBettle{"blueprintVehicleBettle"};
    Prefab vehicleWreckingBall{"blueprintVehicleWreckingBall"};
    Prefab vehicleChopper{"blueprintVehicleChopper"};
    Prefab vehiclePennyFarthing{"blueprintVehiclePennyFarthing"};
    Prefab vehicleSUV{"blueprintVehicleSUV"};

    // --- Boats (the cruise ship is held, though no boat type names it) ---
    Prefab shipPaddleboatLarge{"blueprintShipPaddleboatLarge"};
    Prefab shipPaddleboatSmall{"blueprintShipPaddleboatSmall"};
    Prefab shipHouseBoat{"blueprintShipHouseBoat"};
    Prefab shipHoverboat{"blueprintShipHoverboat"};
    Prefab shipContainerShip{"blueprintShipContainerShip"};
    Prefab shipYacht{"blueprintShipYacht"};
    Prefab shipCruiseShip{"blueprintShipCruiseShip"};

    // --- Aircraft ---
    Prefab airshipBiplane{"blueprintAirshipBiplane"};
    Prefab airshipBlimp{"blueprintAirshipBlimp"};
    Prefab airshipHelicopter{"blueprintAirshipHelicopter"};

    // --- Scenery and custom shapes ---
    Prefab sceneryHotAirBalloon{"blueprintSceneryHotAirBalloon"};
    Prefab sceneryRamp{"blueprintSceneryRamp"};
    Prefab sceneryPlatform{"blueprintSceneryPlatform"};
    Prefab sceneryRock1{"blueprintSceneryRock1"};
    Prefab customShape{"blueprintCustomShape"};

    // The template of a type; the empty reference for a value outside its enumeration.
    Prefab GetPrefabForVehicleType(Static::VehicleType vehicleType) const;
    Prefab GetPrefabForShipType(Static::ShipType shipType) const;
    Prefab GetPrefabForAirshipType(Static::AirplaneType shipType) const;

    // Chalk strokes on a transparent ground, repeating along a line: the dashed one leaves a gap
    // in every repeat. Drawn by code, the same on every run.
    static std::shared_ptr<Texture2D> MakeChalkTexture(bool dashed);

    // Every template field with its name, in declaration order.
    using TemplateField = std::pair<std::string_view, Prefab BlueprintPrefabManager::*>;
    static std::span<const TemplateField> TemplateFields();
};

}  // namespace vz::game
