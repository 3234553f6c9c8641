#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// The triangles of a shared mesh, placed by the object's transform; ray casts report the texture coordinate
// of the hit point, blended over the hit triangle. Added to an object with a mesh filter, it takes the
// filter's mesh. Without a mesh it is never hit.
class MeshCollider : public ComponentOf<MeshCollider, Collider> {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

protected:
    void OnAttached() override;
    std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance) const override;

private:
    std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace engine
