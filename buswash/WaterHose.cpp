/*
 * Washes the dirt spots off and spreads a water sheet over the vehicle while the hose is pressed.
 * Two repeating calls run during a press: one grows the sheet, the other looks for dirt under the
 * spray point and starts a short fade for each hit. The status counters and the sheet's call count
 * outlast a press, so the work goes on where it stopped.
 */
#include "buswash/WaterHose.h"

#include "buswash/CarWashLevelManager.h"
#include "buswash/CarWashSoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace buswash {

// Returns null outside 1 to kSpots; 0 is the value of finishingSpot_ when no spot is being
// finished.
int* WaterHose::StatusOf(int spot) {
    int* statuses[] = {&dirt1Status, &dirt2Status, &dirt3Status, &dirt4Status, &dirt5Status};
    return spot >= 1 && spot <= kSpots ? statuses[spot - 1] : nullptr;
}

void WaterHose::Start() {
    if (engine::GameObject* sheet = engine::GameObject::Find("CAR/MaskWater/Water")) {
        Water = sheet->GetComponent<engine::Image>();
        WaterTR = dynamic_cast<engine::RectTransform*>(sheet->transform());
    }
    anim = gameObject()->GetComponent<engine::Animator>();
    transform()->SetPosition({3, -0.5f, transform()->position().z});
    testPos = transform()->Find("splash/testPos");
    CollectHosePieces("T2");
    SetVisible(false);
    destinationPos = transform()->position();
}

void WaterHose::OnPress() {
    // A fade still running from the last release would fight the white that WashWithWater sets on
    // the sheet.
    StopRoutine("HideWater");
    InvokeRepeating("WashWithWater", 0.02f, 0.02f);
    InvokeRepeating("TestClean", 0.3f, 0.3f);
    CarWashSoundManager::Play(&CarWashSoundManager::WaterHose);
}

// The angle follows the height: 90 degrees at y 0, 66 at y 2 and 120 at y -2.5.
void WaterHose::OnMoved() { transform()->SetEulerAngles({0, 0, transform()->position().y * -12 + 90}); }

void WaterHose::OnRelease() {
    CancelInvoke("WashWithWater");
    CancelInvoke("TestClean");
    // After 30 calls washedPercent is 42, so a release fades the unfinished sheet; the next press
    // shows it at full opacity and goes on with call 31. Once WashWithWater has set 102, it has
    // started the fade itself.
    if (washedPercent <= 100) StartRoutine("HideWater", HideWater());
    CarWashSoundManager::Stop(&CarWashSoundManager::WaterHose);
}

void WaterHose::OnSwitchedOff() {
    if (auto* collider = gameObject()->GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
    CancelInvoke("TestClean");
}

void WaterHose::TestClean() {
    if (!bDrag || !testPos) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // FirstHitNamed gets a screen point, so the world position of the spray point is converted
    // first.
    const engine::Vector3 screen = camera->WorldToScreenPoint(testPos->position());
    if (engine::GameObject* dirt = FirstHitNamed({screen.x, screen.y}, "Dirt")) StartRoutine(CleanDirt(dirt->name));
}

// Takes the name by value because the routine outlives the call that started it. One hit lasts
// four waits, about 0.2 seconds, which is shorter than the 0.3 between tests.
engine::Routine WaterHose::CleanDirt(std::string name) {
    co_await engine::Wait(0.05f);
    engine::GameObject* found = engine::GameObject::Find("CAR/Mask/Dirt/" + name);
    engine::Ref<engine::Image> image(found ? found->GetComponent<engine::Image>() : nullptr);
    const int spot = PieceNumber(name, "Dirt", kSpots);
    int s = 0;
    // s is the count before this hit, so the fourth hit sees 3. A name without a valid number
    // keeps s at 0 and only changes the alpha.
    if (int* status = StatusOf(spot)) s = (*status)++;
    if (s == 3) finishingSpot_ = spot;
    // Each hit starts a third lower than the one before: with s = 2 the alpha runs 0.67, 0.57,
    // 0.47, and with s = 3 it runs 0.33, 0.23, 0.13.
    const float level = (5.0f * s - 5) / 15;
    for (int i = 0; i < 3; ++i) {
        if (image) {
            engine::Color c = image->color();
            c.a = 1 - level - i / 10.0f;
            image->SetColor(c);
        }
        co_await engine::Wait(0.05f);
    }
    if (s != 3) co_return;
    finishingSpot_ = 0;
    if (image) engine::Object::Destroy(image->gameObject());
    RemoveFromList(LeftToBeCleaned, name);
    if (CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get()) controller->AddStarDirt();
}

void WaterHose::RollBackPieceInHand() {
    // Switched off during the fading fourth hit: the spot takes that hit again next time.
    if (int* status = StatusOf(finishingSpot_)) *status = 3;
    finishingSpot_ = 0;
}

void WaterHose::WashWithWater() {
    // Whole calls are counted, 72 at 0.02 seconds, or about 1.4 seconds of pressing in all. The
    // height grows from 184.48 at the first call to 502.56 at the last, where washedPercent is
    // 100.8.
    if (sheetCalls_ < kSheetCalls) {
        ++sheetCalls_;
        washedPercent = sheetCalls_ * 1.4f;
        if (Water) Water->SetColor(engine::Color::white());
        if (WaterTR) {
            WaterTR->SetAnchoredPosition({0, washedPercent * -0.8f + 350});
            WaterTR->SetSizeDelta({600, washedPercent * 3.2f + 180});
        }
        return;
    }
    StopRoutine("HideWater");
    StartRoutine("HideWater", HideWater());
    CancelInvoke("WashWithWater");
    washedPercent = 102;
}

engine::Routine WaterHose::HideWater() {
    if (!Water) co_return;
    // Resumes from the current alpha: at 0.5 the count starts at 10, so a restarted fade does not
    // jump back to full opacity.
    int i = static_cast<int>((1 - Water->color().a) * 20);
    while (i < 21) {
        ++i;
        co_await engine::Wait(0.05f);
        if (!Water) co_return;
        engine::Color c = Water->color();
        c.a = 1 - i / 20.0f;
        Water->SetColor(c);
    }
}

void WaterHose::RegisterMethods(engine::MethodRegistrar<WaterHose>& m) {
    m.Add("TestClean", &WaterHose::TestClean)
        .Add("WashWithWater", &WaterHose::WashWithWater)
        .Add("HideWater", &WaterHose::HideWater);
}

}  // namespace buswash
