#include "world/WorldBehaviourScript.h"

#include <array>

#include "core/Utilities.h"

namespace vz::game {
namespace {

// Indexed by BrushType; suspension segments are charged through BrushSuspension.
constexpr std::array<float, 10> kPricePerMetre{200.0f, 180.0f, 450.0f, 0.0f, 750.0f, 0.0f, 220.0f, 260.0f, 0.0f, 400.0f};

}  // namespace

float WorldBehaviourScript::GetFloatCostFor(BrushType brush, float length) {
    auto index = static_cast<int32_t>(brush);
    if (index < 0 || static_cast<size_t>(index) >= kPricePerMetre.size()) return 0.0f;
    return kPricePerMetre[static_cast<size_t>(index)] * length;
}

int32_t WorldBehaviourScript::GetCostFor(BrushType brush, float length) {
    return Utilities::TruncateToInt(GetFloatCostFor(brush, length));
}

}  // namespace vz::game
