/*
 * Answers how much force a piece takes before it breaks, from fixed constants, and keeps a table
 * of adjustable values of which just the two spring entries feed back into the answers. The
 * constructor sizes the table before filling it, ChangeValue shifts single entries and SetDefaults
 * puts the first six back.
 */
#include "core/ParameterManager.h"

#include "engine/Log.h"

namespace vz::game {
namespace {

bool InList(ParameterManager::ParameterType t, size_t size) {
    auto index = static_cast<int32_t>(t);
    return index >= 0 && static_cast<size_t>(index) < size;
}

}  // namespace

ParameterManager::ParameterManager() {
    _parameters.resize(static_cast<size_t>(ParameterType::Count));
    SetDefaults();
}

// Assigns by index, so the table must already have its size; entries 6 and 7 are left as they are.
void ParameterManager::SetDefaults() {
    _parameters[0] = {1100.0f, 100.0f, "Road BP"};
    _parameters[1] = {800.0f, 100.0f, "Segment BP"};
    _parameters[2] = {1200.0f, 100.0f, "Rope BP"};
    _parameters[3] = {2000.0f, 100.0f, "Strong Segment"};
    _parameters[4] = {3.0f, 0.1f, "SpringDampingRatio"};
    _parameters[5] = {17.0f, 1.0f, "SpringFrequency"};
}

float ParameterManager::GetParameterFloat(ParameterType parameterType) const {
    // Tested before the type, so god mode overrides the spring values as well.
    if (godMode) return kGodModeForce;
    switch (parameterType) {
        case ParameterType::RoadBreakPoint: return 900.0f;
        case ParameterType::SegmentBreakPoint: return 800.0f;
        case ParameterType::RopeBreakPoint: return 1200.0f;
        case ParameterType::SegmentStrongBreakPoint: return 2000.0f;
        case ParameterType::SpringDampingRatio:
        case ParameterType::SpringFrequency: return _parameters[static_cast<size_t>(parameterType)].value;
        case ParameterType::SuspensionSegmentBreakPoint: return 1800.0f;
        case ParameterType::CableStrongBreakPoint: return 2200.0f;
        case ParameterType::Count: break;
    }
    return kUnknownTypeForce;
}

void ParameterManager::ChangeValue(ParameterType parameterType, float value) {
    if (!InList(parameterType, _parameters.size())) {
        Log::Warning("ParameterManager: no tunable value {}", static_cast<int32_t>(parameterType));
        return;
    }
    // The argument is a difference and is not clamped: adding 1 to the starting spring frequency
    // gives 18.
    _parameters[static_cast<size_t>(parameterType)].value += value;
}

}  // namespace vz::game
