#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace shell {

class MenuManager;

// A button that offers one rewarded video: its tap shows the video when one is ready, or the message pop-up
// that says none is; the reward raises `onRewarded`, which the scene data binds to what the video earns.
// The readiness is refreshed when the button first shows, so that a tap right away finds it fresh.
class VideoRewardButton : public engine::BehaviourOf<VideoRewardButton> {
public:
    // Scene data.
    engine::Ref<MenuManager> menuManager;
    engine::Ref<engine::GameObject> messagePopUp;
    engine::Event<> onRewarded;

    void Start() override;
    // Bound to the button's tap.
    void Offer();

    static void RegisterMethods(engine::MethodRegistrar<VideoRewardButton>& m);
};

}  // namespace shell
