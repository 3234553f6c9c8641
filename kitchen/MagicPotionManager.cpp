/*
 * Runs the juice stage: missions are drawn from the bottles, each poured bottle is checked against
 * them, and a completed set makes one juice. A wrong bottle or a completed set leads to
 * RestartRoutine, which whitens the liquid and draws new missions; after the last juice, timers
 * play the curtain and fill the glasses on the tray. indices and usedIndices together hold the
 * bottle numbers, and usedIndices must be put back before each draw. pouringSequenceStarted is
 * cleared here once a pour has been dealt with.
 */
#include "kitchen/MagicPotionManager.h"

#include <algorithm>
#include <string>

#include "dragkit/ItemDrag.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "kitchen/PotionScript.h"
#include "kitchen/SoundManagerPotionMaker.h"
#include "shell/GlobalVariables.h"
#include "shell/MenuManager.h"
#include "shell/Timer.h"

namespace kitchen {

namespace {

using engine::GameObject;

constexpr float kStartDelay = 0.1f;
// A later restart takes 0.7 + 1.2 + 0.34 = 2.24 seconds before the new missions are drawn.
constexpr float kPuffDelay = 0.7f;
constexpr float kWhiteDelay = 1.2f;
constexpr float kSwapSeconds = 0.34f;
constexpr float kColourDelay = 0.2f;
constexpr float kColourStep = 0.02f;
constexpr float kAutomaticPourGap = 2.0f;
constexpr float kCurtainDelay = 1.0f;
constexpr float kTrayDelay = 3.0f;

// Gives null for an empty reference as well as for an object without the script, so slots and
// bottles need one check.
PotionScript* ScriptOf(const engine::Ref<GameObject>& object) {
    return object ? object->GetComponent<PotionScript>() : nullptr;
}

void PlayState(GameObject* object, const char* state) {
    if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr) animator->Play(state);
}

engine::ParticleSystem* EffectOf(GameObject* object) {
    return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}

GameObject* CanvasChild(const char* path) {
    GameObject* canvas = GameObject::Find("Canvas");
    engine::Transform* found = canvas ? canvas->transform()->Find(path) : nullptr;
    if (!found) engine::Debug::LogWarning(engine::Concat("MagicPotionManager: no \"Canvas/", path, "\""));
    return found ? found->gameObject() : nullptr;
}

}  // namespace

void MagicPotionManager::Awake() {
    // One finger at a time while the bottles are out; the scenes after this one get the switch back.
    multiTouchBefore_ = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(false);
}

void MagicPotionManager::OnDestroy() { engine::Input::SetMultiTouchEnabled(multiTouchBefore_); }

void MagicPotionManager::OnEnable() {
    // The bottle numbers are set up and the stage started only while it has not begun; enabling
    // the object later just unblocks the clicks and keeps the running missions.
    if (!gameStarted) {
        indices.clear();
        for (int i = 0; i < kBottleCount; ++i) indices.push_back(i);
        usedIndices.clear();
        magicPotionManager = engine::Ref<MagicPotionManager>(this);
        StartRoutine("StartGame", StartRoutineOfStage());
    }
    UnblockClicks();
}

void MagicPotionManager::StartGame() { StartRoutine("StartGame", StartRoutineOfStage()); }

engine::Routine MagicPotionManager::StartRoutineOfStage() {
    co_await engine::Wait(kStartDelay);
    gameFinished = false;
    gameStarted = true;
    RestartMissionPotions(false);
}

void MagicPotionManager::RestartMissionPotions(bool puff) {
    StartRoutine("RestartMissionPotions", RestartRoutine(puff));
}

// The first call draws the missions at once, without sound or waits. Later calls run the whole
// sequence: puff, sound, white liquid, swap animation, then the draw.
engine::Routine MagicPotionManager::RestartRoutine(bool puff) {
    if (!firstTimeStarted) {
        firstTimeStarted = true;
        indices.insert(indices.end(), usedIndices.begin(), usedIndices.end());
        DrawMissions();
        pouringSequenceStarted = false;
        co_return;
    }
    co_await engine::Wait(kPuffDelay);
    if (puff)
        if (auto* effect = EffectOf(puffParticleHolder.get())) effect->Play();
    SoundManagerPotionMaker::PlaySound("WrongFruitBlenderedSound");
    co_await engine::Wait(kWhiteDelay);
    // Also writes white to the current entry of the saved juices. GameCompleted has already raised
    // juicesFinished by then, so a finished juice keeps its colour.
    ChangeLiquidColor(engine::Color::white());
    // The swap animation sits on the parent of the first mission slot, so one call is enough for
    // the group.
    if (!missionItems.empty() && missionItems[0] && missionItems[0]->transform()->parent())
        PlayState(missionItems[0]->transform()->parent()->gameObject(), "SwapMissionPotions");
    co_await engine::Wait(kSwapSeconds);
    // Every bottle can be asked for again, those of the missions just played too.
    indices.insert(indices.end(), usedIndices.begin(), usedIndices.end());
    DrawMissions();
    // Cleared only after the draw, so the flag does not fall while the old missions are still in
    // place.
    if (MagicPotionManager* running = magicPotionManager.get().get()) running->pouringSequenceStarted = false;
}

