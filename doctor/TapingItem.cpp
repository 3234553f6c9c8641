/*
 * Runs a tape tool from arming to the counted quest. SetItemAwake draws the spots, a drag shows
 * their markers, and touching an untreated spot starts SnapTo, which glides the tape there and
 * makes it ready for taps. From then on a press runs Tap instead of starting a drag, until the
 * last tap marks the spot done and frees the tape. Both routines lock or release the other tools
 * through the shared drag helpers, and activeGameobject carries the spot from the contact to the
 * taps.
 */
#include "doctor/TapingItem.h"

#include "doctor/InstrumentMovement.h"
#include "doctor/ItemDragScript.h"
#include "doctor/LevelManager.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "doctor/SpotDraw.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace doctor {

namespace {

// One glide step of at most kSnapMaxStep units follows each wait of this many seconds, so the tape
// moves at no more than about 1000 units per second.
constexpr float kSnapStep = 0.02f;
// The glide ends within this distance. From 110 units away, five steps of 20 leave 10, which is no
// longer greater than the limit.
constexpr float kSnapArrived = 10;
constexpr float kSnapMaxStep = 20;
constexpr float kHideGraphicsDelay = 1;

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

ItemDragScript* TapingItem::Drag() const { return GetComponent<ItemDragScript>(); }
// A missing drag script counts as switched off, so presses and releases then do nothing outside
// tapping.
bool TapingItem::DragOn() const {
    ItemDragScript* drag = Drag();
    return drag && drag->enabled();
}

int TapingItem::SpotIndex(const engine::GameObject& spot) const { return doctor::SpotIndex(targetItems, spot); }

bool TapingItem::CheckIfAllItemsAreFinished() const { return AllSpotsDone(itemsDone); }

void TapingItem::SetItemAwake() {
    for (const auto& holder : allIndicatorImagesObjectHolders) SetActive(holder.get(), false);
    canTap = true;
    tapsOnItem = 0;
    // The first draw emptied allTargetItems and destroyed the spots left over, so there is nothing
    // to draw from again. Arming again only hides the holders still in the undrawn list and resets
    // the tap state.
    if (!targetItems.empty()) {
        engine::Debug::LogWarning(engine::Concat(name(), ": armed again; the spots stay as they are"));
        return;
    }
    targetIndices.clear();
    itemsDone.clear();
    const int count =
        SpotCount(name(), targetItemsCountMin, targetItemsCountMax, static_cast<int>(allTargetItems.size()));
    // Read before the draw, because moving entries out can empty the list halfway and the
    // remaining draws must still follow the same rule.
    const bool indicators = !allIndicatorImagesObjectHolders.empty();
    // Each draw removes position r from both lists, so they shift alike and the chosen spot, its
    // marker and its done flag share one index. With spots A, B, C, the draws 1 and 1 choose B and
    // then C. The recorded indices are thus positions at the time of each draw, not in the
    // original list.
    DrawSpots(allTargetItems, targetItems, targetIndices, count, [&](int r) {
        if (indicators) MoveEntry(allIndicatorImagesObjectHolders, indicatorImagesObjects, r);
        itemsDone.push_back(false);
    });
    if (swapItemGraphics) {
        SetActive(activeItemGraphicsHolder.get(), false);
        SetActive(inactiveItemGraphicsHoler.get(), true);
    }
}

// The icon is the holder's first child; a missing holder, child or animator skips the animation.
void TapingItem::PlayCheckIcon(std::string_view state) {
    engine::GameObject* holder = tutorialCheckImageObjectHolder.get();
    if (!holder || holder->transform()->childCount() == 0) return;
    if (auto* icon = holder->transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>())
        icon->Play(state);
}

void TapingItem::PatientPlays(std::string_view state) const {
    // Once all items of the level are done, the tape no longer changes the character's animation.
    if (!thisItemMakesCharacterSad || LevelManager::allItemsDone) return;
    if (LevelManager* controller = LevelManager::Instance(); controller && controller->characterAnimator)
        controller->characterAnimator->Play(state);
}

void TapingItem::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    // On a spot, a press is a tap and never reaches the drag display below. Presses during a
    // running tap are dropped because canTap is false.
    if (readyForTapping) {
        if (canTap && itemAnimatedWhenOverItem) StartRoutine("Tap", Tap());
        return;
    }
    if (!DragOn() || CheckIfAllItemsAreFinished()) return;
    ShowSpotMarkers(indicatorImagesObjects, itemsDone, true, true);
    SetActive(buttonsHolder.get(), false);
    if (tutorialImageHolder) tutorialImageHolder->SetSprite(thisItemTutorialImage);
    SetActive(tutorialObjectHolder.get(), true);
    PlayCheckIcon("CheckIconInvis");
    PatientPlays("CharacterSad");
    if (!targetItems.empty() && targetItems.front())
        if (engine::Transform* group = targetItems.front()->transform()->parent())
            if (engine::Transform* above = group->parent()) group->SetParent(above, false);
    if (swapItemGraphics) {
        SetActive(activeItemGraphicsHolder.get(), true);
        SetActive(inactiveItemGraphicsHoler.get(), false);
    }
}

