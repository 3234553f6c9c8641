/*
 * Checks the bone puzzle on an x-ray pop-up, where a dragged part glides into the slot with the
 * same bone index or returns to where it started. The fixture builds the pop-up while it is
 * inactive, then shows it and runs three frames before a test moves anything. Presses, releases
 * and contacts are handed straight to the parts, and the Seconds calls give the glides time to
 * finish. A match shows the bone's picture and adds to the points, and reaching maxPoints
 * completes the game.
 */
#include "doctor/BonePartScript.h"
#include "doctor/BonePuzzleManager.h"
#include "doctor/HoldItemOverItem.h"
#include "doctor/ItemGame.h"
#include "engine/platform/Screen.h"
#include "tests/doctor/DoctorTestSupport.h"

namespace doctor {
namespace {

// An x-ray pop-up with two parts and their two slots; the x-ray picture shows one bone per index.
class BonePuzzleTest : public ShellTest {
protected:
    BonePuzzleTest() {
        engine_.Start();
        engine::GameObject* popUp = engine::GameObject::Create("PopUpXRay");
        popUp->SetActive(false);
        popUp->AddComponent<ItemGame>();
        puzzle_ = popUp->AddComponent<BonePuzzleManager>();
        puzzle_->maxPoints = 2;
        puzzle_->bonePartsReturningSpeed = 10;
        puzzle_->BonesInRentgenHolder = engine::GameObject::Create("Bones", popUp->transform());
        for (int i = 0; i < 2; ++i) {
            // Pictures are found by child position, so they are created in index order: bone 1 is
            // child 1. They start hidden so that a match can be seen to reveal them.
            engine::GameObject::Create("Bone" + std::to_string(i), puzzle_->BonesInRentgenHolder->transform())
                ->SetActive(false);
            // Parts start at x -400 and -300, and slots stand at x 300 with y 0 and 100, so a
            // start position is never mistaken for a slot.
            parts_.push_back(Bone("Part" + std::to_string(i), i, true, popUp, {-400.0f + 100 * i, 0, 0}));
            slots_.push_back(Bone("Slot" + std::to_string(i), i, false, popUp, {300.0f, 100.0f * i, 0}));
            puzzle_->boneParts.emplace_back(parts_.back()->gameObject());
        }
        popUp->SetActive(true);
        // Later checks compare with startPosition, so the parts must have taken it before a test
        // moves them.
        Frames(3);
    }
    static BonePartScript* Bone(const std::string& name, int index, bool part, engine::GameObject* parent,
                                engine::Vector3 at) {
        BonePartScript* bone = MakeInstrument<BonePartScript>(name, parent->transform());
        bone->boneIndex = index;
        // Parts and slots share one component type; this flag tells them apart, and an equal
        // boneIndex makes them a pair.
        bone->part = part;
        bone->transform()->SetLocalPosition(at);
        bone->gameObject()->AddComponent<engine::BoxCollider2D>();
        return bone;
    }
    // The contact arrives while the part is held, and the part need not be anywhere near the slot.
    // There is no release here, so tests that need one call it themselves.
    void DropOn(int part, int slot) {
        Press(parts_[part]);
        parts_[part]->OnTriggerEnter2D(*slots_[slot]->GetComponent<engine::Collider2D>());
    }

