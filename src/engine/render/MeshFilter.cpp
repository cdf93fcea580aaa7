/*
 * The first mesh() call replaces a shared mesh with a private copy.
 */
#include "engine/render/MeshFilter.h"

namespace vz {

Mesh* MeshFilter::mesh() {
    if (!own_) {
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        own_ = true;
    }
    return mesh_.get();
}

}  // namespace vz
