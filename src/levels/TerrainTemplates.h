#pragma once

#include <string>
#include <vector>

#include "core/Static.h"
#include "engine/math/Vector2.h"

namespace vz::game {

// The terrain layout templates of every theme, built in code and registered under the names the
// layout registry asks for: start pieces 01 to 06 (end pieces are the same, mirrored), middle pieces
// by width, the flat and the tunnel pieces, the sandbox set, and the ghost terrain of previews.
class TerrainTemplates {
public:
    TerrainTemplates() = delete;

    // The middle pieces come in widths 2 to kMaxMiddleWidth (numbers 13 to 12 + width / 2).
    static constexpr int kMaxMiddleWidth = 16;
    // How far the ground reaches below the surface before the extender stretches it.
    static constexpr float kBottom = -5.0f;
    // The ground's depth along z, centred on z = 0 and wider than the road deck.
    static constexpr float kDepth = 6.0f;

    // Registers every template here whose name the registry does not have yet.
    static void EnsureRegistered();

    // The outline of a piece, counter-clockwise from its bottom-left corner: a start piece's ground
    // lies left of x = 0 with its bridge edge at x = 0; a middle piece is centred on x = 0. Indices
    // 0 to 5 give the six start pieces, LayoutManager::kFlatIndex and kTunnelIndex the special ones.
    static std::vector<Vector2> StartOutline(int index);
    static std::vector<Vector2> MiddleOutline(float width);
};

}  // namespace vz::game
