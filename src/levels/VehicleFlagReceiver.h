#pragma once

namespace vz::game {

class ColoredFlagTarget;

// What a vehicle's trigger tells the vehicle event that drives it when the vehicle meets one of its
// flags. The vehicle event implements it; a hit it accepts hides the flag and marks it hit.
class VehicleFlagReceiver {
public:
    virtual ~VehicleFlagReceiver() = default;
    virtual void HitCheckpoint(ColoredFlagTarget* target, bool stopVehicle, bool changeSpeed, float speedAmount) = 0;
    virtual void HitFlag(ColoredFlagTarget* target) = 0;
};

}  // namespace vz::game