// Draws without repeats, as each number moves from indices to usedIndices. From {0,1,2,3,4}, k = 1
// takes bottle 1 and leaves {0,2,3,4}; k = 1 again then takes bottle 2. A slot without a script,
// or one reached when no numbers are left, is skipped.
void MagicPotionManager::DrawMissions() {
    // The caller must have put the old numbers back into indices first; otherwise they would be
    // lost to later draws.
    usedIndices.clear();
    for (const engine::Ref<GameObject>& slot : missionItems) {
        PotionScript* mission = ScriptOf(slot);
        if (!mission || indices.empty()) continue;
        const int k = engine::Random::Range(0, static_cast<int>(indices.size()));
        const int i = indices[k];
        // A number without a picture still becomes the mission; the slot then keeps its old
        // sprite.
        if (auto* image = slot->GetComponent<engine::Image>(); image && i < static_cast<int>(allPotions.size()))
            image->SetSprite(allPotions[i]);
        mission->potionIndex = i;
        mission->potionUsed = false;
        PlayState(slot.get(), "MissionPotionIdle");
        usedIndices.push_back(i);
        indices.erase(indices.begin() + k);
    }
    std::string missions;
    for (int i : usedIndices) missions += engine::Concat(missions.empty() ? "" : " ", i);
    engine::Debug::Log("Missions: ", missions);
}

// Sets the glass and the blender's particles at once, while ColorRoutine fades the liquid images
// after a short delay. The colour is also saved for the juice in progress, so the last call before
// completion decides what the tray shows.
void MagicPotionManager::ChangeLiquidColor(engine::Color color) {
    StartRoutine(ColorRoutine(color));
    if (glass && glass->transform()->childCount() > 0)
        if (auto* image = glass->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>())
            image->SetColor(color);
    if (engine::Transform* liquid = blender ? blender->transform()->Find("AnimationHolder/Liquid") : nullptr)
        if (auto* effect = EffectOf(liquid->gameObject())) effect->main.startColor = color;
    // Once all juices are made the count equals kJuicesToMake, which would be past the last entry.
    if (juicesFinished >= 0 && juicesFinished < kJuicesToMake)
        shell::GlobalVariables::juices.get()[juicesFinished] = color;
}

engine::Routine MagicPotionManager::ColorRoutine(engine::Color color) {
    co_await engine::Wait(kColourDelay);
    float timer = 0;
    do {
        for (engine::Ref<engine::Image>* liquid : {&liquidImage1, &liquidImage2, &liquidImage3})
            if (*liquid) (*liquid)->SetColor(engine::Color::Lerp((*liquid)->color(), color, timer));
        for (GameObject* holder : {liquidParticle.get(), puffParticleHolder.get()})
            if (auto* effect = EffectOf(holder)) effect->main.startColor = color;
        co_await engine::Wait(kColourStep);
        timer += kColourStep;
    } while (timer < 1);
}

// Compares a poured bottle with the open missions. A match frees the pouring flag at once; a miss
// restarts the whole set, including missions already done, and the flag is freed at the end of
// that restart.
void MagicPotionManager::CheckIfPotionIsMission(int potionIndex) {
    if (allJuicesMade()) return;
    bool matched = false;
    for (const engine::Ref<GameObject>& slot : missionItems) {
        PotionScript* mission = ScriptOf(slot);
        if (!mission || mission->potionIndex != potionIndex || mission->potionUsed) continue;
        // Set before CheckIfGameIsFinished, which reads this flag to see whether any mission is
        // still open.
        mission->potionUsed = true;
        PlayState(slot.get(), "MissionPotionUsed");
        matched = true;
        CheckIfGameIsFinished();
    }
    if (matched)
        pouringSequenceStarted = false;
    else
        RestartMissionPotions(true);
}

void MagicPotionManager::CheckIfGameIsFinished() {
    gameFinished = std::all_of(missionItems.begin(), missionItems.end(), [](const engine::Ref<GameObject>& slot) {
        const PotionScript* mission = ScriptOf(slot);
        // A slot without a script counts as done, so it cannot hold up the stage.
        return !mission || mission->potionUsed;
    });
    if (gameFinished) GameCompleted();
}

