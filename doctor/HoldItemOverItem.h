#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace doctor {

class ItemDragScript;

// The general treatment instrument. Dragged over the patient it treats a random number of its spots: held
// over each until the spot's time has run out, rubbed over it, or only brought to it; it can open a pop-up
// or a panel, glide to a place and animate, make the player wait, be one part of a parent instrument or wait
// for another instrument to have treated the same spot. With every chosen spot treated it is finished: its
// done mark plays and one quest of the current phase is counted, once.
class HoldItemOverItem : public engine::BehaviourOf<HoldItemOverItem>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    using Images = std::vector<engine::Ref<engine::Image>>;
    static constexpr float kRubThreshold = 0.02f;

    // Spots.
    Objects allTargetItems;
    int targetItemsCountMin = 1;
    int targetItemsCountMax = 1;
    Objects targetItems;
    std::vector<int> targetIndices;
    std::vector<bool> itemsDone;
    engine::Ref<engine::GameObject> activeGameobject;
    // Progress.
    float progressTime = 1;
    std::vector<float> progressTimeByItem;
    float itemsProgressSpeed = 1;
    // Markers.
    Objects allIndicatorImagesObjectHolders;
    Objects indicatorImagesObjects;
    // Fading.
    bool fadeout = false;
    bool scale = false;
    Images allFadeoutImages;
    Images fadeoutImages;
    // Animation.
    bool itemAnimatedWhenOverItem = false;
    engine::Ref<engine::Animator> anim;
    std::string animationName;
    bool playAnimationWhenGrabbed = false;
    std::string grabbedAnimationName;
    bool animateWhenJustDragIsTrue = false;
    // Particles.
    bool itemParticlePlayWhenOverItem = false;
    bool itemParticlePlayWhenGrabed = false;
    bool playFinishedItemUsingParticle = false;
    // Kind of work.
    bool justDragToAppropriatePlace = false;
    bool rub = false;
    // Pop-ups.
    bool opensPopup = false;
    engine::Ref<engine::GameObject> itemPopup;
    bool justOpensPopup = false;
    bool opensAppropriatePanel = false;
    Objects popupItems;
    bool opensPanel = false;
    engine::Ref<engine::GameObject> itemPanel;
    bool thisItemOpensMiniGame = false;
    // Gliding.
    bool goesToAppropriatePositionAndAnimate = false;
    bool returnToStartPositionAfterAnimation = false;
    // Waiting.
    bool needsWaitTime = false;
    float waitTime = 0;
    bool alreadyWaiting = false;
    bool needsToShowClockAnimation = false;
    // Sub-instrument.
    bool subItem = false;
    engine::Ref<engine::GameObject> parentItem;
    int subItemIndex = 0;
    // Dependency.
    bool itemDependsOnThisItem = false;
    engine::Ref<HoldItemOverItem> itemThatDependsOnThisItem;
    bool itemNeedsToBeDoneBeforeThisOne = false;
    engine::Ref<HoldItemOverItem> itemThatNeedToBeDone;
    // Spot graphics.
    bool needSpriteSetAndAnimationPlay = false;
    std::shared_ptr<engine::Sprite> spriteThatNeedsToBeSet;
    std::shared_ptr<engine::Sprite> spriteThatNeedsToBeSet2;
    bool hideTargetGraphics = false;
    bool graphicsDissappearWhenTargetReached = false;
    // Other.
    engine::Ref<engine::GameObject> buttonsHolder;
    bool thisItemMakesCharacterSad = false;
    bool soundNeedsToPlayWhenOnTarget = false;
    std::string soundName;
    bool showAdditionalItem = false;
    engine::Ref<engine::GameObject> additionalObjectHolder;
    bool swapItemGraphics = false;
    engine::Ref<engine::GameObject> activeItemGraphicsHolder;
    engine::Ref<engine::GameObject> inactiveItemGraphicsHoler;
    engine::Ref<engine::GameObject> finishedUsingItemMarkHolder;

    void SetItemAwake();
    void StopHoldingItem();
    bool CheckIfAllItemsAreFinished() const;
    bool CheckIfAppropriatePanelIsOpened() const;
    bool CheckIfNeededItemIsFinishedForCurrentObject(const engine::GameObject& spot) const;
    bool CheckIfAllSubitemsAreDone();
    void EnableMovementForAllItems();
    void DisableMovementForAllItemsAfterTime(float seconds);
    void WaitForItemToFinishWorking(float seconds);
    // The spot's position in targetItems; -1 for an object that is not a chosen spot.
    int SpotIndex(const engine::GameObject& spot) const;
    // Marks a chosen spot treated (the bone puzzle marks the x-ray's spot); false when it is not one.
    bool MarkSpotTreated(const engine::GameObject* spot);

    void Awake() override;
    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnApplicationPause(bool paused) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void RegisterMethods(engine::MethodRegistrar<HoldItemOverItem>& m);

private:
    ItemDragScript* Drag() const;
    bool DragOn() const;
    bool Held() const;
    bool Gliding() const { return goesToAppropriatePositionAndAnimate; }
    bool BlockedByNeededItem(const engine::GameObject& spot);
    void TreatByDropping(int spot);
    void ShowPopupFor(int spot);
    void KeepSoundPlaying();
    void TreatSpotNow(int spot);
    void Finish();
    void CountQuestOnce();
    void SetSpotGraphics(engine::GameObject& spot);
    void PlayIdle();
    void PlayOwnParticles(bool on);
    static void PlaySpotParticles(const engine::GameObject* spot);
    void ReplayDrawOn(HoldItemOverItem& dependent) const;
    engine::Routine GlideTo(engine::Ref<engine::GameObject> spot);
    engine::Routine WaitRoutine(float seconds);
    engine::Routine RaiseRottenTooth(engine::Ref<engine::GameObject> tooth);

    bool questCounted_ = false;
};

}  // namespace doctor
