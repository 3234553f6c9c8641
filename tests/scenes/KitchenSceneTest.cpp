// The school lunch kitchen as the game builds it, played with the finger on stepped frames.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "tests/scenes/GameRun.h"

namespace {

class KitchenSceneTest : public ::testing::Test, protected GameRun {
protected:
    // Straight to the juice stage, as the food maker's next button opens it.
    void SetUp() override {
        Open("SchoolLunchScene", 4);
        engine::GameObject::Find("Canvas")->transform()->Find("MagicPotionGame")->gameObject()->SetActive(true);
        Play(1);
    }
};

TEST_F(KitchenSceneTest, ABottleDroppedAwayFromTheBlenderGoesBackAtItsOwnSize) {
    engine::GameObject* bottle = engine::GameObject::Find("Bottle0");
    ASSERT_NE(bottle, nullptr);
    const engine::Vector3 start = bottle->transform()->position();
    const engine::Vector3 size = bottle->transform()->localScale();
    engine::Input::Play(engine::InputScript().DragObject("Bottle0", {"Canvas", {0.25f, 0.55f}}, 0.6f));
    Play(3);
    EXPECT_EQ(bottle->transform()->localScale(), size);
    EXPECT_LT(engine::Vector3::Distance(bottle->transform()->position(), start), 0.01f);
}

}  // namespace
