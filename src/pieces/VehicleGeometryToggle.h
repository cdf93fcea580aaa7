#pragma once

namespace vz::game {

// What the geometry-hiding area asks of a vehicle: the vehicles implement it with their own
// ShowGeometry, so the pieces need not know the vehicle classes.
class VehicleGeometryToggle {
public:
    virtual ~VehicleGeometryToggle() = default;
    virtual void ShowGeometry(bool value) = 0;
};

}  // namespace vz::game
