/*
 * Plays the nine-piece puzzle and checks dealing, snapping, slot lights, the end of the game and a
 * second game in the same visit. A piece belongs to the slot whose desiredSprite is the sprite it
 * carries, so the tests look up the right slot instead of assuming equal numbers. Most checks put
 * a piece straight over a slot and let a few frames pass, which is enough for it to snap, while
 * those about letting go use a simulated finger. Snapping moves a piece from the shelf's holder to
 * its slot, and this decides where it can be found afterwards.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dragkit/ItemDrag.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "schooltest/PuzzleGameManager.h"
#include "schooltest/PuzzlePiece.h"
#include "schooltest/PuzzleSlot.h"
#include "tests/schooltest/SchoolTestFixture.h"
#include "tests/support/Sway.h"

namespace schooltest::testing {
namespace {

class PuzzleTest : public SchoolTestTest {
protected:
    // The puzzle is the first child's game (start value 1, child 1).
    void SetUp() override {
        OpenToFirstTurn({1, 0});
        TapChild(0);
        Frames(1);
        game = Component<PuzzleGameManager>(SchoolTestGameManager::kPuzzlePanelPath);
        // If the panel did not open, the test body is not run, so the tests use game unchecked.
        ASSERT_TRUE(game && game->gameObject()->activeSelf());
    }

    // Finds a piece only while it is on the shelf. A snapped one is a child of its slot, so a test
    // that needs it later keeps the pointer.
    engine::GameObject* Piece(int n) const {
        return game->piecesHolder->transform()->Find("Piece" + std::to_string(n))->gameObject();
    }
    PuzzleSlot* Slot(int n) const {
        return game->puzzleHolder->transform()
            ->Find("Part" + std::to_string(n))
            ->gameObject()
            ->GetComponent<PuzzleSlot>();
    }
    // The slot that takes the piece's part, and one that does not.
    int RightSlotOf(engine::GameObject* piece) const {
        // Compares the piece's sprite with each slot's in turn. As the nine parts differ, at most
        // one slot fits; -1 means that none does.
        for (int n = 1; n <= 9; ++n)
            if (Slot(n)->desiredSprite == piece->GetComponent<engine::Image>()->sprite()) return n;
        return -1;
    }
    // Holds the piece over a slot for a few physics steps, as a finger would.
    void HoldOver(engine::GameObject* piece, int slot) {
        // Sets the position directly, with no press or release, so a snap here comes from contact
        // alone.
        piece->transform()->SetPosition(Slot(slot)->transform()->position());
        Frames(5);
    }

    // The opacity of the light around a slot.
    static float Light(int slot) {
        return Component<engine::CanvasGroup>(std::string(SchoolTestGameManager::kPuzzlePanelPath) +
                                              "/AnimationHolder/BookHolder/AnimationHolder/SlotLights/Light" +
                                              std::to_string(slot))
            ->alpha;
    }
    // Holds for objects of the user interface, whose transform is a RectTransform.
    static engine::RectTransform* Rect(engine::GameObject* object) {
        return static_cast<engine::RectTransform*>(object->transform());
    }

    PuzzleGameManager* game = nullptr;
};

TEST_F(PuzzleTest, EachPieceCarriesADifferentPartOfTheChosenPicture) {
    // Sets ignore the order of dealing but not a repeat: if two pieces shared a part, at most
    // eight sprites would be dealt and the sets would differ.
    std::set<const engine::Sprite*> dealt;
    for (int n = 1; n <= 9; ++n) dealt.insert(Piece(n)->GetComponent<engine::Image>()->sprite().get());
    std::set<const engine::Sprite*> parts;
    for (const auto& part : game->randomPuzzle->parts) parts.insert(part.get());
    EXPECT_EQ(dealt, parts);
    EXPECT_EQ(game->darkenPuzzleImage->sprite(), game->randomPuzzle->fullImage);
}

TEST_F(PuzzleTest, APieceSnapsOnlyIntoTheSlotOfItsOwnPart) {
    engine::GameObject* piece = Piece(1);
    const int right = RightSlotOf(piece);
    // Any slot but the right one will do: slot 1, or slot 2 when slot 1 is the right one.
    const int wrong = right == 1 ? 2 : 1;
    // The wrong slot has to come first, because a snapped piece is no longer in play.
    HoldOver(piece, wrong);
    EXPECT_FALSE(piece->GetComponent<PuzzlePiece>()->snapped());
    EXPECT_TRUE(piece->GetComponent<dragkit::ItemDrag>()->enabled()) << "a wrong slot does not stop the drag";

    HoldOver(piece, right);
    EXPECT_TRUE(piece->GetComponent<PuzzlePiece>()->snapped());
    // The slot becomes the parent, so the piece's local position is measured from the slot from
    // now on.
    EXPECT_EQ(piece->transform()->parent(), Slot(right)->transform());
    EXPECT_FALSE(piece->GetComponent<dragkit::ItemDrag>()->enabled());
    EXPECT_FALSE(piece->GetComponent<engine::Collider2D>()->enabled()) << "a snapped piece takes no more contacts";
    EXPECT_TRUE(Slot(right)->RightSprite());
}

// A piece let go of anywhere but in its own slot is in the wrong place: it shakes there, then glides back to
// its place on the shelf. One that snaps into its slot stays still there.
TEST_F(PuzzleTest, APieceLetGoOfInAWrongSlotShakesAndOneInItsOwnStaysStill) {
    const auto letGo = [&](engine::GameObject* piece, int slot) {
        Play(engine::InputScript()
                 .PressObject(piece->name)
                 .MoveToObject("Part" + std::to_string(slot), 0.4f)
                 .Wait(0.1f)
                 .Release());
        // Where the piece is just after the release. For a snapped piece this is relative to its
        // slot, for any other to the shelf's holder.
        return piece->transform()->localPosition();
    };
    // A piece of the left or the middle column, let go of in the middle of the column nearest the shelf: on its
    // way it passes no slot of its own.
    int n = 1;
    while (RightSlotOf(Piece(n)) % 3 == 0) ++n;
    // Slots 3, 6 and 9 were passed over. If piece 1 belongs to slot 9 and piece 2 to slot 4, this
    // is piece 2. Just three pieces belong to that column, so the search ends at piece 4 at the
    // latest.
    engine::GameObject* wrong = Piece(n);
    const engine::Vector3 shelf = wrong->transform()->localPosition();
    letGo(wrong, 6);
    const Sway sway = Watch(*wrong->transform(), 38, [&] { Frames(1); });
    // A shake goes to both sides. A glide back to the shelf alone would show on one side only.
    EXPECT_GT(sway.right, kVisibleSway);
    EXPECT_GT(sway.left, kVisibleSway);
    Seconds(1);
    EXPECT_LT(engine::Vector3::Distance(wrong->transform()->localPosition(), shelf), 1e-3f) << "back on the shelf";

    // The next piece, with 9 followed by 1, so it is never the one used above.
    engine::GameObject* right = Piece(n % 9 + 1);
    const engine::Vector3 snapped = letGo(right, RightSlotOf(right));
    ExpectShakes(Watch(*right->transform(), 50, [&] { Frames(1); }), snapped, false);
}

TEST_F(PuzzleTest, TheNinthSnapSolvesThePuzzleAndThePanelFadesOut) {
    for (int n = 1; n <= 9; ++n) {
        // Asked before each piece, so the message may come only with the ninth.
        EXPECT_FALSE(Logged("Puzzle Finished!")) << "before piece " << n;
        // Both lookups are done before the piece moves, while it is still on the shelf.
        HoldOver(Piece(n), RightSlotOf(Piece(n)));
    }
    EXPECT_TRUE(Logged("Puzzle Finished!"));
    EXPECT_EQ(Manager()->miniGamesFinished, 1);
    // Solving the game does not hide the panel at once: it is still active here and gone about a
    // second later.
    EXPECT_TRUE(game->gameObject()->activeSelf());
    Seconds(1.1);
    EXPECT_FALSE(game->gameObject()->activeSelf());
}

TEST_F(PuzzleTest, ASlotLightsWhileAPieceIsOverItAndGoesDarkOnceThePieceSnapsIn) {
    engine::GameObject* piece = Piece(1);
    const int right = RightSlotOf(piece);
    const int wrong = right == 1 ? 2 : 1;
    // The world position, as this is what SetPosition takes when the piece is put back.
    const engine::Vector3 shelf = piece->transform()->position();
    HoldOver(piece, wrong);
    // The light changes gradually, so it gets time to reach its full value before it is compared.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Light(wrong), 1);
    EXPECT_FLOAT_EQ(Light(right), 0);
    piece->transform()->SetPosition(shelf);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Light(wrong), 0);
    HoldOver(piece, right);
    ASSERT_TRUE(piece->GetComponent<PuzzlePiece>()->snapped());
    // The piece still lies on the slot, yet the light has to go out, because its collider was
    // switched off by the snap.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Light(right), 0) << "the snapped piece has left the slot's contacts";
}

// The puzzle comes again for the fourth child (start value 1): the game opens on pieces that the first
// game left in the slots.
TEST_F(PuzzleTest, ASecondGameInTheVisitDealsAgainOnAFullShelf) {
    std::vector<engine::Vector2> shelf;
    // The place of piece n is kept at index n - 1, to be compared after the second deal.
    for (int n = 1; n <= 9; ++n) shelf.push_back(Rect(Piece(n))->anchoredPosition());
    for (int n = 1; n <= 9; ++n) HoldOver(Piece(n), RightSlotOf(Piece(n)));
    Seconds(1.1);
    // Turns 2 and 3 belong to the other two games. They are not played: their panels are hidden
    // and the manager is told that a game is finished.
    for (int turn = 2; turn <= 3; ++turn) {
        TapChild(ChildWithCloud());
        for (const char* panel :
             {SchoolTestGameManager::kFindTheDifferencePanelPath, SchoolTestGameManager::kMatchTheColorPanelPath})
            Object(panel)->SetActive(false);
        Manager()->MiniGameFinished();
    }
    TapChild(ChildWithCloud());
    ASSERT_TRUE(game->gameObject()->activeSelf());
    // Nobody touches the pieces in these frames. One still in contact with its old slot would snap
    // by itself and fail the checks below.
    Frames(10);

    std::set<const engine::Sprite*> dealt;
    for (int n = 1; n <= 9; ++n) {
        engine::GameObject* piece = Piece(n);
        EXPECT_EQ(piece->transform()->parent(), game->piecesHolder->transform()) << "piece " << n;
        EXPECT_EQ(Rect(piece)->anchoredPosition(), shelf[n - 1]) << "piece " << n << " is back on the shelf";
        // Checked along with the place, as a piece that has been in a slot must also have its
        // shelf size.
        EXPECT_EQ(Rect(piece)->sizeDelta(), engine::Vector2(170, 170)) << "piece " << n;
        EXPECT_TRUE(piece->GetComponent<dragkit::ItemDrag>()->enabled()) << "piece " << n;
        EXPECT_FALSE(piece->GetComponent<PuzzlePiece>()->snapped()) << "piece " << n << " snapped without a touch";
        dealt.insert(piece->GetComponent<engine::Image>()->sprite().get());
    }
    EXPECT_EQ(dealt.size(), 9u);
    // The first puzzle and the two skipped games. The second puzzle is not finished yet.
    EXPECT_EQ(Manager()->miniGamesFinished, 3);

    // Uses the finger and not HoldOver, so it also shows that dragging works again after the first
    // game switched it off.
    engine::GameObject* piece = Piece(1);
    Play(engine::InputScript()
             .PressObject(piece->name)
             .MoveToObject("Part" + std::to_string(RightSlotOf(piece)), 0.4f)
             .Wait(0.1f)
             .Release());
    EXPECT_TRUE(piece->GetComponent<PuzzlePiece>()->snapped()) << "a piece of the second game is dragged in";
}

TEST_F(PuzzleTest, PuzzleDataThatCannotMakeNinePartsIsRefusedWithALogLine) {
    auto shortData = std::make_shared<PuzzleData>(*game->data);
    // Every puzzle is cut to eight parts, so whichever one is chosen has to be refused.
    for (Puzzle& puzzle : shortData->puzzles) puzzle.parts.resize(8);
    game->data = shortData;
    game->StartNewGame();
    EXPECT_TRUE(Logged("has 8 parts instead of 9"));
    // The other case is a list without puzzles, where there is nothing to choose from.
    game->data = std::make_shared<PuzzleData>();
    game->StartNewGame();
    EXPECT_TRUE(Logged("no puzzles in the data"));
}

}  // namespace
}  // namespace schooltest::testing
