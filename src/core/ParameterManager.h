#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace vz::game {

// The breaking force of every material and the god mode in which nothing breaks. It lives with the
// scene that first asks for it, so every newly loaded world scene starts with god mode off.
class ParameterManager : public Singleton<ParameterManager> {
public:
    enum class ParameterType : int32_t {
        RoadBreakPoint = 0,
        SegmentBreakPoint = 1,
        RopeBreakPoint = 2,
        SegmentStrongBreakPoint = 3,
        SpringDampingRatio = 4,
        SpringFrequency = 5,
        SuspensionSegmentBreakPoint = 6,
        CableStrongBreakPoint = 7,
        Count = 8
    };

    struct DebugParameter {
        float value = 0.0f;
        float stepValue = 0.0f;
        std::string displayName;
    };

    static constexpr float kGodModeForce = 9999999.0f;
    // The force of a type outside the table.
    static constexpr float kUnknownTypeForce = 100.0f;

    ParameterManager();

    // The breaking force (or spring value) a piece takes when it starts simulating.
    float GetParameterFloat(ParameterType parameterType) const;
    bool IsGodMode() const { return godMode; }
    void SetGodMode(bool value) { godMode = value; }
    // Adds to a tunable value; a type outside the list changes nothing.
    void ChangeValue(ParameterType parameterType, float value);
    // Refills entries 0 to 5 with their starting values.
    void SetDefaults();

    const std::vector<DebugParameter>& parameters() const { return _parameters; }

    // Set in a scene; nothing reads it.
    bool drawDebugUI = false;

private:
    // Exactly one entry per ParameterType below Count. Only the spring values are ever read: the
    // breaking forces are fixed constants, so entry 0's 1100 is not the road's force.
    std::vector<DebugParameter> _parameters;
    bool godMode = false;
};

}  // namespace vz::game
