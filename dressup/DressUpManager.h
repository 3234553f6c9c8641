#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace dressup {

// Runs a dress-up scene: two characters in turn. The first press of the finish button brings the curtain
// and the second character; the next one leaves, the boy scene for "DressUpGirl", the girl scene for the map
// behind an interstitial advert.
class DressUpManager : public engine::BehaviourOf<DressUpManager> {
public:
    static constexpr float kSwitchDelay = 1.5f;
    static constexpr float kOpenerDelay = 1.0f;

    // The scene's first character is done: choices go to the slot "2" keys.
    static inline engine::RunStatic<bool> firstCharacterFinished{false};

    engine::Ref<engine::GameObject> canvas;

    void Start() override;

    void DressUpFinished();

    static void RegisterMethods(engine::MethodRegistrar<DressUpManager>& m);

private:
    void SwitchCharacters();

    // Between the first press and the second character's arrival a press is not a second press.
    bool switching_ = false;
};

}  // namespace dressup
