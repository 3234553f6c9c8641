/*
 * Keeps the ordered list of layer names and turns a name into its position relative to "Default".
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/RunStatic.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {
RunStatic<std::vector<std::string>>& Layers() {
    static RunStatic<std::vector<std::string>> layers{std::vector<std::string>{"Default"}};
    return layers;
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // GetLayerValueFromName relies on "Default" being in the list.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) {
        Debug::LogWarning("SortingLayer.SetLayers: the list lacks \"Default\"; it goes in front");
        names.insert(names.begin(), "Default");
    }
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayer::layers() { return Layers().get(); }

bool SortingLayer::Exists(std::string_view name) {
    const auto& list = layers();
    return std::find(list.begin(), list.end(), name) != list.end();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& list = layers();
    auto at = std::find(list.begin(), list.end(), name);
    if (at == list.end()) return 0;
    auto defaultAt = std::find(list.begin(), list.end(), "Default");
    // With the list Back, Default, Front, Back gives 0 - 1 = -1 and Front gives 2 - 1 = 1. A
    // repeated name counts at its first place.
    return static_cast<int>(at - list.begin()) - static_cast<int>(defaultAt - list.begin());
}

}  // namespace engine
