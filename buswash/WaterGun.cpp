/*
 * Sprays the stains off the vehicle: while the gun is pressed, a test twice a second looks for a
 * stain near the spray point, and a hit starts a fade that ends in a star. The hit flags, the
 * number of the fading stain and LeftToBeCleaned carry the progress between these steps. Start
 * fills the stain references and the list, so it has to run before the first test.
 */
#include "buswash/WaterGun.h"

#include "buswash/CarWashLevelManager.h"
#include "buswash/CarWashSoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Image.h"

namespace buswash {

namespace {
// Replaces the whole colour, so a tint on the image becomes white. An object that is null or has
// no image is skipped.
void SetAlpha(engine::GameObject* object, float alpha) {
    if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) {
        engine::Color c = engine::Color::white();
        c.a = alpha;
        image->SetColor(c);
    }
}
}  // namespace

// Numbers start at 1. The 0 that fadingStain_ holds when no stain is fading gives null, so the
// rollback then does nothing.
bool* WaterGun::HitFlag(int number) {
    bool* flags[] = {&bStain1, &bStain2, &bStain3, &bStain4, &bStain5};
    return number >= 1 && number <= kStains ? flags[number - 1] : nullptr;
}

void WaterGun::Start() {
    // A vehicle without stains: nothing to do. Only the gun goes; its parent holds the hose as well.
    if (!engine::GameObject::Find("CAR/Mask/Stains/stain1")) {
        engine::Debug::Log("WaterGun: this vehicle has no stains");
        LeftToBeCleaned.clear();
        gameObject()->SetActive(false);
        return;
    }
    LeftToBeCleaned = "stain1,stain2,stain3,stain4,stain5,";
    anim = gameObject()->GetComponent<engine::Animator>();
    splash2 = transform()->Find("splash2");
    engine::Ref<engine::GameObject>* stains[] = {&Stain1, &Stain2, &Stain3, &Stain4, &Stain5};
    for (int n = 1; n <= kStains; ++n)
        *stains[n - 1] = engine::GameObject::Find(engine::Concat("CAR/Mask/Stains/stain", n));
    CollectHosePieces("T1");
    SetVisible(false);
    transform()->SetPosition(RestPosition());
    // Target and position agree, so the first press does not steer towards a leftover point.
    destinationPos = transform()->position();
}

void WaterGun::OnPress() {
    // The first test comes after half a second, so a shorter press cleans nothing.
    InvokeRepeating("TestClean", 0.5f, 0.5f);
    CarWashSoundManager::Play(&CarWashSoundManager::Compressor);
}

void WaterGun::OnRelease() {
    CancelInvoke("TestClean");
    CarWashSoundManager::Stop(&CarWashSoundManager::Compressor);
}

void WaterGun::TestClean() {
    if (!bDrag || !splash2) return;
    const engine::Ref<engine::GameObject> stains[] = {Stain1, Stain2, Stain3, Stain4, Stain5};
    for (int n = 1; n <= kStains; ++n) {
        bool* hit = HitFlag(n);
        if (*hit || !stains[n - 1]) continue;
        if (PlanarDistance(stains[n - 1]->transform()->position(), splash2->position()) >= distance) continue;
        *hit = true;
        // The flag is already set, so later tests pass over this stain while it fades. The return
        // leaves other stains in reach for the next test.
        StartRoutine("HideStain", HideStain(stains[n - 1], n));
        return;
    }
}

engine::Routine WaterGun::HideStain(engine::Ref<engine::GameObject> stain, int number) {
    fadingStain_ = number;
    // The name leaves the list before the fade, which is why the rollback has to append it again.
    // The star waits for eleven steps, alpha 1 down to 0 in about 0.55 seconds.
    RemoveFromList(LeftToBeCleaned, stain->name);
    for (int i = 0; i <= 10; ++i) {
        SetAlpha(stain.get(), 1 - i / 10.0f);
        co_await engine::Wait(0.05f);
    }
    fadingStain_ = 0;
    if (CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get()) controller->AddStarStains();
}

void WaterGun::RollBackPieceInHand() {
    // Switched off during a fade: the stain shows again and can be hit once more.
    if (bool* hit = HitFlag(fadingStain_)) {
        *hit = false;
        const engine::Ref<engine::GameObject> stains[] = {Stain1, Stain2, Stain3, Stain4, Stain5};
        if (engine::GameObject* stain = stains[fadingStain_ - 1].get()) {
            SetAlpha(stain, 1);
            LeftToBeCleaned += stain->name + ",";
        }
    }
    fadingStain_ = 0;
}

void WaterGun::RegisterMethods(engine::MethodRegistrar<WaterGun>& m) { m.Add("TestClean", &WaterGun::TestClean); }

}  // namespace buswash
