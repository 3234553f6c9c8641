#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 object layers as bits; layer n is bit 1 << n. Layers have names, set by scene data.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The mask of the named layers; a name that is not a layer adds nothing and is logged.
    template <std::convertible_to<std::string_view>... Names>
    static int GetMask(const Names&... names) {
        return (0 | ... | MaskOf(std::string_view(names)));
    }
    // True when `layer` is one of the mask's layers; false for a layer outside 0..31.
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(mask) >> layer) & 1u);
    }
    // -1 for a name that is not a layer.
    static int NameToLayer(std::string_view name);
    // The empty text for a layer without a name or outside 0..31.
    static std::string LayerToName(int layer);

    // Scene data names the layers. Out-of-range layers are logged and ignored.
    static void SetLayerName(int layer, std::string_view name);
    // Back to the built-in names: 0 "Default", 2 "Ignore Raycast", 5 "UI".
    static void ResetLayerNames();

private:
    static int MaskOf(std::string_view name);
};

}  // namespace engine
