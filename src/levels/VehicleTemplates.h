#pragma once

#include <string>

#include "levels/EngineSound.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// What sets one vehicle type apart in its drive.
struct VehicleDriveSettings {
    std::string displayName;
    // Total mass in kilograms: four fifths in the chassis, the rest shared by the wheels.
    float mass = 12.0f;
    // Ground speed at full motor speed, in metres per second, on the largest wheels.
    float topSpeed = 1.8f;
    EngineSound::EngineType engine = EngineSound::EngineType::Mower;
    // Spring of the wheel suspension, in hertz.
    float suspensionFrequency = 6.0f;
    bool overrideWheelContacts = false;
    // Motor torque of each driven wheel, as a share of the torque that holds the whole template's
    // weight on the largest wheel. A tall vehicle on a short wheelbase gets less, or it rears up and
    // rolls over backwards whenever it speeds up hard (a speed checkpoint's boost).
    float torquePerWeight = 1.2f;
};

// Turns a vehicle's plain look (a root with a "Body" mesh and "Wheel" children, as the craft builder
// makes it) into a drivable vehicle:
//   root (tagged "Vehicle": VehicleBaseBehaviourScript, EngineSound)
//     "Chassis" (body, box collider, one wheel joint per wheel)
//       "Body" (the mesh), "VehicleCollider" (the trigger that meets flags), "Wheel"s (body, circle)
// The first two wheels carry the contact detection as wheel A and B. Wheels much smaller than the
// largest trail along without friction, so they neither drive nor brake.
class VehicleTemplates {
public:
    VehicleTemplates() = delete;

    static constexpr float kChassisShare = 0.8f;

    // Gives back the root.
    static GameObject* AddDrive(GameObject* root, const VehicleDriveSettings& settings);
};

}  // namespace vz::game
