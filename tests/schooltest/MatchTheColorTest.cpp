/*
 * Draws lines between fruits and colour shapes with a simulated finger and checks when they match,
 * snap back, shake or end the game. Both kinds of object carry the same item component, so a line
 * may start at either side. The tests read the outcome from the items' matched and enabled states,
 * from the offset of a line's end and from the manager's toBeMatched, which holds four entries at
 * the start and loses one with each match.
 */
#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILineRenderer.h"
#include "schooltest/MatchTheColorGameManager.h"
#include "schooltest/MatchTheColorItem.h"
#include "tests/scenes/ScreenSizes.h"
#include "tests/schooltest/SchoolTestFixture.h"
#include "tests/support/Sway.h"

namespace schooltest::testing {
namespace {

class MatchTheColorTest : public SchoolTestTest {
protected:
    // Match the colour is the first child's game (start value 0, child 1).
    void SetUp() override {
        OpenToFirstTurn({0, 0});
        TapChild(0);
        Frames(1);
        game = Component<MatchTheColorGameManager>(SchoolTestGameManager::kMatchTheColorPanelPath);
        // Stops a test before its body if the panel did not open, so the bodies use game
        // unchecked.
        ASSERT_TRUE(game && game->gameObject()->activeSelf());
    }
    // A fruit and a shape of the same index are partners: index 0 gives "Fruits1" and
    // "ColorShape1".
    static std::string Fruit(int index) { return "Fruits" + std::to_string(index + 1); }
    static std::string Shape(int index) { return "ColorShape" + std::to_string(index + 1); }
    // The name must be that of an object in the scene, as the result of Find is used at once.
    static MatchTheColorItem* Item(const std::string& name) {
        return engine::GameObject::Find(name)->GetComponent<MatchTheColorItem>();
    }
    void DrawLine(const std::string& from, const std::string& to) {
        Play(engine::InputScript().DragObject(from, to, 0.3f));
    }
    static engine::Vector2 ScreenPoint(const std::string& name) {
        return engine::Canvas::ScreenPointOf(*engine::GameObject::Find(name)->transform());
    }
    // Where the end of the item's line shows on the screen.
    static engine::Vector2 LineEndOnScreen(const std::string& name) {
        MatchTheColorItem* item = Item(name);
        const engine::Transform* line = item->lineRenderer->transform();
        // The offset is in the line's own space. It goes through world space to screen pixels,
        // where it can be compared with the finger.
        const engine::Vector2 end = item->EndOffset();
        return engine::Canvas::ScreenPointOf(*line, line->TransformPoint({end.x, end.y, 0}));
    }

