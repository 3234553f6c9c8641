#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh that a MeshRenderer on the same object draws (and that a mesh collider can use).
class MeshFilter : public ComponentOf<MeshFilter> {
public:
    MeshFilter() = default;
    // A copy shares the mesh the original shows, its own copy included.
    MeshFilter(const MeshFilter& other) : ComponentOf(other), mesh_(other.mesh_) {}

    // The mesh shared with others; after mesh() it is this filter's own copy.
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        ownsMesh_ = false;
    }
    // This filter's own copy of its mesh, made on first use (an empty mesh when there is none).
    const std::shared_ptr<Mesh>& mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        ownsMesh_ = true;
    }

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownsMesh_ = false;
};

}  // namespace engine
