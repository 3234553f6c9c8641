/*
 * Runs a drag-and-drop treatment instrument from the choice of its spots to the counting of a
 * quest. SetItemAwake draws the spots and fills parallel lists, so one index finds a spot's
 * object, remaining time, done flag, marker and picture. The trigger callbacks then treat spots,
 * either at once through TreatByDropping or gradually in OnTriggerStay2D, while coroutines handle
 * glides and waits. Completed work goes through Finish or the end of WaitRoutine, which share
 * questCounted_. Because those lists are linked only by position, they must be filled and changed
 * together.
 */
#include "doctor/HoldItemOverItem.h"

#include <algorithm>

#include "doctor/DressingItem.h"
#include "doctor/InstrumentMovement.h"
#include "doctor/ItemDragScript.h"
#include "doctor/LevelManager.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "doctor/SpotDraw.h"
#include "doctor/TargetItem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/MenuManager.h"

namespace doctor {

namespace {

using engine::Debug;

// A glide moves at most kGlideMaxStep local units, then pauses kGlideStep seconds, until it is
// within kGlideArrived units of its goal. From 4000 units away the distance goes 2400, 800, 0, so
// it takes three moves.
constexpr float kGlideStep = 0.02f;
constexpr float kGlideArrived = 10;
constexpr float kGlideMaxStep = 1600;
constexpr float kPopupDisableDelay = 0.05f;
constexpr float kDisableDelay = 0.2f;
constexpr float kAfterWaitPause = 0.7f;
constexpr float kClockSeconds = 3.9f;
constexpr float kRottenToothSeconds = 2;
constexpr int kRottenToothOrder = 10;

// Accepts null, so optional scene references can be passed straight from a Ref without a check at
// each call.
void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void Play(engine::Animator* animator, std::string_view state) {
    if (animator) animator->Play(state);
}

engine::Animator* Patient() {
    LevelManager* controller = LevelManager::Instance();
    return controller ? controller->characterAnimator.get() : nullptr;
}

// Returns null for a missing or childless holder, which Play then ignores, so callers can chain
// the two without checks.
engine::Animator* AnimatorOfFirstChild(const engine::GameObject* holder) {
    if (!holder || holder->transform()->childCount() == 0) return nullptr;
    return holder->transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
}

// The particle system must sit on a direct or named path "ParticleHolder" under the object.
// Without that child or its component the call does nothing.
void PlayParticlesOf(const engine::GameObject* object, bool on) {
    engine::Transform* holder = object ? object->transform()->Find("ParticleHolder") : nullptr;
    auto* particles = holder ? holder->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!particles) return;
    if (on)
        particles->Play();
    else
        particles->Stop();
}

// The menu manager that shows the instruments' pop-ups.
shell::MenuManager* Menus() {
    LevelManager* controller = LevelManager::Instance();
    return controller ? controller->menuManager.get() : nullptr;
}

// A null object counts as not shown. Code that must tell a closed pop-up from an unassigned one
// therefore has to test the reference as well, as StopHoldingItem does.
bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

}  // namespace

ItemDragScript* HoldItemOverItem::Drag() const { return GetComponent<ItemDragScript>(); }
// True only while the drag script exists and is switched on. The pointer and pause handlers use
// it, so letting go during a glide, which switches the script off, does not run StopHoldingItem.
bool HoldItemOverItem::DragOn() const {
    ItemDragScript* drag = Drag();
    return drag && drag->enabled();
}
// Looks at the holding flag alone, not at whether the script is enabled. GlideTo depends on this:
// it disables the script but sets the flag, so the trigger callbacks still respond while the
// instrument moves by itself.
bool HoldItemOverItem::Held() const {
    ItemDragScript* drag = Drag();
    return drag && drag->isHoldingItem;
}

int HoldItemOverItem::SpotIndex(const engine::GameObject& spot) const { return doctor::SpotIndex(targetItems, spot); }

bool HoldItemOverItem::CheckIfAllItemsAreFinished() const { return AllSpotsDone(itemsDone); }

bool HoldItemOverItem::CheckIfAppropriatePanelIsOpened() const {
    return std::any_of(popupItems.begin(), popupItems.end(), [](const auto& popUp) { return Shown(popUp.get()); });
}

// Uses this instrument's spot index to look into the needed instrument's itemsDone, so both must
// hold their spots in the same order; ReplayDrawOn builds the dependent list that way. An unset
// reference or an index outside the list counts as not finished.
bool HoldItemOverItem::CheckIfNeededItemIsFinishedForCurrentObject(const engine::GameObject& spot) const {
    const HoldItemOverItem* needed = itemThatNeedToBeDone.get();
    const int index = SpotIndex(spot);
    return needed && index >= 0 && index < static_cast<int>(needed->itemsDone.size()) && needed->itemsDone[index];
}

