#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vz {

// The 32 named object layers, used by physics as collision categories and query masks and by
// cameras for culling.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u; }
    static constexpr uint32_t Everything = 0xFFFFFFFFu;
};

}  // namespace vz
