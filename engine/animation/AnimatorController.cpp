/*
 * Finds parameters, layers and states by linear search and gives their index; the first match wins
 * when a name occurs twice.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int layer, std::string_view stateName) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const AnimatorLayer& l = layers[static_cast<size_t>(layer)];
    std::string_view shortName = stateName;
    // In layer "Base", "Base.Idle" gives the short name "Idle"; "Base." stays whole, as no state
    // name would follow. The full name is matched too, so a state whose own name starts that way
    // is found.
    if (stateName.size() > l.name.size() + 1 && stateName.starts_with(l.name) && stateName[l.name.size()] == '.')
        shortName = stateName.substr(l.name.size() + 1);
    for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == stateName || l.states[i].name == shortName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
