/*
 * Moves a bottle between the player's hand, the blender and its own place. A press hands the drag
 * component its speed and marks the bottle held; a held bottle that enters the blender's trigger
 * starts the pour routine, which glides it to the pouring point, plays animation, sound and
 * stream, reports colour and index to the stage and then lets the bottle go. The stage's
 * pouringSequenceStarted bars new grabs and triggered pours, while the bottle's own pouring flag
 * makes mouse releases and the return glide give way. Start has to record place and speed before a
 * return makes sense.
 */
#include "kitchen/PotionScript.h"

#include <cmath>

#include "dragkit/ItemDrag.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "kitchen/MagicPotionManager.h"
#include "kitchen/SoundManagerPotionMaker.h"
#include "shell/Timer.h"

namespace kitchen {

namespace {

constexpr const char* kBlender = "BlenderImage";
constexpr float kPouringZ = 14;
constexpr float kPouringPlaneDistance = 0.05f;
constexpr float kApproachSpeed = 7;
constexpr float kStepSeconds = 0.01f;
constexpr float kReferenceDpi = 96;

MagicPotionManager* Stage() { return MagicPotionManager::magicPotionManager.get().get(); }

float PlaneDistance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

}  // namespace

// 192 dpi gives 2 and 48 gives 0.5; zero, negative, NaN or infinite readings give 1, so a bad
// reading cannot freeze the return glide.
float PotionScript::DensityFactor(float dpi) { return dpi > 0 && std::isfinite(dpi) ? dpi / kReferenceDpi : 1.0f; }

dragkit::ItemDrag* PotionScript::Drag() const { return gameObject()->GetComponent<dragkit::ItemDrag>(); }

void PotionScript::Start() {
    startPosition = transform()->position();
    if (dragkit::ItemDrag* drag = Drag()) startSpeed = drag->draggingSpeed;
    pouring = false;
    started_ = true;
}

void PotionScript::OnEnable() {
    MagicPotionManager* stage = Stage();
    // Until Start has recorded the place, startPosition is still the origin, and an earlier enable
    // would throw the object there.
    if (!started_ || !stage || !stage->firstTimeStarted) return;
    transform()->SetPosition(startPosition);
    if (!potion && potionUsed)
        if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play("MissionPotionUsed");
}

void PotionScript::OnMouseDown() {
    MagicPotionManager* stage = Stage();
    dragkit::ItemDrag* drag = Drag();
    if (potion && stage && !stage->pouringSequenceStarted) {
        if (drag) {
            drag->draggingSpeed = stage->potionsDraggingSpeed;
            drag->backToStartPosition = false;
        }
        holdingThisPotion = true;
        return;
    }
    // A mission slot, or a bottle pressed while another pours: it does not follow the finger.
    if (drag) drag->draggingSpeed = 0;
    // Keeps OnTriggerEnter2D from taking this bottle for one in the player's hand.
    holdingThisPotion = false;
}

void PotionScript::OnMouseUp() {
    // A release during a pour is ignored, because PourSequence calls Released itself near its end.
    if (potion && !pouring) Released();
}

void PotionScript::Released() {
    holdingThisPotion = false;
    if (dragkit::ItemDrag* drag = Drag()) {
        drag->backToStartPosition = true;
        drag->draggingSpeed = startSpeed;
        // The drag ends before this release with the return still off, so the grab's enlargement stays
        // unless the drag component's return undoes it here.
        drag->BackToStartPosition();
    }
    ReturnToStartPosition();
}

void PotionScript::ReturnToStartPosition() { StartRoutine("ReturnToStartPosition", ReturnRoutine()); }

engine::Routine PotionScript::ReturnRoutine() {
    // With the default speed of 0.1, a step covers 0.1 units at 96 dpi and 0.2 at 192. Once a step
    // ends less than 2 units from home, the snap closes the gap and the loop ends. A pour that
    // begins meanwhile ends it too, so the two routines do not pull against each other.
    while (engine::Vector3::Distance(transform()->position(), startPosition) >= kArrivedDistance && !pouring) {
        MagicPotionManager* stage = Stage();
        const float speed = stage ? stage->potionsReturningSpeed : 0;
        transform()->SetPosition(engine::Vector3::MoveTowards(transform()->position(), startPosition,
                                                              speed * DensityFactor(engine::Screen::dpi())));
        co_await engine::Wait(kStepSeconds);
        if (engine::Vector3::Distance(transform()->position(), startPosition) < kArrivedDistance)
            transform()->SetPosition(startPosition);
    }
}

void PotionScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->name != kBlender) return;
    MagicPotionManager* stage = Stage();
    // Also once the fourth juice is made: the stage is closing and takes no more pours. And only a bottle in the
    // player's hand pours: one gliding home after its pour may cross the blender on the way.
    if (!stage || stage->pouringSequenceStarted || stage->allJuicesMade() || !holdingThisPotion) return;
    // Set before the routine starts, so that neither a mouse release nor a running glide takes the
    // bottle home.
    pouring = true;
    if (dragkit::ItemDrag* drag = Drag()) drag->SetEnabled(false);
    StartRoutine("PourSequence", PourSequence());
}

