#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

// A texture stretched over the rectangle; `uvRect` picks the part of the texture shown (0..1).
class RawImage : public BehaviourOf<RawImage, Graphic> {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    Rect uvRect{0, 0, 1, 1};

    void PopulateDraw(GraphicDrawList& out) const override;

private:
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
