#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace dressup {

// The sounds of the packing and dress-up scenes, one operation each. A scene component: every one of the
// three scenes brings its own.
class SoundManagerPackingAndDressUp : public engine::BehaviourOf<SoundManagerPackingAndDressUp> {
public:
    // 1 on; 0 and 2 off (an absent "SoundOn" reads as on).
    static inline engine::RunStatic<int> musicOn{1};
    static inline engine::RunStatic<int> soundOn{1};
    static inline engine::RunStatic<bool> forceTurnOff{false};

    engine::Ref<engine::AudioSource> levelFinished;
    engine::Ref<engine::AudioSource> badgeEarned;
    engine::Ref<engine::AudioSource> changeClothes;
    engine::Ref<engine::AudioSource> itemInPlace;

    // The scene's manager, found on first use; nullptr when the scene has none.
    static SoundManagerPackingAndDressUp* Instance();

    void Start() override;

    void Play_ItemInPlace();
    void Play_LevelFinished();
    void Play_ChangeClothes();
    void Play_BadgeEarned();

    static void RegisterMethods(engine::MethodRegistrar<SoundManagerPackingAndDressUp>& m);

private:
    static void PlayFromStart(engine::AudioSource* source);

    static inline engine::RunStatic<engine::Ref<SoundManagerPackingAndDressUp>> instance{};
};

}  // namespace dressup