// Only a sub-instrument arms itself here. Others need a call to SetItemAwake, and it has to come
// before Start if a dependent instrument is to receive the same draw.
void HoldItemOverItem::Awake() {
    if (subItem) {
        SetItemAwake();
        if (ItemDragScript* drag = Drag()) drag->ItemDragAwake();
    }
}

void HoldItemOverItem::SetItemAwake() {
    // An instrument that waits for another one draws nothing itself. Its spots come from
    // ReplayDrawOn, run by the instrument it depends on, because an own random draw could choose
    // different spots.
    if (itemNeedsToBeDoneBeforeThisOne) return;
    for (const auto& holder : allIndicatorImagesObjectHolders) SetActive(holder.get(), false);
    // Armed twice, the spots drawn first stay the instrument's spots.
    if (!targetItems.empty()) {
        Debug::LogWarning(engine::Concat(name(), ": armed again; the spots stay as they are"));
        return;
    }
    const int count =
        SpotCount(name(), targetItemsCountMin, targetItemsCountMax, static_cast<int>(allTargetItems.size()));
    progressTimeByItem.clear();
    itemsDone.clear();
    targetIndices.clear();
    // The dependent's progress and done lists are emptied here because ReplayDrawOn only appends
    // to them.
    if (itemDependsOnThisItem && itemThatDependsOnThisItem) {
        for (const auto& holder : itemThatDependsOnThisItem->allIndicatorImagesObjectHolders)
            SetActive(holder.get(), false);
        itemThatDependsOnThisItem->progressTimeByItem.clear();
        itemThatDependsOnThisItem->itemsDone.clear();
    }
    // Decided once before the draw, since the callback works on this same list and the answer must
    // not change between two spots.
    const bool indicators = !allIndicatorImagesObjectHolders.empty();
    // The callback receives the index of each drawn spot and applies it to the marker and picture
    // lists, then appends one time and one flag. After two draws, position 1 in every filled list
    // belongs to the second spot.
    DrawSpots(allTargetItems, targetItems, targetIndices, count, [&](int r) {
        if (indicators) MoveEntry(allIndicatorImagesObjectHolders, indicatorImagesObjects, r);
        if (fadeout || scale) MoveEntry(allFadeoutImages, fadeoutImages, r);
        progressTimeByItem.push_back(progressTime);
        itemsDone.push_back(false);
    });
    // Pictures still in the full list after the draw are destroyed with their objects; the chosen
    // ones are kept in fadeoutImages.
    for (const auto& image : allFadeoutImages)
        if (image) engine::Object::Destroy(image->gameObject());
    allFadeoutImages.clear();
}

// Repeats this instrument's draw on the dependent one by going through targetIndices in the order
// they were drawn. That order gives equal positions in both targetItems lists, which
// CheckIfNeededItemIsFinishedForCurrentObject relies on.
void HoldItemOverItem::ReplayDrawOn(HoldItemOverItem& dependent) const {
    const bool indicators = !dependent.allIndicatorImagesObjectHolders.empty();
    for (int r : targetIndices) {
        // The index is compared with the list's size at this moment. With three entries left, 0 to
        // 2 are usable and 3 is skipped with a warning.
        if (r >= static_cast<int>(dependent.allTargetItems.size())) {
            Debug::LogWarning(engine::Concat(dependent.name(), ": fewer spots than ", name(), "; a spot is missing"));
            continue;
        }
        MoveEntry(dependent.allTargetItems, dependent.targetItems, r);
        if (indicators) MoveEntry(dependent.allIndicatorImagesObjectHolders, dependent.indicatorImagesObjects, r);
        if (dependent.fadeout) MoveEntry(dependent.allFadeoutImages, dependent.fadeoutImages, r);
        dependent.progressTimeByItem.push_back(dependent.progressTime);
        dependent.itemsDone.push_back(false);
    }
    DestroyAll(dependent.allTargetItems);
}

void HoldItemOverItem::Start() {
    // This runs in Start because targetIndices must already be filled; with no indices the
    // dependent instrument would get no spots.
    if (itemDependsOnThisItem && itemThatDependsOnThisItem) ReplayDrawOn(*itemThatDependsOnThisItem);
    if (swapItemGraphics) {
        SetActive(activeItemGraphicsHolder.get(), false);
        SetActive(inactiveItemGraphicsHoler.get(), true);
    }
}

void HoldItemOverItem::PlayOwnParticles(bool on) { PlayParticlesOf(gameObject(), on); }
void HoldItemOverItem::PlaySpotParticles(const engine::GameObject* spot) { PlayParticlesOf(spot, true); }

void HoldItemOverItem::PlayIdle() { Play(anim.get(), engine::Concat(name(), "Idle")); }

