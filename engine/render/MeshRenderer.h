#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object with its material: the main texture at the
// mesh's texture coordinates (scaled and offset as the material says), tinted by the material's colour
// and the vertex colours. Without a mesh or a material it draws nothing. Both faces show.
class MeshRenderer : public BehaviourOf<MeshRenderer, Renderer> {
public:
    Bounds bounds() const override;
    void Draw(RenderContext& context) const override;
};

}  // namespace engine
