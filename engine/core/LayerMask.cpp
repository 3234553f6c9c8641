/*
 * Keeps one program-wide table of layer names, indexed by layer number, and turns names into
 * numbers or mask bits. An unnamed layer holds empty text.
 */
#include "engine/core/LayerMask.h"

#include <array>

#include "engine/platform/Debug.h"

namespace engine {

namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable BuiltInNames() {
    NameTable names;
    names[0] = "Default";
    names[2] = "Ignore Raycast";
    names[5] = "UI";
    return names;
}

NameTable& Names() {
    // Made on first use, so other static initialisers can already call it.
    static NameTable names = BuiltInNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty text, so an empty name would otherwise match the first of them. Of
    // duplicate names, the lowest layer wins.
    if (name.empty()) return -1;
    const NameTable& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names[layer] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError(Concat("Layer ", layer, " is outside 0..31; the name \"", name, "\" is ignored"));
        return;
    }
    Names()[layer] = std::string(name);
}

void LayerMask::ResetLayerNames() { Names() = BuiltInNames(); }

int LayerMask::MaskOf(std::string_view name) {
    int layer = NameToLayer(name);
    if (layer < 0) {
        Debug::LogWarning(Concat("LayerMask.GetMask: there is no layer named \"", name, "\""));
        return 0;
    }
    // Shifting an unsigned 1 lets layer 31 reach the top bit; layer 5 gives 32.
    return static_cast<int>(1u << layer);
}

}  // namespace engine
