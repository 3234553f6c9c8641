#include "kitchen/AnimEventsPotionGame.h"

#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "kitchen/SoundManagerPotionMaker.h"

namespace kitchen {

void AnimEventsPotionGame::PlaySound(const std::string& name) { SoundManagerPotionMaker::PlaySound(name); }

void AnimEventsPotionGame::LoadScene() {
    try {
        engine::SceneManager::LoadScene("Loading");
    } catch (const std::exception& e) {
        engine::Debug::Log(engine::Concat("Can't load scene: ", e.what()));
    }
}

void AnimEventsPotionGame::SetOrderInLayer() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    // The parent draws over its neighbours from now on; without a sorting canvas of its own it gets one.
    auto* sorting = parent->gameObject()->GetComponent<engine::Canvas>();
    if (!sorting) sorting = parent->gameObject()->AddComponent<engine::Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = kRaisedSortingOrder;
}

void AnimEventsPotionGame::AddValueToThemometer() {
    thermometerValue += 0.2;
    // The reading runs one step ahead of the value.
    if (thermometerText) thermometerText->SetText(engine::Concat(std::round((thermometerValue + 0.2) * 10.0) / 10.0));
}

void AnimEventsPotionGame::RegisterMethods(engine::MethodRegistrar<AnimEventsPotionGame>& m) {
    using Self = AnimEventsPotionGame;
    m.Add("PlaySound", &Self::PlaySound)
        .Add("LoadScene", &Self::LoadScene)
        .Add("SetOrderInLayer", &Self::SetOrderInLayer)
        .Add("AddValueToThemometer", &Self::AddValueToThemometer)
        .Add("PlayButtonClickSound", &Self::PlayButtonClickSound);
}

}  // namespace kitchen
