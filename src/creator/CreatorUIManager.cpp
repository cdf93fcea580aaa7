/*
 * Answers the sandbox's material amounts from a fixed table; no member is read, so the result
 * depends on the resource alone.
 */
#include "creator/CreatorUIManager.h"

namespace vz::game {

int CreatorUIManager::GetAmountForResource(Static::ResourceType resource) const {
    using R = Static::ResourceType;
    switch (resource) {
        case R::Road:
        case R::Iron:
        case R::Steel:
        case R::Hydraulic:
        case R::Cable:
        case R::CableStrong:
            return 99;
        default:
            return 0;
    }
}

}  // namespace vz::game
