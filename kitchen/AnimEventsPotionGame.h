#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace kitchen {

// Animation events of the juice stage and the shared animations: sounds by name, a scene load, the drawing
// order of an animated part and the thermometer's reading.
class AnimEventsPotionGame : public engine::BehaviourOf<AnimEventsPotionGame> {
public:
    static constexpr int kRaisedSortingOrder = 2;

    double thermometerValue = 35.5;
    engine::Ref<engine::Text> thermometerText;

    void PlaySound(const std::string& name);
    void LoadScene();
    void SetOrderInLayer();
    void AddValueToThemometer();
    void PlayButtonClickSound(bool /*flag*/) {}

    static void RegisterMethods(engine::MethodRegistrar<AnimEventsPotionGame>& m);
};

}  // namespace kitchen
