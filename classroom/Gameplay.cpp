/*
 * Leads a room through collecting junk, cleaning and decorating, with GamePhase at 1, 2 and 3.
 * RoomStart either begins with phase 1 or, for a room already decorated or re-entered from a
 * mini-game, jumps to phase 3. Collected pieces report to CollectingItemsFinished and cleaned
 * objects to ObjectCleaned; each ends its phase through StartNextPhase. Room 6 adds a laundry
 * chain that closes the machine, pours, washes and parks the laundry before phase 1 may end. The
 * methods for leaving or repeating a room reset run-wide state that the next RoomStart and the
 * pieces build on.
 */
#include "classroom/Gameplay.h"

#include "classroom/Clean.h"
#include "classroom/CleaningTool.h"
#include "classroom/DragToLocation.h"
#include "classroom/GameData.h"
#include "classroom/GameProgressBar.h"
#include "classroom/ItemsSlider.h"
#include "classroom/MenuCleaningTools.h"
#include "classroom/MenuDecorations.h"
#include "classroom/MiniGameConnectWires.h"
#include "classroom/MiniGamePainting.h"
#include "classroom/MiniGame_DrawShapes.h"
#include "classroom/SoundManagerCleaningClassroom.h"
#include "classroom/TutorialCleanClassRoom.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "paint/Tintora.h"
#include "shell/AdsManager.h"
#include "shell/BlockClicks.h"
#include "shell/GlobalVariables.h"

