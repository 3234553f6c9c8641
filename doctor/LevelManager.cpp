/*
 * Runs one patient's treatment as a row of phases. Awake reads the patient's plan, gives the
 * phases their instruments and quest quotas, removes instruments the plan does not use and places
 * a copy of the patient. Finished quests arrive through CountPhaseQuest, and
 * CelebrateIfPhaseFinished then offers the next-phase button. NextPhaseClicked moves currentPhase
 * on at once, while the visual effects follow in delayed steps. The quest lists are indexed by
 * currentPhase, which can run past their end, so the quest methods check its range first.
 */
#include "doctor/LevelManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "doctor/HoldItemOverItem.h"
#include "doctor/InstrumentMovement.h"
#include "doctor/ItemDragScript.h"
#include "doctor/PatientLevelFile.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "doctor/SpotDraw.h"
#include "doctor/TapingItem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "shell/GlobalVariables.h"
#include "shell/MenuManager.h"

namespace doctor {

namespace {

using engine::Debug;

constexpr std::string_view kCharacterHolderPath = "Canvas/MainPanel/CharacterHolder";
constexpr std::string_view kEyesPath =
    "AnimationHolder/HipHolder/BodyHolder/NeckHolder/HeadHolder/NormalHeadHolder/EyesNHolder/";
constexpr std::string_view kLeftEyeball = "EyeLeftNHolder/EyeBallLeftNImage";
constexpr std::string_view kRightEyeball = "EyeRightNHolder/EyeBallRightNImage";
constexpr std::string_view kLeftMarker = "Canvas/MarkerLeftEye";
constexpr std::string_view kRightMarker = "Canvas/MarkerRightEye";
// The second injury set's pictures shown one by one: child index, then grandchild index.
constexpr std::pair<int, int> kSecondInjuries[] = {{0, 1}, {1, 1}, {2, 3}, {2, 4}, {2, 5}};

constexpr float kPhaseEffectsDelay = 0.5f;
constexpr float kItemsMoveAgainDelay = 1.5f;
constexpr float kClockSeconds = 3.9f;
// The timed show and hide steps of the injury sets; a phase that changes the sets stops the earlier ones.
constexpr std::string_view kInjurySteps = "InjurySteps";

engine::Animator* AnimatorOfFirstChild(const engine::GameObject* holder) {
    if (!holder || holder->transform()->childCount() == 0) return nullptr;
    return holder->transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
}

// Accepts null, so a result of AnimatorOfFirstChild or an unset reference can be passed straight
// in.
void Play(engine::Animator* animator, std::string_view state) {
    if (animator) animator->Play(state);
}

void DestroyNamed(std::string_view name) {
    if (engine::GameObject* object = engine::GameObject::Find(name)) engine::Object::Destroy(object);
}

}  // namespace

// Awake sets the reference as its last step, so callers must be ready for null before that.
LevelManager* LevelManager::Instance() { return levelManager.get().get(); }

// Null is passed over, so scene references that were left unset need no check at the call.
void LevelManager::SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// The order matters: SetUpPhases fills the index list that RemoveUnlistedItems compares against,
// and it builds phaseItems_, which ShowPhaseItems walks through.
void LevelManager::Awake() {
    allItemsDone = false;
    numberOfPhases = 0;
    const int patient = shell::GlobalVariables::selectedCharacterIndex();
    if (const std::optional<std::string> text = engine::Resources::LoadText(PatientLevelFile::kResourcePath)) {
        const PatientLevelReading reading =
            PatientLevelFile::ReadLevel(*text, patient, static_cast<int>(allItems.size()));
        // A reading that is not Ok leaves numberOfPhases at 0 and phaseItems_ unfilled, and the
        // rest of Awake still runs.
        if (reading.Ok()) SetUpPhases(reading.level);
    } else {
        Debug::LogError(engine::Concat("LevelManager: no \"", PatientLevelFile::kResourcePath,
                                       "\" resource; the patient gets no phases"));
    }
    RemoveUnlistedItems();
    ShowPhaseItems();
    SetActive(nextPhaseButton.get(), false);
    PlacePatient();
    SetActive(injuriesHolder.get(), false);
    if (itemsHolderAnimator)
        if (auto* group = itemsHolderAnimator->gameObject()->GetComponent<engine::CanvasGroup>()) {
            // Through the canvas group the instruments start out invisible and without input,
            // though the object stays active. ZoomIn later plays "ShowItems" on this same object.
            group->alpha = 0;
            group->interactable = false;
        }
    levelManager = engine::Ref<LevelManager>(this);
}

// Turns the plan into per-phase lists. The indices are used on allItems without a further check,
// so the level must come from a successful reading, and itemsList must hold at least as many
// entries as the phase counts add up to. The quest lists are appended to, so they have to be empty
// beforehand.
void LevelManager::SetUpPhases(const PatientLevel& level) {
    numberOfPhases = level.numberOfPhases;
    thisCharacterItemsIndices = level.itemsList;
    itemDependOnThisItemIndices = level.itemDependsOnThisItemList;
    itemNeedToBeDoneBeforeIndices = level.itemThatNeedsToBeDoneBeforeThisOne;
    // Runs on across the phases, because itemsList is one flat list. With counts of 2, 0 and 3,
    // phase 0 takes entries 0 and 1, phase 1 takes none but gets a quota of 1, and phase 2 takes
    // entries 2 to 4.
    size_t next = 0;
    phaseItems_.assign(numberOfPhases, {});
    for (int phase = 0; phase < numberOfPhases; ++phase) {
        const int count = level.itemsPerPhase[phase];
        // A phase without instruments is one pop-up game or puzzle.
        phaseQuests.push_back(count < 1 ? 1 : count);
        phaseQuestsCompleted.push_back(0);
        for (int i = 0; i < count; ++i, ++next) phaseItems_[phase].push_back(allItems[thisCharacterItemsIndices[next]]);
    }
    // Laid out before arming, so that each instrument returns to its own slot.
    LayOutPhaseItems();
    for (const auto& items : phaseItems_)
        for (const auto& item : items)
            if (item) ArmItem(*item);
}

// Stacks a phase's instruments downwards from the holder's position. With a distance of 100 the
// slots lie 0, 100 and 200 below it. Every phase starts again at slot 0, so phases share the same
// places, and a null entry leaves its gap open.
void LevelManager::LayOutPhaseItems() {
    if (!phasesHolder) return;
    for (const auto& items : phaseItems_)
        for (size_t slot = 0; slot < items.size(); ++slot)
            if (items[slot])
                items[slot]->transform()->SetLocalPosition(
                    phasesHolder->transform()->localPosition() -
                    engine::Vector3{0, static_cast<float>(distanceBetweenItems) * static_cast<float>(slot), 0});
}

// A phase offers its own instruments only: one of a later phase cannot count its quest early.
void LevelManager::ShowPhaseItems() {
    // Once currentPhase is past the last list, no phase matches and all the listed instruments are
    // hidden.
    for (int phase = 0; phase < static_cast<int>(phaseItems_.size()); ++phase)
        for (const auto& item : phaseItems_[phase]) SetActive(item.get(), phase == currentPhase);
}

// Only the two instrument kinds that draw spots are armed; the others work as they are.
void LevelManager::ArmItem(engine::GameObject& item) {
    auto* drag = item.GetComponent<ItemDragScript>();
    if (auto* instrument = item.GetComponent<HoldItemOverItem>()) {
        instrument->SetItemAwake();
    } else if (auto* tape = item.GetComponent<TapingItem>()) {
        tape->SetItemAwake();
    } else {
        return;
    }
    // Reads the item's present position as its home, so moving the item after this point would
    // send it back to the old slot.
    if (drag) drag->ItemDragAwake();
}

// Destroys the instruments whose index in allItems is not in the patient's list, together with
// their targets, so that no target is left without its tool. Items that are neither
// HoldItemOverItem nor TapingItem stay in the scene even when unlisted.
void LevelManager::RemoveUnlistedItems() {
    for (int i = 0; i < static_cast<int>(allItems.size()); ++i) {
        engine::GameObject* item = allItems[i].get();
        if (!item || std::find(thisCharacterItemsIndices.begin(), thisCharacterItemsIndices.end(), i) !=
                         thisCharacterItemsIndices.end())
            continue;
        if (auto* instrument = item->GetComponent<HoldItemOverItem>()) {
            DestroyAll(instrument->allTargetItems);
        } else if (auto* tape = item->GetComponent<TapingItem>()) {
            DestroyAll(tape->allTargetItems);
        } else {
            continue;
        }
        engine::Object::Destroy(item);
    }
}

// Copies the chosen template into the character holder. The index is checked against both ends of
// the list, and a missing template or holder is logged and leaves characterAnimator untouched.
void LevelManager::PlacePatient() {
    const int patient = shell::GlobalVariables::selectedCharacterIndex();
    engine::GameObject* original =
        patient >= 0 && patient < static_cast<int>(characters.size()) ? characters[patient].get() : nullptr;
    if (!original || !characterHolder) {
        Debug::LogError(engine::Concat("LevelManager: no patient template ", patient, " or no character holder"));
        return;
    }
    engine::Transform* template_ = original->transform();
    const engine::Vector3 scale = template_->localScale();
    // A template on a canvas gives its anchored position; one with a plain transform gives the x
    // and y of its local position.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(template_);
    const engine::Vector2 anchored =
        rect ? rect->anchoredPosition() : engine::Vector2{template_->localPosition().x, template_->localPosition().y};
    engine::GameObject* copy = engine::Instantiate(original, engine::Vector3{0, 0, 0}, template_->rotation());
    // Changing the parent can alter the local values, so scale and position are written after it,
    // from the values read off the template.
    copy->transform()->SetParent(characterHolder->transform());
    copy->transform()->SetLocalScale(scale);
    copy->transform()->SetLocalPosition({anchored.x, anchored.y, 0});
    copy->SetActive(true);
    // The animator sits on the copy's first child, not on the copy. It may be null, which the
    // later Play calls allow for.
    characterAnimator = engine::Ref<engine::Animator>(AnimatorOfFirstChild(copy));
}

void LevelManager::Update() {
    // The key moves on without asking whether the quests are done, so phases can be skipped and
    // several presses can fall close together.
    if (engine::Input::GetKeyDown(engine::KeyCode::N)) NextPhaseClicked();
}

bool LevelManager::CheckIfPhaseIsFinished() {
    if (currentPhase < 0 || currentPhase >= static_cast<int>(phaseQuests.size())) return false;
    // Testing for equality is enough because CountPhaseQuest stops at the quota.
    if (phaseQuests[currentPhase] != phaseQuestsCompleted[currentPhase]) return false;
    Debug::Log(engine::Concat("Badge earned for phase: ", currentPhase));
    return true;
}

// Adds one finished quest to the current phase and returns true only if it was counted. Callers
// use the result to decide whether to celebrate, so a late or repeated finish has no visible
// effect.
bool LevelManager::CountPhaseQuest() {
    if (currentPhase < 0 || currentPhase >= static_cast<int>(phaseQuests.size())) {
        Debug::LogWarning(engine::Concat("LevelManager: a quest finished in phase ", currentPhase,
                                         ", which has no quests; it is not counted"));
        return false;
    }
    if (phaseQuestsCompleted[currentPhase] >= phaseQuests[currentPhase]) {
        Debug::LogWarning(engine::Concat("LevelManager: phase ", currentPhase,
                                         " has all its quests already; the extra one is not counted"));
        return false;
    }
    ++phaseQuestsCompleted[currentPhase];
    return true;
}

// Meant to follow a successful CountPhaseQuest. It keeps no record of having run, so calling it
// again on a finished phase would repeat the sound and the particles.
void LevelManager::CelebrateIfPhaseFinished() {
    if (!CheckIfPhaseIsFinished()) return;
    SetActive(nextPhaseButton.get(), true);
    SoundManagerEyeExamination::PlaySound("BigParticle");
    if (successParticleHolder)
        if (auto* particles = successParticleHolder->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void LevelManager::CheckFromPopUpClose() { CheckIfPhaseIsFinished(); }

// Inner items are frozen first and freed again by the last delayed step: for a press at 0 s, the
// effects play at 0.5 s and dragging returns at 2.0 s. The counter goes up before ShowPhaseItems,
// which reads it to pick the instruments to show.
void LevelManager::NextPhaseClicked() {
    DeactivateInnerItemsMovement();
    ++currentPhase;
    if (phasesAnimator) phasesAnimator->SetInteger("Counter", currentPhase);
    SetActive(nextPhaseButton.get(), false);
    ShowPhaseItems();
    ResetCheckMarks();
    // Each press's effects belong to the phase it reached, even when a second press comes within the delay.
    pendingPhases_.push_back(currentPhase);
    Invoke("CheckIfGameIsFinished", kPhaseEffectsDelay);
}

// Takes the oldest waiting phase, one per call. With presses at 0 s and 0.2 s from phase 0, the
// queue holds 1 and 2; the calls at 0.5 s and 0.7 s play the effects of 1 and then 2, although
// currentPhase is already 2 at both.
void LevelManager::CheckIfGameIsFinished() {
    // Used when the method is called with nothing queued.
    int phase = currentPhase;
    if (!pendingPhases_.empty()) {
        phase = pendingPhases_.front();
        pendingPhases_.pop_front();
    }
    PlayPhaseEffects(phase);
    Invoke("ActivateInnerItemsMovement", kItemsMoveAgainDelay);
}

void LevelManager::PlayPhaseEffects(int phase) {
    // A pop-up of a phase that was skipped does not stay over the next one.
    CloseZeroItemPhasePopUps();
    // The phase numbers are fixed here and do not come from the patient's plan, so a plan with
    // another order of phases would get effects that do not fit it. Phase 2 has none and falls
    // through to the default.
    switch (phase) {
        case 1:
            StopRoutine(kInjurySteps);
            SetActive(injuriesHolder.get(), false);
            Play(characterAnimator.get(), "CharacterEZoom2");
            StartRoutine(std::string(kInjurySteps), ShowSecondInjuries());
            break;
        case 3:
            // Without the stop, a second set still waiting in ShowSecondInjuries would be switched
            // on after the next line has hidden it.
            StopRoutine(kInjurySteps);
            SetActive(injuries2Holder.get(), false);
            Play(characterAnimator.get(), "CharacterEZoom2Reverse");
            StartRoutine(std::string(kInjurySteps), ShowThirdInjuries());
            break;
        case 4:
        case 6:
            // Phase 4 uses the first pop-up and phase 6 the second, so the list needs at least one
            // entry for the former and two for the latter.
            if (menuManager && zeroItemPhases.size() > static_cast<size_t>(phase == 4 ? 0 : 1))
                menuManager->JustShowPopUpMenu(zeroItemPhases[phase == 4 ? 0 : 1].get());
            else
                Debug::LogWarning(engine::Concat("LevelManager: no pop-up for phase ", phase));
            if (phase == 6) {
                if (characterAnimator) {
                    // Phase 5 switched the animator off, so it has to be on again before the idle
                    // state can play.
                    characterAnimator->SetEnabled(true);
                    characterAnimator->Play("CharacterENormalIdle");
                }
                if (characterHolder)
                    Play(characterHolder->GetComponent<engine::Animator>(), "CharacterZoomAnimationReverse");
            }
            break;
        case 5:
            // Switched off before the eyeballs are moved, since a running animation could pull
            // them off the markers again.
            if (characterAnimator) characterAnimator->SetEnabled(false);
            MoveEyeballsOntoMarkers();
            break;
        case kLastPhase:
            Debug::Log("Game Over ==> Next Patient");
            SetActive(nextPatientButton.get(), true);
            break;
        default: break;
    }
}

// Runs before the new phase opens its own pop-up; the other way round it would close the one just
// shown. Pop-ups that are not active are left alone.
void LevelManager::CloseZeroItemPhasePopUps() {
    if (!menuManager) return;
    for (const auto& popUp : zeroItemPhases)
        if (popUp && popUp->activeSelf()) menuManager->ClosePopUpMenu(popUp.get());
}

// Shows the set 1.3 s after the phase's effects begin and its pictures 0.2 s later. The holder is
// tested again after the waits, as it may have gone meanwhile.
engine::Routine LevelManager::ShowSecondInjuries() {
    co_await engine::Wait(1.3f);
    SetActive(injuries2Holder.get(), true);
    co_await engine::Wait(0.2f);
    if (injuries2Holder)
        for (const auto& [child, grandchild] : kSecondInjuries) {
            engine::Transform* holder = injuries2Holder->transform();
            engine::Transform* set = child < holder->childCount() ? holder->GetChild(child) : nullptr;
            // The pair {2, 3} means the fourth child of the holder's third child. A pair outside
            // the hierarchy is logged and the remaining ones are still shown.
            if (set && grandchild < set->childCount())
                set->GetChild(grandchild)->gameObject()->SetActive(true);
            else
                Debug::LogWarning(
                    engine::Concat("LevelManager: the second injuries have no picture ", child, "/", grandchild));
        }
    co_await engine::EndOfFrame();
}

engine::Routine LevelManager::ShowThirdInjuries() {
    co_await engine::Wait(1.3f);
    SetActive(injuries3Holder.get(), true);
}

// Looks the objects up by path, so renaming or moving one of them in the scene breaks the match;
// that eye is then logged and skipped while the other is still handled. The patient is the first
// child of the holder.
void LevelManager::MoveEyeballsOntoMarkers() {
    engine::GameObject* holder = engine::GameObject::Find(kCharacterHolderPath);
    engine::Transform* patient =
        holder && holder->transform()->childCount() > 0 ? holder->transform()->GetChild(0) : nullptr;
    for (const auto& [eyeball, marker] :
         {std::pair{kLeftEyeball, kLeftMarker}, std::pair{kRightEyeball, kRightMarker}}) {
        engine::Transform* eye = patient ? patient->Find(engine::Concat(kEyesPath, eyeball)) : nullptr;
        engine::GameObject* target = engine::GameObject::Find(marker);
        if (!eye || !target) {
            Debug::LogWarning(engine::Concat("LevelManager: no eyeball ", eyeball, " or marker ", marker));
            continue;
        }
        // World positions are used because the eyeball and its marker sit under different parents.
        eye->SetPosition(target->transform()->position());
    }
}

void LevelManager::ActivateInnerItemsMovement() { SetInnerItemsMovement(true); }
void LevelManager::DeactivateInnerItemsMovement() { SetInnerItemsMovement(false); }

// Changes the enabled flag alone and, unlike EnableDragOf, does not start a return. An instrument
// held when it is switched off is released by its own OnDisable, and glides home once it is on
// again.
void LevelManager::SetInnerItemsMovement(bool on) {
    if (!innerItemsHolder) return;
    for (engine::Transform* child : innerItemsHolder->transform()->children())
        if (auto* drag = child->gameObject()->GetComponent<ItemDragScript>()) drag->SetEnabled(on);
}

void LevelManager::DeactivateOuterItemsMovement() { DisableOuterDrags(); }

void LevelManager::ResetCheckMarks() {
    for (const auto& marker : finishedItemsMarkers)
        if (marker) Play(marker->GetComponent<engine::Animator>(), "ItemNotDone");
}

void LevelManager::PlayClockAnimation() { StartRoutine(ClockAnimation()); }

// The holder is made active before its animator is told to play, and is hidden again after
// kClockSeconds.
engine::Routine LevelManager::ClockAnimation() {
    SoundManagerEyeExamination::PlaySound("SmallClockSound");
    SetActive(clockAnimationHolder.get(), true);
    Play(AnimatorOfFirstChild(clockAnimationHolder.get()), "SmallClockActive");
    co_await engine::Wait(kClockSeconds);
    SetActive(clockAnimationHolder.get(), false);
}

void LevelManager::CharacterZoomIn() { StartRoutine(ZoomIn()); }

// Opens the treatment in timed steps: the sound at 0 s, the zoom on the holder at 1.0 s, the
// instruments and the patient's own zoom at 1.2 s, and the cover's removal with the first injuries
// at 1.64 s.
engine::Routine LevelManager::ZoomIn() {
    DestroyNamed("CharacterZoomButton");
    SoundManagerEyeExamination::PlaySound("PressurePumpSound");
    if (startGameHandClickHolder) engine::Object::Destroy(startGameHandClickHolder.get());
    co_await engine::Wait(1.0f);
    if (characterHolder) Play(characterHolder->GetComponent<engine::Animator>(), "CharacterZoomAnimation");
    co_await engine::Wait(0.2f);
    // Comes before "ShowItems" so that the instruments are active when their animation starts.
    SetActive(itemsHolder.get(), true);
    Play(characterAnimator.get(), "CharacterEZoom1");
    Play(itemsHolderAnimator.get(), "ShowItems");
    co_await engine::Wait(0.14f);
    co_await engine::Wait(0.3f);
    DestroyNamed("ItemsCoverImage");
    if (engine::GameObject* eyes = engine::GameObject::Find("EyesInjuries")) eyes->SetActive(false);
    // The first injuries belong to the first phase; a next-phase key pressed meanwhile has hidden them.
    if (currentPhase == 0) SetActive(injuriesHolder.get(), true);
}

void LevelManager::PlaySettingsState(std::string_view state) {
    engine::Animator* animator = AnimatorOfFirstChild(settingsButtonHolder.get());
    // A press while the last opening or closing still plays is ignored.
    if (animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime > 1) animator->Play(state);
}

void LevelManager::OpenSettings() { PlaySettingsState("OpenSettings"); }
void LevelManager::CloseSettings() { PlaySettingsState("CloseSettings"); }

// Picks the opposite of the turn the animator is in now. In any other state the hand is left as it
// is, but the patient's clothes animation plays regardless.
void LevelManager::ToggleTurnHandButton() {
    if (handAnimator) {
        const engine::AnimatorStateInfo state = handAnimator->GetCurrentAnimatorStateInfo(0);
        if (state.IsName("FrontToBackTurn"))
            handAnimator->Play("BackToFrontTurn");
        else if (state.IsName("BackToFrontTurn"))
            handAnimator->Play("FrontToBackTurn");
    }
    Play(characterAnimator.get(), "CharacterClothes");
}

// Hides the button through its canvas group, which leaves the object active, and then offers the
// way to the next patient.
void LevelManager::CameraButtonPhaseClicked() {
    if (cameraPhaseButton)
        if (auto* group = cameraPhaseButton->GetComponent<engine::CanvasGroup>()) {
            group->alpha = 0;
            group->interactable = false;
        }
    SetActive(nextPatientButton.get(), true);
}

void LevelManager::NextPatientButtonClicked() { engine::SceneManager::LoadScene("CharacterSelect"); }

void LevelManager::ShowVideoRewardPopup() {
    if (menuManager) menuManager->ShowPopUpMenu(showVideoRewardPopup.get());
}

void LevelManager::RegisterMethods(engine::MethodRegistrar<LevelManager>& m) {
    using Self = LevelManager;
    // The names for CheckIfGameIsFinished and ActivateInnerItemsMovement must match the strings
    // passed to Invoke in this class, so a rename has to change both places.
    m.Add("CheckFromPopUpClose", &Self::CheckFromPopUpClose)
        .Add("NextPhaseClicked", &Self::NextPhaseClicked)
        .Add("CheckIfGameIsFinished", &Self::CheckIfGameIsFinished)
        .Add("ActivateInnerItemsMovement", &Self::ActivateInnerItemsMovement)
        .Add("DeactivateInnerItemsMovement", &Self::DeactivateInnerItemsMovement)
        .Add("DeactivateOuterItemsMovement", &Self::DeactivateOuterItemsMovement)
        .Add("ResetCheckMarks", &Self::ResetCheckMarks)
        .Add("PlayClockAnimation", &Self::PlayClockAnimation)
        .Add("CharacterZoomIn", &Self::CharacterZoomIn)
        .Add("OpenSettings", &Self::OpenSettings)
        .Add("CloseSettings", &Self::CloseSettings)
        .Add("ToggleTurnHandButton", &Self::ToggleTurnHandButton)
        .Add("CameraButtonPhaseClicked", &Self::CameraButtonPhaseClicked)
        .Add("NextPatientButtonClicked", &Self::NextPatientButtonClicked)
        .Add("ShowVideoRewardPopup", &Self::ShowVideoRewardPopup)
        .Add("ShowVideo", &Self::ShowVideo);
}

}  // namespace doctor
