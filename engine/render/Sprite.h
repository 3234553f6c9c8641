#pragma once

#include <memory>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A rectangle of a texture shown in the world, shared as std::shared_ptr<Sprite>.
class Sprite {
public:
    // rect: in texture pixels, inside the texture; pivot: normalized within the rect ((0.5, 0.5) is the
    // centre); pixelsPerUnit: texture pixels per world unit. A missing texture, a rect outside it or a
    // pixelsPerUnit of 0 or less is logged and gives nullptr.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The rect in texture coordinates (0..1).
    Rect uvRect() const;
    // Local extent in world units around the pivot (z size 0).
    Bounds bounds() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    Sprite() = default;

    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    std::string name_;
};

}  // namespace engine
