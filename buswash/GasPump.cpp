/*
 * Runs the fuel pump as a small state machine over bTanking, bEnableDrag and bDrag. Update eases
 * the dragged pump after the pointer and starts Insert once the tip is near the tank; Insert
 * docks, slides the nozzle in and starts CountTime. A new drag while tanking starts Remove, which
 * stops the count, slides the nozzle out and hands the pump back to the drag.
 */
#include "buswash/GasPump.h"

#include "buswash/CarWashLevelManager.h"
#include "buswash/CarWashSoundManager.h"
#include "buswash/TutorialBusCleaning.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"
#include "engine/ui/RectTransform.h"

namespace buswash {

namespace {
engine::RectTransform* RectAt(const char* path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}
}  // namespace

void GasPump::Start() {
    NozzleTip = engine::GameObject::Find("GasPump/NozzleMask/NozzleTip");
    FuelTank = engine::GameObject::Find("FuelTank");
    NozzleMask = RectAt("GasPump/NozzleMask");
    Nozzle = RectAt("GasPump/NozzleMask/Nozzle");
}

void GasPump::Update() {
    if (!bTanking && NozzleTip && FuelTank &&
        PlanarDistance(NozzleTip->transform()->position(), FuelTank->transform()->position()) < kDockReach) {
        StartRoutine("Insert", Insert());
        return;
    }
    if (!bEnableDrag || !bDrag) return;
    const engine::Vector3 at = transform()->position();
    engine::Vector3 goal = PointerWorldPosition(kDragDepth);
    goal.z = at.z;
    // Covers deltaTime * 5 of the gap per frame, a tenth of it at 0.02 s, so the pump trails the
    // pointer.
    transform()->SetPosition(MoveLimits().Clamp(at + (goal - at) * (engine::Time::deltaTime() * 5)));
}

void GasPump::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!bEnableDrag) return;
    if (bTanking) {
        PauseHelp();
        StartRoutine("Remove", Remove());
        return;
    }
    DragTool::OnBeginDrag(eventData);
}

engine::Vector3 GasPump::NozzleLength() const {
    engine::GameObject* end = engine::GameObject::Find("NozzleEnd");
    if (!end || !NozzleTip) return {};
    engine::Vector3 length = NozzleTip->transform()->position() - end->transform()->position();
    length.z = 0;
    return length;
}

// i runs from 0 (out) to 48 (in): the mask goes from x 0 to 48 while the nozzle goes from 8 to
// -40, and the pump travels i/48 of the way.
void GasPump::SlideNozzle(int i, engine::Vector3 from, engine::Vector3 to) {
    if (Nozzle) Nozzle->SetAnchoredPosition({8.0f - i, 0});
    if (NozzleMask) NozzleMask->SetAnchoredPosition({static_cast<float>(i), 0});
    transform()->SetPosition(from + (to - from) * (i / 48.0f));
}

engine::Routine GasPump::Insert() {
    engine::Debug::Log("Insert");
    // Set before the first wait, so that Update does not start a second Insert; with bEnableDrag
    // off, no drag can start Remove during the slide.
    bTanking = true;
    bEnableDrag = false;
    bDrag = false;
    engine::Vector3 from = transform()->position();
    engine::Vector3 to = from + (FuelTank->transform()->position() - NozzleTip->transform()->position());
    to.z = from.z;
    for (int tenths = 0; tenths <= 10; ++tenths) {
        transform()->SetPosition(from + (to - from) * (tenths / 10.0f));
        co_await engine::FixedStep();
    }
    co_await engine::Wait(0.1f);
    from = transform()->position();
    to = from + NozzleLength();
    for (int i = 0; i <= 48; i += 4) {
        SlideNozzle(i, from, to);
        co_await engine::FixedStep();
    }
    bTanking = true;
    PauseHelp();
    if (engine::GameObject* pointer = engine::GameObject::Find("Tutorial"))
        pointer->SendMessage("HidePointer", {}, engine::SendMessageOptions::DontRequireReceiver);
    StartRoutine("CountTime", CountTime());
    CarWashSoundManager::Play(&CarWashSoundManager::Fuel);
    co_await engine::Wait(1);
    bEnableDrag = true;
}

engine::Routine GasPump::CountTime() {
    // fuel outlives a removal: pulled out after two stars, the pump has three more to earn when
    // docked again.
    while (fuel < kStars) {
        co_await engine::Wait(1);
        ++fuel;
        if (CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get()) controller->AddStarFuel();
    }
}

engine::Routine GasPump::Remove() {
    engine::Debug::Log("Remove");
    bEnableDrag = false;
    CarWashSoundManager::Stop(&CarWashSoundManager::Fuel);
    // Without this stop, stars would go on arriving with the nozzle out.
    StopRoutine("CountTime");
    const engine::Vector3 from = transform()->position();
    // The extra 0.6 on both axes adds about 0.85 of distance, more than kDockReach, which keeps
    // Update from docking the pump again as soon as bTanking clears.
    const engine::Vector3 to = from - NozzleLength() + engine::Vector3{0.6f, 0.6f, 0};
    for (int i = 48; i >= 0; i -= 4) {
        // The ends are swapped because i counts down: i = 48 gives from, i = 0 gives to.
        SlideNozzle(i, to, from);
        co_await engine::FixedStep();
    }
    // OnBeginDrag returned before setting bDrag, so it is set here and the same gesture can go on
    // moving the pump.
    bDrag = true;
    KeepOffsetTo(PointerScreenPosition());
    co_await engine::Wait(0.02f);
    bEnableDrag = true;
    bTanking = false;
    engine::Debug::Log("RemoveEnd");
    buswash::TutorialBusCleaning::bPause = false;
}

void GasPump::DisableGasPump() {
    bTanking = false;
    bEnableDrag = true;
    bDrag = false;
    if (Nozzle && NozzleMask) {
        Nozzle->SetAnchoredPosition({0, 0});
        NozzleMask->SetAnchoredPosition({0, 0});
    }
    gameObject()->SetActive(false);
}

void GasPump::RegisterMethods(engine::MethodRegistrar<GasPump>& m) {
    m.Add("DisableGasPump", &GasPump::DisableGasPump)
        .Add("Insert", &GasPump::Insert)
        .Add("Remove", &GasPump::Remove)
        .Add("CountTime", &GasPump::CountTime);
}

}  // namespace buswash
