#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a skinned chain of bones (a cable, a tail, a rope) as a line through the world positions of its bones,
// in order, `width` world units wide. Its colour is the material's main texture read where the chain's mesh
// lies on it: `textureCoord` moved by the texture's offset and scale (coordinates wrap around), times the
// material's colour; plain material colour without a texture. Bones that are gone are skipped.
class BoneChainRenderer : public BehaviourOf<BoneChainRenderer, Renderer> {
public:
    std::vector<Ref<Transform>> bones;
    float width = 0.3f;
    Vector2 textureCoord{0.5f, 0.5f};

    // What the line is drawn in.
    Color LineColor() const;
    Bounds bounds() const override;
    void Draw(RenderContext& context) const override;

private:
    std::vector<Vector3> BonePositions() const;
};

}  // namespace engine