    BonePuzzleManager* puzzle_ = nullptr;
    std::vector<BonePartScript*> parts_, slots_;
};

TEST_F(BonePuzzleTest, APartOnTheSlotOfAnotherBoneReturnsWhenReleased) {
    // The part is moved away first; otherwise it would already be at its start and the last check
    // would prove nothing.
    parts_[0]->transform()->SetLocalPosition({0, 0, 0});
    DropOn(0, 1);
    Release(parts_[0]);
    Seconds(1);
    EXPECT_FALSE(parts_[0]->boneMatched);
    EXPECT_EQ(parts_[0]->transform()->localPosition(), parts_[0]->startPosition);
}

TEST_F(BonePuzzleTest, WithNoReportedDensityAReleasedPartStillComesBack) {
    engine::Screen::SetDpi(0);
    parts_[1]->transform()->SetLocalPosition({0, 0, 0});
    Release(parts_[1]);
    Seconds(1);
    EXPECT_EQ(parts_[1]->transform()->localPosition(), parts_[1]->startPosition);
}

TEST_F(BonePuzzleTest, AReleaseDuringTheMatchGlideDoesNotPullThePartBack) {
    DropOn(0, 0);
    // No frame has run since the contact, so the release comes while the glide to the slot has yet
    // to finish.
    Release(parts_[0]);
    Seconds(2);
    EXPECT_TRUE(parts_[0]->boneMatched);
    // Part and slot have the same parent, so their local positions can be compared directly.
    EXPECT_EQ(parts_[0]->transform()->localPosition(), slots_[0]->transform()->localPosition());
    EXPECT_TRUE(puzzle_->BonesInRentgenHolder->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(BonePuzzleTest, MatchingEveryBoneFinishesThePopUpsGameAndTreatsTheXRaysSpot) {
    HoldItemOverItem* xray = MakeInstrument<HoldItemOverItem>("XRay");
    xray->allTargetItems = MakeSpots("Chest", 1);
    xray->SetItemAwake();
    // The active spot is taken from targetItems, so SetItemAwake has to come before this line.
    xray->activeGameobject = xray->targetItems[0];
    puzzle_->rendgenItem = xray;
    DropOn(0, 0);
    DropOn(1, 1);
    Seconds(4);
    // The points are static, so a count left over from an earlier test would show up here as more
    // than 2.
    EXPECT_EQ(BonePuzzleManager::points, 2);
    EXPECT_TRUE(Logged("Game finished points!"));
    EXPECT_TRUE(Logged("Game finished!"));
    EXPECT_TRUE(Logged("Game Finished Item Game"));
    EXPECT_TRUE(xray->CheckIfAllItemsAreFinished());
    // Completing again by hand must not add a second log entry, even after two more seconds.
    puzzle_->GameCompleted();
    Seconds(2);
    EXPECT_EQ(engine::Debug::Count("Game finished!"), 1) << "the puzzle completes once";
}

// Sent home (the puzzle's close does so), a loose part comes back; one in its slot or in the child's hand
// stays where it is.
TEST_F(BonePuzzleTest, SentHomeOnlyALoosePartComesBack) {
    const engine::Vector3 away{0, -300, 0};
    parts_[0]->transform()->SetLocalPosition(away);
    parts_[1]->transform()->SetLocalPosition(away);
    // Part 1 is pressed and never released, so it counts as held for the rest of the test.
    Press(parts_[1]);
    DropOn(0, 0);
    Seconds(2);
    ASSERT_TRUE(parts_[0]->boneMatched);
    // No slot has index 2, so this part stays unmatched. The frame after it lets the part take its
    // start position before it is moved.
    BonePartScript* loose = Bone("Part2", 2, true, puzzle_->gameObject(), {-200, 0, 0});
    Frames(1);
    loose->transform()->SetLocalPosition(away);
    for (BonePartScript* part : parts_) part->ReturnToStartPosition();
    loose->ReturnToStartPosition();
    Seconds(1);
    EXPECT_EQ(parts_[0]->transform()->localPosition(), slots_[0]->transform()->localPosition()) << "matched";
    EXPECT_EQ(parts_[1]->transform()->localPosition(), away) << "held";
    EXPECT_EQ(loose->transform()->localPosition(), loose->startPosition) << "loose";
}

TEST_F(BonePuzzleTest, ABoneWithoutAPictureInTheXRayIsLogged) {
    // Detaching the second picture leaves the holder with one child, so index 1 has nothing to
    // show. The match must then log the missing picture.
    puzzle_->BonesInRentgenHolder->transform()->GetChild(1)->SetParent(nullptr);
    DropOn(1, 1);
    Seconds(2);
    EXPECT_TRUE(Logged("the x-ray has no picture of bone 1"));
}

}  // namespace
}  // namespace doctor
