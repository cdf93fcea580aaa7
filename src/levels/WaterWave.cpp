/*
 * Looks a node up by pointer in the ring's list, in linear time.
 */
#include "levels/WaterWave.h"

#include <algorithm>

namespace vz::game {

bool WaterWave::HasPushed(const WaterNode* node) const {
    return std::find(affectedNodes.begin(), affectedNodes.end(), node) != affectedNodes.end();
}

}  // namespace vz::game