// Starts the same routine without the trigger's tests, so the bottle need not be held.
void PotionScript::GoToPouringPositionAndPour() { StartRoutine("PourSequence", PourSequence()); }

engine::Routine PotionScript::PourSequence() {
    MagicPotionManager* stage = Stage();
    if (!stage) co_return;
    // Stage, drag and stream are kept as handles because the routine sleeps several times; one
    // destroyed meanwhile reads as empty and is skipped.
    const engine::Ref<MagicPotionManager> running(stage);
    stage->pouringSequenceStarted = true;
    const engine::Ref<dragkit::ItemDrag> drag(Drag());
    if (drag) drag->draggingSpeed = 0;

    const engine::Ref<engine::GameObject> pourAt = running->potionPouringPosition;
    if (pourAt) {
        const auto goal = [&pourAt] {
            const engine::Vector3 p = pourAt->transform()->position();
            return engine::Vector3{p.x, p.y, kPouringZ};
        };
        // Each step covers a share of the way left: a 0.02 s frame gives 0.14, so 0.86 of the
        // distance remains. Such steps keep shrinking, hence the snap within 0.05. The test
        // ignores depth.
        while (pourAt && PlaneDistance(transform()->position(), goal()) >= kPouringPlaneDistance) {
            if (drag) drag->StopAllRoutines();
            transform()->SetPosition(
                engine::Vector3::Lerp(transform()->position(), goal(), engine::Time::deltaTime() * kApproachSpeed));
            co_await engine::Wait(kStepSeconds);
            if (pourAt && PlaneDistance(transform()->position(), goal()) <= kPouringPlaneDistance)
                transform()->SetPosition(goal());
        }
    }
    auto* animator = gameObject()->GetComponent<engine::Animator>();
    if (animator) animator->Play("PotionPour");
    co_await engine::Wait(0.34);

    SoundManagerPotionMaker::PlaySound("FruitInBlenderSound");
    engine::ParticleSystem* juice = transform()->childCount() > 0
                                        ? transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>()
                                        : nullptr;
    const engine::Ref<engine::ParticleSystem> stream(juice);
    if (stream) stream->Play();
    // The liquid takes the start colour of the first child's particles, or white when there is no
    // such child or particle system.
    if (running) running->ChangeLiquidColor(stream ? stream->main.startColor : engine::Color::white());
    co_await engine::Wait(0.52);

    if (stream) stream->Stop();
    co_await engine::Wait(0.32);

    // The stage judges the bottle 1.18 seconds after the pour animation begins (0.34 + 0.52 +
    // 0.32), while the bottle is still at the blender.
    if (running) running->CheckIfPotionIsMission(potionIndex);
    if (drag) drag->draggingSpeed = startSpeed;
    // Must be cleared before Released, since the return glide it starts stops as soon as it sees
    // pouring set.
    pouring = false;
    Released();
    shell::Timer::Schedule(engine::Ref<engine::Behaviour>(this), 1.0f, [drag] {
        if (drag) drag->SetEnabled(true);
    });
    co_await engine::Wait(0.33);

    if (animator) animator->Play("PotionAppear");
    // Off again until the timer set above fires, one second after the release, so the bottle
    // cannot be dragged while it reappears.
    if (drag) drag->SetEnabled(false);
}

void PotionScript::RegisterMethods(engine::MethodRegistrar<PotionScript>& m) {
    m.Add("GoToPouringPositionAndPour", &PotionScript::GoToPouringPositionAndPour)
        .Add("ReturnToStartPosition", &PotionScript::ReturnToStartPosition);
}

}  // namespace kitchen
