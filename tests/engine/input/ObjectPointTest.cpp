#include "engine/input/ObjectPoint.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/UITestSupport.h"

using namespace engine;

namespace {

// The overlay canvas in screen pixels, and a camera of half height 5 at the world's origin: 108 pixels per
// world unit, the origin at pixel (960, 540).
class ObjectPointTest : public UITest {
protected:
    ObjectPointTest() {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<Camera>()->orthographicSize = 5;
    }

    static Vector2 At(const char* path, Vector2 fraction) {
        return ScreenPointOf(ObjectPoint(path, fraction)).value_or(Vector2{-1, -1});
    }
};

TEST_F(ObjectPointTest, FractionsOfAUserInterfaceRectangleRunAlongItsSides) {
    Element("Panel", {100, 200, 400, 300});
    Frame();
    EXPECT_EQ(At("Panel", {0, 0}), Vector2(100, 200));
    EXPECT_EQ(At("Panel", {0.25f, 0.5f}), Vector2(200, 350));
    EXPECT_EQ(At("Panel", {1, 1}), Vector2(500, 500));
    EXPECT_EQ(ScreenPointOf(ObjectPoint("Panel")), Vector2(300, 350)) << "without a fraction, the centre";

    // Turned a quarter round its lower-left corner, its width goes up the screen and its height leftwards.
    GameObject::Find("Panel")->transform()->SetLocalEulerAngles({0, 0, 90});
    const Vector2 turned = At("Panel", {0.25f, 0.5f});
    EXPECT_NEAR(turned.x, 100 - 150, 1e-3f);
    EXPECT_NEAR(turned.y, 200 + 100, 1e-3f);
}

TEST_F(ObjectPointTest, AWorldObjectAimsIntoWhatItDrawsElseIntoItsCollider) {
    GameObject* drawn = GameObject::Create("Drawn");
    drawn->transform()->SetPosition({1, 1, 0});
    drawn->AddComponent<SpriteRenderer>()->sprite =
        Sprite::Create(Texture2D::Create(40, 20), Rect(0, 0, 40, 20), {0.5f, 0.5f}, 20);  // 2 x 1 units
    drawn->AddComponent<BoxCollider2D>()->SetSize({4, 4});
    GameObject* felt = GameObject::Create("Felt");
    felt->transform()->SetPosition({-1, -1, 0});
    felt->AddComponent<BoxCollider2D>()->SetSize({2, 1});
    GameObject::Create("Bare")->transform()->SetPosition({1, 0, 0});
    Frame();

    EXPECT_EQ(At("Drawn", {1, 0}), Vector2(960 + 2 * 108, 540 + 0.5f * 108));
    EXPECT_EQ(At("Felt", {0, 1}), Vector2(960 - 2 * 108, 540 - 0.5f * 108));
    EXPECT_EQ(At("Bare", {0, 1}), Vector2(960 + 108, 540)) << "nothing to aim into: its centre";
    EXPECT_TRUE(Debug::Contains("\"Bare\" has no rectangle to aim into"));
    EXPECT_FALSE(ScreenPointOf(ObjectPoint("Nowhere", {0, 0})).has_value());
}

TEST_F(ObjectPointTest, AGestureFindsTheFractionWhenItsStepIsDue) {
    GameObject* panel = Element("Panel", {100, 200, 400, 300});
    Input::Play(InputScript().PressObject({"Panel", {0, 0}}).NextFrame().MoveToObject({"Panel", {1, 0.5f}}, 0));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    static_cast<RectTransform*>(panel->transform())->SetAnchoredPosition({600, 200});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1000, 350)) << "the moved panel's right side, halfway up";
}

TEST_F(ObjectPointTest, APinchOnAnObjectSpreadsItsFingersAboutThePoint) {
    Element("Panel", {100, 200, 400, 300});
    Frame();
    Input::Play(InputScript().PinchObject({"Panel", {0.5f, 0.5f}}, 100, 300, 0.05f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(250, 350));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(350, 350));
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(Input::GetTouch(1).position.x - Input::GetTouch(0).position.x, 300);
    EXPECT_TRUE(Input::TakeMissedAims().empty());
}

// Aims at missing objects are noted and skipped, and so are no fingers; aims at points off the screen (an
// object shown beyond its edge, or a point given) are noted and played. Notes keep the order of the steps.
TEST_F(ObjectPointTest, AimsAtMissingObjectsAndOffTheScreenAreNotedUntilTaken) {
    Element("Panel", {100, 200, 400, 300});
    Element("Beyond", {1800, 200, 400, 300});  // from x 1800 to 2200 on the 1920 wide screen
    Input::Play(InputScript()
                    .DragObject("Nowhere", "Panel", 0.05f)
                    .TapObject("Panel")
                    .PinchObject("Gone", 10, 20, 0)
                    .TapObject({"Beyond", {0.75f, 0.5f}})
                    .Tap({960, -4})
                    .TapObject({"Beyond", {0.25f, 0.5f}}));
    std::vector<Vector2> touched;
    for (int i = 0; i < 16; ++i) {
        Frame();
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began) touched.push_back(t.position);
    }
    std::vector<std::string> missed = Input::TakeMissedAims();
    missed.erase(std::unique(missed.begin(), missed.end()), missed.end());  // one note for each of a pinch's steps
    EXPECT_EQ(missed, (std::vector<std::string>{"no active object \"Nowhere\"", "no active object \"Gone\"",
                                                "\"Beyond\" at (2100, 350) is off the 1920 x 1080 screen",
                                                "(960, -4) is off the 1920 x 1080 screen"}));
    EXPECT_EQ(touched, (std::vector<Vector2>{{300, 350}, {2100, 350}, {960, -4}, {1900, 350}}));
    EXPECT_TRUE(Input::TakeMissedAims().empty()) << "taken once";
}

}  // namespace
