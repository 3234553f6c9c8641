#pragma once

#include <array>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite around its transform: the sprite's pivot sits at the object's position, one world unit
// is `pixelsPerUnit` texture pixels, tinted by `color` (and the material's colour when there is one).
class SpriteRenderer : public BehaviourOf<SpriteRenderer, Renderer> {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
    void Draw(RenderContext& context) const override;

private:
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
};

}  // namespace engine
