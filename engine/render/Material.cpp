/*
 * Answers which properties a material has and passes texture reads and writes to the shared table
 * helpers.
 */
#include "engine/render/Material.h"

namespace engine {

// Texture offsets and scales do not count: setting only those does not make a property exist.
bool Material::HasProperty(std::string_view property) const {
    return textures_.contains(property) || colors_.contains(property) || floats_.contains(property) ||
           vectors_.contains(property);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    Put(textures_, property, std::move(texture));
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    return Get(textures_, property, std::shared_ptr<Texture2D>());
}

// Names come in sorted order and include properties whose texture is null.
std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> names;
    for (const auto& [name, texture] : textures_) names.push_back(name);
    return names;
}

}  // namespace engine
