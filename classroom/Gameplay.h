#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"

namespace engine {
class Animator;
}

namespace classroom {

class GameProgressBar;
class MenuCleaningTools;
class MenuDecorations;
class MiniGamePainting;

// The controller of the room scene "ClassroomCleanUpScene", on the main camera: runs a room's three phases
// (junk, tools, decorating), gives the room's one star, and owns the room 6 washing machine, the room 5
// drawer and the rules for leaving or replaying a room.
class Gameplay : public engine::BehaviourOf<Gameplay> {
public:
    static constexpr int kRoomCount = 6;

    // The room being played, 1 to 6.
    static inline engine::RunStatic<int> roomNo{1};
    static inline engine::RunStatic<int> childNo{0};
    static inline engine::RunStatic<bool> bReturnFromMiniGame{false};
    static Gameplay* Instance() { return instance_.get().get(); }

    static constexpr float kPaintingWarmUp = 5;

    // Scene data.
    // The painting panel of rooms 1 and 5.
    engine::Ref<MiniGamePainting> mgPainting;
    std::vector<engine::Ref<engine::GameObject>> HideWhenMiniGame;
    std::vector<engine::Ref<engine::GameObject>> MiniGameStartButtons;
    engine::Ref<MenuCleaningTools> LeftMenuCleaning;
    engine::Ref<MenuDecorations> LeftMenuDecorations;
    engine::Ref<GameProgressBar> gameProgressBar;
    engine::Ref<engine::GameObject> RightMenuButtons;
    engine::Ref<engine::GameObject> ButtonFinish;
    std::vector<engine::Ref<engine::GameObject>> DestroyIfDecorating;
    std::vector<engine::Ref<engine::GameObject>> ShowIfDecorating;
    bool Room6WashingMachineFull = false;
    bool Room6CommodeClosed = false;
    engine::Ref<engine::GameObject> DragItemParent;
    engine::Ref<engine::GameObject> teacher;
    // Raised by the next-room button: the next room is open and chosen (the scene data opens the room scene
    // again), or it is locked (the scene data goes to the home scene, whose carousel shows what it needs).
    engine::Event<> onNextRoomOpen;
    engine::Event<> onNextRoomLocked;

    // Run time.
    int GamePhase = 0;
    int GamePhase1Items = 0;
    int GamePhase2Items = 0;
    std::vector<bool> statusHideWhenMiniGame;
    engine::Ref<engine::Animator> TrashCan;
    int wmCycle = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartNextPhase();
    void CollectingItemsFinished();
    void ChangeProgressBar();
    void ObjectCleaned(int toolNO);
    void DetergentFinished();
    void WashingMachineAnimationCycleFinished();
    void ShowRoom();
    // The decoration menu's end test lands here; nothing follows it yet.
    void ShowChildGoToNextLevel() {}
    void FinishLevel();

    void ButtonMiniGamePaintingClicked();
    void btnClosePaintingClick();
    void btnHomeClicked();
    void ButtonReplayClicked();
    void ChildClickNextLevel();

    // Started by name from the scene's animation events and the last laundry piece.
    void CloseWashingMachine();
    void HideDrawer();

    // Whether the room's one star has been given.
    bool starGiven() const { return starGiven_; }
    // Room 6: the washed laundry lies in its basket.
    bool laundryParked() const { return laundryParked_; }

    // What leaving a room for the home scene keeps: the room's decorations start afresh next time and the
    // room carousel reopens on it. Clicks are blocked for the scene change.
    static void LeaveForHome();

    // Entering or replaying room 2 starts its shape grid afresh, room 4 its wires.
    static void ResetRoomMiniGame(int room);

    static void RegisterMethods(engine::MethodRegistrar<Gameplay>& m);

private:
    engine::Routine RoomStart();
    engine::Routine ShowTrashCanLater();
    engine::Routine NextPhaseAfter(float seconds);
    engine::Routine CloseWashingMachineRoutine();
    engine::Routine MoveClaenLaundry();
    engine::Routine HideDrawerRoutine();
    engine::Routine WarmUpPainting();
    void ShowProgress(int totalSteps);
    void OpenDecorating();
    void CleaningFinished();
    static void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
    // Clears what a room keeps between visits; shared by replay and next room.
    static void ResetRoomCounts();

    bool starGiven_ = false;
    bool phase1Ended_ = false;
    bool laundryParked_ = false;

    static inline engine::RunStatic<engine::Ref<Gameplay>> instance_{};
};

}  // namespace classroom
