/*
 * Plays the cable scene with a simulated finger and reads the outcome from the plugs, the static
 * count of connected wires, the debug log and the scene that is active afterwards. The fixture
 * opens the scene afresh for each of its tests, and most of them let the starting period pass
 * before they touch a plug. A plug's colour index decides which socket is right for it, so the
 * tests ask for the matching socket instead of assuming an order. The angle test needs no scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "classroom/Cable3d.h"
#include "classroom/Gameplay.h"
#include "classroom/HomeScene.h"
#include "classroom/MiniGameConnectWires.h"
#include "classroom/MoveCable.h"
#include "engine/render/BoneChainRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/classroom/ClassroomMiniGameTestSupport.h"

namespace {

using classroom::Cable3d;
using classroom::MiniGameConnectWires;
using classroom::MoveCable;

class ConnectWiresTest : public ClassroomMiniGameTest {
protected:
    void SetUp() override {
        // The flag is static and outlives a scene, so it is cleared before opening. A test that
        // then reads true knows that the scene set it.
        classroom::Gameplay::bReturnFromMiniGame = false;
        Open("ClassroomWiresScene");
    }
    static MiniGameConnectWires* Game() { return MiniGameConnectWires::Instance(); }
    static MoveCable* Plug(int number) { return On<MoveCable>("ColliderWireStart" + std::to_string(number)); }
    static engine::Vector3 PlugPosition(int number) { return Plug(number)->transform()->position(); }
    static engine::Vector3 SocketPosition(int number) {
        return engine::GameObject::Find("ColliderWireEnd" + std::to_string(number))->transform()->position();
    }
    // The socket (1 to 4) of the colour of a plug.
    static int MatchingSocket(int plug) { return Plug(plug)->IDBoje + 1; }
    // The remainder wraps round, so the result is a socket from 1 to 4 that is never the matching
    // one: 2 gives 3, and 4 gives 1.
    static int OtherSocket(int plug) { return MatchingSocket(plug) % 4 + 1; }
    // Takes a plug from where it rests and lets it go over a socket: the finger stays beside the plug.
    void PlugInto(int plug, int socket) {
        // The plug rides at fingerOffset from the finger, so the offset is taken off the target to
        // bring the plug, not the finger, over the socket.
        Drag(PlugPosition(plug), SocketPosition(socket) - Plug(plug)->fingerOffset);
        Seconds(0.5);
    }
    // Two seconds outlast the period in which presses are ignored; a press after one second still
    // does nothing.
    void WaitForStart() { Seconds(2); }
};

TEST_F(ConnectWiresTest, RightCablesRunRedGreenBlueYellowAndTheLeftOnesShuffleTheSameFour) {
    Frames(15);
    std::vector<int> left;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(static_cast<int>(Game()->kabloviDesno[k]->CableCol), k);
        left.push_back(Plug(k + 1)->IDBoje);
    }
    // The left order is shuffled, so only the sorted colours can be compared: each of the four
    // must occur exactly once.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(classroom::Gameplay::bReturnFromMiniGame);
}

TEST_F(ConnectWiresTest, APressInTheFirstMomentsMovesNoPlug) {
    Seconds(1);
    const engine::Vector3 before = PlugPosition(1);
    // The drag aims at the right socket, so a press that was wrongly accepted would show in the
    // count as well as in the position.
    Drag(before, SocketPosition(MatchingSocket(1)) - Plug(1)->fingerOffset);
    EXPECT_EQ(PlugPosition(1), before);
    EXPECT_EQ(MiniGameConnectWires::ConnectedWires.get(), 0);
}

TEST_F(ConnectWiresTest, FourRightConnectionsEndTheGameOnceAndGoBackToTheRoom) {
    WaitForStart();
    for (int plug = 1; plug <= 4; ++plug) {
        const int socket = MatchingSocket(plug);
        PlugInto(plug, socket);
        // Each right connection adds one, so after plug 3 the count must be 3.
        EXPECT_EQ(MiniGameConnectWires::ConnectedWires.get(), plug);
        // Rows are looked up by "plug-socket", both counted from 1: plug 2 with IDBoje 3 belongs
        // to socket 4 and gives "2-4".
        const MoveCable::Connection* row =
            MoveCable::FindConnection(std::to_string(plug) + "-" + std::to_string(socket));
        ASSERT_TRUE(row);
        Seconds(0.3);
        // The connected plug comes to rest exactly at the place its row gives, with z 3, not where
        // the finger let it go.
        EXPECT_EQ(PlugPosition(plug), (engine::Vector3{row->plug.x, row->plug.y, 3}));
        engine::GameObject* cap = engine::GameObject::Find(row->cap);
        EXPECT_TRUE(cap->GetComponent<engine::SpriteRenderer>()->enabled());
    }
    EXPECT_EQ(engine::Debug::Count("POVEZANO"), 4u);
    // Four connections are logged one by one, but the end of the game may be announced only once.
    EXPECT_EQ(engine::Debug::Count("all four wires"), 1u);
    Seconds(4);
    EXPECT_EQ(ActiveScene(), "ClassroomCleanUpScene");
    EXPECT_TRUE(classroom::Gameplay::bReturnFromMiniGame);
}

TEST_F(ConnectWiresTest, PlugThreeOnSocketFourFitsTheFourthCap) {
    const MoveCable::Connection* row = MoveCable::FindConnection("3-4");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->plug, (engine::Vector2{3.12f, -2.49f}));
    EXPECT_EQ(std::string(row->cap), "Isolation04");
    // Turn, scale and position are dereferenced here, so this row has to carry all three.
    EXPECT_EQ(*row->capTurn, 181);
    EXPECT_EQ(*row->capScale, (engine::Vector3{0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(*row->capPosition, (engine::Vector2{2.85f, 0.81f}));
    // Plugs are numbered 1 to 4, so there is no row for a fifth and the lookup yields a null
    // result.
    EXPECT_FALSE(MoveCable::FindConnection("5-1"));
}

TEST_F(ConnectWiresTest, APlugLetGoAwayFromFreeSocketsSpringsBackAndCanBeCaughtOnTheWay) {
    WaitForStart();
    const engine::Vector3 start = PlugPosition(2);
    Drag(start, {0, -1, 0});
    // Right after the release the plug is still away from its start, because it glides back over
    // time; 1.5 s later it must be back exactly.
    EXPECT_NE(PlugPosition(2), start);
    Seconds(1.5);
    EXPECT_EQ(PlugPosition(2), start);
    // Let go again and caught while gliding back: it stays in the finger and can be plugged in.
    Drag(start, {0, -1, 0});
    // After 0.15 s the plug is still on its way. PlugInto reads its position at that moment, so
    // the new press lands on the moving plug.
    Seconds(0.15);
    PlugInto(2, MatchingSocket(2));
    EXPECT_EQ(MiniGameConnectWires::ConnectedWires.get(), 1);
}

TEST_F(ConnectWiresTest, APlugOverAConnectedSocketSpringsBack) {
    WaitForStart();
    PlugInto(1, MatchingSocket(1));
    const engine::Vector3 start = PlugPosition(2);
    // The socket is already taken by plug 1. Letting plug 2 go there counts neither as a
    // connection nor as a short circuit, which would have set the count to -1.
    PlugInto(2, MatchingSocket(1));
    Seconds(1.5);
    EXPECT_EQ(PlugPosition(2), start);
    EXPECT_EQ(MiniGameConnectWires::ConnectedWires.get(), 1);
}

TEST_F(ConnectWiresTest, AShortCircuitEndsTheGameOnceWhateverThePlugsDoAfterwards) {
    WaitForStart();
    PlugInto(1, OtherSocket(1));
    EXPECT_TRUE(Logged("KRATAK SPOJ!!!"));
    // A count of -1 marks the short circuit; it is not a number of wires.
    EXPECT_EQ(MiniGameConnectWires::ConnectedWires.get(), -1);
    // The sparks fly where it happened.
    EXPECT_EQ(Game()->psShortCircut->transform()->position(), SocketPosition(OtherSocket(1)));
    EXPECT_TRUE(Game()->psShortCircut->isPlaying());
    // For a moment the other plugs still move: a right one, then another short circuit on a free socket.
    PlugInto(2, MatchingSocket(2));
    // Searches for the lowest socket that is neither right for plug 3 nor used by plug 2. Only two
    // of the four are ruled out, so the loop ends at 3 at the latest.
    int wrong = 1;
    while (wrong == MatchingSocket(3) || wrong == MatchingSocket(2)) ++wrong;
    PlugInto(3, wrong);
    // Both short circuits are logged, yet the way back to the room is started once, by the first.
    EXPECT_EQ(engine::Debug::Count("KRATAK SPOJ!!!"), 2u);
    EXPECT_EQ(engine::Debug::Count("short circuit, back to the room"), 1u);
    // From 1.5 s after the first short circuit no plug moves.
    Seconds(1.5);
    const engine::Vector3 before = PlugPosition(4);
    Drag(before, {0, 0, 0});
    EXPECT_EQ(PlugPosition(4), before);
    Seconds(3);
    EXPECT_EQ(ActiveScene(), "ClassroomCleanUpScene");
    // The count is static, so it has to be back at 0 by the time the room is active, or the next
    // game would start from -1.
    EXPECT_EQ(MiniGameConnectWires::ConnectedWires.get(), 0);
}

TEST_F(ConnectWiresTest, TheIdleHelpPointsAtAFreePlugThenAtItsSocketAndNotWhenNoneIsLeft) {
    WaitForStart();
    // Three seconds without a touch bring up the help, which stores the colour of the plug it
    // points at in ClickedIdBoje.
    Seconds(3);
    engine::GameObject* hand = Game()->HandPointer.get();
    // The search below has no upper bound, so the test must stop here if no colour was chosen.
    ASSERT_NE(MiniGameConnectWires::ClickedIdBoje.get(), -1);
    const int color = MiniGameConnectWires::ClickedIdBoje;
    int plug = 1;
    while (Plug(plug)->IDBoje != color) ++plug;
    EXPECT_EQ(hand->transform()->position(), PlugPosition(plug));
    // Nothing left to help with: every left cable is used up, and the help check keeps away.
    for (auto& cable : Game()->kabloviLevo) cable->bIskoriscen = true;
    MiniGameConnectWires::ClickedIdBoje = -1;
    Game()->CurrentTimeToShowHelp = 0;
    // The hand is parked where no plug lies, so any further help would be seen as a move.
    hand->transform()->SetPosition({9, 9, 0});
    Seconds(3);
    EXPECT_EQ(hand->transform()->position(), (engine::Vector3{9, 9, 0}));
    EXPECT_EQ(MiniGameConnectWires::ClickedIdBoje.get(), -1);
}

TEST_F(ConnectWiresTest, TheFinishButtonGoesBackToTheRoom) {
    WaitForStart();
    Game()->ButtonFinishClicked();
    // A second click while the scene is already being left must not disturb the return.
    Game()->ButtonFinishClicked();
    Seconds(3);
    EXPECT_EQ(ActiveScene(), "ClassroomCleanUpScene");
    EXPECT_TRUE(classroom::Gameplay::bReturnFromMiniGame);
}

TEST_F(ConnectWiresTest, ACableBendsTowardsItsPlugAndItsLineShowsItsColour) {
    Seconds(2);
    Cable3d* cable = Game()->kabloviLevo[0].get();
    auto* line = cable->Cable->GetComponent<engine::BoneChainRenderer>();
    // Indexed by CableCol, in the order red, green, blue, yellow.
    const engine::Color band[] = {
        {0.902f, 0.275f, 0.275f, 1}, {0.275f, 0.706f, 0.353f, 1}, {0.235f, 0.51f, 0.863f, 1}, {1, 0.824f, 0.235f, 1}};
    const engine::Color shown = line->LineColor();
    const engine::Color expected = band[static_cast<int>(cable->CableCol)];
    EXPECT_NEAR(shown.r, expected.r, 0.01f);
    EXPECT_NEAR(shown.g, expected.g, 0.01f);
    const float before = cable->Bones[2]->position().y;
    // With the offset taken off, the plug itself rises by 2 units, and the bone of its cable must
    // follow upwards.
    Drag(PlugPosition(1), PlugPosition(1) + engine::Vector3{0, 2, 0} - Plug(1)->fingerOffset);
    EXPECT_GT(cable->Bones[2]->position().y, before);
    EXPECT_GT(cable->cableScale, 0.8f - 1e-6f);
}

TEST(Cable3dAngleTest, TheAngleOfALineHoldsInEveryDirectionIncludingStraightUpAndDown) {
    struct Case {
        engine::Vector3 to;
        float degrees;
    };
    // The angles run from -180 to 180 degrees. Straight up and down have no x difference, so a
    // plain quotient of y by x would fail there; straight left must give 180, and a line without
    // length gives 0.
    const Case cases[] = {{{1, 0, 0}, 0},    {{1, 1, 0}, 45},     {{0, 1, 0}, 90},   {{-1, 1, 0}, 135},
                          {{-1, 0, 0}, 180}, {{-1, -1, 0}, -135}, {{0, -1, 0}, -90}, {{0, 0, 0}, 0}};
    for (const Case& c : cases) EXPECT_NEAR(Cable3d::PlaneAngle({}, c.to), c.degrees, 1e-4f) << c.to.x << "," << c.to.y;
}

TEST_F(ConnectWiresTest, EnteringARoomFromTheHomeSceneForgetsAnUnfinishedReturn) {
    // Opening the wires scene has set the flag; without that the check after CarouselSelected
    // would prove nothing.
    ASSERT_TRUE(classroom::Gameplay::bReturnFromMiniGame);
    auto* home = Make<classroom::HomeScene>("Home");
    classroom::Gameplay::roomNo = 4;
    MiniGameConnectWires::ConnectedWires = 3;
    home->CarouselSelected();
    EXPECT_FALSE(classroom::Gameplay::bReturnFromMiniGame);
    EXPECT_EQ(MiniGameConnectWires::ConnectedWires.get(), 0);
}

}  // namespace
