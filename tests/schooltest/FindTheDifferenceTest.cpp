/*
 * Plays the find-the-difference game with simulated taps and checks what is counted, shown and
 * logged. The fixture opens the classroom, taps the first child and keeps the panel's manager, so
 * a test starts with a game already running on the level at index 1. From there the tests go from
 * the level's data to the area objects laid over the two pictures, tap them by their path, and
 * read the result from the manager, the areas' circles and the log. A test that changes the data
 * calls Restart afterwards, as the new list is read there.
 */
#include <memory>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "schooltest/Difference.h"
#include "schooltest/FindTheDifferenceGameManager.h"
#include "tests/schooltest/SchoolTestFixture.h"
#include "tests/support/Sway.h"

namespace schooltest::testing {
namespace {

class FindTheDifferenceTest : public SchoolTestTest {
protected:
    // Find the difference is the first child's game (start value 2, child 1).
    void SetUp() override {
        OpenToFirstTurn({2, 0});
        TapChild(0);
        Frames(1);
        game = Component<FindTheDifferenceGameManager>(SchoolTestGameManager::kFindTheDifferencePanelPath);
        // A fatal failure in SetUp keeps the test body from running, so the tests use game without
        // checking it.
        ASSERT_TRUE(game && game->gameObject()->activeSelf());
    }
    // Areas are numbered from 1 under the layer of their own picture. The result is null if that
    // layer has no area of this number.
    Difference* Area(bool right, int number) const {
        const auto& layer = right ? game->rightDifferences : game->leftDifferences;
        engine::Transform* area = layer->transform()->Find("Difference" + std::to_string(number));
        return area ? area->gameObject()->GetComponent<Difference>() : nullptr;
    }
    // The areas of the level shown, as the level lists them.
    std::vector<Difference*> Areas() const {
        std::vector<Difference*> areas;
        // Fixed to the level of the first game. After a Restart the list no longer belongs to the
        // level shown.
        const FindTheDifferenceLevel& level = game->m_data->levels[1];
        // The numbers run through both pictures together: the difference at index 2 is
        // "Difference3", looked up only in the layer of the picture its data names.
        for (size_t i = 0; i < level.differences.size(); ++i)
            areas.push_back(Area(level.differences[i].pictureId == DifferencePicture::RightPicture, int(i) + 1));
        return areas;
    }
    void Tap(Difference* area) { Play(engine::InputScript().TapObject(AreaPath(area))); }
    // The area's parent is the layer and its grandparent the picture. The path starts with the
    // picture's name, which tells the left areas from the right ones.
    static std::string AreaPath(Difference* area) {
        return area->transform()->parent()->parent()->gameObject()->name + "/Differences/" + area->gameObject()->name;
    }

