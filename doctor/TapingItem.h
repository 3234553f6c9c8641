/*
 * Declares the state that a tape tool keeps between its pointer, contact and routine steps. The
 * lists starting with "all" are the supply that arming draws from, and the chosen lists are
 * matched by index. readyForTapping decides whether a press is a tap or belongs to a drag, and
 * canTap whether a tap is accepted at that moment.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace doctor {

class ItemDragScript;

// A tool that is taped on: dragged onto one of its spots it snaps there, and the player taps it tapsNeeded
// times to apply it. Every spot gets its own taps. With all spots done one quest of the phase is counted.
class TapingItem : public engine::BehaviourOf<TapingItem>,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    // Seconds from an accepted press until the tap is counted and the next one can be accepted.
    static constexpr float kTapSeconds = 0.7f;

    // Empty after arming: drawn spots move to targetItems and the others are destroyed.
    Objects allTargetItems;
    int targetItemsCountMin = 1;
    // Exclusive when larger than the minimum; otherwise the minimum is the exact count.
    int targetItemsCountMax = 1;
    Objects targetItems;
    // The position of each draw in the list as it had shrunk by then, so values can repeat.
    std::vector<int> targetIndices;
    // One flag per entry of targetItems, in the same order.
    std::vector<bool> itemsDone;
    // The chosen spot touched last; it can be one that is already done.
    engine::Ref<engine::GameObject> activeGameobject;
    // Either empty or parallel to allTargetItems, since markers are moved by the spot's draw
    // position.
    Objects allIndicatorImagesObjectHolders;
    Objects indicatorImagesObjects;
    int tapsNeeded = 1;
    // Counts the taps on the current spot only; it returns to 0 at each snap.
    int tapsOnItem = 0;
    bool readyForTapping = false;
    bool canTap = false;
    engine::Ref<engine::GameObject> tutorialObjectHolder;
    engine::Ref<engine::Image> tutorialImageHolder;
    std::shared_ptr<engine::Sprite> thisItemTutorialImage;
    engine::Ref<engine::GameObject> tutorialCheckImageObjectHolder;
    engine::Ref<engine::GameObject> buttonsHolder;
    bool thisItemMakesCharacterSad = false;
    // When false, presses on a snapped tape start no tap.
    bool itemAnimatedWhenOverItem = true;
    engine::Ref<engine::Animator> anim;
    std::string animationName;
    std::string itemSound;
    engine::Ref<engine::GameObject> tappingAnimationHolder;
    bool playFinishedItemUsingParticle = false;
    bool ObjectAnimateWhenTargetReached = false;
    bool hideTargetGraphics = false;
    bool swapItemGraphics = false;
    engine::Ref<engine::GameObject> activeItemGraphicsHolder;
    engine::Ref<engine::GameObject> inactiveItemGraphicsHoler;
    bool setItemScaleWhenTargetReached = false;
    // Replaces the local scale on arrival, and only when setItemScaleWhenTargetReached is set.
    engine::Vector3 itemReachedScale{1, 1, 1};

    void SetItemAwake();
    bool CheckIfAllItemsAreFinished() const;
    void EnableMovementForAllItems();
    void DisableMovementForAllItemsAfterTime(float seconds);
    int SpotIndex(const engine::GameObject& spot) const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void RegisterMethods(engine::MethodRegistrar<TapingItem>& m);

private:
    ItemDragScript* Drag() const;
    bool DragOn() const;
    void PlayCheckIcon(std::string_view state);
    void PatientPlays(std::string_view state) const;
    engine::Routine SnapTo(engine::Ref<engine::GameObject> spot);
    engine::Routine Tap();

    // Stays true once set, so the tape adds at most one quest.
    bool questCounted_ = false;
    // True during the glide, when readyForTapping is still false, so that a second contact cannot
    // start another snap.
    bool snapping_ = false;
};

}  // namespace doctor
