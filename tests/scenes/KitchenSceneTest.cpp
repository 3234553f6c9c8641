// The school lunch kitchen as the game builds it, played with the finger on stepped frames.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ObjectPoint.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/scenes/GameRun.h"

namespace {

using engine::Vector2;

class KitchenSceneTest : public ::testing::Test, protected GameRun {
protected:
    // In, past the fade-in and the pop-up that says what to do.
    void SetUp() override {
        Open("SchoolLunchScene", 4);
        engine::Input::TapObject("ButtonOk");
        Play(1);
    }
    // Straight to the juice stage, as the food maker's next button opens it.
    void OpenJuiceStage() {
        engine::GameObject::Find("Canvas")->transform()->Find("MagicPotionGame")->gameObject()->SetActive(true);
        Play(1);
    }
    static Vector2 On(const char* path, Vector2 at) { return engine::ScreenPointOf({path, at}).value(); }
};

TEST_F(KitchenSceneTest, TheMixerWorksInSightAndItsDishAndResetButtonKeepToTheirPlaces) {
    const engine::Transform* turning = engine::GameObject::Find("BowlFront/Turning")->transform();
    EXPECT_EQ(turning->localScale().x, 0) << "the turning arrows show only while the mixer mixes";
    for (const char* item : {"Item0", "Item1", "Item2", "Item3"}) {
        engine::Input::TapObject(std::string("ShelfHolder/Ingredients/") + item);
        Play(0.2f);
    }
    Play(1.5f);
    engine::GameObject* reset = engine::GameObject::Find("ButtonResetMixer");
    ASSERT_NE(reset, nullptr);
    ASSERT_FALSE(reset->GetComponent<engine::Image>()->enabled()) << "the mixer makes the sandwich";
    for (const engine::Text* text : reset->GetComponentsInChildren<engine::Text>())
        EXPECT_FALSE(text->isActiveAndEnabled()) << "nothing of the switched-off button shows: " << text->text();

    const auto headAt = [] { return engine::GameObject::Find("MixerBottom/MixerTop")->transform()->localPosition(); };
    const engine::Vector3 before = headAt();
    Play(0.1f);
    EXPECT_NE(headAt(), before) << "the mixer moves while it mixes";
    EXPECT_EQ(turning->localScale().x, 1);
    const engine::Quaternion turned = turning->localRotation();
    Play(0.05f);
    EXPECT_NE(turning->localRotation(), turned) << "the arrows on the bowl turn while it mixes";

    Play(4);  // the dish comes out
    EXPECT_LT(On("MixerBottom/RecipeResult", {0.5f, 1}).y, On("ShelfHolder", {0.5f, 0}).y)
        << "the dish stays below the shelf";
}

TEST_F(KitchenSceneTest, TheBlendersLiquidStaysInsideItsJar) {
    OpenJuiceStage();
    const engine::Image* jar = engine::GameObject::Find("BlenderImage")->GetComponent<engine::Image>();
    const Vector2 jar0 = On("BlenderImage", {0, 0}), jar1 = On("BlenderImage", {1, 1});
    for (const char* name : {"BlenderImage/Liquid1", "BlenderImage/Liquid2", "BlenderImage/Liquid3"}) {
        const engine::Image* liquid = engine::GameObject::Find(name)->GetComponent<engine::Image>();
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 20; ++j) {
                const Vector2 uv{i / 20.0f, j / 20.0f};
                if (liquid->sprite() && liquid->sprite()->texture()->GetPixelBilinear(uv.x, uv.y).a < 0.5f) continue;
                const Vector2 at = On(name, uv);
                const float u = (at.x - jar0.x) / (jar1.x - jar0.x), v = (at.y - jar0.y) / (jar1.y - jar0.y);
                const bool inJar =
                    u >= 0 && u <= 1 && v >= 0 && v <= 1 && jar->sprite()->texture()->GetPixelBilinear(u, v).a > 0.1f;
                EXPECT_TRUE(inJar) << name << " at " << uv.x << ", " << uv.y;
                if (!inJar) return;
            }
    }
}

TEST_F(KitchenSceneTest, TheRecipesAndTheJuiceToMakeShowBelowTheHomeButton) {
    for (const char* card : {"Recipe1", "Recipe2"})
        EXPECT_LT(On(card, {0, 1}).y, On("ButtonHome", {1, 0}).y) << "the home button lies over " << card;
    OpenJuiceStage();
    EXPECT_LT(On("Missions", {0, 1}).y, On("ButtonHome", {1, 0}).y) << "the home button lies over the missions' card";
}

TEST_F(KitchenSceneTest, ABottleDroppedAwayFromTheBlenderGoesBackAtItsOwnSize) {
    OpenJuiceStage();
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