void HoldItemOverItem::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!DragOn()) return;
    // Markers follow itemsDone, so the flags have to be current before each call that shows or
    // hides them.
    ShowSpotMarkers(indicatorImagesObjects, itemsDone, true, true);
    SetActive(buttonsHolder.get(), false);
    if (itemParticlePlayWhenGrabed) PlayOwnParticles(true);
    if (playAnimationWhenGrabbed) Play(anim.get(), grabbedAnimationName);
    // The patient's mood is left alone once allItemsDone is set, so picking up an instrument does
    // not disturb what plays at the end.
    if (!LevelManager::allItemsDone) Play(Patient(), thisItemMakesCharacterSad ? "CharacterSad" : "CharacterIdle");
    if (showAdditionalItem && additionalObjectHolder)
        Play(AnimatorOfFirstChild(additionalObjectHolder.get()), engine::Concat(additionalObjectHolder->name, "Show"));
    // The first spot's group is put back under its own parent: drawn last, so over the patient.
    if (!targetItems.empty() && targetItems.front())
        if (engine::Transform* group = targetItems.front()->transform()->parent())
            if (engine::Transform* above = group->parent()) group->SetParent(above, false);
    if (swapItemGraphics) {
        SetActive(activeItemGraphicsHolder.get(), true);
        SetActive(inactiveItemGraphicsHoler.get(), false);
    }
}

void HoldItemOverItem::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (DragOn()) StopHoldingItem();
}

void HoldItemOverItem::OnApplicationPause(bool /*paused*/) {
    if (DragOn()) StopHoldingItem();
}

// Ends a hold for every route: pointer up, application pause and completed work. It releases the
// drag first, then decides from the current pop-up, glide and wait state whether the buttons may
// return.
void HoldItemOverItem::StopHoldingItem() {
    if (ItemDragScript* drag = Drag()) drag->ForceRelease();
    ShowSpotMarkers(indicatorImagesObjects, itemsDone, false, false);
    const bool popupShown = Shown(itemPopup.get());
    const bool dragReturns = Drag() && Drag()->returnToStartPosition;
    // Any one clause brings the buttons back. A plain instrument passes the first at once. One
    // that opens only itemPopup, without gliding or waiting, passes none while that pop-up is
    // shown. One that is waiting normally leaves the buttons to WaitRoutine, which shows them at
    // its end.
    const bool buttonsBack = (!needsWaitTime && !opensPopup) ||
                             (CheckIfAllItemsAreFinished() && itemPopup && !popupShown) ||
                             (opensPopup && !opensAppropriatePanel && !popupShown && !Gliding()) ||
                             (needsWaitTime && !alreadyWaiting) || (Gliding() && dragReturns) ||
                             (opensPopup && opensAppropriatePanel && !CheckIfAppropriatePanelIsOpened() && !Gliding());
    if (buttonsBack) SetActive(buttonsHolder.get(), true);
    if (itemParticlePlayWhenGrabed) PlayOwnParticles(false);
    if (playAnimationWhenGrabbed) PlayIdle();
    if (thisItemMakesCharacterSad && !LevelManager::allItemsDone)
        if (engine::Animator* patient = Patient();
            patient && !patient->GetCurrentAnimatorStateInfo(0).IsName("CharacterDNormalIdle"))
            patient->Play("CharacterIdle");
    // The additional object stays out while a wait is running; WaitRoutine hides it when the work
    // is over.
    if (showAdditionalItem && additionalObjectHolder && !(needsWaitTime && alreadyWaiting))
        Play(AnimatorOfFirstChild(additionalObjectHolder.get()), engine::Concat(additionalObjectHolder->name, "Hide"));
}

// Returns true when the spot must be refused, and makes the needed instrument blink as a hint. The
// state test matters because OnTriggerStay2D calls this repeatedly and would otherwise restart the
// blinking each time. If the dependency flag is set without a needed instrument, every spot is
// refused.
bool HoldItemOverItem::BlockedByNeededItem(const engine::GameObject& spot) {
    if (!itemNeedsToBeDoneBeforeThisOne || CheckIfNeededItemIsFinishedForCurrentObject(spot)) return false;
    if (HoldItemOverItem* needed = itemThatNeedToBeDone.get())
        if (needed->anim && !needed->anim->GetCurrentAnimatorStateInfo(0).IsName("ItemBlinking"))
            needed->anim->Play("ItemBlinking");
    return true;
}