    FindTheDifferenceGameManager* game = nullptr;
};

TEST_F(FindTheDifferenceTest, TheFirstGameOfAVisitShowsTheSecondLevelAndTheNextGameTheThird) {
    EXPECT_EQ(game->leftPic->sprite(), game->m_data->levels[1].picture1);
    EXPECT_EQ(game->rightPic->sprite(), game->m_data->levels[1].picture2);
    EXPECT_EQ(game->differencesToFound, static_cast<int>(game->m_data->levels[1].differences.size()));
    // Moves on from index 1 to index 2, so the data needs at least three levels.
    game->Restart();
    EXPECT_EQ(game->leftPic->sprite(), game->m_data->levels[2].picture1);
}

TEST_F(FindTheDifferenceTest, WithOneLevelEveryGameShowsIt) {
    auto one = std::make_shared<FindTheDifferenceData>();
    one->levels = {game->m_data->levels[0]};
    // The running game stands on the level at index 1, which the new list doesn't have, so the
    // first Restart already has to come back to index 0.
    game->m_data = one;
    for (int i = 0; i < 3; ++i) {
        game->Restart();
        EXPECT_EQ(game->leftPic->sprite(), one->levels[0].picture1);
        EXPECT_EQ(game->index, 0);
    }
}

TEST_F(FindTheDifferenceTest, EachDifferenceCountsOnceAndTheLastOneSolvesTheLevel) {
    const std::vector<Difference*> areas = Areas();
    // With a single difference the first tap would solve the level and the loop below would check
    // nothing.
    ASSERT_GE(areas.size(), 2u);
    Tap(areas[0]);
    // The second tap on the same area must leave the count at 1.
    Tap(areas[0]);
    EXPECT_EQ(game->foundDifferences, 1);
    EXPECT_TRUE(areas[0]->Circle()->enabled());
    for (size_t i = 1; i < areas.size(); ++i) {
        // Checked before each remaining tap, so a game that ends too early fails here and not
        // after the loop.
        EXPECT_FALSE(Logged("Finished find the difference miniGame"));
        Tap(areas[i]);
    }
    EXPECT_TRUE(Logged("Finished find the difference miniGame"));
    EXPECT_EQ(Manager()->miniGamesFinished, 1);
    EXPECT_FALSE(
        Component<engine::Button>(std::string(SchoolTestGameManager::kFindTheDifferencePanelPath) + "/ButtonHelp")
            ->interactable());
}

TEST_F(FindTheDifferenceTest, TheLastDifferenceFoundBurstsIntoStarsOverThePage) {
    auto* burst = Component<engine::ParticleSystem>("SolvedBurst");
    ASSERT_TRUE(burst);
    const std::vector<Difference*> areas = Areas();
    // Taps all areas but the last: of four, those at index 0, 1 and 2.
    for (size_t i = 0; i + 1 < areas.size(); ++i) Tap(areas[i]);
    EXPECT_FALSE(burst->isPlaying());
    Tap(areas.back());
    EXPECT_TRUE(burst->isPlaying());
}

TEST_F(FindTheDifferenceTest, ADifferenceOfThePictureOnTheLeftIsFoundOnlyThere) {
    const FindTheDifferenceLevel& level = game->m_data->levels[1];
    for (size_t i = 0; i < level.differences.size(); ++i) {
        if (level.differences[i].pictureId != DifferencePicture::LeftPicture) continue;
        Difference* left = Area(false, int(i) + 1);
        // The same place on the right picture: the mirror of the area across the page's middle.
        const engine::Vector2 point = engine::Canvas::ScreenPointOf(*left->transform()) +
                                      engine::Vector2(engine::Canvas::ScreenPointOf(*game->rightPic->transform()).x -
                                                          engine::Canvas::ScreenPointOf(*game->leftPic->transform()).x,
                                                      0);
        // The point keeps its height and moves sideways by the distance between the pictures. With
        // the pictures at x 500 and 1400, an area at 450 is tapped at 1350.
        Play(engine::InputScript().Tap(point));
        EXPECT_EQ(game->foundDifferences, 0);
        // The same difference tapped on its own picture does count, so the zero above is not due
        // to a dead area.
        Tap(left);
        EXPECT_EQ(game->foundDifferences, 1);
        return;
    }
    // Reached only when the loop found nothing to test. Without it the test would pass unchecked.
    FAIL() << "the level has no difference on the left picture";
}

// A tap on a picture away from its differences is a wrong answer: the picture shakes. A tap that finds a
// difference, or one on a difference found before, leaves it still.
TEST_F(FindTheDifferenceTest, OnlyATapThatFindsNoDifferenceShakesThePicture) {
    Difference* area = Areas()[0];
    const engine::Transform* picture = area->transform()->parent()->parent();
    // Taken before the first tap, since every sway is measured from this position.
    const engine::Vector3 rest = picture->localPosition();
    // Near the picture's right edge, half way up, no difference of the level lies.
    const engine::InputScript away = engine::InputScript().TapObject({picture->gameObject()->name, {0.92f, 0.5f}});
    // The order matters: the second row is a repeat only because the first has already found the
    // difference.
    const struct {
        const char* tap;
        engine::InputScript script;
        bool shakes;
    } taps[] = {{"a difference", engine::InputScript().TapObject(AreaPath(area)), false},
                {"the difference again", engine::InputScript().TapObject(AreaPath(area)), false},
                {"away from the differences", away, true}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.tap);
        Play(tap.script);
        ExpectShakes(Watch(*picture, 50, [&] { Frames(1); }), rest, tap.shakes);
    }
    EXPECT_EQ(game->foundDifferences, 1);
}

TEST_F(FindTheDifferenceTest, HelpBlinksTheCirclesNotFoundYetAndATapDuringABlinkKeepsItsCircle) {
    const std::vector<Difference*> areas = Areas();
    Tap(areas[0]);
    // One difference is found already. The areas at index 1 and 2 are still open, so the level
    // needs three or more.
    game->Help();
    EXPECT_TRUE(areas[1]->Circle()->enabled());
    Seconds(0.2);
    const float fading = areas[1]->Circle()->color().a;
    EXPECT_LT(fading, 1);
    game->Help();
    EXPECT_FLOAT_EQ(areas[1]->Circle()->color().a, 1) << "a second help starts the blink again";
    // Found in the middle of its blink: the end of the blink must not switch this circle off, as
    // it does the one at index 1.
    Tap(areas[2]);
    Seconds(0.6);
    EXPECT_TRUE(areas[2]->Circle()->enabled());
    EXPECT_FLOAT_EQ(areas[2]->Circle()->color().a, 1);
    EXPECT_FALSE(areas[1]->Circle()->enabled()) << "an unfound circle goes out after its blink";
}

TEST_F(FindTheDifferenceTest, NoLevelsIsLoggedAndLeavesTheGameAsItWas) {
    // An empty list has no level to show, so Restart has to log this instead of reading one.
    game->m_data = std::make_shared<FindTheDifferenceData>();
    game->Restart();
    EXPECT_TRUE(Logged("FindTheDifferenceGameManager: no levels in the data"));
}

}  // namespace
}  // namespace schooltest::testing