void TapingItem::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // A tape ready for taps keeps its tutorial and hidden buttons when the finger lifts; only an
    // ordinary drag is reset here.
    if (readyForTapping || !DragOn()) return;
    ShowSpotMarkers(indicatorImagesObjects, itemsDone, false, false);
    SetActive(tutorialObjectHolder.get(), false);
    SetActive(buttonsHolder.get(), true);
    PatientPlays("CharacterIdle");
}

void TapingItem::OnTriggerEnter2D(engine::Collider2D& other) {
    ItemDragScript* drag = Drag();
    // Snapped or snapping, the tape is on a spot already.
    if (!drag || !drag->isHoldingItem || readyForTapping || snapping_) return;
    engine::GameObject* spot = other.gameObject();
    const int t = SpotIndex(*spot);
    if (t < 0) return;
    // Tap reads this later to know which spot to mark. The guard above keeps it unchanged while
    // the tape glides or waits for taps.
    activeGameobject = spot;
    if (itemsDone[t]) return;
    ShowSpotMarkers(indicatorImagesObjects, itemsDone, false, false);
    SetActive(tappingAnimationHolder.get(), true);
    StartRoutine("SnapTo", SnapTo(engine::Ref<engine::GameObject>(spot)));
}

engine::Routine TapingItem::SnapTo(engine::Ref<engine::GameObject> spot) {
    snapping_ = true;
    SetActive(buttonsHolder.get(), false);
    SetActive(tutorialObjectHolder.get(), true);
    // Locks the tools during the glide and the taps; the end of the last tap unlocks them.
    DisableAllDrags(*transform());
    if (ItemDragScript* drag = Drag()) {
        // Both values are held for as long as the tape is on the spot; Tap reverses them after the
        // last tap.
        drag->returnToStartPosition = false;
        drag->isHoldingItem = true;
    }
    // The glide runs in the tray's own units, where a step of kSnapMaxStep is a short hop on any screen.
    const auto goal = [&] {
        // Worked out anew at each step, so the glide follows a spot that moves. The tape's own z
        // is kept.
        const engine::Vector3 world = spot->transform()->position();
        engine::Transform* parent = transform()->parent();
        const engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
        return engine::Vector3{local.x, local.y, transform()->localPosition().z};
    };
    const auto flat = [](engine::Vector3 v) { return engine::Vector3{v.x, v.y, 0}; };
    // The spot is tested first because goal() dereferences it, and it may be destroyed during a
    // wait. In that case the routine ends without making the tape ready.
    while (spot && engine::Vector3::Distance(flat(transform()->localPosition()), flat(goal())) > kSnapArrived) {
        transform()->SetLocalPosition(engine::Vector3::MoveTowards(transform()->localPosition(), goal(), kSnapMaxStep));
        co_await engine::Wait(kSnapStep);
    }
    snapping_ = false;
    if (!spot) co_return;
    if (ObjectAnimateWhenTargetReached)
        if (engine::Transform* graphics = spot->transform()->Find("AnimationHolder"))
            if (auto* animator = graphics->gameObject()->GetComponent<engine::Animator>())
                animator->Play(engine::Concat(spot->name, "Active"));
    readyForTapping = true;
    // Each spot is tapped from the start: a second spot of the same tape gets its full taps.
    tapsOnItem = 0;
    // The final tap of the previous spot left this false, so it must be set again for the next
    // one.
    canTap = true;
    // Closes the last units that the arrival limit leaves open, and takes over the spot's z as
    // well.
    transform()->SetPosition(spot->transform()->position());
    if (setItemScaleWhenTargetReached) transform()->SetLocalScale(itemReachedScale);
    if (transform()->childCount() > 1) transform()->GetChild(1)->gameObject()->SetActive(true);
    if (LevelManager* controller = LevelManager::Instance()) controller->DeactivateInnerItemsMovement();
}

