/*
 * Scrubs the dirt off the wheels stroke by stroke. A repeating test looks under the pointer while
 * the brush is dragged and starts a stroke if none is running; the stroke raises the wheel's
 * status, plays its particles, reports to the controller and fades the dirt a little. bCleaning
 * keeps the test from starting another stroke meanwhile, and finishing_ marks dirt whose last
 * stroke has begun, so that OnDisable can complete it.
 */
#include "buswash/WheelBrush.h"

#include "buswash/CarWashLevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/ui/Image.h"

namespace buswash {

int* WheelBrush::StatusOf(int wheel) {
    int* statuses[] = {&dirtWheel1Status, &dirtWheel2Status, &dirtWheel3Status};
    return wheel >= 1 && wheel <= kWheels ? statuses[wheel - 1] : nullptr;
}

void WheelBrush::Awake() { anim = gameObject()->GetComponent<engine::Animator>(); }

// The wheel given by except keeps its effect; a number that matches no wheel stops them all.
void WheelBrush::StopEffects(int except) {
    const engine::Ref<engine::ParticleSystem> effects[] = {psDirt1, psDirt2, psDirt3};
    for (int n = 1; n <= kWheels; ++n) {
        if (n == except || !effects[n - 1]) continue;
        effects[n - 1]->emission.enabled = false;
        effects[n - 1]->Stop();
    }
}

void WheelBrush::Start() {
    engine::Ref<engine::ParticleSystem>* effects[] = {&psDirt1, &psDirt2, &psDirt3};
    for (int n = 1; n <= kWheels; ++n) {
        // A wheel counts as dirty only if its psDirt object exists. Otherwise it stays off the
        // list and starts at the final status.
        engine::GameObject* dirt = engine::GameObject::Find(engine::Concat("Wheel", n, "/psDirt"));
        if (dirt) {
            *effects[n - 1] = dirt->GetComponent<engine::ParticleSystem>();
            LeftToBeCleaned += engine::Concat("Wheel", n, ",");
        } else {
            *StatusOf(n) = kFinalStatus;
        }
    }
    StopEffects();
    InvokeRepeating("TestWheel", 0.1f, 0.1f);
}

void WheelBrush::OnDragStarted() {
    // Start has already set up this repeat, and OnDisable may have cancelled it; cancelling first
    // leaves exactly one running.
    CancelInvoke();
    InvokeRepeating("TestWheel", 0.1f, 0.1f);
    if (anim) anim->SetBool("clean", true);
}

void WheelBrush::OnDragEnded() {
    if (anim) anim->SetBool("clean", false);
    StopEffects();
    bCleaning = false;
}

void WheelBrush::OnDisable() {
    // A last stroke cut short by the switch-off still takes the dirt away: its star was given already.
    if (finishing_) FinishStroke(finishing_.get());
    // A stroke cut off by the switch-off cannot clear this itself, and TestWheel would then start
    // no further stroke.
    bCleaning = false;
    if (anim) anim->SetBool("clean", false);
    bDrag = false;
    StopEffects();
    CancelInvoke();
}

void WheelBrush::TestWheel() {
    if (bDrag && !bCleaning)
        if (engine::GameObject* dirt = FirstHitNamed(PointerScreenPosition(), "WheelDirt"))
            StartRoutine(CleanDirt(engine::Ref<engine::GameObject>(dirt)));
    // During a stroke the particles have to keep playing, so the test stops them only when the
    // brush is idle.
    if (!bCleaning) StopEffects();
}

void WheelBrush::FinishStroke(engine::GameObject* dirt) {
    engine::Transform* wheelObject = dirt->transform();
    // Climbs at most four parents, stopping early at the root. The object reached must carry the
    // wheel's name, such as Wheel1, for its list entry to be removed.
    for (int up = 0; up < 4 && wheelObject->parent(); ++up) wheelObject = wheelObject->parent();
    RemoveFromList(LeftToBeCleaned, wheelObject->gameObject()->name);
    engine::Object::Destroy(dirt);
    finishing_ = {};
}

engine::Routine WheelBrush::CleanDirt(engine::Ref<engine::GameObject> dirt) {
    bCleaning = true;
    co_await engine::Wait(0.05f);
    // The dirt may have been destroyed during the wait. The flag has to be cleared here too, or
    // the test would stay blocked.
    if (!dirt) {
        bCleaning = false;
        co_return;
    }
    static constexpr const char* kNames[] = {"WheelDirt01", "WheelDirt02", "WheelDirt03"};
    // Stays 0 for an unknown name; StatusOf then gives null, and the stroke changes the alpha
    // without counting or reporting.
    int wheel = 0;
    for (int n = 1; n <= kWheels; ++n)
        if (dirt->name == kNames[n - 1]) wheel = n;
    int s = 0;
    if (int* status = StatusOf(wheel)) {
        // s is the number of strokes before this one, and the controller receives that value, not
        // the raised one.
        s = (*status)++;
        const engine::Ref<engine::ParticleSystem> effects[] = {psDirt1, psDirt2, psDirt3};
        if (effects[wheel - 1]) {
            effects[wheel - 1]->emission.enabled = true;
            effects[wheel - 1]->Play();
        }
        StopEffects(wheel);
        if (s == kFinalStatus) {
            // Set before the controller is told, so a switch-off during the fade still removes the
            // dirt.
            finishing_ = dirt;
        }
        if (CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get())
            controller->AddStarWheelBrush(wheel, s);
    } else {
        StopEffects();
    }
    // Each stroke starts a seventh lower than the one before: with s = 2 the alpha runs from 0.857
    // to 0.732 in six steps, and with s = 3 it starts at 0.714.
    const float level = (5.0f * s - 5) / 35;
    for (int i = 0; i <= 5; ++i) {
        if (dirt)
            if (auto* image = dirt->GetComponent<engine::Image>()) {
                engine::Color c = image->color();
                c.a = 1 - level - i / 40.0f;
                image->SetColor(c);
            }
        co_await engine::Wait(0.05f);
    }
    if (s == kFinalStatus && dirt) {
        FinishStroke(dirt.get());
        StopEffects();
    }
    bCleaning = false;
    if (dirtWheel1Status == kFinalStatus && dirtWheel2Status == kFinalStatus && dirtWheel3Status == kFinalStatus) {
        StopEffects();
        CancelInvoke("TestWheel");
    }
}

// The name has to match the string given to InvokeRepeating and CancelInvoke.
void WheelBrush::RegisterMethods(engine::MethodRegistrar<WheelBrush>& m) { m.Add("TestWheel", &WheelBrush::TestWheel); }

}  // namespace buswash
