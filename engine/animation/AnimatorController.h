#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorParameter.h"

namespace engine {

// Animation data of scene data, shared by every animator that uses it (scene data builds it with
// AnimatorControllerBuilder). Conditions and transitions refer to parameters and states by index.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // -1 when absent.
    int FindParameter(std::string_view parameterName) const;
    int FindLayer(std::string_view layerName) const;
    // Takes the state's own name or "Layer.State"; -1 when absent or the layer index is out of range.
    int FindState(int layer, std::string_view stateName) const;
};

}  // namespace engine
