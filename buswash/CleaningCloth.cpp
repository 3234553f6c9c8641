/*
 * Counts the rubs of the cloth over the wax spots and fades each spot's wax in step by step. A
 * drag starts the repeating TestWax, which hands the spot hit at the pointer to AddWax; that
 * routine raises the spot's count, zeroes its polish count and tells the level manager when the
 * spot is done.
 */
#include "buswash/CleaningCloth.h"

#include "buswash/CarWashLevelManager.h"
#include "buswash/CarWashSoundManager.h"
#include "buswash/Polisher.h"
#include "buswash/WaxSpots.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace buswash {

void CleaningCloth::Awake() { anim = gameObject()->GetComponent<engine::Animator>(); }

int* CleaningCloth::StatusOf(int spot) {
    int* statuses[] = {&wax1Status, &wax2Status, &wax3Status, &wax4Status, &wax5Status};
    return spot >= 1 && spot <= kSpots ? statuses[spot - 1] : nullptr;
}

void CleaningCloth::OnDragStarted() {
    // AddWax takes about 0.3 s (0.05 s, then five waits of 0.05 s), so one fade ends before the
    // next test 0.5 s later.
    InvokeRepeating("TestWax", 0.1f, 0.5f);
    if (anim) anim->SetBool("clean", true);
    CarWashSoundManager::Play(&CarWashSoundManager::Sponge);
}

void CleaningCloth::OnMoved() {
    const engine::Vector3 at = transform()->position();
    transform()->SetEulerAngles({0, 0, at.y * 15 + at.x * 5});
}

void CleaningCloth::OnDragEnded() {
    if (anim) anim->SetBool("clean", false);
    CancelInvoke();
    CarWashSoundManager::Stop(&CarWashSoundManager::Sponge);
}

void CleaningCloth::OnDisable() {
    bDrag = false;
    CancelInvoke();
}

void CleaningCloth::TestWax() {
    if (!bDrag) return;
    if (engine::GameObject* spot = FirstHitNamed(PointerScreenPosition(), "Wax")) StartRoutine(AddWax(spot->name));
}

engine::Routine CleaningCloth::AddWax(std::string name) {
    co_await engine::Wait(0.05f);
    engine::Ref<engine::Image> image(WaxImage(name));
    if (polisher) polisher->StopSparcles();
    const int spot = PieceNumber(name, "Wax", kSpots);
    int s = 0;
    if (int* status = StatusOf(spot)) {
        s = (*status)++;
        if (polisher) *polisher->StatusOf(spot) = 0;
    }
    // s is the count before this rub: s = 1 fades from 0 to 0.25, s = 3 from 0.67 to 0.92.
    const float level = (5.0f * s - 5) / 15;
    for (int i = 0; i <= 5; ++i) {
        SetWaxAlpha(image, level + i / 20.0f);
        if (i < 5) co_await engine::Wait(0.05f);
    }
    // Testing for exactly 3 gives the star on the fourth rub and none as the count climbs past it.
    if (s != 3) co_return;
    RemoveFromList(LeftToBeCleaned, name);
    if (CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get()) controller->AddStarWaxCar();
}

void CleaningCloth::RegisterMethods(engine::MethodRegistrar<CleaningCloth>& m) {
    m.Add("TestWax", &CleaningCloth::TestWax);
}

}  // namespace buswash