namespace classroom {

namespace {
constexpr const char* kMachine = "CanvasBG/SceneGraphics/WashingMachine";
constexpr const char* kLaundryTarget = "CanvasBG/SceneGraphics/Decorations/P32/CleanLaundryTarget";
constexpr const char* kStaticDecorations = "CanvasBG/SceneGraphics/DecorationsStatic";
constexpr int kWashingCycles = 8;

void BlockClicksFor(float seconds) {
    if (shell::BlockClicks* block = shell::BlockClicks::Instance()) {
        block->SetBlockAll(true);
        block->SetBlockAllDelay(seconds, false);
    }
}

// Searches through the machine's own transform because parts such as the closed door may be
// switched off, where a search from the root would miss them.
engine::GameObject* MachinePart(const char* name) {
    engine::GameObject* machine = engine::GameObject::Find(kMachine);
    engine::Transform* part = machine ? machine->transform()->Find(name) : nullptr;
    if (!part) engine::Debug::LogWarning(engine::Concat("Gameplay: no \"", name, "\" below the washing machine"));
    return part ? part->gameObject() : nullptr;
}

void SetActiveIf(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

void Gameplay::Awake() { instance_ = engine::Ref<Gameplay>(this); }

void Gameplay::OnDestroy() {
    // Another room's controller may already have registered itself, and its entry must survive the
    // destruction of this one.
    if (instance_.get().get() == this) instance_ = engine::Ref<Gameplay>();
}

void Gameplay::Start() { StartRoutine("RoomStart", RoomStart()); }

void Gameplay::SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

engine::Routine Gameplay::RoomStart() {
    BlockClicksFor(1.5f);
    // A flight interrupted by the last scene change left the pick-up lock on.
    DragToLocation::bEnableDrag = true;
    const int room = roomNo;
    if (room == 1 || room == MiniGamePainting::kColouringRoom) {
        StartRoutine("WarmUpPainting", WarmUpPainting());
        co_await engine::Wait(0.1f);
    }
    // An empty decoration string means that no decoration is stored, which is also what the replay
    // button writes. The range test comes first because room - 1 is used as an index.
    const bool decorated = room >= 1 && room <= kRoomCount && !MenuDecorations::LevelDecorations[room - 1].empty();
    if (decorated || bReturnFromMiniGame) {
        bReturnFromMiniGame = false;
        GamePhase = 3;
        SetActiveIf(RightMenuButtons.get(), true);
        SetAllActive(MiniGameStartButtons, true);
        OpenDecorating();
        SetActiveIf(ButtonFinish.get(), true);
        if (LeftMenuCleaning) engine::Object::Destroy(LeftMenuCleaning->gameObject());
        if (gameProgressBar) engine::Object::Destroy(gameProgressBar->gameObject());
        int cleared = 0;
        for (const auto& object : DestroyIfDecorating) {
            if (!object) continue;
            engine::Object::Destroy(object.get());
            ++cleared;
        }
        engine::Debug::Log(
            engine::Concat("Room ", room, ": decorating again, ", cleared, " pieces of junk and dirt cleared away"));
    } else {
        SetAllActive(ShowIfDecorating, false);
        SetActiveIf(ButtonFinish.get(), false);
        SetAllActive(MiniGameStartButtons, false);
        // StartNextPhase counts up before acting, so starting from 0 opens phase 1.
        GamePhase = 0;
        StartNextPhase();
    }
    co_await engine::Wait(0.5f);
    engine::Animator* teacherAnimator = teacher ? teacher->GetComponent<engine::Animator>() : nullptr;
    if (teacherAnimator) teacherAnimator->Play("ShowStewardess");
    if (engine::Transform* holder = teacher ? teacher->transform()->Find("AnimationHolder") : nullptr)
        if (auto* inner = holder->gameObject()->GetComponent<engine::Animator>()) inner->Play("CharacterIdle_Pointing");
    co_await engine::Wait(3);
    if (teacherAnimator) teacherAnimator->Play("HideStewardess");
    if (shell::AdsManager* ads = shell::AdsManager::Instance()) ads->IsVideoRewardAvailable();
}

void Gameplay::OpenDecorating() {
    if (!LeftMenuDecorations) return;
    LeftMenuDecorations->gameObject()->SetActive(true);
    LeftMenuDecorations->ShowDecorationsMenu();
}

// The switch looks at the phase being left: with was at 1, GamePhase is already 2 and case 1 sets
// up cleaning. From phase 3 on, a call raises the number but opens nothing.
void Gameplay::StartNextPhase() {
    const int was = GamePhase++;
    engine::Debug::Log(engine::Concat("Room ", roomNo.get(), ": phase ", GamePhase));
    switch (was) {
        case 0:
            // Pieces register on their first frame, which their execution order puts before this
            // one, so the sum is complete; in room 6 it covers machine and commode together.
            GamePhase1Items = DragToLocation::ToClean + DragToLocation::ToClean_L2;
            StartRoutine(ShowTrashCanLater());
            break;
        case 1:
            SetActiveIf(RightMenuButtons.get(), true);
            GamePhase2Items = Clean::CleanAndFixItemsCount;
            ShowProgress(GamePhase2Items);
            if (LeftMenuCleaning) {
                LeftMenuCleaning->gameObject()->SetActive(true);
                LeftMenuCleaning->ShowMenu();
            }
            TutorialCleanClassRoom::PhaseStarted();
            break;
        case 2:
            SetAllActive(MiniGameStartButtons, true);
            OpenDecorating();
            SetActiveIf(ButtonFinish.get(), true);
            CleaningFinished();
            if (LeftMenuCleaning) engine::Object::Destroy(LeftMenuCleaning->gameObject(), 2);
            SetAllActive(ShowIfDecorating, true);
            break;
        default: break;
    }
}

engine::Routine Gameplay::ShowTrashCanLater() {
    co_await engine::Wait(1);
    ShowProgress(GamePhase1Items);
    if (roomNo >= 1 && roomNo <= 4) {
        engine::GameObject* can = engine::GameObject::Find("TrashCan");
        TrashCan = can ? can->GetComponent<engine::Animator>() : nullptr;
        if (TrashCan) TrashCan->SetBool("Show", true);
    }
}

void Gameplay::ShowProgress(int totalSteps) {
    if (!gameProgressBar) return;
    gameProgressBar->TotalSteps = totalSteps;
    gameProgressBar->ShowProgressBar();
}

void Gameplay::CleaningFinished() {
    if (LeftMenuCleaning) LeftMenuCleaning->HideMenu();
    if (gameProgressBar) gameProgressBar->HideProgressBar();
    SetActiveIf(ButtonFinish.get(), true);
    TutorialCleanClassRoom::PhaseStarted();
}

void Gameplay::CollectingItemsFinished() {
    // Late or repeated reports (room 6 has two destinations and a wash) end phase 1 once only.
    if (GamePhase != 1 || phase1Ended_) return;
    // In room 6 the last laundry piece reports while the wash is still to come and is turned away
    // here. Once the clean laundry is parked, MoveClaenLaundry reports again, and that call passes
    // if both counts are at zero; a commode piece put away later makes the final report itself.
    // Without a full machine no wash is waited for.
    if (roomNo == 6 &&
        (DragToLocation::ToClean > 0 || DragToLocation::ToClean_L2 > 0 || (Room6WashingMachineFull && !laundryParked_)))
        return;
    phase1Ended_ = true;
    StopAndPlaySound(&SoundManagerCleaningClassroom::CleaningFinished);
    if (TrashCan) TrashCan->SetBool("Show", false);
    StartNextPhase();
}

void Gameplay::ChangeProgressBar() {
    if (gameProgressBar) gameProgressBar->IncreaseBar();
}

void Gameplay::ObjectCleaned(int toolNO) {
    // The menu is told first so that IsCleaningFinished, asked next, can take this object into
    // account.
    if (LeftMenuCleaning) LeftMenuCleaning->ObjectCleaned(toolNO);
    // One star per room: a report that arrives after the last one changes nothing more.
    if (GamePhase == 2 && !starGiven_ && LeftMenuCleaning && LeftMenuCleaning->IsCleaningFinished()) {
        // GamePhase stays 2 for another second, so it cannot keep out a second report; starGiven_
        // does.
        starGiven_ = true;
        StartRoutine(NextPhaseAfter(1));
        GameData::TotalStars = GameData::TotalStars + 1;
        // Saving also works out the room locks again, so ChildClickNextLevel sees a room that this
        // star has just opened.
        GameData::SetStarsToPP();
    }
    ChangeProgressBar();
    // The help shows one tool until its first object is done, then lets every tool be dragged and leaves the
    // room; a help that shows a second tool hands over to it first. Without a help every tool is free.
    TutorialCleanClassRoom* help = TutorialCleanClassRoom::Instance();
    if (!help) {
        CleaningTool::OneToolEnabledNo = -1;
    } else if (help->phase2BTool == -1 && help->gameObject()->activeSelf()) {
        CleaningTool::OneToolEnabledNo = -1;
        help->StopAllRoutines();
        help->CancelInvoke();
        help->gameObject()->SetActive(false);
    } else if (toolNO != help->phase2BTool && help->phase2BTool >= 0) {
        help->SwapTutorialTool();
    }
}

engine::Routine Gameplay::NextPhaseAfter(float seconds) {
    co_await engine::Wait(seconds);
    StartNextPhase();
}

void Gameplay::CloseWashingMachine() { StartRoutine("CloseWashingMachine", CloseWashingMachineRoutine()); }

engine::Routine Gameplay::CloseWashingMachineRoutine() {
    // The wait lets the piece whose count-down sent this message finish its own routine first.
    // Machine laundry was made a child of the target, so destroying the target removes that
    // laundry with it.
    co_await engine::FixedStep();
    if (engine::GameObject* target = MachinePart("WashingMachineTarget")) engine::Object::Destroy(target);
    SetActiveIf(MachinePart("DoorOpened"), false);
    SetActiveIf(MachinePart("DoorClosed"), true);
    engine::GameObject* lid = MachinePart("Lid");
    SetActiveIf(lid, true);
    if (Room6CommodeClosed && Room6WashingMachineFull) {
        engine::GameObject* detergent = engine::GameObject::Find("Detergent");
        if (auto* pour = detergent ? detergent->GetComponent<DragToLocation>() : nullptr) pour->SetEnabled(true);
        if (TutorialCleanClassRoom* help = TutorialCleanClassRoom::Instance())
            help->StartOverrideTutorial(engine::GameObject::Find("DetergentBottle"), lid);
    }
}

// Called from DragToLocation::AnimationFinished. It sets the machine running, and from there the
// wash is driven by WashingMachineAnimationCycleFinished, which counts the cycles.
void Gameplay::DetergentFinished() {
    SetActiveIf(MachinePart("Lid"), false);
    if (engine::GameObject* machine = engine::GameObject::Find(kMachine))
        if (auto* animator = machine->GetComponent<engine::Animator>()) animator->SetBool("bWashing", true);
    if (engine::GameObject* particles = MachinePart("ParticlesWashingMachine"))
        if (auto* system = particles->GetComponent<engine::ParticleSystem>()) system->Play();
    if (TutorialCleanClassRoom* help = TutorialCleanClassRoom::Instance()) help->StopOverridingTutorial();
    StopAndPlaySound(&SoundManagerCleaningClassroom::CleaningFinished);
}

void Gameplay::WashingMachineAnimationCycleFinished() {
    // Comparing for inequality lets the eighth cycle alone through: the first seven return, and so
    // would a ninth that arrives after the wash has been switched off.
    if (++wmCycle != kWashingCycles) return;
    if (engine::GameObject* machine = engine::GameObject::Find(kMachine))
        if (auto* animator = machine->GetComponent<engine::Animator>()) animator->SetBool("bWashing", false);
    SetActiveIf(MachinePart("DoorOpened"), true);
    SetActiveIf(MachinePart("DoorClosed"), false);
    StartRoutine("MoveClaenLaundry", MoveClaenLaundry());
}

engine::Routine Gameplay::MoveClaenLaundry() {
    // The washed laundry waits switched off in its corner, where a search from the root would not see it.
    engine::GameObject* target = engine::GameObject::Find(kLaundryTarget);
    engine::Transform* corner = target ? target->transform()->parent() : nullptr;
    engine::Transform* hidden = corner ? corner->Find("CleanLaundry") : nullptr;
    engine::GameObject* found = hidden ? hidden->gameObject() : nullptr;
    if (!found || !target) {
        engine::Debug::LogWarning("Gameplay: no clean laundry or no place for it");
        co_return;
    }
    engine::Ref<engine::GameObject> laundry(found);
    laundry->SetActive(true);
    const engine::Vector3 goal = target->transform()->position();
    co_await engine::Wait(0.5f);
    // t rises by half the step time up to 0.5, so the move takes about one second. Since each step
    // starts from the current place, stopping at 0.5 is enough: with steps of 0.02 seconds t takes
    // some 50 values from 0.01 to 0.5, and the gap shrinks to less than a millionth.
    for (float t = 0; t < 0.5f;) {
        co_await engine::FixedStep();
        if (!laundry) co_return;
        t += engine::Time::fixedDeltaTime() / 2;
        laundry->transform()->SetPosition(Lerp(laundry->transform()->position(), goal, t));
    }
    laundry->transform()->SetParent(target->transform(), true);
    co_await engine::FixedStep();
    if (engine::GameObject* shelf = engine::GameObject::Find(kStaticDecorations)) {
        for (const char* name : {"Detergent", "Detergent2"})
            if (engine::GameObject* bottle = engine::GameObject::Find(name))
                bottle->transform()->SetParent(shelf->transform(), true);
    }
    // The flag must be set before the report, or CollectingItemsFinished would still turn it away.
    laundryParked_ = true;
    CollectingItemsFinished();
}

void Gameplay::HideDrawer() { StartRoutine("HideDrawer", HideDrawerRoutine()); }

engine::Routine Gameplay::HideDrawerRoutine() {
    engine::Ref<engine::GameObject> drawer(engine::GameObject::Find("Drawer"));
    if (!drawer) co_return;
    engine::Ref<engine::CanvasGroup> group(drawer->GetComponent<engine::CanvasGroup>());
    if (engine::Transform* particles = drawer->transform()->Find("ParticlesDrawer"))
        if (auto* system = particles->gameObject()->GetComponent<engine::ParticleSystem>()) system->Play();
    // The drawer fades by one alpha unit per second and is then destroyed together with the junk
    // parented to it in room 5. Without a CanvasGroup the loop is skipped and it goes at once.
    while (group && group->alpha > 0) {
        co_await engine::FixedStep();
        if (group) group->alpha -= engine::Time::fixedDeltaTime();
    }
    if (drawer) engine::Object::Destroy(drawer.get());
}

engine::Routine Gameplay::WarmUpPainting() {
    // The panel's set-up and its first-frame disarming run unseen, before the player can open it.
    engine::Ref<MiniGamePainting> panel = mgPainting;
    if (!panel) co_return;
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
    panel->gameObject()->SetActive(true);
    if (rect) rect->SetAnchoredPosition({10000, 10000});
    if (panel->paintEngine) panel->paintEngine->drawEnabled = false;
    co_await engine::Wait(kPaintingWarmUp);
    if (!panel) co_return;
    panel->gameObject()->SetActive(false);
    if (rect) rect->SetAnchoredPosition({0, 0});
    // Set last, because ButtonMiniGamePaintingClicked and the tap fill treat bInit as the sign
    // that the panel may be used.
    panel->bInit = true;
}

void Gameplay::ButtonMiniGamePaintingClicked() {
    if (!mgPainting || !mgPainting->bInit) return;
    // One entry per object, in list order, records whether it was active before being hidden.
    // ShowRoom restores by the same index, so an object that was already off stays off; empty
    // references keep false.
    statusHideWhenMiniGame.assign(HideWhenMiniGame.size(), false);
    mgPainting->gameObject()->SetActive(true);
    for (size_t i = 0; i < HideWhenMiniGame.size(); ++i) {
        if (!HideWhenMiniGame[i]) continue;
        statusHideWhenMiniGame[i] = HideWhenMiniGame[i]->activeSelf();
        HideWhenMiniGame[i]->SetActive(false);
    }
    if (roomNo >= 1 && roomNo <= kRoomCount) GameData::MiniGamePlayed[roomNo - 1] = true;
}

void Gameplay::btnClosePaintingClick() {
    if (mgPainting) mgPainting->btnClosePaintingClick();
}

void Gameplay::ShowRoom() {
    // The second bound covers a call before any painting was opened, when no states are stored and
    // nothing is changed.
    for (size_t i = 0; i < HideWhenMiniGame.size() && i < statusHideWhenMiniGame.size(); ++i)
        if (HideWhenMiniGame[i]) HideWhenMiniGame[i]->SetActive(statusHideWhenMiniGame[i]);
    if (GamePhase == 3 && LeftMenuDecorations) LeftMenuDecorations->ShowDecorationsMenu();
}

void Gameplay::FinishLevel() {
    DragToLocation::ToClean = 0;
    DragToLocation::ToClean_L2 = 0;
    ItemsSlider::ActiveItemNo = roomNo;
}

void Gameplay::LeaveForHome() {
    // Writes LevelDecorationsStart over the current choice. The string also decides how the room
    // opens next time: an empty one leads to phase 1, anything else straight to decorating.
    if (roomNo >= 1 && roomNo <= kRoomCount)
        MenuDecorations::LevelDecorations[roomNo - 1] = MenuDecorations::LevelDecorationsStart;
    ItemsSlider::ActiveItemNo = roomNo;
    BlockClicksFor(1);
}

void Gameplay::btnHomeClicked() {
    // Waiting routines are stopped first, so a delayed phase change cannot fire while the room is
    // being left.
    StopAllRoutines();
    LeaveForHome();
}

void Gameplay::ResetRoomMiniGame(int room) {
    if (room == 2) {
        shell::GlobalVariables::SetMgDrawShaper_SavedProgres("");
        MiniGame_DrawShapes::screenshot = nullptr;
    }
    if (room == 4) MiniGameConnectWires::ConnectedWires = 0;
}

// These counters live for the whole run, and junk pieces add to them on their first frame.
// Leftovers from an unfinished room would inflate the next count and keep its phase from ending.
void Gameplay::ResetRoomCounts() {
    DragToLocation::ToClean = 0;
    DragToLocation::ToClean_L2 = 0;
    Clean::CleanAndFixItemsCount = 0;
}

void Gameplay::ButtonReplayClicked() {
    ResetRoomCounts();
    // Both this flag and a non-empty decoration string would send RoomStart straight to
    // decorating, so both are cleared to replay from phase 1.
    bReturnFromMiniGame = false;
    if (roomNo >= 1 && roomNo <= kRoomCount) {
        MenuDecorations::LevelDecorations[roomNo - 1] = "";
        GameData::CheckedRooms[roomNo - 1] = false;
    }
    ResetRoomMiniGame(roomNo);
}

void Gameplay::ChildClickNextLevel() {
    ResetRoomCounts();
    // The last room has no next one, and a locked room is not entered: the room carousel shows it instead.
    GameData::Init();
    // Room returns null past room 6, and nothing more happens. For a locked room the carousel is
    // set to it and roomNo stays: from room 3 with 9 stars, room 4 needs 15 and is not entered
    // unless its code is stored.
    const GameItemData* next = GameData::Room(roomNo + 1);
    if (!next) return;
    if (!next->unlocked) {
        ItemsSlider::ActiveItemNo = roomNo + 1;
        onNextRoomLocked.Invoke();
        return;
    }
    // The number must change before the mini-game reset and the event, as both concern the room
    // being entered.
    roomNo = roomNo + 1;
    // Entered from here as from the carousel: its mini-game starts afresh.
    ResetRoomMiniGame(roomNo);
    onNextRoomOpen.Invoke();
}

void Gameplay::RegisterMethods(engine::MethodRegistrar<Gameplay>& m) {
    // These strings are the names other code sends: DragToLocation passes "CloseWashingMachine" to
    // SendMessage, so renaming one here breaks such callers without the compiler noticing.
    m.Add("StartNextPhase", &Gameplay::StartNextPhase)
        .Add("CollectingItemsFinished", &Gameplay::CollectingItemsFinished)
        .Add("DetergentFinished", &Gameplay::DetergentFinished)
        .Add("WashingMachineAnimationCycleFinished", &Gameplay::WashingMachineAnimationCycleFinished)
        .Add("ShowRoom", &Gameplay::ShowRoom)
        .Add("ShowChildGoToNextLevel", &Gameplay::ShowChildGoToNextLevel)
        .Add("FinishLevel", &Gameplay::FinishLevel)
        .Add("ButtonMiniGamePaintingClicked", &Gameplay::ButtonMiniGamePaintingClicked)
        .Add("btnClosePaintingClick", &Gameplay::btnClosePaintingClick)
        .Add("btnHomeClicked", &Gameplay::btnHomeClicked)
        .Add("ButtonReplayClicked", &Gameplay::ButtonReplayClicked)
        .Add("ChildClickNextLevel", &Gameplay::ChildClickNextLevel)
        .Add("CloseWashingMachine", &Gameplay::CloseWashingMachine)
        .Add("HideDrawer", &Gameplay::HideDrawer);
}

}  // namespace classroom
