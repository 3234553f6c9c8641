/*
 * Gives the filter its own mesh on first request, so edits made through it leave the shared one
 * unchanged.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!ownsMesh_) {
        auto own = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        if (mesh_) own->SetName(mesh_->name() + " Instance");
        mesh_ = std::move(own);
        ownsMesh_ = true;
    }
    return mesh_;
}

}  // namespace engine
