/*
 * Plays the glasses game of the visual acuity pop-up in a hand-built scene and checks the board
 * picture, the freezing of the pairs and the end of the game. Each test scripts the random draws
 * first and then calls Build, because showing the pop-up already draws a right pair. Drop then
 * puts a pair on the eyes and asks for its verdict, and the outcome is read from the manager, the
 * drag scripts and the log.
 */
#include "doctor/CheckVisualAcuityItem.h"
#include "doctor/CheckVisualAcuityManager.h"
#include "doctor/ItemDragScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "tests/doctor/EyeExamTestSupport.h"

namespace doctor {
namespace {

using engine::GameObject;

constexpr float kProgressSeconds = 0.8f;

// Five pairs of glasses below "CheckVisualAcuity/Row/Glasses", the eyes' drop zone and six board pictures.
class VisualAcuityTest : public EyeExamTest {
protected:
    // By default there are enough pictures for five pairs: distances run from 0 to 4, pictures
    // from 0 to 5. With 3 pictures, distances 3 and 4 have none of their own.
    void Build(int boardPictures = 6, int itemsToFind = 2) {
        MakeCanvas();
        popUp_ = PopUp("CheckVisualAcuity");
        manager_ = popUp_->AddComponent<CheckVisualAcuityManager>();
        manager_->itemsToFind = itemsToFind;
        manager_->itemGame = popUp_->GetComponent<ItemGame>();
        eyes_ = GameObject::Create<engine::RectTransform>("Eyes", popUp_->transform())
                    ->AddComponent<engine::BoxCollider2D>();
        eyes_->transform()->SetPosition({0, 500, 0});
        GameObject* row = GameObject::Create<engine::RectTransform>("Row", popUp_->transform());
        GameObject* glasses = GameObject::Create<engine::RectTransform>("Glasses", row->transform());
        for (int i = 0; i < 5; ++i) {
            GameObject* pair =
                GameObject::Create<engine::RectTransform>(engine::Concat("Glasses", i), glasses->transform());
            pair->AddComponent<ItemDragScript>();
            pair->AddComponent<CheckVisualAcuityItem>()->targetItem = eyes_->gameObject();
            pair->AddComponent<engine::Animator>(
                engine::AnimatorControllerBuilder("Pair").State("ItemIdle", 1).State("ItemOnTarget", 0.5f).Build());
        }
        manager_->itemsHolder = glasses;
        manager_->eyeGlassesHolder = glasses;
        manager_->boardImage =
            GameObject::Create<engine::RectTransform>("Board", popUp_->transform())->AddComponent<engine::Image>();
        for (int d = 0; d < boardPictures; ++d)
            manager_->boardSprites.push_back(engine::Sprite::Create(engine::Texture2D::Create(1, 1), {0, 0, 1, 1}));
        // Layers count from 0, so Mistakes is layer 1, the one whose weight the wrong-pair test
        // reads.
        manager_->mainAnimator = popUp_->transform()->Find("Board")->gameObject()->AddComponent<engine::Animator>(
            engine::AnimatorControllerBuilder("Progress")
                .Int("Counter")
                .State("Progress", kProgressSeconds)
                .Loop()
                .Layer("Mistakes")
                .State("NoMistake", 1)
                .State("WrongItem", 0.5f)
                .Build());
        // Shown only once the manager's fields are filled in, since the game starts and draws its
        // first right pair before Build returns.
        menus_->ShowMenu(popUp_);
        Frames(2);
    }

    CheckVisualAcuityItem* Pair(int i) const {
        return manager_->itemsHolder->transform()->GetChild(i)->gameObject()->GetComponent<CheckVisualAcuityItem>();
    }
    ItemDragScript* Drag(int i) const { return Pair(i)->gameObject()->GetComponent<ItemDragScript>(); }
    // The pair lands on the eyes, and its animation then asks for the verdict.
    void Drop(int i) {
        // Both handlers are called directly, so the verdict waits neither for a physics contact
        // nor for the 0.5 second ItemOnTarget clip to end.
        Pair(i)->OnTriggerEnter2D(*eyes_);
        Frames(1);
        Pair(i)->CheckTheItem();
    }
    // The index is also the blur, 0 being the picture for the right pair. It is found by comparing
    // sprites, so each picture has to be a separate one; -1 means none of them is shown.
    int BoardShows() const {
        for (size_t d = 0; d < manager_->boardSprites.size(); ++d)
            if (manager_->boardImage->sprite() == manager_->boardSprites[d]) return static_cast<int>(d);
        return -1;
    }
    std::vector<bool> DragsOn() const {
        std::vector<bool> on;
        for (int i = 0; i < 5; ++i) on.push_back(Drag(i)->enabled());
        return on;
    }

