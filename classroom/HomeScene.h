#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace classroom {

class ItemsSlider;
class KidsCarousel;

// The classroom's home scene: a child is picked on the child carousel, then a room on the room carousel.
// It shows the star total, gives a player without stars one gift star, toggles the classroom sound and resets
// the room about to be entered. Once a room has been entered it opens on the room carousel.
class HomeScene : public engine::BehaviourOf<HomeScene> {
public:
    static inline engine::RunStatic<bool> bSkipSelectChild{false};
    static HomeScene* Instance() { return instance_.get().get(); }

    // Scene data.
    engine::Ref<KidsCarousel> kidsCarousel;
    engine::Ref<ItemsSlider> roomCarousel;
    engine::Ref<engine::Text> txtStars;
    engine::Ref<engine::Image> SoundOff;
    engine::Ref<engine::GameObject> BtnBack;
    engine::Ref<engine::GameObject> BtnWatchVideo;
    engine::Ref<engine::GameObject> BigStar;
    engine::Ref<engine::Animator> roomCarouselAnim;
    // Raised once a room has been picked and reset: the scene data opens the room from here.
    engine::Event<> onRoomSelected;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CarouselSelected();
    void AddStar();
    void btnSoundClicked();
    void btnShowKidsCarousel();
    void EndWatchingVideo();
    void ExitGame();

    static void RegisterMethods(engine::MethodRegistrar<HomeScene>& m);

private:
    engine::Routine ShowRoomCarousel();
    engine::Routine ShowKidsCarousel();
    void EnableCarousels(bool kids, bool rooms);
    void ShowStars();
    bool giftGiven_ = false;

    static inline engine::RunStatic<engine::Ref<HomeScene>> instance_{};
};

}  // namespace classroom
