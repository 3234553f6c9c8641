#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace doctor {

// What the animation events of the doctor and eye examination scenes call: sounds, the thermometer's
// reading, the doctor controller's pop-ups, the drawing order of an animated part and a scene load.
class AnimEventsEyeExamination : public engine::BehaviourOf<AnimEventsEyeExamination> {
public:
    static constexpr int kRaisedSortingOrder = 2;

    double thermometerValue = 35.5;
    engine::Ref<engine::Text> thermometerText;
    engine::Ref<engine::Image> objectImage;
    std::shared_ptr<engine::Sprite> transparentSprite;

    void LoadScene();
    void PlayButtonClickSound(int /*index*/) {}
    void AddValueToThemometer();
    void PlaySound(const std::string& name);
    void SetOrderInLayer();
    // Entry index of the doctor controller's menu manager's disabledObjects.
    void OpenPopup(int index);
    void ClosePopup(int index);
    void SetImageToBeTransparent();
    void PlayBurgijaSound();
    void StopBurgijaSound();
    void PlayVadjenjeZuba();
    void PlayBadgeSound();

    static void RegisterMethods(engine::MethodRegistrar<AnimEventsEyeExamination>& m);

private:
    // The pop-up at that entry, or nullptr (logged) without a doctor controller, menu manager or entry.
    static engine::GameObject* PopupAt(int index);
};

}  // namespace doctor
