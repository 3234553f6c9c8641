/*
 * Plays the school test scene through its turn cycle: the teacher's introduction, a cloud over one
 * child, the tap that opens a game's panel, and the end of that game, which brings the next cloud
 * or the finish button. The ints passed on opening fix the start game and then the child picked at
 * each turn, so a test knows where the cloud will be. No mini-game is played through; the test
 * closes the panel and calls MiniGameFinished in its place.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/schooltest/SchoolTestFixture.h"

namespace schooltest::testing {
namespace {

class SchoolTestGameManagerTest : public SchoolTestTest {
protected:
    // Checks the panels in a fixed order and returns the first active one, so a panel left open
    // can hide a later one. The empty string means that none is open.
    static std::string OpenPanel() {
        for (const char* panel :
             {SchoolTestGameManager::kFindTheDifferencePanelPath, SchoolTestGameManager::kMatchTheColorPanelPath,
              SchoolTestGameManager::kPuzzlePanelPath})
            if (Object(panel)->activeSelf()) return panel;
        return "";
    }
    static void ClosePanel(const std::string& panel) { Object(panel)->SetActive(false); }
};

TEST_F(SchoolTestGameManagerTest, TheTeacherIntroducesTheTestBeforeTheFirstChildGetsACloud) {
    Open();
    Seconds(3.4);
    EXPECT_EQ(ChildWithCloud(), -1);
    Seconds(0.2);
    EXPECT_NE(ChildWithCloud(), -1);
    // One of the four children has been picked, which leaves three waiting.
    EXPECT_EQ(Manager()->karakteri.size(), 3u);
}

TEST_F(SchoolTestGameManagerTest, TheTeacherSaysWhatToDoAndTheFirstCloudFloatsIn) {
    Open({0, 0});
    Seconds(1.0);
    EXPECT_FALSE(Object("SceneGraphics/Teacher/AnimationHolder/Hint")->activeSelf()) << "she is still walking in";
    Seconds(0.2);
    EXPECT_TRUE(Object("SceneGraphics/Teacher/AnimationHolder/Hint")->activeSelf());
    Seconds(2.4);
    ASSERT_EQ(ChildWithCloud(), 0);
    auto* cloud = Component<engine::Image>(Child(0) + "/" + SchoolTestGameManager::kCloudPath);
    // At 3.6 s (1.0 + 0.2 + 2.4) the fade is caught partway; half a second later it is complete.
    EXPECT_GT(cloud->color().a, 0);
    EXPECT_LT(cloud->color().a, 1);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(cloud->color().a, 1);
}

TEST_F(SchoolTestGameManagerTest, WithTheStartValueTwoTheGamesComeInTurnAndTheFinishShowsAfterTheFourth) {
    // Start value 2, then always the first child still waiting: children 1, 2, 3, 4 in order.
    OpenToFirstTurn({2, 0, 0, 0, 0});
    const std::vector<std::string> expected{"MiniGameFindTheDifference", "MiniGameMatchTheColor", "MiniGamePuzzle",
                                            "MiniGameFindTheDifference"};
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_EQ(ChildWithCloud(), turn);
        TapChild(turn);
        const std::string panel = OpenPanel();
        EXPECT_EQ(panel, expected[turn]) << "turn " << turn;
        EXPECT_EQ(ChildWithCloud(), -1);
        EXPECT_FALSE(Object(SchoolTestGameManager::kFinishButtonPath)->activeSelf());
        // The panel has to go before the turn ends, or the next OpenPanel could still report it.
        ClosePanel(panel);
        Manager()->MiniGameFinished();
    }
    EXPECT_EQ(ChildWithCloud(), -1);
    EXPECT_TRUE(Object(SchoolTestGameManager::kFinishButtonPath)->activeSelf());
    EXPECT_TRUE(Logged("PREBACI NA NAREDNU SCENU"));
}

TEST_F(SchoolTestGameManagerTest, OnlyTheChildWithTheCloudOpensAGameAndOnlyOnce) {
    OpenToFirstTurn({2, 1});  // find the difference first, for child 2
    TapChild(0);
    EXPECT_EQ(OpenPanel(), "");
    TapChild(1);
    EXPECT_EQ(OpenPanel(), "MiniGameFindTheDifference");
    auto* game = Component<FindTheDifferenceGameManager>(SchoolTestGameManager::kFindTheDifferencePanelPath);
    // Compared again after the second tap, to show that the tap did not move the game on.
    const int levelAfterOpening = game->index;
    ClosePanel("MiniGameFindTheDifference");
    TapChild(1);
    EXPECT_EQ(OpenPanel(), "");
    EXPECT_EQ(game->index, levelAfterOpening);
    EXPECT_EQ(Component<engine::Button>(Child(1))->onClick.listenerCount(), 0u);
}

}  // namespace
}  // namespace schooltest::testing
