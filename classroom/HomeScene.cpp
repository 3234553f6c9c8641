/*
 * Runs a two-step choice, child then room, through one callback: CarouselSelected tells the steps
 * apart by whether the child carousel's object is still active. The swaps between the carousels
 * are timed routines, and both carousels stay disabled until the incoming one may take input. The
 * star total lives in GameData; AddStar changes it and redraws the label and the room panels. The
 * static bSkipSelectChild outlives the scene object, so the next Start can tell that a room was
 * picked before.
 */
#include "classroom/HomeScene.h"

#include "classroom/Clean.h"
#include "classroom/DragToLocation.h"
#include "classroom/GameData.h"
#include "classroom/Gameplay.h"
#include "classroom/ItemsSlider.h"
#include "classroom/KidsCarousel.h"
#include "classroom/MenuDecorations.h"
#include "classroom/SoundManagerCleaningClassroom.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/BlockClicks.h"

namespace classroom {

namespace {
// Blocks at once and schedules the release in the same call, so callers need no matching unblock.
// Nothing happens without a BlockClicks instance.
void BlockClicksFor(float seconds) {
    if (shell::BlockClicks* block = shell::BlockClicks::Instance()) {
        block->SetBlockAll(true);
        block->SetBlockAllDelay(seconds, false);
    }
}

void BlockClicks(bool on) {
    if (shell::BlockClicks* block = shell::BlockClicks::Instance()) block->SetBlockAll(on);
}

engine::Animator* StarAnimator(engine::GameObject* star) {
    return star ? star->GetComponentInChildren<engine::Animator>() : nullptr;
}
}  // namespace

void HomeScene::Awake() {
    engine::Input::SetMultiTouchEnabled(false);
    instance_ = engine::Ref<HomeScene>(this);
    GameData::Init();
}

void HomeScene::OnDestroy() {
    // Clears the pointer only while it still names this object, so a newer HomeScene that has
    // already registered itself in Awake keeps its place.
    if (instance_.get().get() == this) instance_ = engine::Ref<HomeScene>();
}

void HomeScene::Start() {
    engine::Input::SetMultiTouchEnabled(false);
    BlockClicksFor(1);
    // From here on, BigStar still existing means that the player came in with no stars;
    // ShowRoomCarousel relies on that to decide on the gift.
    if (GameData::TotalStars > 0 && BigStar) engine::Object::Destroy(BigStar.get());
    ShowStars();
    if (bSkipSelectChild) {
        if (roomCarouselAnim) roomCarouselAnim->SetBool("bDefaultVisible", true);
        if (kidsCarousel) kidsCarousel->gameObject()->SetActive(false);
        if (BtnBack) BtnBack->SetActive(true);
        if (roomCarousel) roomCarousel->b_Enabled = true;
    } else {
        if (BtnBack) BtnBack->SetActive(false);
        if (kidsCarousel) kidsCarousel->b_Enabled = true;
    }
    if (SoundOff) SoundOff->SetEnabled(!SoundManagerCleaningClassroom::SoundIsOn());
}

void HomeScene::ShowStars() {
    if (txtStars) txtStars->SetText(std::to_string(GameData::TotalStars.get()));
}

void HomeScene::EnableCarousels(bool kids, bool rooms) {
    if (kidsCarousel) kidsCarousel->b_Enabled = kids;
    if (roomCarousel) roomCarousel->b_Enabled = rooms;
}

// ItemsSlider stores Gameplay::roomNo before it calls this, so the room read below is the one just
// tapped. Both carousels are disabled first, which stops a second pick during the transition.
void HomeScene::CarouselSelected() {
    EnableCarousels(false, false);
    if (kidsCarousel && kidsCarousel->gameObject()->activeSelf()) {
        StartRoutine("ShowRoomCarousel", ShowRoomCarousel());
        return;
    }
    const int room = Gameplay::roomNo;
    // These counts are static and survive a scene change, so what the last room left in them would
    // otherwise carry over into the next one.
    DragToLocation::ToClean = 0;
    DragToLocation::ToClean_L2 = 0;
    Clean::CleanAndFixItemsCount = 0;
    bSkipSelectChild = true;
    // Rooms count from 1 and the arrays from 0, so room 3 uses index 2; the range test protects
    // that indexing. A room not marked as checked keeps its stored decorations.
    if (room >= 1 && room <= GameData::kRoomCount && GameData::CheckedRooms[room - 1]) {
        MenuDecorations::LevelDecorations[room - 1] = "";
        GameData::CheckedRooms[room - 1] = false;
    }
    Gameplay::ResetRoomMiniGame(room);
    // A mini-game left some other way than its own end (the app sent home) must not open the room decorated.
    Gameplay::bReturnFromMiniGame = false;
    onRoomSelected.Invoke();
}

// Clicks come back after 0.7 seconds without the gift (0.1 + 0.1 + 0.2 + 0.3) and after 2.7 with
// it, where the first branch waits 2.1 instead of 0.1.
engine::Routine HomeScene::ShowRoomCarousel() {
    BlockClicks(true);
    co_await engine::Wait(0.1f);
    // One gift star per visit, for a player who came in without any.
    if (BigStar && !giftGiven_) {
        // BigStar outlives the gift by some seconds, so its existence alone can't prevent a second
        // star if the player goes back to the children and returns quickly.
        giftGiven_ = true;
        if (engine::Animator* star = StarAnimator(BigStar.get())) star->SetTrigger("tShow");
        co_await engine::Wait(2);
        AddStar();
        co_await engine::Wait(0.1f);
    } else {
        co_await engine::Wait(0.1f);
    }
    if (engine::GameObject* select = engine::GameObject::Find("RoomSelect"))
        if (auto* animator = select->GetComponent<engine::Animator>()) animator->SetTrigger("tShow");
    co_await engine::Wait(0.2f);
    if (BtnBack) BtnBack->SetActive(true);
    co_await engine::Wait(0.3f);
    // This must come before rooms are enabled: CarouselSelected would take a room tap for a child
    // pick while this object is active.
    if (kidsCarousel) kidsCarousel->gameObject()->SetActive(false);
    EnableCarousels(false, true);
    BlockClicks(false);
    co_await engine::Wait(0.8f);
    // The star stays 3 seconds after clicks are released (0.8 + 2.2). It is tested again after the
    // wait because it may be gone by then.
    if (BigStar) {
        co_await engine::Wait(2.2f);
        if (BigStar) engine::Object::Destroy(BigStar.get());
    }
}

void HomeScene::btnShowKidsCarousel() {
    EnableCarousels(false, false);
    BlockClicksFor(1.5f);
    StartRoutine("ShowKidsCarousel", ShowKidsCarousel());
}

engine::Routine HomeScene::ShowKidsCarousel() {
    // Activated first, which also makes the next CarouselSelected count as a child pick. The steps
    // take 0.8 seconds, within the 1.5 second block set by btnShowKidsCarousel.
    if (kidsCarousel) kidsCarousel->gameObject()->SetActive(true);
    co_await engine::Wait(0.2f);
    if (roomCarouselAnim) {
        roomCarouselAnim->SetBool("bDefaultVisible", false);
        roomCarouselAnim->SetTrigger("tHide");
    }
    co_await engine::Wait(0.2f);
    if (BtnBack) BtnBack->SetActive(false);
    co_await engine::Wait(0.4f);
    EnableCarousels(true, false);
}

void HomeScene::AddStar() {
    GameData::TotalStars = GameData::TotalStars + 1;
    GameData::SetStarsToPP();
    ShowStars();
    // The locked rooms' labels contain the star total, so the panels are filled again after it
    // changes.
    if (roomCarousel) roomCarousel->SetRooms();
}

void HomeScene::EndWatchingVideo() {
    AddStar();
    // With its button gone, the video reward can't be asked for again during this visit.
    if (BtnWatchVideo) engine::Object::Destroy(BtnWatchVideo.get());
}

void HomeScene::btnSoundClicked() {
    const bool on = SoundManagerCleaningClassroom::ToggleSound();
    if (SoundOff) SoundOff->SetEnabled(!on);
    BlockClicksFor(0.3f);
}

void HomeScene::ExitGame() { engine::Application::Quit(); }

// These strings are the names the methods are looked up by, so renaming one also means changing
// whatever calls it by name.
void HomeScene::RegisterMethods(engine::MethodRegistrar<HomeScene>& m) {
    m.Add("CarouselSelected", &HomeScene::CarouselSelected)
        .Add("AddStar", &HomeScene::AddStar)
        .Add("btnSoundClicked", &HomeScene::btnSoundClicked)
        .Add("btnShowKidsCarousel", &HomeScene::btnShowKidsCarousel)
        .Add("EndWatchingVideo", &HomeScene::EndWatchingVideo)
        .Add("ExitGame", &HomeScene::ExitGame);
}

}  // namespace classroom
