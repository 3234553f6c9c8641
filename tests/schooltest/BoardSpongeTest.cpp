// The sponge in the corner of the classroom's board, as a child plays with it between the games.
#include <string>

#include "dragkit/DragSystemEffects.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "tests/schooltest/SchoolTestFixture.h"

namespace schooltest::testing {
namespace {

constexpr const char* kSponge = "SceneGraphics/Board/Sponge";
constexpr const char* kChalk = "SceneGraphics/Board/Chalk";

class BoardSpongeTest : public SchoolTestTest {
protected:
    void SetUp() override {
        OpenToFirstTurn();
        sponge = Object(kSponge);
        ASSERT_NE(sponge, nullptr);
        home = sponge->transform()->localPosition();
    }

    static float ChalkLeft() { return Component<engine::Image>(kChalk)->color().a; }
    // Wherever the sponge is: a held one is lifted out of the board.
    bool Scrubbing() const {
        const auto state = sponge->transform()
                               ->Find("AnimationHolder")
                               ->gameObject()
                               ->GetComponent<engine::Animator>()
                               ->GetCurrentAnimatorStateInfo(0);
        return state.IsName("SpongeWipeLeft") || state.IsName("SpongeWipeRight");
    }
    // Back in its corner of the board, at its own size.
    bool AtItsPlace() const {
        return sponge->transform()->parent() == Object("SceneGraphics/Board")->transform() &&
               engine::Vector3::Distance(sponge->transform()->localPosition(), home) < 0.5f &&
               sponge->transform()->localScale().x == 1;
    }

    engine::GameObject* sponge = nullptr;
    engine::Vector3 home;
};

TEST_F(BoardSpongeTest, HeldOnTheChalkTheSpongeScrubsItAwayStepByStepThenGoesBackToItsPlace) {
    Play(engine::InputScript().PressObject(kSponge).MoveToObject(kChalk, 0.3f));
    EXPECT_EQ(sponge->transform()->parent(), engine::GameObject::Find("Canvas")->transform())
        << "lifted above the whole classroom";
    EXPECT_GT(sponge->transform()->localScale().x, 1);
    EXPECT_TRUE(Scrubbing());
    EXPECT_TRUE(Component<dragkit::DragSystemEffects>(kChalk)->enabled());

    Seconds(0.5);
    const float partly = ChalkLeft();
    EXPECT_LT(partly, 1);
    EXPECT_GT(partly, 0);
    EXPECT_FALSE(AtItsPlace());

    // Still held: once the chalk is gone the sponge lets go of the finger and goes home by itself.
    Seconds(2.0);
    EXPECT_LE(ChalkLeft(), 0);
    EXPECT_TRUE(Logged("Aplha limit reached: "));
    EXPECT_TRUE(AtItsPlace());
    EXPECT_FALSE(Scrubbing());
    EXPECT_FALSE(Component<dragkit::DragSystemEffects>(kChalk)->enabled());
    Play(engine::InputScript().Release());
    Seconds(0.5);
    EXPECT_TRUE(AtItsPlace());
}

TEST_F(BoardSpongeTest, LetGoAwayFromTheChalkTheSpongeGlidesBackAndTheChalkStays) {
    Play(engine::InputScript().DragObject(kSponge, Child(2), 0.3f));
    Seconds(1.0);
    EXPECT_TRUE(AtItsPlace());
    EXPECT_EQ(ChalkLeft(), 1);
    EXPECT_FALSE(Logged("TriggerStay"));
}

}  // namespace
}  // namespace schooltest::testing
