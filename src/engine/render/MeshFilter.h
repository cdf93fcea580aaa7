#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace vz {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        own_ = false;
    }
    // This filter's own mesh: a copy of the shared one made on first use (an empty mesh when there
    // is none), so editing it changes no other object.
    Mesh* mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        own_ = true;
    }

private:
    std::shared_ptr<Mesh> mesh_;
    bool own_ = false;
};

}  // namespace vz
