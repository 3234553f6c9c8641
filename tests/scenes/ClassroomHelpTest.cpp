// The room's idle help in the real room scene: when its demonstrations come, what they show, and who pauses,
// silences and retires it.
#include <gtest/gtest.h>

#include "classroom/CleaningTool.h"
#include "classroom/DragToLocation.h"
#include "classroom/Gameplay.h"
#include "classroom/TutorialCleanClassRoom.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Image.h"
#include "tests/scenes/ClassroomRoomRun.h"

namespace {

using classroom::TutorialCleanClassRoom;

// Plays the real room against the clock and checks when the help's pointer appears, what it
// carries and what stops it. Checks start two seconds after the room opens and a demonstration
// follows three seconds of counting, so most waits sit just before or just after such a moment.
// Pieces are put away through Drop() and Dispose() without any touch input, and the debug record
// tells which demonstrations were given. The help's state is largely static, shared by the room,
// the pieces and the tests.
class ClassroomHelpTest : public ::testing::Test, protected ClassroomRoomRun {
protected:
    static TutorialCleanClassRoom& Help() { return *TutorialCleanClassRoom::Instance(); }
    static bool Demonstrating() { return !Help().bHidden; }
    // Gives up after 600 frames, so a pointer that never lifts fails the caller's next checks and
    // doesn't hang the run.
    void UntilLifted() {
        for (int frame = 0; frame < 600 && Demonstrating(); ++frame) Play(kFrame);
    }
    // Held over its destination, the piece goes in at the next distance test, as a dragged one would.
    static void Drop(const char* name) {
        auto* piece = engine::GameObject::Find(name)->GetComponent<classroom::DragToLocation>();
        // Both the drag flag and the position must be set before TestDistance(), which judges the
        // piece as it stands at that call.
        piece->bDrag = true;
        piece->transform()->SetPosition(piece->target);
        piece->TestDistance();
    }
    void Dispose(const char* name) {
        Drop(name);
        // Time for the piece to finish going in before the next one is dropped.
        Play(0.8f);
    }
};

TEST_F(ClassroomHelpTest, TheFirstDemonstrationCarriesAPieceToTheTrashCanAndTheNextComesThreeSecondsLater) {
    Enter(1, 4.9f);
    ASSERT_NE(TutorialCleanClassRoom::Instance(), nullptr);
    EXPECT_FALSE(Demonstrating()) << "two seconds before the checks start, three of counting";
    Play(0.25f);
    ASSERT_TRUE(Demonstrating());
    EXPECT_EQ(TutorialCleanClassRoom::tutorialState.get(), "1");
    const engine::Vector3 end = engine::GameObject::Find("TrashCanTarget")->transform()->position();
    EXPECT_EQ(Help().endPos, end);
    EXPECT_NE(Help().DragImage->sprite(), nullptr) << "the piece's picture travels with the pointer";

    // The steps add up to 2.3 s. The pointer came at about 5 s and 5.15 s had been played, so this
    // stops at about 2.25 s, just before the end.
    Play(2.1f);  // 0.8 s down, 0.8 s still, 0.5 s across, 0.2 s at the end
    EXPECT_TRUE(Demonstrating());
    // Stops on the frame the pointer lifts, so that the three seconds below are measured from
    // there.
    UntilLifted();
    EXPECT_LT(engine::Vector3::Distance(Help().transform()->position(), end), 1e-4f);
    EXPECT_EQ(Help().DragImage->color().a, 0);
    Play(2.99f);
    EXPECT_FALSE(Demonstrating()) << "a demonstration waits the whole period after the last one";
    Play(0.12f);
    EXPECT_TRUE(Demonstrating());
}

TEST_F(ClassroomHelpTest, PickingSomethingUpHidesThePointerAndOnlyAGlideBackLetsItCountAgain) {
    Enter(1, 5.2f);
    ASSERT_TRUE(Demonstrating());
    TutorialCleanClassRoom::DragStarted();
    EXPECT_FALSE(Demonstrating());
    EXPECT_EQ(Help().DragImage->sprite(), nullptr);
    // Over three times the usual wait, so a count that was still running would have shown the
    // pointer.
    Play(10);
    EXPECT_FALSE(Demonstrating()) << "paused while a piece is held or flies";
    // The count starts afresh from here: 3.2 s is just past one whole period.
    TutorialCleanClassRoom::DragReturned();
    Play(3.2f);
    EXPECT_TRUE(Demonstrating());
}

TEST_F(ClassroomHelpTest, OnlyPiecesStillInTheRoomAreDemonstrated) {
    Enter(1, 0.5f);
    engine::Debug::ClearRecord();
    for (const char* name : {"PaperBall", "Banana", "Can"}) Dispose(name);
    // One round takes about 5.3 s, 2.3 shown and 3 waiting, so there is time for more than one
    // demonstration.
    Play(15);
    EXPECT_TRUE(engine::Debug::Contains("Help: 1 from Bottle to TrashCanTarget"));
    for (const char* name : {"PaperBall", "Banana", "Can"})
        EXPECT_FALSE(engine::Debug::Contains(std::string("Help: 1 from ") + name)) << name;
}

TEST_F(ClassroomHelpTest, APieceInTheDrawerEndsTheHelpOfPhaseOne) {
    Enter(5, 0.5f);
    Dispose("Book");
    Play(20);
    EXPECT_FALSE(Demonstrating());
    EXPECT_TRUE(TutorialCleanClassRoom::bPause);
    // Besides the pause, the time left is far beyond the three-second period, so 20 s of play
    // can't use it up.
    EXPECT_GE(TutorialCleanClassRoom::timeLeftToShowHelp, 1000);
}

TEST_F(ClassroomHelpTest, PhaseTwoShowsTheFirstToolOnItsWorkUntilItsFirstObjectIsDoneThenLetsEveryToolGo) {
    Enter(1, 0.5f);
    for (const char* name : {"PaperBall", "Banana", "Can"}) Dispose(name);
    // The last piece is only dropped, not waited for: the loop below plays on until the phase
    // changes, for 300 frames at most.
    Drop("Bottle");
    for (int frame = 0; frame < 300 && Room().GamePhase != 2; ++frame) Play(kFrame);
    ASSERT_EQ(Room().GamePhase, 2);
    // In this phase only tool 1 can be used at first; -1, checked further down, lifts that limit.
    EXPECT_EQ(classroom::CleaningTool::OneToolEnabledNo.get(), 1);
    engine::Debug::ClearRecord();
    Play(2.9f);
    EXPECT_FALSE(Demonstrating()) << "3 s after the phase began " << TutorialCleanClassRoom::tutorialState.get() << " "
                                  << TutorialCleanClassRoom::timeLeftToShowHelp.get();
    Play(0.3f);
    EXPECT_TRUE(engine::Debug::Contains("Help: 2 from SpongeAnim to MuddyDesk"));

    Room().ObjectCleaned(1);
    EXPECT_EQ(classroom::CleaningTool::OneToolEnabledNo.get(), -1);
    // The help's whole object is switched off here, not just paused.
    EXPECT_FALSE(Help().gameObject()->activeSelf());
}

TEST_F(ClassroomHelpTest, TheClosedWashingMachineHasTheDetergentShownToItsLidUntilItIsPoured) {
    // Past the two-second start, so the wait measured below is the override's own: about one
    // second, not three.
    Enter(6, 2.5f);  // the checks have begun
    Room().CloseWashingMachine();
    engine::Debug::ClearRecord();
    Play(0.99f);
    EXPECT_FALSE(Demonstrating());
    Play(0.15f);
    EXPECT_TRUE(engine::Debug::Contains("Help: OVERRIDE from DetergentBottle to Lid"));
    Room().DetergentFinished();
    EXPECT_FALSE(Help().bOverrideTutorial);
    EXPECT_TRUE(TutorialCleanClassRoom::bPause);
}

TEST_F(ClassroomHelpTest, TheDecoratingPhaseHasNothingToDemonstrate) {
    // Set before Enter(), since the room settles its starting phase as it opens.
    classroom::Gameplay::bReturnFromMiniGame = true;
    // Twice the five seconds after which phase one would have shown its first demonstration.
    Enter(1, 10);
    EXPECT_EQ(Room().GamePhase, 3);
    EXPECT_FALSE(Demonstrating());
    EXPECT_EQ(TutorialCleanClassRoom::tutorialState.get(), "3");
}

}  // namespace
