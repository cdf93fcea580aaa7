#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

class BaseConnectingPiece;
class JointSplitChooser;

// The split-joint chooser bookkeeping of a connecting piece: one chooser per split anchor the piece
// ends at, its index, its visibility and where it sits so that markers do not cover each other.
// The piece's own operations of the same names forward here.
class SplitJointChoosers {
public:
    SplitJointChoosers() = delete;

    static constexpr std::string_view kTemplateName = "splitJointChooser";
    static constexpr std::string_view kLayerName = "SplitJointChooser";

    // Placement along the piece, from the split anchor.
    static constexpr float kShortPieceHalfLength = 0.6f;  // below this half length: no search
    static constexpr float kSearchStart = 0.5f;
    static constexpr float kSearchStep = 0.1f;
    static constexpr int kSearchTests = 60;
    static constexpr float kSearchRadius = 0.1f;
    // Keeps a marker off both ends of its piece.
    static constexpr float kEndMargin = 0.28f;
    // In front of the bridge.
    static constexpr float kMarkerZ = -12.0f;
    static constexpr float kRoadMarkerScale = 0.6f;

    // Sets the index of the piece's choosers for anchor, making one (from the chooser template) when
    // there is none; the choosers are repositioned at the end of the frame either way.
    static void AddForAnchor(BaseConnectingPiece& piece, GameObject* anchor, int32_t index, bool visible);
    // Destroys the last chooser for anchor; nothing without one.
    static void RemoveForAnchor(BaseConnectingPiece& piece, GameObject* anchor);
    // The index of the first chooser for anchor; 0 (the anchor itself) without one.
    static int32_t GetIndexForAnchor(const BaseConnectingPiece& piece, const GameObject* anchor);
    static void SetIndexForAnchor(BaseConnectingPiece& piece, const GameObject* anchor, int32_t index);
    static void SetVisibility(BaseConnectingPiece& piece, bool value);
    // Places every chooser of the piece now.
    static void UpdatePositions(BaseConnectingPiece& piece);
    // The same once the frame's other work is done, so pieces moved this frame are placed first.
    static void UpdatePositionsAtEndOfFrame(BaseConnectingPiece& piece);

    // How far from its anchor a marker sits on a piece of half length d. occupied(s) tells whether
    // the spot s out along the piece is taken by another marker; it is asked only for pieces of half
    // length 0.6 and more, from 0.5 out in steps of 0.1, at most 60 times. The result is clamped
    // low bound first, so a piece too short for both margins gets the low bound.
    static float ChooserOffset(float d, const std::function<bool(float s)>& occupied);

private:
    static void Place(BaseConnectingPiece& piece, JointSplitChooser& chooser);
};

}  // namespace vz::game