void MagicPotionManager::GameCompleted() {
    if (blender && blender->transform()->childCount() > 0)
        PlayState(blender->transform()->GetChild(0)->gameObject(), "BlenderPour");
    // Raised before the restart, because whitening the liquid writes to the entry at this index:
    // after the first juice, entry 0 keeps its colour and entry 1 turns white.
    ++juicesFinished;
    if (juicesFinished < kJuicesToMake) {
        RestartMissionPotions(false);
        return;
    }
    // Both delays count from now: the curtain starts after 1 second, and the tray is filled after
    // 3, two seconds into the transition.
    const engine::Ref<engine::Behaviour> host(this);
    shell::Timer::Schedule(host, kCurtainDelay, [] {
        if (GameObject* canvas = GameObject::Find("Canvas"))
            if (auto* menus = canvas->GetComponent<shell::MenuManager>()) menus->PlayTransitionNoLoadScene();
    });
    shell::Timer::Schedule(host, kTrayDelay, [self = engine::Ref<MagicPotionManager>(this)] {
        if (self) self->ShowJuicesOnTray();
    });
}

void MagicPotionManager::ShowJuicesOnTray() {
    // The stage hides itself first; the rest of the method works on objects found below the
    // canvas.
    gameObject()->SetActive(false);
    for (int n = 1; n <= kJuicesToMake; ++n)
        if (GameObject* juice = CanvasChild(engine::Concat("Kitchen/Table/Tray/Glass", n, "/Juice").c_str()))
            if (auto* image = juice->GetComponent<engine::Image>()) {
                // Glasses count from 1 and the saved colours from 0, so Glass1 shows entry 0.
                image->SetColor(shell::GlobalVariables::juices.get()[n - 1]);
                image->SetFillAmount(1);
            }
    if (GameObject* finish = CanvasChild("TopUI/FinishButton")) finish->SetActive(true);
    if (GameObject* cook = CanvasChild("Kitchen/Cook")) cook->SetActive(false);
}

// True when no bottle is pouring, and so also true for an empty list; callers have to read it that
// way round.
bool MagicPotionManager::CheckIfAtLeastOnePotionIsPouring() const {
    return std::none_of(potionObjects.begin(), potionObjects.end(), [](const engine::Ref<GameObject>& bottle) {
        const PotionScript* script = ScriptOf(bottle);
        return script && script->pouring;
    });
}

void MagicPotionManager::BlockClicks() {
    if (clickBlocker) clickBlocker->SetActive(true);
}

void MagicPotionManager::UnblockClicks() {
    if (clickBlocker) clickBlocker->SetActive(false);
}

void MagicPotionManager::VideoWatchedRewardPlayer() { StartRoutine("AutomaticPour", AutomaticPour()); }
void MagicPotionManager::MakePotionAutomatically() { StartRoutine("AutomaticPour", AutomaticPour()); }

// Pours the bottles of the open missions one after another. It does not start while a bottle is
// pouring or once the missions are finished.
engine::Routine MagicPotionManager::AutomaticPour() {
    if (gameFinished || !CheckIfAtLeastOnePotionIsPouring()) co_return;
    for (int slot = 0; slot < kAutomaticPourSlots && slot < static_cast<int>(missionItems.size()); ++slot) {
        PotionScript* mission = ScriptOf(missionItems[slot]);
        if (!mission || mission->potionUsed) continue;
        // The same number picks the mission's picture in allPotions and its bottle in
        // potionObjects, so both lists must be in the same order.
        const int index = mission->potionIndex;
        if (index >= 0 && index < static_cast<int>(potionObjects.size()))
            if (PotionScript* bottle = ScriptOf(potionObjects[index])) {
                // Drag settings, holding flag and collider are all set before the pour is started
                // on the last line of this block.
                if (auto* drag = bottle->gameObject()->GetComponent<dragkit::ItemDrag>()) {
                    drag->draggingSpeed = potionsDraggingSpeed;
                    drag->backToStartPosition = false;
                }
                bottle->holdingThisPotion = true;
                if (auto* box = bottle->gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
                bottle->GoToPouringPositionAndPour();
            }
        // Two seconds pass after each open mission, even when its bottle was not found; missions
        // already done are skipped without a wait.
        co_await engine::Wait(kAutomaticPourGap);
    }
}

void MagicPotionManager::RegisterMethods(engine::MethodRegistrar<MagicPotionManager>& m) {
    using Self = MagicPotionManager;
    m.Add("StartGame", &Self::StartGame)
        .Add("RestartMissionPotions", &Self::RestartMissionPotions)
        .Add("BlockClicks", &Self::BlockClicks)
        .Add("UnblockClicks", &Self::UnblockClicks)
        .Add("VideoWatchedRewardPlayer", &Self::VideoWatchedRewardPlayer)
        .Add("MakePotionAutomatically", &Self::MakePotionAutomatically)
        .Add("OnMiniGameClosed", &Self::OnMiniGameClosed);
}

}  // namespace kitchen
