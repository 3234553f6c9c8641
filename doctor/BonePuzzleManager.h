#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace engine {
class Button;
}

namespace doctor {

class HoldItemOverItem;

// The x-ray pop-up's bone puzzle: loose parts go onto the slots of their bones; each match shows the bone in
// the x-ray picture, and with every bone matched the pop-up's game is finished and the x-ray instrument's
// spot is treated.
class BonePuzzleManager : public engine::BehaviourOf<BonePuzzleManager> {
public:
    static constexpr float kStartDelay = 0.02f;

    std::vector<engine::Ref<engine::GameObject>> boneParts;
    float bonePartsReturningSpeed = 40;
    float bonePartsDraggingSpeed = 10;
    int maxPoints = 1;
    static inline engine::RunStatic<int> points{0};
    engine::Ref<HoldItemOverItem> rendgenItem;
    bool gameStarted = false;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> closeButtonFinishedAnimationHolder;
    engine::Ref<engine::GameObject> BonesInRentgenHolder;
    static inline engine::RunStatic<engine::Ref<BonePuzzleManager>> bonePuzzleManager{};

    static BonePuzzleManager* Instance() { return bonePuzzleManager.get().get(); }

    void OnEnable() override;
    void UpdateProgressBar(int boneIndex);
    bool CheckForLevelFinished() const;
    // Starts the puzzle; called again (the pop-up opened once more), it keeps what is matched.
    void StartGame();
    void GameCompleted();
    void RendgenBack() {}

    static void RegisterMethods(engine::MethodRegistrar<BonePuzzleManager>& m);

private:
    engine::Routine Begin();
    engine::Routine CheckAtEndOfFrame();
    engine::Routine Complete();

    bool completed_ = false;
};

}  // namespace doctor