void HoldItemOverItem::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!Held()) return;
    engine::GameObject* spot = other.gameObject();
    const int t = SpotIndex(*spot);
    if (t < 0) return;
    // Later siblings are drawn over earlier ones in the UI, so the touched spot comes to the
    // front, even if the needed instrument then blocks its treatment.
    spot->transform()->SetAsLastSibling();
    if (BlockedByNeededItem(*spot)) return;
    // While a wait runs (the instruments switch off only 0.2 s after the drop), no spot is dropped on again:
    // a second wait would treat it twice, and the wait stays with the spot it began on, which it shows
    // treated, though the instrument touches another one meanwhile.
    const bool waiting = needsWaitTime && alreadyWaiting;
    if (!waiting) activeGameobject = spot;
    if (itemParticlePlayWhenOverItem && !itemsDone[t]) PlayOwnParticles(true);

    // An instrument with a DressingItem must also pass that component's check of the last two
    // items. One that depends on another instrument skips the check, as BlockedByNeededItem has
    // already approved the spot.
    if (!itemsDone[t] && justDragToAppropriatePlace && !waiting) {
        auto* dressing = GetComponent<DressingItem>();
        if (itemNeedsToBeDoneBeforeThisOne || !dressing || dressing->CheckIfLastTwoItemsAreFinished())
            TreatByDropping(t);
    } else if (itemsDone[t] && justDragToAppropriatePlace && justOpensPopup && !thisItemOpensMiniGame) {
        // Touching a spot that is already treated only opens its pop-up again; no flag changes and
        // no quest is counted.
        if (ItemDragScript* drag = Drag()) drag->ForceRelease();
        ShowPopupFor(t);
        DisableMovementForAllItemsAfterTime(kDisableDelay);
        SetActive(buttonsHolder.get(), true);
    }
    // The done flag is read again because TreatByDropping may have set it just above, and a
    // treated spot should not start the working animation.
    if (t < static_cast<int>(itemsDone.size()) && !itemsDone[t] && itemAnimatedWhenOverItem && !Gliding())
        Play(anim.get(), animationName);
}

void HoldItemOverItem::ShowPopupFor(int spot) {
    engine::GameObject* popUp = itemPopup.get();
    // With opensAppropriatePanel the spot index selects the pop-up, so popupItems must follow the
    // order of the chosen spots. An index past its end gives null, which leads to the warning
    // instead of a pop-up.
    if (opensAppropriatePanel) {
        Debug::Log(engine::Concat("Target index: ", spot));
        popUp = spot < static_cast<int>(popupItems.size()) ? popupItems[spot].get() : nullptr;
    }
    shell::MenuManager* menus = Menus();
    if (!menus || !popUp) {
        Debug::LogWarning(engine::Concat(name(), ": no pop-up to show for spot ", spot));
        return;
    }
    menus->ShowPopUpMenu(popUp);
}

// Handles a spot that only needs the instrument brought to it. Marking, pop-up, panel, animation
// and waiting are separate steps that can combine, so their order counts: the done flag is set
// before the markers are refreshed and before the completion test.
void HoldItemOverItem::TreatByDropping(int t) {
    engine::GameObject* spot = targetItems[t].get();
    // Two kinds stay unmarked here. An instrument that waits is marked by WaitRoutine, and one
    // that just opens a pop-up leaves the spot open for a later MarkSpotTreated.
    if (!justOpensPopup && !needsWaitTime) itemsDone[t] = true;
    ShowSpotMarkers(indicatorImagesObjects, itemsDone, false, false);
    if (opensPopup) {
        // A glide takes over the release and the pop-up, so both are skipped here and happen in
        // GlideTo after arrival.
        if (Gliding() && !itemNeedsToBeDoneBeforeThisOne) {
            StartRoutine("GlideTo", GlideTo(engine::Ref<engine::GameObject>(spot)));
        } else {
            if (ItemDragScript* drag = Drag()) drag->ForceRelease();
            ShowPopupFor(t);
            DisableMovementForAllItemsAfterTime(itemNeedsToBeDoneBeforeThisOne ? kDisableDelay : kPopupDisableDelay);
            if (justOpensPopup) SetActive(buttonsHolder.get(), true);
        }
    }
    if (opensPanel) {
        if (ItemDragScript* drag = Drag()) drag->ForceRelease();
        if (shell::MenuManager* menus = Menus()) menus->ShowPopUpMenu(itemPanel.get());
        DisableMovementForAllItemsAfterTime(kDisableDelay);
    }
    if (itemAnimatedWhenOverItem && !Gliding()) Play(anim.get(), animationName);
    if (needSpriteSetAndAnimationPlay && !opensPopup && spot) SetSpotGraphics(*spot);
    if (!needsWaitTime) {
        if (playFinishedItemUsingParticle && !opensPopup) {
            SoundManagerEyeExamination::PlaySound("SmallParticle");
            PlaySpotParticles(spot);
        }
        // Finishing is held back while the assigned pop-up or panel is still open. If only
        // itemPopup is assigned and it is showing, this is false and Finish is not called from
        // here.
        const bool popupsClosed = (itemPopup && !Shown(itemPopup.get())) || (itemPanel && !Shown(itemPanel.get())) ||
                                  (!itemPopup && !itemPanel);
        if (CheckIfAllItemsAreFinished() && popupsClosed) Finish();
    } else {
        // Either the instrument animates where it is, or it is released. If its graphics should
        // vanish, it is also made transparent and kept from returning; WaitRoutine reverses both.
        if (animateWhenJustDragIsTrue) {
            Play(anim.get(), "JustDragIsTrueAnimation");
        } else {
            if (ItemDragScript* drag = Drag()) {
                drag->ForceRelease();
                if (graphicsDissappearWhenTargetReached) drag->returnToStartPosition = false;
            }
            if (graphicsDissappearWhenTargetReached)
                if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 0;
        }
        // Set before the routine starts, so that OnTriggerEnter2D already refuses a second drop
        // during the 0.2 seconds in which the instruments can still move.
        alreadyWaiting = true;
        DisableMovementForAllItemsAfterTime(kDisableDelay);
        WaitForItemToFinishWorking(waitTime);
    }
    if (!itemNeedsToBeDoneBeforeThisOne && GetComponent<DressingItem>())
        if (ItemDragScript* drag = Drag()) drag->ForceRelease();
    KeepSoundPlaying();
}

