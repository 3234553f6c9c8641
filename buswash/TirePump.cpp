#include "buswash/TirePump.h"

#include "buswash/CarWashLevelManager.h"
#include "buswash/CarWashSoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace buswash {

int* TirePump::InflatedOf(int wheel) {
    int* counts[] = {&Wheel1Inflated, &Wheel2Inflated, &Wheel3Inflated};
    return wheel >= 1 && wheel <= kWheels ? counts[wheel - 1] : nullptr;
}

void TirePump::Start() {
    if (!anim) anim = gameObject()->GetComponent<engine::Animator>();
    PumpTip = engine::GameObject::Find("PumpTip");
    engine::Ref<engine::GameObject>* valves[] = {&Wheel1, &Wheel2, &Wheel3};
    for (int n = 1; n <= kWheels; ++n) {
        *valves[n - 1] = engine::GameObject::Find(engine::Concat("Wheel", n, "/Valwe"));
        if (*valves[n - 1]) LeftToBeCleaned += engine::Concat("Wheel", n, ",");
    }
}

void TirePump::Update() {
    if (!PumpTip || bPumping) return;
    const engine::Ref<engine::GameObject> valves[] = {Wheel1, Wheel2, Wheel3};
    for (int n = 1; n <= kWheels; ++n) {
        if (!valves[n - 1] || *InflatedOf(n) >= kFull) continue;
        // Wheel 1 docks at its valve, the others near the wheel's centre.
        engine::Transform* valve = valves[n - 1]->transform();
        const engine::Vector3 reference = n == 1 || !valve->parent() ? valve->position() : valve->parent()->position();
        if (PlanarDistance(PumpTip->transform()->position(), reference) >= kDockReach) continue;
        StartRoutine("StartP", StartP(valves[n - 1]));
        return;
    }
}

void TirePump::OnBeginDrag(engine::PointerEventData& eventData) {
    PauseHelp();
    if (!bEnableDrag) return;
    if (bPumping) {
        StartRoutine("Remove", Remove());
        return;
    }
    DragTool::OnBeginDrag(eventData);
}

engine::Routine TirePump::StartP(engine::Ref<engine::GameObject> valve) {
    bEnableDrag = false;
    bDrag = false;
    bPumping = true;
    PauseHelp();
    if (engine::GameObject* pointer = engine::GameObject::Find("Tutorial"))
        pointer->SendMessage("HidePointer", {}, engine::SendMessageOptions::DontRequireReceiver);
    const engine::Vector3 from = transform()->position();
    engine::Vector3 to = from + (valve->transform()->position() - PumpTip->transform()->position());
    to.z = from.z;
    for (int tenths = 0; tenths <= 10; ++tenths) {
        transform()->SetPosition(from + (to - from) * (tenths / 10.0f));
        co_await engine::FixedStep();
    }
    co_await engine::Wait(0.1f);
    if (valve && valve->transform()->parent())
        StartRoutine("InflateTyre",
                     InflateTyre(engine::Ref<engine::GameObject>(valve->transform()->parent()->gameObject())));
    if (anim) anim->SetBool("active", true);
    co_await engine::Wait(1);
    bEnableDrag = true;
}

void TirePump::ShowInflation(engine::GameObject* wheel, int count) const {
    if (engine::Transform* tyre = wheel->transform()->Find("AnimationHolder/Mask/Wheel"))
        if (auto* rect = dynamic_cast<engine::RectTransform*>(tyre))
            rect->SetAnchoredPosition({0, wheelOffsetYScale * (count - kFull)});
    if (engine::Transform* flat = wheel->transform()->Find("AnimationHolder/FlatTire")) {
        const float scale = (16.0f - count) / 16;
        flat->SetLocalScale({scale, scale, scale});
    }
}

engine::Routine TirePump::InflateTyre(engine::Ref<engine::GameObject> wheel) {
    int number = 0;
    for (int n = 1; n <= kWheels; ++n)
        if (wheel->name == engine::Concat("Wheel", n)) number = n;
    if (number == 0) {
        co_await engine::Wait(0.1f);
        co_return;
    }
    int* count = InflatedOf(number);
    while (true) {
        if (*count >= kFull) {
            StartRoutine("Remove", Remove());
            co_await engine::Wait(0.1f);
            co_return;
        }
        ++*count;
        const int reached = *count;
        if (CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get())
            controller->AddStarInflateTires(number, reached);
        co_await engine::Wait(0.23f);
        if (wheel) ShowInflation(wheel.get(), reached);
        co_await engine::Wait(0.6f);
        if (reached == kFull) RemoveFromList(LeftToBeCleaned, wheel->name);
    }
}

engine::Routine TirePump::Remove() {
    if (anim) anim->SetBool("active", false);
    ResumeHelp();
    bEnableDrag = true;
    bDrag = true;
    KeepOffsetTo(PointerScreenPosition());
    co_await engine::Wait(0.5f);
    bPumping = false;
    StopAllRoutines();
}

void TirePump::PlayTireSound() {
    CarWashSoundManager::Stop(&CarWashSoundManager::TirePump);
    CarWashSoundManager::Play(&CarWashSoundManager::TirePump);
}

void TirePump::DisableTirePump() {
    bPumping = false;
    bEnableDrag = true;
    bDrag = false;
    gameObject()->SetActive(false);
}

void TirePump::OnDisable() {
    // A full tyre shows full even when the switch-off cut its last step short.
    const engine::Ref<engine::GameObject> valves[] = {Wheel1, Wheel2, Wheel3};
    for (int n = 1; n <= kWheels; ++n) {
        if (*InflatedOf(n) < kFull || !valves[n - 1] || !valves[n - 1]->transform()->parent()) continue;
        engine::GameObject* wheel = valves[n - 1]->transform()->parent()->gameObject();
        ShowInflation(wheel, kFull);
        RemoveFromList(LeftToBeCleaned, wheel->name);
    }
    bPumping = false;
    bDrag = false;
}

void TirePump::RegisterMethods(engine::MethodRegistrar<TirePump>& m) {
    m.Add("DisableTirePump", &TirePump::DisableTirePump).Add("PlayTireSound", &TirePump::PlayTireSound);
}

}  // namespace buswash
