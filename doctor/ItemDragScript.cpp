/*
 * Moves an object with the pointer and brings it home after release. OnPointerDown sets
 * isHoldingItem, and Update follows the pointer until a release clears it. The release also sets
 * returningToStartPosition, unless a side tool is at work, and Update then glides the object to
 * startPosition until FinishReturn ends the trip. The home position is read from the transform at
 * set-up, so the object must stand in its resting place by then.
 */
#include "doctor/ItemDragScript.h"

#include "doctor/BonePartScript.h"
#include "doctor/CheckVisualAcuityItem.h"
#include "doctor/HoldItemOverItem.h"
#include "doctor/LevelManager.h"
#include "doctor/SideTool.h"
#include "doctor/StickerTool.h"
#include "doctor/TapingItem.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "kitchen/PotionScript.h"
#include "shell/MenuManager.h"

namespace doctor {

namespace {
constexpr std::string_view kTopLimitName = "TopLimit";
constexpr float kTopLimitDelay = 0.2f;

// The resting and held looks of an instrument that swaps them.
template <class Instrument>
bool ShowRestingLook(engine::GameObject* object) {
    // False means that this kind is absent or does not swap looks, which lets FinishReturn try the
    // next kind.
    auto* instrument = object->GetComponent<Instrument>();
    if (!instrument || !instrument->swapItemGraphics) return false;
    if (instrument->activeItemGraphicsHolder) instrument->activeItemGraphicsHolder->SetActive(false);
    if (instrument->inactiveItemGraphicsHoler) instrument->inactiveItemGraphicsHoler->SetActive(true);
    return true;
}
}  // namespace

// Makes the current local position and scale the ones to go back to. Start reads the position
// again but not the scale, so without this call originalScale keeps its preset value.
void ItemDragScript::ItemDragAwake() {
    if (selectorType) selectorStartTime = 0;
    isHoldingItem = false;
    startPosition = transform()->localPosition();
    returningToStartPosition = false;
    originalScale = transform()->localScale();
}

void ItemDragScript::Start() {
    startPosition = transform()->localPosition();
    StartRoutine(FirstFrame());
}

engine::Routine ItemDragScript::FirstFrame() {
    co_await engine::Wait(kTopLimitDelay);
    ReadTopLimit();
}

void ItemDragScript::ReadTopLimit() {
    engine::GameObject* limit = engine::GameObject::Find(kTopLimitName);
    engine::Camera* camera = engine::Camera::main();
    if (!limit || !camera) {
        engine::Debug::LogWarning("ItemDragScript: no \"TopLimit\" in the scene; instruments can be dragged anywhere");
        // With the largest float as limit, the std::min in Update picks the pointer's own height.
        topLimit = {0, std::numeric_limits<float>::max(), 0};
        return;
    }
    // Kept in screen units because Update compares it with the pointer. It goes stale when the
    // camera moves, so each pointer down reads it again.
    topLimit = camera->WorldToScreenPoint(limit->transform()->position());
}

bool ItemDragScript::CarriesPickableKind() const {
    const engine::GameObject* object = gameObject();
    return object->GetComponent<HoldItemOverItem>() || object->GetComponent<TapingItem>() ||
           object->GetComponent<kitchen::PotionScript>() || object->GetComponent<BonePartScript>() ||
           object->GetComponent<StickerTool>() || object->GetComponent<SideTool>() ||
           object->GetComponent<CheckVisualAcuityItem>();
}

void ItemDragScript::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (CarriesPickableKind()) {
        isHoldingItem = true;
        if (scaleWhenGrabbed) transform()->SetLocalScale(scaleVector);
        selectorStartTime = engine::Time::timeSinceLevelLoad();
    }
    ReadTopLimit();
}

void ItemDragScript::Update() {
    if (isHoldingItem) {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        const engine::Vector3 pointer = engine::Input::mousePosition() + offsetVector;
        // Only the height is capped: with the limit at 900, a pointer at 1000 gives 900 and one at
        // 700 stays 700.
        const float height = std::min(pointer.y, topLimit.y);
        const engine::Vector3 goal = camera->ScreenToWorldPoint({pointer.x, height, kDragDepth});
        // Covers a share of the remaining way each frame: at speed 10 and a frame of 0.02 s, that
        // is 0.2 of it.
        transform()->SetPosition(
            engine::Vector3::Lerp(transform()->position(), goal, draggingSpeed * engine::Time::deltaTime()));
        return;
    }
    if (!returnToStartPosition || !returningToStartPosition) return;
    // The depth comes from kReturnDepth, not from startPosition, and the arrival test below
    // measures to this same point.
    const engine::Vector3 target{startPosition.x, startPosition.y, kReturnDepth};
    transform()->SetLocalPosition(
        engine::Vector3::Lerp(transform()->localPosition(), target, draggingSpeed * engine::Time::deltaTime() / 1.5f));
    // Each step covers just a part of what is left, so the object is snapped home once it is
    // within kReturnedDistance.
    if (engine::Vector3::Distance(transform()->localPosition(), target) < kReturnedDistance) {
        transform()->SetLocalPosition(target);
        FinishReturn();
    }
}

void ItemDragScript::FinishReturn() {
    returningToStartPosition = false;
    transform()->SetLocalScale(originalScale);
    if (!ShowRestingLook<HoldItemOverItem>(gameObject())) ShowRestingLook<TapingItem>(gameObject());
}

void ItemDragScript::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    isHoldingItem = false;
    const auto* side = GetComponent<SideTool>();
    // A side tool at work keeps its place and its grabbed scale on release.
    if (!side || !side->doingWork) {
        if (scaleWhenGrabbed) transform()->SetLocalScale(originalScale);
        returningToStartPosition = true;
    }
    // With a delay of 0.3, a press at 12.0 released at 12.2 is quick; with the default delay of 0
    // no press is.
    const bool quick = engine::Time::timeSinceLevelLoad() - selectorStartTime < selectorTimeDelay;
    const bool near = engine::Vector3::Distance(transform()->localPosition(), startPosition) < kQuickTapDistance;
    if (!selectorType || !quick || !near) return;
    LevelManager* controller = LevelManager::Instance();
    if (controller && controller->menuManager)
        controller->menuManager->ShowPopUpMenu(selectorPopup.get());
    else
        engine::Debug::LogWarning("ItemDragScript: a quick tap, but no doctor controller shows the selector");
}

void ItemDragScript::ForceRelease() {
    isHoldingItem = false;
    if (scaleWhenGrabbed) transform()->SetLocalScale(originalScale);
    returningToStartPosition = true;
}

// The flag is ignored, so a held object is let go whichever value arrives.
void ItemDragScript::OnApplicationPause(bool /*paused*/) { ForceRelease(); }

// Switched off while held (between phases, by an instrument at work), the release never comes: the object
// lets go now and goes back when the script is on again.
void ItemDragScript::OnDisable() {
    if (isHoldingItem) ForceRelease();
}

void ItemDragScript::RegisterMethods(engine::MethodRegistrar<ItemDragScript>& m) {
    m.Add("ItemDragAwake", &ItemDragScript::ItemDragAwake);
}

}  // namespace doctor
