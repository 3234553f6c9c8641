/*
 * Dresses the patient when this instrument reaches the dressing place and the instruments in
 * lastTwoItems are done. If some are not, those blink as a hint until the instrument leaves the
 * place. Start finds the patient's animator through the scene hierarchy, and dressing also sets
 * the flag that LevelManager shares.
 */
#include "doctor/DressingItem.h"

#include "doctor/HoldItemOverItem.h"
#include "doctor/LevelManager.h"
#include "doctor/TapingItem.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Format.h"

namespace doctor {

namespace {
constexpr std::string_view kDressingPlace = "DressingPlace";

// An object with neither component counts as finished, and one with both must have finished both.
bool Finished(const engine::GameObject& item) {
    if (auto* instrument = item.GetComponent<HoldItemOverItem>();
        instrument && !instrument->CheckIfAllItemsAreFinished())
        return false;
    if (auto* tape = item.GetComponent<TapingItem>(); tape && !tape->CheckIfAllItemsAreFinished()) return false;
    return true;
}

void PlayOn(const engine::GameObject& item, std::string_view state) {
    if (auto* animator = item.GetComponent<engine::Animator>()) animator->Play(state);
}
}  // namespace

void DressingItem::Start() {
    LevelManager* controller = LevelManager::Instance();
    engine::Transform* holder =
        controller && controller->characterHolder ? controller->characterHolder->transform() : nullptr;
    // The animator is expected on the first child of the holder's first child. If a step is
    // missing, characterAnimator stays null and dressing goes on without the animation.
    engine::Transform* patient = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    engine::Transform* body = patient && patient->childCount() > 0 ? patient->GetChild(0) : nullptr;
    characterAnimator =
        engine::Ref<engine::Animator>(body ? body->gameObject()->GetComponent<engine::Animator>() : nullptr);
    alreadyDressed = false;
}

// Empty entries are skipped, and an empty list counts as finished, so the instrument can then
// dress the patient straight away.
bool DressingItem::CheckIfLastTwoItemsAreFinished() const {
    for (const auto& item : lastTwoItems)
        if (item && !Finished(*item)) return false;
    return true;
}

void DressingItem::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->name != kDressingPlace) return;
    if (!alreadyDressed && CheckIfLastTwoItemsAreFinished()) {
        if (characterAnimator) characterAnimator->Play("CharacterClothes");
        // Keeps the clothes animation from playing again on later visits. Those fall through to
        // the loop below, where finished items do not blink.
        alreadyDressed = true;
        LevelManager::allItemsDone = true;
        return;
    }
    for (const auto& item : lastTwoItems)
        if (item && !Finished(*item)) PlayOn(*item, "ItemBlinking");
}

void DressingItem::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.gameObject()->name != kDressingPlace) return;
    for (const auto& item : lastTwoItems)
        if (auto* instrument = item ? item->GetComponent<HoldItemOverItem>() : nullptr; instrument && instrument->anim)
            instrument->anim->Play(engine::Concat(item->name, "Idle"));
}

}  // namespace doctor
