#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class RenderContext;

// Base of the components that draw in the world (sprites, meshes, lines). Within a camera they draw by
// sorting layer, then sortingOrder, then from far to near, then in creation order.
class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Renderer() = default;
    // A copy shares the material the original shows, its own copy included, as a scene copy does.
    Renderer(const Renderer& other);

    // The material shared with other renderers; after material() it is this renderer's own copy.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made on first use and named "<name> (Instance)" (a plain
    // material when there is none); changes to it show on this renderer only.
    Material& material();
    // White without a material.
    Color materialColor() const { return material_ ? material_->color() : Color::white(); }

    // The world-space box of what it draws.
    virtual Bounds bounds() const = 0;
    // Adds what it draws for the context's camera.
    virtual void Draw(RenderContext& context) const = 0;

    static const MethodTable& OwnMethods();

protected:
    // The renderer system keeps every attached renderer, so that a camera does not walk the scene.
    void OnAttached() override;
    void OnDetaching() override;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
