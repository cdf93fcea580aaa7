#pragma once

#include <cstdint>

namespace vz::detail {

enum class GpuKind { Texture, RenderTarget };

// GL object names of one resource, valid only while the device that made them lives: a device
// created later (tests make several) sees a different generation and makes its own.
struct GpuSlot {
    uint32_t ids[4]{};
    uint64_t generation = 0;
    uint64_t version = 0;  // content version last uploaded
    uint32_t sampler = 0;  // sampler state last applied
    uint32_t format = 0;   // pixel format of the storage, to reuse it on same-size uploads
    int width = 0;
    int height = 0;
};

// Deletes the slot's GL objects when the device that made them is still alive.
void ReleaseGpuSlot(GpuSlot& slot, GpuKind kind);

}  // namespace vz::detail
