#pragma once

#include <string>

#include "progress/Unlock.h"

namespace vz::game {

struct Prefab;

// A vehicle a level introduces, presented on the new-vehicle panel with its template.
class UnlockNewVehicle : public Unlock {
public:
    using Unlock::Unlock;

    // Nothing once the title is recorded.
    void ShowNewVehiclePanel();

    std::string GetVehicleName() const;
    std::string GetVehicleDescription() const;
    // The vehicle's template; none for a title that is no vehicle.
    const Prefab* GetVehiclePrefab() const;
};

}  // namespace vz::game