    GameObject* popUp_ = nullptr;
    CheckVisualAcuityManager* manager_ = nullptr;
    engine::BoxCollider2D* eyes_ = nullptr;
};

TEST_F(VisualAcuityTest, TheBoardIsBlurredByTheDistanceOfThePairFromTheRightOne) {
    engine::Random::ScriptInts({2});
    Build();
    EXPECT_TRUE(Logged("Correct item index is: 2"));
    // No pair has been tried yet. The expected start picture is one above the right index: 3 for
    // index 2 here, 2 for index 1 in a later test.
    EXPECT_EQ(3, BoardShows());
    // The side doesn't matter, only the distance: |4 - 2| and |0 - 2| both give picture 2.
    manager_->SetBoardImage(4);
    EXPECT_EQ(2, BoardShows());
    manager_->SetBoardImage(0);
    EXPECT_EQ(2, BoardShows());
    manager_->SetBoardImage(2);
    EXPECT_EQ(0, BoardShows());
}

TEST_F(VisualAcuityTest, AWrongPairFreezesTheGlassesKeepsTheRightIndexAndFreesThemASecondLater) {
    engine::Random::ScriptInts({2});
    Build();
    Drop(4);
    EXPECT_EQ(Pair(4)->transform()->position(), eyes_->transform()->position());
    EXPECT_EQ(2, BoardShows());
    EXPECT_THAT(DragsOn(), testing::Each(false));
    EXPECT_TRUE(Logged("Wrong item"));
    EXPECT_EQ(1.0f, manager_->mainAnimator->GetLayerWeight(1));
    // Looks at 0.95 and then 1.05 seconds, on either side of the one-second freeze.
    Seconds(0.95);
    EXPECT_THAT(DragsOn(), testing::Each(false));
    Seconds(0.1);
    EXPECT_THAT(DragsOn(), testing::Each(true));
    EXPECT_TRUE(Drag(4)->returningToStartPosition);
    EXPECT_EQ(2, manager_->correctItemIndex);
}

TEST_F(VisualAcuityTest, ARightPairCountsAndTheNextRightPairIsDrawnAfterTheProgressAnimation) {
    // The same pair can be the right one twice in a row.
    engine::Random::ScriptInts({1, 1});
    Build(6, 3);
    Drop(1);
    EXPECT_TRUE(Logged("Item found, go next"));
    EXPECT_EQ(1, manager_->mainAnimator->GetInteger("Counter"));
    EXPECT_THAT(DragsOn(), testing::Each(true));
    // Both draws log the same text, so only the count going from 1 to 2 shows that the second one
    // happened, and that it waited for the animation.
    EXPECT_EQ(1u, engine::Debug::Count("Correct item index is: 1"));
    Seconds(kProgressSeconds + 0.05);
    EXPECT_EQ(2u, engine::Debug::Count("Correct item index is: 1"));
    EXPECT_EQ(2, BoardShows());
}

TEST_F(VisualAcuityTest, AfterTheLastRightPairTheGlassesStayFrozenUntilThePopUpClosesAndTheEndIsReportedOnce) {
    engine::Random::ScriptInts({0, 3});
    Build(6, 2);
    Drop(0);
    Seconds(kProgressSeconds + 0.05);
    Seconds(1.0);
    Drop(3);
    // Long enough for the 0.8 second progress clip and the closing of the pop-up, so a second
    // report of the end would show in the count.
    Seconds(1.5);
    EXPECT_THAT(DragsOn(), testing::Each(false));
    EXPECT_EQ(1u, engine::Debug::Count("Game Finished Item Game"));
    EXPECT_FALSE(popUp_->activeSelf());
}

TEST_F(VisualAcuityTest, FewerBoardPicturesThanGlassesShowTheMostBlurredOneForFartherPairs) {
    engine::Random::ScriptInts({0});
    Build(3);
    // Pair 4 is 4 away from pair 0, but the last of the three pictures is 2. Falling back to it is
    // worth a warning, not an error.
    manager_->SetBoardImage(4);
    EXPECT_EQ(2, BoardShows());
    EXPECT_TRUE(LoggedAt(engine::LogLevel::Warning, "no board picture 4, showing 2"));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace doctor
