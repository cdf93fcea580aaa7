/*
 * Answers whether a review can be requested by asking PlatformServices for store availability.
 */
#include "progress/NativeReviewRequest.h"

#include "engine/platform/PlatformServices.h"

namespace vz::game {

bool NativeReviewRequest::CanRequestReview() { return PlatformServices::IsStoreAvailable(); }

}  // namespace vz::game
