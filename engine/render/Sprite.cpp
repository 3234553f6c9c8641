/*
 * Checks and builds sprites, and converts their pixel rectangle to texture coordinates and to
 * world units.
 */
#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/platform/Debug.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Debug::LogError("Sprite.Create: no texture");
        return nullptr;
    }
    // Written as conditions that must hold, so a NaN in the rect fails them too. The size checks
    // also keep width and height above 0.
    bool rectInside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                      rect.xMax() <= static_cast<float>(texture->width()) &&
                      rect.yMax() <= static_cast<float>(texture->height());
    if (!rectInside) {
        Debug::LogError(Concat("Sprite.Create: rect (", rect.x, ", ", rect.y, ", ", rect.width, ", ", rect.height,
                               ") is not inside the ", texture->width(), "x", texture->height(), " texture '",
                               texture->name(), "'"));
        return nullptr;
    }
    // The negated comparison also rejects NaN, which pixelsPerUnit <= 0 would let through.
    // bounds() divides by this value.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        Debug::LogError(Concat("Sprite.Create: pixelsPerUnit must be above 0, got ", pixelsPerUnit));
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    // The name must be read before the texture is moved from.
    sprite->name_ = texture->name();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

Rect Sprite::uvRect() const {
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    // In a texture 64 wide, a rect at x 16 with width 32 gives 0.25 and 0.5.
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Bounds Sprite::bounds() const {
    Vector2 size = rect_.size() / pixelsPerUnit_;
    // A pivot of (0, 0) with size (1, 0.5) puts the centre at (0.5, 0.25).
    Vector2 center{(0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y};
    return Bounds(Vector3(center), Vector3(size));
}

}  // namespace engine
