#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Shader settings by property name. A property exists once something has set it (scene data sets every
// property that the material's shader declares, a texture property possibly to none). Reading a missing
// property gives the neutral value: no texture, white, 0, offset (0, 0), scale (1, 1).
//
// A material is a plain value: copying it gives an independent set of properties that still shares
// the textures, which is what a renderer's own copy of its material needs.
class Material {
public:
    Material() = default;
    explicit Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string shaderName) { shaderName_ = std::move(shaderName); }

    bool HasProperty(std::string_view property) const;

    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    std::vector<std::string> GetTexturePropertyNames() const;
    void SetColor(std::string_view property, Color color) { Put(colors_, property, color); }
    Color GetColor(std::string_view property) const { return Get(colors_, property, Color::white()); }
    void SetFloat(std::string_view property, float value) { Put(floats_, property, value); }
    float GetFloat(std::string_view property) const { return Get(floats_, property, 0.0f); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetVector(std::string_view property, Vector4 value) { Put(vectors_, property, value); }
    Vector4 GetVector(std::string_view property) const { return Get(vectors_, property, Vector4{}); }

    // Offset and scale of a texture property's coordinates (texture coordinate × scale + offset).
    void SetTextureOffset(std::string_view property, Vector2 offset) { Put(offsets_, property, offset); }
    Vector2 GetTextureOffset(std::string_view property) const { return Get(offsets_, property, Vector2::zero()); }
    void SetTextureScale(std::string_view property, Vector2 scale) { Put(scales_, property, scale); }
    Vector2 GetTextureScale(std::string_view property) const { return Get(scales_, property, Vector2::one()); }

    // The "_MainTex" and "_Color" shortcuts.
    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kColor = "_Color";
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture(kMainTex, std::move(texture)); }
    Color color() const { return GetColor(kColor); }
    void SetColor(Color color) { SetColor(kColor, color); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTex, scale); }

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    template <class T>
    static void Put(Table<T>& table, std::string_view property, T value) {
        auto it = table.find(property);
        if (it == table.end())
            table.emplace(std::string(property), std::move(value));
        else
            it->second = std::move(value);
    }
    template <class T>
    static T Get(const Table<T>& table, std::string_view property, T fallback) {
        auto it = table.find(property);
        return it == table.end() ? fallback : it->second;
    }

    std::string name_;
    std::string shaderName_;
    Table<std::shared_ptr<Texture2D>> textures_;
    Table<Color> colors_;
    Table<float> floats_;
    Table<Vector4> vectors_;
    Table<Vector2> offsets_;
    Table<Vector2> scales_;
};

}  // namespace engine