// Can be called on every contact step: the sound starts only when it is not already playing, so it
// carries on without being restarted.
void HoldItemOverItem::KeepSoundPlaying() {
    if (soundNeedsToPlayWhenOnTarget && SoundManagerEyeExamination::soundOn == 1 &&
        !SoundManagerEyeExamination::IsSoundPlaying(soundName))
        SoundManagerEyeExamination::PlaySound(soundName);
}

// Treats a spot gradually while the held instrument stays on it. Instruments that work by dropping
// leave at once, since OnTriggerEnter2D has dealt with them.
void HoldItemOverItem::OnTriggerStay2D(engine::Collider2D& other) {
    if (!Held() || justDragToAppropriatePlace) return;
    // Rubbing counts only while the pointer moves right or up.
    if (rub && engine::Input::GetAxis("Mouse X") <= kRubThreshold && engine::Input::GetAxis("Mouse Y") <= kRubThreshold)
        return;
    engine::GameObject* spot = other.gameObject();
    const int t = SpotIndex(*spot);
    if (t < 0 || BlockedByNeededItem(*spot) || itemsDone[t]) return;
    // Each call takes speed times frame time off the spot's remaining time. With progressTime 1,
    // speed 1 and 0.02 seconds per call, the spot is treated after about fifty calls. Leaving the
    // spot does not refill the time, so work continues where it stopped.
    const float step = itemsProgressSpeed * engine::Time::deltaTime();
    progressTimeByItem[t] -= step;
    if (t < static_cast<int>(fadeoutImages.size()))
        if (engine::Image* image = fadeoutImages[t].get()) {
            // The same step as a fraction of the full time: 0.02 of 2 seconds is 0.01. A
            // progressTime of zero or less uses 1, which avoids dividing by zero.
            const float share = progressTime > 0 ? step / progressTime : 1;
            // Fading stops once alpha drops below 0.5, and shrinking once the x scale drops below
            // 0.3, so the picture stays visible until the time runs out. TreatSpotNow then hides
            // it completely.
            if (engine::Color color = image->color(); fadeout && color.a >= 0.5f) {
                color.a -= share;
                image->SetColor(color);
            }
            engine::Transform* picture = image->transform();
            if (scale && picture->localScale().x >= 0.3f)
                picture->SetLocalScale(picture->localScale() - engine::Vector3{share, share, 0});
        }
    if (progressTimeByItem[t] > 0) {
        KeepSoundPlaying();
        return;
    }
    TreatSpotNow(t);
    if (CheckIfAllItemsAreFinished()) Finish();
}

// Marks the spot and clears away its visible traces, but does not test for completion;
// OnTriggerStay2D does that afterwards, when the flag is already set.
void HoldItemOverItem::TreatSpotNow(int t) {
    engine::GameObject* spot = targetItems[t].get();
    itemsDone[t] = true;
    if (t < static_cast<int>(indicatorImagesObjects.size())) SetActive(indicatorImagesObjects[t].get(), false);
    if (itemAnimatedWhenOverItem) PlayIdle();
    if ((fadeout || scale) && t < static_cast<int>(fadeoutImages.size()))
        if (engine::Image* image = fadeoutImages[t].get()) {
            // The scale goes back to full size, undoing the shrinking, while alpha 0 is what hides
            // the picture.
            if (scale) image->transform()->SetLocalScale({1, 1, 1});
            image->SetColor({image->color().r, image->color().g, image->color().b, 0});
        }
    if (playFinishedItemUsingParticle) {
        SoundManagerEyeExamination::PlaySound("SmallParticle");
        PlaySpotParticles(spot);
    }
    if (soundNeedsToPlayWhenOnTarget) SoundManagerEyeExamination::StopSound(soundName);
    if (hideTargetGraphics && spot)
        if (engine::Transform* graphics = spot->transform()->Find("AnimationHolder"))
            graphics->gameObject()->SetActive(false);
    if (itemParticlePlayWhenOverItem) PlayOwnParticles(false);
}

