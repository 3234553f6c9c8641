#include "buswash/Polisher.h"

#include "buswash/CarWashLevelManager.h"
#include "buswash/CarWashSoundManager.h"
#include "buswash/WaxSpots.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace buswash {

void Polisher::Awake() { anim = gameObject()->GetComponent<engine::Animator>(); }

int* Polisher::StatusOf(int spot) {
    int* statuses[] = {&wax1Status, &wax2Status, &wax3Status, &wax4Status, &wax5Status};
    return spot >= 1 && spot <= kSpots ? statuses[spot - 1] : nullptr;
}

void Polisher::Start() {
    if (!engine::GameObject::Find("CAR/Sparkles")) return;
    engine::Ref<engine::ParticleSystem>* effects[] = {&psSparkles1, &psSparkles2, &psSparkles3, &psSparkles4,
                                                      &psSparkles5};
    for (int n = 1; n <= kSpots; ++n)
        if (engine::GameObject* sparkle = engine::GameObject::Find(engine::Concat("CAR/Sparkles/sp", n)))
            *effects[n - 1] = sparkle->GetComponent<engine::ParticleSystem>();
}

void Polisher::RebuildList() {
    LeftToBeCleaned.clear();
    for (int n = 1; n <= kSpots; ++n)
        if (*StatusOf(n) >= 0) LeftToBeCleaned += engine::Concat("Wax", n, ",");
}

void Polisher::OnEnable() { RebuildList(); }

void Polisher::OnDisable() {
    bDrag = false;
    CancelInvoke();
}

void Polisher::OnDragStarted() {
    InvokeRepeating("TestWax", 0.1f, 0.5f);
    if (anim) anim->SetBool("bPolish", true);
    CarWashSoundManager::Play(&CarWashSoundManager::Compressor);
}

void Polisher::OnDragEnded() {
    if (anim) anim->SetBool("bPolish", false);
    CancelInvoke();
    CarWashSoundManager::Stop(&CarWashSoundManager::Compressor);
}

void Polisher::TestWax() {
    if (!bDrag) return;
    if (engine::GameObject* spot = FirstHitNamed(PointerScreenPosition(), "Wax")) StartRoutine(CleanWax(spot->name));
}

engine::Routine Polisher::CleanWax(std::string name) {
    engine::Debug::Log("CleaningWax");
    co_await engine::Wait(0.05f);
    engine::Ref<engine::Image> image(WaxImage(name));
    const float a0 = image ? image->color().a : 0;
    const int spot = PieceNumber(name, "Wax", kSpots);
    int* status = StatusOf(spot);
    if (!status || *status < 0) co_return;
    const int s = (*status)++;
    const float level = (5.0f * s - 5) / 15;
    for (int i = 0; i <= 5; ++i) {
        const float a = 1 - level - i / 20.0f;
        if (a < a0) SetWaxAlpha(image, a);
        if (i < 5) co_await engine::Wait(0.05f);
    }
    if (s != 3) co_return;
    const engine::Ref<engine::ParticleSystem> effects[] = {psSparkles1, psSparkles2, psSparkles3, psSparkles4,
                                                           psSparkles5};
    if (effects[spot - 1]) {
        effects[spot - 1]->emission.enabled = true;
        effects[spot - 1]->Play();
    }
    *status = -1;
    polished_[spot - 1] = true;
    RemoveFromList(LeftToBeCleaned, name);
    if (CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get()) controller->AddStarPolishCar();
}

void Polisher::StopSparcles() {
    for (auto* effect : {&psSparkles1, &psSparkles2, &psSparkles3, &psSparkles4, &psSparkles5})
        if (*effect) (*effect)->emission.enabled = false;
}

void Polisher::ReopenPolishedSpots() {
    for (int n = 1; n <= kSpots; ++n) {
        if (!polished_[n - 1]) continue;
        polished_[n - 1] = false;
        if (*StatusOf(n) < 0) *StatusOf(n) = 0;
    }
    RebuildList();
}

void Polisher::RegisterMethods(engine::MethodRegistrar<Polisher>& m) {
    m.Add("TestWax", &Polisher::TestWax).Add("StopSparcles", &Polisher::StopSparcles);
}

}  // namespace buswash
