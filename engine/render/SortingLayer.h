#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The run's sorting layers, drawn back to front in list order. "Default" is always one of them and has
// the value 0; layers before it are negative, layers after it positive.
class SortingLayer {
public:
    // From scene data; a list without "Default" gets it in front (logged).
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    static bool Exists(std::string_view name);
    // An unknown name gives 0, the value of "Default".
    static int GetLayerValueFromName(std::string_view name);
};

}  // namespace engine
