#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace vz::game {

// Build constants and the enumerations shared by the whole game. Every enumeration is stored in
// files and preferences as its integer value, so no value may ever change.
class Static {
public:
    Static() = delete;

    static constexpr std::string_view BuildVersion = "1.2";
    // Compared with the last build that ran to decide whether the what's-new panel opens.
    static constexpr int BuildIdentifier = 7;
    // Percent of the budget the money spent may exceed while the player still places pieces.
    static constexpr int overBudgetAllowance = 50;
    // Exhibition builds only; the exhibition paths of the world controller and menu never run.
    static constexpr bool expoMode = false;
    // The game's page in the Android store; filled from the configuration at start-up.
    inline static std::string PlayGamesRateURL;

    enum class TerrainType : int32_t { Start = 0, End = 1, Middle = 2 };

    enum class EventType : int32_t { None = 0, Vehicle = 1, Ship = 2, Piston = 3, Trigger = 4 };

    enum class VehicleType : int32_t {
        Car = 0,
        StationWagon = 1,
        Van = 2,
        SchoolBus = 3,
        MonsterTruck = 4,
        DumpTruck = 5,
        Vespa = 6,
        OldCar = 7,
        MiniCooper = 8,
        IceCreamTruck = 9,
        Lorry = 10,
        LondonBus = 11,
        Police = 12,
        Taxi = 13,
        Ferrari = 14,
        Ape = 15,
        Beetle = 16,
        WreckingBall = 17,
        Chopper = 18,
        PennyFarthing = 19,
        SUV = 20,
        Count = 21
    };

    // TugBoat is the large paddleboat, TugBoatSmall the small one.
    enum class ShipType : int32_t {
        TugBoat = 0,
        TugBoatSmall = 1,
        Houseboat = 2,
        Hoverboat = 3,
        Yacht = 4,
        ContainerShip = 5,
        Count = 6
    };

    enum class AirplaneType : int32_t { Biplane = 0, Helicopter = 1, Blimp = 2, Count = 3 };

    enum class PhaseType : int32_t { Piston = 0, Count = 1 };

    // Index of a level's allowances: money, then piece counts (Iron is wood, Cable is rope).
    enum class ResourceType : int32_t {
        Budget = 0,
        Road = 1,
        Iron = 2,
        Steel = 3,
        Hydraulic = 4,
        Cable = 5,
        Suspension = 6,
        CableStrong = 7
    };

    enum class SceneryType : int32_t {
        Rock_1 = 0,
        Rock_2 = 1,
        Rock_3 = 2,
        Ramp = 3,
        Platform = 4,
        HotAirBalloon = 5,
        BrickPile = 6,
        TopArch = 7,
        RockPile = 8
    };

    enum class Theme : int32_t {
        Alpine = 0,
        Desert = 1,
        Ancient = 2,
        Funland = 3,
        SnowDrift = 4,
        ZenGardens = 5,
        TropicalParadise = 6,
        Sandbox = 7,
        Area51 = 8,
        Count = 9
    };

    enum class KeyMappingType : int32_t { Keyboard = 0, Mouse = 1, Modifier = 2 };

    // One-time notices; each member's name is also its preference key.
    enum class UserNotification : int32_t {
        LineTracerFillNeedsMaterialSelection = 0,
        ZoomIntoSplitJoint = 1,
        CanOnlySplitJointWhenHydraulicsExist = 2,
        TutorialUpdated = 3,
        ExplainCheckpoints = 4,
        ExplainHydraulicController = 5,
        TwitchIntegration = 6,
        ReplayKit = 7,
        Count = 8
    };

    enum class CameraPreset : int32_t { Right = 0, Left = 1, Front = 2 };

    enum class WorkshopsTag : int32_t {
        Easy = 0,
        Medium = 1,
        Hard = 2,
        Expert = 3,
        Insane = 4,
        Art = 5,
        Contraption = 6,
        Replica = 7,
        Unbreakable = 8,
        Autoplay = 9,
        Hydraulics_Controller = 10,
        Count = 11
    };

    // The what's-new text of a build; empty when that build has none (no panel opens).
    static std::string GetDisplayStringForNewBuildIdentifier(int id);
    // The current language's name of a workshop tag; "EMPTY" for a value outside the enumeration.
    static std::string GetLocalizedStringForWorkshopTag(WorkshopsTag t);
    // The node editor's colour of a running group or connection.
    static Color GetBlue();
};

}  // namespace vz::game