void HoldItemOverItem::OnTriggerExit2D(engine::Collider2D& other) {
    if (SpotIndex(*other.gameObject()) < 0) return;
    if (itemAnimatedWhenOverItem && !Gliding()) {
        PlayIdle();
        activeGameobject = {};
    }
    // Stops the blinking that BlockedByNeededItem may have started on the needed instrument.
    if (itemNeedsToBeDoneBeforeThisOne)
        if (HoldItemOverItem* needed = itemThatNeedToBeDone.get()) needed->PlayIdle();
    if (soundNeedsToPlayWhenOnTarget && SoundManagerEyeExamination::IsSoundPlaying(soundName))
        SoundManagerEyeExamination::StopSound(soundName);
    if (itemParticlePlayWhenOverItem) PlayOwnParticles(false);
}

// Sets only the flag. It plays nothing, updates no marker and does not call Finish, so the caller
// has to take care of whatever should follow.
bool HoldItemOverItem::MarkSpotTreated(const engine::GameObject* spot) {
    const int t = spot ? SpotIndex(*spot) : -1;
    if (t < 0) return false;
    itemsDone[t] = true;
    return true;
}

// The flag belongs to each instrument and is set before the level manager is called. Finish also
// calls this on a parent, which is therefore counted separately from its sub-instruments and only
// once.
void HoldItemOverItem::CountQuestOnce() {
    if (questCounted_) return;
    questCounted_ = true;
    if (LevelManager* controller = LevelManager::Instance()) controller->CountPhaseQuest();
}

// A sub-instrument counts no quest of its own here. When all its siblings are done it marks one
// spot of its parent, and the parent's quest is counted once all the parent's spots are marked.
void HoldItemOverItem::Finish() {
    StopHoldingItem();
    Play(finishedUsingItemMarkHolder ? finishedUsingItemMarkHolder->GetComponent<engine::Animator>() : nullptr,
         "ItemDoneAnimation");
    if (!subItem) {
        CountQuestOnce();
    } else if (CheckIfAllSubitemsAreDone()) {
        HoldItemOverItem* parent = parentItem ? parentItem->GetComponent<HoldItemOverItem>() : nullptr;
        if (parent && subItemIndex >= 0 && subItemIndex < static_cast<int>(parent->itemsDone.size())) {
            parent->itemsDone[subItemIndex] = true;
            if (parent->CheckIfAllItemsAreFinished()) {
                if (parent->finishedUsingItemMarkHolder)
                    Play(parent->finishedUsingItemMarkHolder->GetComponent<engine::Animator>(), "ItemDoneAnimation");
                parent->CountQuestOnce();
            }
        }
    }
    if (LevelManager* controller = LevelManager::Instance()) controller->CelebrateIfPhaseFinished();
}

// More than a test: it stores in subItemIndex the parent's spot being worked on, which Finish
// reads right after the call, and on success it plays the celebration. The index is -1 without a
// parent or an active spot, and Finish then marks nothing.
bool HoldItemOverItem::CheckIfAllSubitemsAreDone() {
    HoldItemOverItem* parent = parentItem ? parentItem->GetComponent<HoldItemOverItem>() : nullptr;
    subItemIndex = parent && parent->activeGameobject ? parent->SpotIndex(*parent->activeGameobject) : -1;
    // The loop covers this instrument too, as it is among its parent's children. Children without
    // a HoldItemOverItem are passed over.
    if (engine::Transform* siblings = transform()->parent())
        for (engine::Transform* sibling : siblings->children())
            if (auto* other = sibling->gameObject()->GetComponent<HoldItemOverItem>();
                other && !other->CheckIfAllItemsAreFinished())
                return false;
    SoundManagerEyeExamination::PlaySound("BigParticle");
    if (LevelManager* controller = LevelManager::Instance(); controller && controller->successParticleHolder)
        if (auto* particles = controller->successParticleHolder->GetComponent<engine::ParticleSystem>())
            particles->Play();
    engine::Transform* grandparent = transform()->parent() ? transform()->parent()->parent() : nullptr;
    engine::Transform* button = grandparent ? grandparent->Find("Button") : nullptr;
    if (button && button->childCount() > 0) button->GetChild(0)->gameObject()->SetActive(true);
    return true;
}