    MatchTheColorGameManager* game = nullptr;
};

TEST_F(MatchTheColorTest, ALineFromAnItemToItsPartnerMatchesBothWhicheverEndItStartsFrom) {
    // One line starts at a fruit, the other at a shape.
    for (const auto& [from, to] : {std::pair{Fruit(0), Shape(0)}, std::pair{Shape(1), Fruit(1)}}) {
        DrawLine(from, to);
        // The matched flag is read on the item the line reached. Both ends are then disabled,
        // which takes them out of play.
        EXPECT_TRUE(Item(to)->matched) << from;
        EXPECT_FALSE(Item(from)->enabled()) << from;
        EXPECT_FALSE(Item(to)->enabled()) << to;
        EXPECT_NE(Item(from)->EndOffset(), engine::Vector2(0, 0)) << "the line stays on " << to;
    }
    EXPECT_EQ(game->toBeMatched.size(), 2u);
}

// The line is drawn in the canvas the finger is read in: on every screen its end follows the finger, and a
// matched line ends on its partner.
TEST_F(MatchTheColorTest, TheLineEndsUnderTheFingerOnEveryScreen) {
    // Each screen takes a fresh pair, because a matched one is out of play. Three screens use
    // three of the four pairs.
    for (size_t pair = 0; pair < scenes::testing::kScreenSizes.size(); ++pair) {
        const auto& screen = scenes::testing::kScreenSizes[pair];
        SCOPED_TRACE(screen.name);
        engine::Screen::SetResolution(screen.width, screen.height);
        // Lets a frame pass at the new size before positions are read from it.
        Frames(1);
        const std::string fruit = Fruit(static_cast<int>(pair));
        const engine::Vector2 finger = ScreenPoint(fruit) + engine::Vector2(300, -120);
        // The finger stays down after this script, so the line is measured while it is still being
        // drawn.
        Play(engine::InputScript().PressObject(fruit).MoveTo(finger, 0.3f));
        EXPECT_LT((LineEndOnScreen(fruit) - finger).magnitude(), 1.0f);
        const std::string shape = Shape(static_cast<int>(pair));
        // Carries on the same press: it moves from where the finger was left and only now lets go.
        Play(engine::InputScript().MoveToObject(shape, 0.3f).Release());
        ASSERT_TRUE(Item(shape)->matched);
        EXPECT_LT((LineEndOnScreen(fruit) - ScreenPoint(shape)).magnitude(), 1.0f);
    }
}

TEST_F(MatchTheColorTest, ALineReleasedElsewhereOrOverAnotherColourSnapsBack) {
    // The shape at the top of its column, straight across from the first fruit, is of another colour.
    DrawLine(Fruit(0), Shape(2));
    // A fruit also carries the item component, but two fruits are never partners.
    DrawLine(Fruit(2), Fruit(3));
    for (const std::string& name : {Fruit(0), Shape(2), Fruit(2)}) {
        EXPECT_FALSE(Item(name)->matched) << name;
        EXPECT_TRUE(Item(name)->enabled()) << name;
        EXPECT_EQ(Item(name)->EndOffset(), engine::Vector2(0, 0)) << name;
    }
    // Nothing was matched, so all four pairs are still waiting.
    EXPECT_EQ(game->toBeMatched.size(), 4u);
    EXPECT_FALSE(MatchTheColorGameManager::startedMatching.get());
}

// A line drawn to an item of another colour is a wrong answer: that item shakes where it stands. The item of
// the line's own colour stays still.
TEST_F(MatchTheColorTest, AnItemReachedByALineOfAnotherColourShakes) {
    // The wrong shape comes first, since the right one matches the fruit and ends its part in the
    // game.
    for (const auto& [shape, wrong] : {std::pair{Shape(2), true}, std::pair{Shape(0), false}}) {
        SCOPED_TRACE(shape);
        const engine::Transform* item = Item(shape)->transform();
        const engine::Vector3 rest = item->localPosition();
        // Held without a release, so a shake seen here comes from the line's arrival and not from
        // letting go.
        Play(engine::InputScript().PressObject(Fruit(0)).MoveToObject(shape, 0.3f));
        ExpectShakes(Watch(*item, 50, [&] { Frames(1); }), rest, wrong);
        // Ends this press before the next pass puts the finger down again.
        Play(engine::InputScript().Release());
    }
    EXPECT_TRUE(Item(Shape(0))->matched);
}

TEST_F(MatchTheColorTest, EveryPairMatchedSolvesTheGame) {
    for (int i = 0; i < 4; ++i) {
        // Checked before each of the four lines, so the message may come only after the last.
        EXPECT_FALSE(Logged("MATCH THE COLOR IGRA ZAVRSENA!!!"));
        DrawLine(Fruit(i), Shape(i));
    }
    EXPECT_TRUE(Logged("MATCH THE COLOR IGRA ZAVRSENA!!!"));
    EXPECT_EQ(Manager()->miniGamesFinished, 1);
    // The panel takes about a second to go away after the game is solved.
    Seconds(1.1);
    EXPECT_FALSE(game->gameObject()->activeSelf());
}

TEST_F(MatchTheColorTest, HelpMovesTheHandFromTheFirstUnmatchedFruitToItsShape) {
    // With the first pair matched, help has to skip index 0 and start at index 1.
    DrawLine(Fruit(0), Shape(0));
    game->Help();
    engine::GameObject* hand = Object(std::string(SchoolTestGameManager::kMatchTheColorPanelPath) + "/HandPointer");
    EXPECT_EQ(hand->transform()->position(), Item(Fruit(1))->transform()->position());
    EXPECT_FLOAT_EQ(hand->GetComponent<engine::Image>()->color().a, 1);
    Seconds(1.05);
    // By now the hand has faded out, close to the shape it was moving to.
    EXPECT_FLOAT_EQ(hand->GetComponent<engine::Image>()->color().a, 0);
    EXPECT_LT((hand->transform()->position() - Item(Shape(1))->transform()->position()).magnitude(), 20);

    for (int i = 1; i < 4; ++i) DrawLine(Fruit(i), Shape(i));
    // Put at the origin so that any move made by the next Help would show.
    hand->transform()->SetPosition({});
    game->Help();
    EXPECT_EQ(hand->transform()->position(), engine::Vector3()) << "nothing left to help with";
}

TEST_F(MatchTheColorTest, ASecondGameStartsWithEveryItemInPlayAndEveryLineAtItsItem) {
    DrawLine(Fruit(0), Shape(0));
    // Drawn from the shape this time, so Restart has to reset lines that began on either side.
    DrawLine(Shape(2), Fruit(2));
    game->Restart();
    for (int i = 0; i < 4; ++i)
        for (const std::string& name : {Fruit(i), Shape(i)}) {
            EXPECT_TRUE(Item(name)->enabled()) << name;
            EXPECT_FALSE(Item(name)->matched) << name;
            EXPECT_EQ(Item(name)->EndOffset(), engine::Vector2(0, 0)) << name;
        }
    EXPECT_EQ(game->toBeMatched.size(), 4u);
}

}  // namespace
}  // namespace schooltest::testing
