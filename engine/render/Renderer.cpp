/*
 * Registers renderers with the RenderSystem while attached and manages whether their material is
 * shared or their own.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// ownsMaterial_ stays false in the copy, so its first material() call clones again and leaves the
// original's material alone.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      material_(other.material_) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Makes the next material() call clone the new material instead of changing the shared one.
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        auto own = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        own->SetName((material_ ? material_->name() : std::string("Default-Material")) + " (Instance)");
        material_ = std::move(own);
        ownsMaterial_ = true;
    }
    return *material_;
}

void Renderer::OnAttached() { RenderSystem::Current().AddRenderer(this); }

void Renderer::OnDetaching() {
    // The engine may already be gone.
    if (Engine* engine = Engine::CurrentOrNull()) engine->System<RenderSystem>().RemoveRenderer(this);
}

const MethodTable& Renderer::OwnMethods() {
    static const MethodTable none;
    return none;
}

}  // namespace engine
