#pragma once

namespace vz::game {

// The platform's in-app review prompt. No store offers one here, so the rating prompt always shows
// the game's own rate panel.
class NativeReviewRequest {
public:
    NativeReviewRequest() = delete;

    static bool CanRequestReview();
    // Only called when CanRequestReview is true; does nothing.
    static void RequestReview() {}
};

}  // namespace vz::game
