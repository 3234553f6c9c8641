#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace kitchen {

// The juice stage below "Canvas/MagicPotionGame": three mission slots each ask for one of eight bottles. A
// bottle dragged onto the blender pours its colour in; the right bottle ticks its slot off, a wrong one
// makes the blender puff and turn white and draws three new missions. Three ticks make one juice; after
// four juices the tray's glasses show them in their colours and the finish button appears.
class MagicPotionManager : public engine::BehaviourOf<MagicPotionManager> {
public:
    static constexpr int kBottleCount = 8;
    static constexpr int kJuicesToMake = 4;
    static constexpr int kAutomaticPourSlots = 3;

    std::vector<engine::Ref<engine::GameObject>> missionItems;
    std::vector<std::shared_ptr<engine::Sprite>> allPotions;
    std::vector<engine::Ref<engine::GameObject>> potionObjects;
    std::vector<int> indices;
    std::vector<int> usedIndices;
    float potionsDraggingSpeed = 10;
    float potionsReturningSpeed = 0.1f;
    bool firstTimeStarted = false;
    bool pouringSequenceStarted = false;
    engine::Ref<engine::Image> liquidImage1;
    engine::Ref<engine::Image> liquidImage2;
    engine::Ref<engine::Image> liquidImage3;
    engine::Ref<engine::GameObject> liquidParticle;
    engine::Ref<engine::GameObject> puffParticleHolder;
    engine::Ref<engine::GameObject> potionPouringPosition;
    bool gameStarted = false;
    engine::Ref<engine::GameObject> clickBlocker;
    engine::Ref<engine::GameObject> blender;
    engine::Ref<engine::GameObject> glass;
    bool gameFinished = false;
    engine::Ref<engine::GameObject> potionLockImage;
    std::shared_ptr<engine::Sprite> potionAutoUnlockedSprite;

    static inline engine::RunStatic<engine::Ref<MagicPotionManager>> magicPotionManager{};
    int juicesFinished = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ChangeLiquidColor(engine::Color color);
    void CheckIfPotionIsMission(int potionIndex);
    void CheckIfGameIsFinished();
    void GameCompleted();
    // True when NO bottle is pouring.
    bool CheckIfAtLeastOnePotionIsPouring() const;
    // After the fourth juice no pour counts any more.
    bool allJuicesMade() const { return juicesFinished >= kJuicesToMake; }

    // Bound in scene data.
    void StartGame();
    void RestartMissionPotions(bool puff);
    void BlockClicks();
    void UnblockClicks();
    void VideoWatchedRewardPlayer();
    void MakePotionAutomatically();
    void OnMiniGameClosed() {}

    static void RegisterMethods(engine::MethodRegistrar<MagicPotionManager>& m);

private:
    engine::Routine StartRoutineOfStage();
    engine::Routine RestartRoutine(bool puff);
    engine::Routine ColorRoutine(engine::Color color);
    engine::Routine AutomaticPour();
    void DrawMissions();
    void ShowJuicesOnTray();

    bool multiTouchBefore_ = true;
};

}  // namespace kitchen
