/*
 * Gives the bridge's layer names free layers and switches off road collisions with roads and
 * anchors; naming comes first because the rules find layers by name.
 */
#include "pieces/BridgeLayers.h"

#include <string>

#include "engine/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/LayerMask.h"

namespace vz::game {
namespace {

constexpr int kFirstGameLayer = 8;

}  // namespace

void BridgeLayers::EnsureNamed() {
    for (std::string_view name : kNames) {
        // Names already present are kept, so repeated calls change nothing.
        if (LayerMask::NameToLayer(name) >= 0) continue;
        int layer = kFirstGameLayer;
        while (layer < LayerMask::kLayerCount && !LayerMask::LayerToName(layer).empty()) ++layer;
        if (layer == LayerMask::kLayerCount) {
            Log::Error("No free layer is left for \"{}\"", name);
            return;
        }
        LayerMask::SetLayerName(layer, std::string(name));
    }
}

void BridgeLayers::ApplyCollisionRules() {
    EnsureNamed();
    const int road = LayerMask::NameToLayer("Road");
    const int anchors = LayerMask::NameToLayer("Anchors");
    if (road < 0 || anchors < 0) return;
    // The first pass pairs the road layer with itself, the second with the anchors.
    for (int other : {road, anchors})
        if (!Physics2D::GetIgnoreLayerCollision(road, other)) Physics2D::IgnoreLayerCollision(road, other);
}

}  // namespace vz::game
