/*
 * Receives animation events and passes nearly all of them on, to the sound manager or to the
 * shared relays; only the thermometer keeps state here.
 */
#include "kitchen/AnimEventsPotionGame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "kitchen/SoundManagerPotionMaker.h"
#include "shell/AnimEventRelays.h"

namespace kitchen {

void AnimEventsPotionGame::PlaySound(const std::string& name) { SoundManagerPotionMaker::PlaySound(name); }

void AnimEventsPotionGame::LoadScene() { shell::relays::LoadLoadingScene(); }

// The relay gets this object's transform and the fixed order 2.
void AnimEventsPotionGame::SetOrderInLayer() { shell::relays::RaiseParentSorting(*transform(), kRaisedSortingOrder); }

void AnimEventsPotionGame::AddValueToThemometer() {
    // The reading is requested before the text is checked, so the relay is called even when no
    // text is assigned.
    const std::string reading = shell::relays::NextThermometerReading(thermometerValue);
    if (thermometerText) thermometerText->SetText(reading);
}

// These strings are the names that events use, so the spelling "Themometer" has to stay the same
// here and in the animations.
void AnimEventsPotionGame::RegisterMethods(engine::MethodRegistrar<AnimEventsPotionGame>& m) {
    using Self = AnimEventsPotionGame;
    m.Add("PlaySound", &Self::PlaySound)
        .Add("LoadScene", &Self::LoadScene)
        .Add("SetOrderInLayer", &Self::SetOrderInLayer)
        .Add("AddValueToThemometer", &Self::AddValueToThemometer)
        .Add("PlayButtonClickSound", &Self::PlayButtonClickSound);
}

}  // namespace kitchen