void HoldItemOverItem::SetSpotGraphics(engine::GameObject& spot) {
    if (auto* target = spot.GetComponent<TargetItem>()) {
        if (spriteThatNeedsToBeSet && target->imageHolderForAnimatedSprite)
            target->imageHolderForAnimatedSprite->SetSprite(spriteThatNeedsToBeSet);
        if (spriteThatNeedsToBeSet2 && target->imageHolderForAnimatedSprite2)
            target->imageHolderForAnimatedSprite2->SetSprite(spriteThatNeedsToBeSet2);
    }
    // The state name is built from the spot's own name, so RottenTooth1 plays
    // "RottenTooth1Active". Renaming a spot in the scene breaks that match.
    if (engine::Transform* graphics = spot.transform()->Find("AnimationHolder"))
        Play(graphics->gameObject()->GetComponent<engine::Animator>(), engine::Concat(spot.name, "Active"));
    if ((spot.name == "RottenTooth1" || spot.name == "RottenTooth2") && spot.transform()->childCount() > 0)
        StartRoutine(RaiseRottenTooth(engine::Ref<engine::GameObject>(spot.transform()->GetChild(0)->gameObject())));
}

// Lifts the tooth above its surroundings for two seconds by giving its canvas its own sorting
// order of 10.
engine::Routine HoldItemOverItem::RaiseRottenTooth(engine::Ref<engine::GameObject> tooth) {
    auto* layer = tooth->GetComponent<engine::Canvas>();
    // Remembers who created the canvas: one added here is removed afterwards, while one that was
    // already there is only set back to order 0 without an override.
    const bool added = !layer;
    if (added) layer = tooth->AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = kRottenToothOrder;
    co_await engine::Wait(kRottenToothSeconds);
    // The tooth may be destroyed during the wait, so the reference is tested again and the canvas
    // looked up afresh.
    if (!tooth) co_return;
    if (auto* raised = tooth->GetComponent<engine::Canvas>()) {
        raised->sortingOrder = 0;
        raised->overrideSorting = false;
        if (added) engine::Object::Destroy(raised);
    }
}

void HoldItemOverItem::EnableMovementForAllItems() { EnableAllDrags(*transform(), LockedTools::StayOff); }

void HoldItemOverItem::DisableMovementForAllItemsAfterTime(float seconds) {
    // Without a delay, before the instruments move again in this frame.
    if (seconds <= 0)
        DisableAllDrags(*transform());
    else
        StartRoutine(DisableAllDragsAfter(*transform(), seconds));
}

// Moves the instrument to the spot without the player, animates it there and then opens its
// pop-up. All drags are off during the movement, so the player cannot pull it away.
engine::Routine HoldItemOverItem::GlideTo(engine::Ref<engine::GameObject> spot) {
    SetActive(buttonsHolder.get(), false);
    DisableAllDrags(*transform());
    if (ItemDragScript* drag = Drag()) {
        drag->returnToStartPosition = false;
        drag->isHoldingItem = true;
        drag->SetEnabled(false);
        // Switching it off let go; the glide holds the instrument itself.
        drag->isHoldingItem = true;
        drag->returningToStartPosition = false;
    }
    const engine::Vector3 parentAt = transform()->parent() ? transform()->parent()->localPosition() : engine::Vector3{};
    const engine::Vector3 spotAt = spot ? spot->transform()->localPosition() : transform()->localPosition();
    // The goal is the spot's local position minus that of the instrument's parent. A spot at (500,
    // 300) and a parent at (100, -50) give (400, 350). If the spot is gone, the instrument's own
    // position stands in for it.
    const engine::Vector3 goal{spotAt.x - parentAt.x, spotAt.y - parentAt.y, 0};
    const auto flat = [](engine::Vector3 v) { return engine::Vector3{v.x, v.y, 0}; };
    while (engine::Vector3::Distance(flat(transform()->localPosition()), goal) > kGlideArrived) {
        transform()->SetLocalPosition(engine::Vector3::MoveTowards(transform()->localPosition(), goal, kGlideMaxStep));
        co_await engine::Wait(kGlideStep);
    }
    // The loop ends up to 10 units short, so the last bit is closed by setting the position
    // exactly.
    transform()->SetLocalPosition(goal);
    if (LevelManager* controller = LevelManager::Instance()) controller->DeactivateInnerItemsMovement();
    if (itemAnimatedWhenOverItem) Play(anim.get(), animationName);
    const int clips = anim ? anim->GetCurrentAnimatorClipInfoCount(0) : 1;
    co_await engine::Wait(std::max(0.0f, static_cast<float>(clips) - 0.3f));
    PlayIdle();
    if (ItemDragScript* drag = Drag()) {
        // Ends the hold the glide set up, and lets returnToStartPositionAfterAnimation decide
        // whether the instrument goes back.
        drag->isHoldingItem = false;
        drag->returnToStartPosition = returnToStartPositionAfterAnimation;
    }
    if (opensPopup) {
        shell::MenuManager* menus = Menus();
        engine::GameObject* popUp = itemPopup.get();
        if (menus && popUp) {
            if (popUp->name == "CheckVisualAcuity" || popUp->name == "CalibrateDevice")
                menus->JustShowPopUpMenu(popUp);
            else
                menus->ShowPopUpMenu(popUp);
        } else {
            Debug::LogWarning(engine::Concat(name(), ": no pop-up to show after the glide"));
        }
        DisableAllDrags(*transform());
        if (justOpensPopup) SetActive(buttonsHolder.get(), true);
    }
    ShowSpotMarkers(indicatorImagesObjects, itemsDone, true, false);
    EnableMovementForAllItems();
}

