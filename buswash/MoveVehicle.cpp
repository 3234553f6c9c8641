/*
 * Brings a vehicle into the bus wash, leaves some tasks out for it and moves the scene on to the
 * garage. Awake picks the vehicle, replaces CAR with a copy of its template and puts the container
 * off to the left; Start removes the left-out tasks. Update then drives the container in until
 * timeA reaches 4 and, while bMoveDown is set, runs the platform change by timeDown. The gas pedal
 * works apart from this, by changing the engine's time scale.
 */
#include "buswash/MoveVehicle.h"

#include <algorithm>

#include "buswash/CarWashLevelManager.h"
#include "buswash/TutorialBusCleaning.h"
#include "engine/animation/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace buswash {

namespace {

engine::RectTransform* Rect(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

// Reads the anchored position of a UI rect and the local position of anything else, the same pair
// that SetUiPosition writes, so a position read here can be set back there.
engine::Vector3 UiPosition(engine::Transform* t) {
    if (engine::RectTransform* rect = Rect(t)) {
        const engine::Vector2 p = rect->anchoredPosition();
        return {p.x, p.y, t->localPosition().z};
    }
    return t->localPosition();
}

void SetUiPosition(engine::Transform* t, engine::Vector3 p) {
    if (engine::RectTransform* rect = Rect(t))
        rect->SetAnchoredPosition({p.x, p.y});
    else
        t->SetLocalPosition(p);
}

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    // The movements below rely on this clamp: progress under 0 holds a, and progress over 1 holds
    // b.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

void Show(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->SetEnabled(on);
}

}  // namespace

engine::Transform* MoveVehicle::Container() const { return newVehicle ? newVehicle->transform()->parent() : nullptr; }

void MoveVehicle::Awake() {
    bMoveDown = false;
    bTestDrive = false;
    // A choice made in "SelectCar" brings that vehicle in, once; without one, chance picks.
    if (chosenVehicle.get() != kAnyVehicle) {
        SelectedVehicle = chosenVehicle;
        chosenVehicle = kAnyVehicle;
    }
    const int templates = static_cast<int>(VEHICLES.size());
    if (SelectedVehicle == kAnyVehicle && templates > 0) {
        // The smaller count bounds the draw, so the index has a slot in VEHICLES and stays below
        // kVehicles.
        SelectedVehicle = engine::Random::Range(0, std::min(templates, kVehicles));
    } else if (SelectedVehicle < 0 || SelectedVehicle >= kVehicles) {
        engine::Debug::LogWarning(engine::Concat("MoveVehicle: vehicle ", SelectedVehicle, " is not one of the ",
                                                 kVehicles, "; vehicle 0 comes in"));
        SelectedVehicle = 0;
    }
    wheelsCount = VehicleWheelsCount[SelectedVehicle];
    engine::Debug::Log(
        engine::Concat("MoveVehicle: vehicle ", SelectedVehicle, " with ", wheelsCount.get(), " wheels"));
    if (SelectedVehicle < templates && VEHICLES[SelectedVehicle] && CAR) {
        engine::Transform* parent = CAR->transform()->parent();
        newVehicle = engine::Instantiate(VEHICLES[SelectedVehicle].get(), parent);
        // LeafBlower finds its clusters by paths that begin with "CAR", so the copy must carry
        // that name.
        newVehicle->name = "CAR";
        newVehicle->SetActive(true);
        SetUiPosition(newVehicle->transform(), UiPosition(CAR->transform()));
        if (parent) {
            carPos = UiPosition(parent);
            startPos = carPos - engine::Vector3{1300, 0, 0};
            SetUiPosition(parent, startPos);
        }
        // Removed at once rather than at the end of the frame, so that a later search for "CAR"
        // meets the copy and not the old object.
        engine::Object::DestroyImmediate(CAR.get());
        newVehicleAnim = newVehicle->GetComponent<engine::Animator>();
    } else {
        engine::Debug::LogWarning(engine::Concat("MoveVehicle: no template for vehicle ", SelectedVehicle));
    }
    platformDownPos = platformStartPos - engine::Vector3{0, 8, 0};
    platformUpPos = platformStartPos + engine::Vector3{0, 8, 0};
}

void MoveVehicle::Start() { StartRoutine("Start", StartRoutineBody()); }

engine::Routine MoveVehicle::StartRoutineBody() {
    SetGameTools();
    if (engine::GameObject* smoke = engine::GameObject::Find("psExhaustSmoke"))
        if (auto* effect = smoke->GetComponent<engine::ParticleSystem>()) effect->emission.enabled = false;
    co_await engine::Wait(0.15f);
    if (CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get()) controller->StartAndStopLeaves();
}

// Draws 1, 2 or 4 until at least two tasks are out; 3 and repeats are drawn again. 4 takes 5 with
// it and counts as two: 4 first gives "04,05,", 1 then 2 gives "01,02,", and 1 then 4 gives
// "01,04,05,".
std::string MoveVehicle::DrawRemovedTasks() {
    std::string removed;
    for (int count = 0; count < 2;) {
        int r = 0;
        do {
            r = engine::Random::Range(1, 5);
        } while (r == 3 || removed.find(engine::Concat("0", r)) != std::string::npos);
        if (r == 4) {
            removed += "04,05,";
            count += 2;
        } else {
            removed += engine::Concat("0", r, ",");
            count += 1;
        }
    }
    return removed;
}

void MoveVehicle::DestroyButton(size_t index) {
    if (index < buttons.size() && buttons[index]) engine::Object::Destroy(buttons[index].get());
}

void MoveVehicle::SetGameTools() {
    const std::string removed = DrawRemovedTasks();
    if (removed.find("01") != std::string::npos) DestroyButton(0);
    if (removed.find("02") != std::string::npos) DestroyButton(1);
    // Code 05 needs no test of its own, as it is added only together with 04; button indices are
    // one below the codes.
    if (removed.find("04") != std::string::npos) {
        DestroyButton(3);
        DestroyButton(4);
    }
    engine::Debug::Log("MoveVehicle: tasks left out " + removed);
    if (CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get())
        controller->RemovedToolsList = removed;
    if (!newVehicle) return;
    const std::pair<const char*, const char*> parts[] = {
        {"01", "Leaves"}, {"02", "Branches"}, {"04", "Mask/Stains"}, {"05", "Bubbles"}};
    for (const auto& [code, path] : parts)
        if (removed.find(code) != std::string::npos)
            if (engine::Transform* part = newVehicle->transform()->Find(path)) part->gameObject()->SetActive(false);
}

void MoveVehicle::Update() {
    if (!bMoveDown && timeA < 4) DriveIn();
    if (bMoveDown) GarageStep();
}

// The container covers 0.3 of the way per second and arrives at about 3.33 s; timeA runs on to 4,
// which leaves time to switch the drive animation off.
void MoveVehicle::DriveIn() {
    if (timeA >= 0 && timeA <= 0.8f && newVehicleAnim) newVehicleAnim->SetBool("bDrive", true);
    timeA += engine::Time::deltaTime();
    if (engine::Transform* container = Container()) SetUiPosition(container, Lerp(startPos, carPos, timeA * 0.3f));
    // Vehicles 20 and 21 keep the drive animation until after they arrive; the others stop it at
    // 3.1 s, with 0.93 of the way done.
    const float stopDriving = SelectedVehicle == 20 || SelectedVehicle == 21 ? 3.9f : 3.1f;
    if (timeA > stopDriving && newVehicleAnim) newVehicleAnim->SetBool("bDrive", false);
}

// timeDown sets the phase. With a MoveDownTime of 3, the platform sinks until 3 s and bShowHide
// clears after 2 s. From 3 s the garage images show, the platform waits 8 above its start until 4
// s and is down at about 7.03 s; past 7.1 s the change ends.
void MoveVehicle::GarageStep() {
    const float down = MoveDownTime;
    // Zero marks the first step, so the help pointer is paused and bShowHide raised once.
    if (timeDown == 0) {
        bShowHide = true;
        TutorialBusCleaning::bPause = true;
    }
    timeDown += engine::Time::deltaTime();
    engine::Transform* platform = NextLevelPlatform ? NextLevelPlatform->transform() : nullptr;
    if (timeDown < down) {
        if (platform) platform->SetPosition(Lerp(platformStartPos, platformDownPos, timeDown * 0.33f));
        if (timeDown > down - 1) bShowHide = false;
    }
    if (timeDown > down && timeDown < 2 * down + 1.1f) {
        // GarargeBG's own enabled state serves as the flag that makes this swap happen once.
        if (GarargeBG && !GarargeBG->enabled()) {
            for (auto* image : {&GarargeBG, &GarargeDoor, &GarargeBGTop, &GarargeBarMask}) Show(*image, true);
            Show(SalonBG, false);
            Show(SalonFG, false);
        }
        if (platform) {
            platform->SetPosition(Lerp(platformUpPos, platformStartPos, (timeDown - down - 1) * 0.33f));
            if (platform->position().y < 0.8f) {
                Show(GarargeBarMask, false);
                if (engine::Transform* bar = platform->Find("bar"))
                    if (auto* image = bar->gameObject()->GetComponent<engine::Image>()) image->SetEnabled(false);
            }
        }
    }
    if (timeDown > 2 * down + 1.1f) {
        bMoveDown = false;
        TutorialBusCleaning::bPause = false;
    }
}

void MoveVehicle::btnGasPedalPressed() {
    // Ends the repeat started by the other pedal event, so that Accelerate and Decelerate do not
    // work against each other.
    CancelInvoke();
    Accelerate();
    InvokeRepeating("Accelerate", 0.1f, 0.1f);
}

void MoveVehicle::btnGasPedalReleased() {
    CancelInvoke();
    Decelerate();
    InvokeRepeating("Decelerate", 0.1f, 0.1f);
}

void MoveVehicle::Accelerate() {
    // Ten steps raise a scale of 1 to about 1.16, with kMaxTimeScale as the ceiling; while
    // bSlowDown is set only the needle turns.
    if (!bSlowDown) engine::Time::SetTimeScale(std::min(engine::Time::timeScale() * 1.015f, kMaxTimeScale));
    TurnNeedle();
}

void MoveVehicle::Decelerate() {
    // Each step takes off 1 percent, less than the 1.5 percent a pressed step adds, and the scale
    // stops at 1.
    engine::Time::SetTimeScale(std::max(engine::Time::timeScale() * 0.99f, 1.0f));
    TurnNeedle();
}

void MoveVehicle::TurnNeedle() {
    if (!IndicatorArrow) return;
    engine::Transform* needle = IndicatorArrow->transform();
    // Scale 1 points the needle at 60 degrees and scale 2 at -10; the Slerp below goes only part
    // of the way per call, so the needle lags behind the scale.
    const engine::Quaternion target = engine::Quaternion::Euler({0, 0, engine::Time::timeScale() * -70 + 130});
    needle->SetLocalRotation(engine::Quaternion::Slerp(needle->localRotation(), target, engine::Time::deltaTime() * 5));
}

void MoveVehicle::StopPedal() {
    // The repeat is cancelled too, or a pending Accelerate would raise the scale again.
    CancelInvoke();
    engine::Time::SetTimeScale(1);
}

void MoveVehicle::OnDestroy() {
    // The speed-up belongs to this scene only.
    engine::Time::SetTimeScale(1);
}

void MoveVehicle::RegisterMethods(engine::MethodRegistrar<MoveVehicle>& m) {
    using Self = MoveVehicle;
    m.Add("btnGasPedalPressed", &Self::btnGasPedalPressed)
        .Add("btnGasPedalReleased", &Self::btnGasPedalReleased)
        .Add("Accelerate", &Self::Accelerate)
        .Add("Decelerate", &Self::Decelerate);
}

}  // namespace buswash
