/*
 * Keeps one process-wide table of layer names and translates between names, indices and bit masks.
 */
#include "engine/scene/LayerMask.h"

#include <array>

#include "engine/Log.h"

namespace vz {
namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    // Built on first use, so it is ready even for callers running during static initialisation;
    // slots not assigned here stay empty.
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match slot 3.
    if (name.empty()) return -1;
    auto& n = Names();
    // If two layers share a name, the lowest index wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Layer index {} is out of range", layer);
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // For "Water" and "UI" with the default names, this combines Bit(4) and Bit(5).
    for (auto n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

}  // namespace vz