void HoldItemOverItem::WaitForItemToFinishWorking(float seconds) { StartRoutine("WaitRoutine", WaitRoutine(seconds)); }

// Completes a drop after its delay. With a waitTime of 2 and the clock, the buttons stay hidden
// for 2 + 3.9 = 5.9 seconds, or 6.6 if this finishes an instrument whose graphics stay visible.
engine::Routine HoldItemOverItem::WaitRoutine(float seconds) {
    SetActive(buttonsHolder.get(), false);
    co_await engine::Wait(seconds);
    // The spot is read after the wait, and may be empty or not a chosen one. Then t is -1, and the
    // steps that need an index are skipped.
    const engine::Ref<engine::GameObject> spot = activeGameobject;
    const int t = spot ? SpotIndex(*spot) : -1;
    if (needsWaitTime) {
        if (t >= 0) itemsDone[t] = true;
        alreadyWaiting = false;
        if (needsToShowClockAnimation) {
            if (LevelManager* controller = LevelManager::Instance()) controller->PlayClockAnimation();
            co_await engine::Wait(kClockSeconds);
        }
    }
    // Reverses what TreatByDropping did to hide the instrument: it becomes visible and may return
    // to its start again.
    if (graphicsDissappearWhenTargetReached) {
        if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 1;
        if (ItemDragScript* drag = Drag()) drag->returnToStartPosition = true;
    }
    if ((fadeout || scale) && t >= 0 && t < static_cast<int>(fadeoutImages.size()) && fadeoutImages[t])
        fadeoutImages[t]->SetEnabled(false);
    // An instrument that finished before its wait (a drop-in whose work animation waits) is not finished,
    // and its badge not celebrated, a second time.
    const bool finished = CheckIfAllItemsAreFinished() && !questCounted_;
    // The result was stored beforehand because CountQuestOnce sets questCounted_, and the pause
    // further down still needs to know whether this wait finished the instrument.
    if (finished) {
        CountQuestOnce();
        StopHoldingItem();
        if (finishedUsingItemMarkHolder)
            Play(finishedUsingItemMarkHolder->GetComponent<engine::Animator>(), "ItemDoneAnimation");
        if (LevelManager* controller = LevelManager::Instance()) controller->CelebrateIfPhaseFinished();
    }
    if (showAdditionalItem && additionalObjectHolder)
        Play(AnimatorOfFirstChild(additionalObjectHolder.get()), engine::Concat(additionalObjectHolder->name, "Hide"));
    if (playFinishedItemUsingParticle) {
        SoundManagerEyeExamination::PlaySound("SmallParticle");
        PlaySpotParticles(spot.get());
    }
    if (hideTargetGraphics && spot)
        if (engine::Transform* graphics = spot->transform()->Find("AnimationHolder"))
            graphics->gameObject()->SetActive(false);
    if (finished && !graphicsDissappearWhenTargetReached) co_await engine::Wait(kAfterWaitPause);
    if (thisItemMakesCharacterSad && !LevelManager::allItemsDone) Play(Patient(), "CharacterIdle");
    // The buttons and drags come back last, after all pauses, so the player cannot start something
    // else while this work is still being shown.
    SetActive(buttonsHolder.get(), true);
    EnableMovementForAllItems();
}

void HoldItemOverItem::RegisterMethods(engine::MethodRegistrar<HoldItemOverItem>& m) {
    using Self = HoldItemOverItem;
    // The strings are separate from the C++ names, so renaming a method does not change the name
    // it is registered under.
    m.Add("SetItemAwake", &Self::SetItemAwake)
        .Add("StopHoldingItem", &Self::StopHoldingItem)
        .Add("EnableMovementForAllItems", &Self::EnableMovementForAllItems)
        .Add("DisableMovementForAllItemsAfterTime", &Self::DisableMovementForAllItemsAfterTime)
        .Add("WaitForItemToFinishWorking", &Self::WaitForItemToFinishWorking);
}

}  // namespace doctor