engine::Routine TapingItem::Tap() {
    canTap = false;
    if (!itemSound.empty()) SoundManagerEyeExamination::PlaySound(itemSound);
    // With tapsNeeded 3, the taps at counts 0 and 1 play animationName and the one at count 2
    // plays the final state. With tapsNeeded 1 the first tap is already the final one.
    if (anim)
        anim->Play(tapsOnItem < tapsNeeded - 1 ? std::string_view(animationName)
                                               : engine::Concat(name(), "TapingFinal"));
    SetActive(tappingAnimationHolder.get(), false);
    // The tap counts only after this wait, and canTap stays false until then, so quick presses
    // cannot add up.
    co_await engine::Wait(kTapSeconds);
    ++tapsOnItem;
    if (tapsOnItem < tapsNeeded) {
        canTap = true;
        SetActive(tappingAnimationHolder.get(), true);
        co_return;
    }
    // A local copy, so the steps after the wait below still work on the spot just treated,
    // whatever activeGameobject holds by then.
    const engine::Ref<engine::GameObject> spot = activeGameobject;
    // A spot that is gone or was not chosen gives -1 and marks nothing.
    const int t = spot ? SpotIndex(*spot) : -1;
    if (t >= 0) itemsDone[t] = true;
    if (anim) anim->Play(engine::Concat(name(), "Idle"));
    if (ItemDragScript* drag = Drag()) {
        drag->isHoldingItem = false;
        drag->returnToStartPosition = true;
    }
    ShowSpotMarkers(indicatorImagesObjects, itemsDone, true, false);
    if (CheckIfAllItemsAreFinished()) {
        PlayCheckIcon("CheckIconVisible");
        PlayCheckIcon("CheckIconFinished");
        // The flag limits the tape to one quest. It is set only when a controller exists, and the
        // quest is counted before the phase is checked for completion.
        if (LevelManager* controller = LevelManager::Instance(); controller && !questCounted_) {
            questCounted_ = true;
            controller->CountPhaseQuest();
            controller->CelebrateIfPhaseFinished();
        }
        SetActive(tutorialObjectHolder.get(), false);
        SetActive(buttonsHolder.get(), true);
        PatientPlays("CharacterIdle");
    }
    // Off the spot, the tape can be dragged to its next one.
    readyForTapping = false;
    if (hideTargetGraphics && spot) {
        co_await engine::Wait(kHideGraphicsDelay);
        // Tested again because the spot may have been destroyed during the delay.
        if (spot)
            if (engine::Transform* graphics = spot->transform()->Find("AnimationHolder"))
                graphics->gameObject()->SetActive(false);
    }
    if (playFinishedItemUsingParticle) {
        SoundManagerEyeExamination::PlaySound("SmallParticle");
        if (engine::Transform* particles = spot ? spot->transform()->Find("ParticleHolder") : nullptr)
            if (auto* system = particles->gameObject()->GetComponent<engine::ParticleSystem>()) system->Play();
    }
    // The tools are released after the optional delay and effects, so hiding the graphics keeps
    // them locked for that second too.
    EnableMovementForAllItems();
    if (LevelManager* controller = LevelManager::Instance()) controller->ActivateInnerItemsMovement();
}

void TapingItem::EnableMovementForAllItems() { EnableAllDrags(*transform(), LockedTools::MoveToo); }

void TapingItem::DisableMovementForAllItemsAfterTime(float seconds) {
    StartRoutine(DisableAllDragsAfter(*transform(), seconds));
}

void TapingItem::RegisterMethods(engine::MethodRegistrar<TapingItem>& m) {
    using Self = TapingItem;
    m.Add("SetItemAwake", &Self::SetItemAwake)
        .Add("EnableMovementForAllItems", &Self::EnableMovementForAllItems)
        .Add("DisableMovementForAllItemsAfterTime", &Self::DisableMovementForAllItemsAfterTime);
}

}  // namespace doctor
