// A teacher's introduction shows what to do without a word to read: she walks in with a speech bubble
// that holds a picture (the cook greets the child so), and the kitchen's pop-up stands out from the recipe
// cards behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneList.h"
#include "tests/scenes/GameRun.h"
#include "tests/scenes/ScreenSizes.h"
#include "tests/support/CaseNames.h"

namespace {

using engine::Color;

struct Introduction {
    const char* name;
    const char* scene;
    // The teacher's object, and its child that shows her bubble.
    const char* teacher;
    const char* bubble;
};

void PrintTo(const Introduction& c, std::ostream* os) { *os << c.name; }

// The colours, to an eighth in each channel, that cover at least 1% of a picture's opaque pixels.
std::set<int> MainColours(const engine::Texture2D& texture) {
    std::map<int, int> counts;
    int opaque = 0;
    for (const Color c : texture.GetPixels()) {
        if (c.a < 0.95f) continue;
        ++opaque;
        const auto q = [](float v) { return static_cast<int>(v * 7 + 0.5f); };
        ++counts[q(c.r) * 64 + q(c.g) * 8 + q(c.b)];
    }
    std::set<int> main;
    for (const auto& [colour, count] : counts)
        if (count * 100 >= opaque) main.insert(colour);
    return main;
}

std::shared_ptr<engine::Sprite> SpriteOf(const engine::GameObject& object) {
    if (auto* image = object.GetComponent<engine::Image>()) return image->sprite();
    if (auto* renderer = object.GetComponent<engine::SpriteRenderer>()) return renderer->sprite;
    return nullptr;
}

// How much of an object shows: its panel groups' opacity, and none when it is shrunk away or switched off.
float Shown(const engine::GameObject& object) {
    if (!object.activeInHierarchy() || object.transform()->lossyScale().x <= 0.01f) return 0;
    return engine::CanvasGroup::EffectOn(object).alpha;
}

class IntroductionsTest : public ::testing::TestWithParam<Introduction> {};

TEST_P(IntroductionsTest, TheTeacherComesWithABubbleHoldingAPicture) {
    GameRun run;
    run.Open(GetParam().scene, 2.5f);
    engine::GameObject* teacher = engine::GameObject::Find(GetParam().teacher);
    ASSERT_NE(teacher, nullptr) << "shown";
    const engine::Transform* bubble = teacher->transform()->Find(GetParam().bubble);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->gameObject()->activeInHierarchy());
    const std::shared_ptr<engine::Sprite> sprite = SpriteOf(*bubble->gameObject());
    ASSERT_TRUE(sprite && sprite->texture());
    // White and the rim, and at least two colours of the picture.
    EXPECT_GE(MainColours(*sprite->texture()).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, IntroductionsTest,
                         ::testing::Values(Introduction{"ArtSchool", "ArtSchoolScene", "Canvas/Teacher", "Bubble"},
                                           Introduction{"ConnectLines", "ConnectLinesScene", "Stewardess", "Bubble"},
                                           Introduction{"Classroom", "ClassroomCleanUpScene", "Stewardess", "Bubble"},
                                           Introduction{"BusWash", "SchoolBusCleanUpScene", "Teacher", "Bubble"},
                                           Introduction{"SchoolTest", "SchoolTestScene", "Canvas/SceneGraphics/Teacher",
                                                        "AnimationHolder/Bubble"},
                                           Introduction{"Kitchen", "SchoolLunchScene", "Kitchen/Cook", "Bubble"}),
                         CaseName());

// A rectangle on the screen.
struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The part of a picture's rectangle between the fractions (u0, v0) and (u1, v1) of it, on the screen.
Box PartOnScreen(const char* path, float u0, float v0, float u1, float v1) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(engine::GameObject::Find(path)->transform());
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 low = engine::Canvas::ScreenPointOf(*rect, corners[0]);
    const engine::Vector2 high = engine::Canvas::ScreenPointOf(*rect, corners[2]);
    const auto x = [&](float u) { return low.x + u * (high.x - low.x); };
    const auto y = [&](float v) { return low.y + v * (high.y - low.y); };
    return {std::min(x(u0), x(u1)), std::min(y(v0), y(v1)), std::max(x(u0), x(u1)), std::max(y(v0), y(v1))};
}

class ArtTeacherPlaceTest : public ::testing::TestWithParam<scenes::testing::ScreenSize> {};

// While she introduces the page, the art teacher's head lies clear of the easel's board and its ledge.
TEST_P(ArtTeacherPlaceTest, HerHeadIsClearOfTheEasel) {
    GameRun run(GetParam().width, GetParam().height);
    run.Open("ArtSchoolScene", 2.5f);
    // Her picture is the standing character's frame, 300 by 600 from the soles to the top of her hat, and her
    // face a circle of 68 round (150, 470) with her ears beside it; the easel's picture is 260 by 400, its
    // board and ledge above 126.
    const Box head = PartOnScreen("Canvas/Teacher/AnimationHolder", 68.0f / 300, 402.0f / 600, 232.0f / 300, 1);
    const Box easel = PartOnScreen("Canvas/Easel", 0, 126.0f / 400, 1, 1);
    EXPECT_FALSE(head.Overlaps(easel)) << "her head spans " << head.y0 << " to " << head.y1
                                       << " of the screen's height, the easel's board " << easel.y0 << " to "
                                       << easel.y1;
}

INSTANTIATE_TEST_SUITE_P(Screens, ArtTeacherPlaceTest, ::testing::ValuesIn(scenes::testing::kScreenSizes),
                         [](const auto& info) { return std::string(info.param.name); });

// The cook's bubble shows until the food maker fades in over it; then, across the middle of the kitchen's
// pop-up, from the cream behind it inwards: the dark rim, then white.
TEST(KitchenIntroductionTest, TheCooksBubbleMakesWayForThePopUpRimmedAndWhiteOverTheCream) {
    GameRun run(1080, 1920);
    run.Open("SchoolLunchScene", 2.5f);
    const engine::GameObject* bubble = engine::GameObject::Find("Kitchen/Cook/Bubble");
    ASSERT_NE(bubble, nullptr);
    EXPECT_GT(Shown(*bubble), 0.9f) << "the cook greets the child with the bubble";
    run.Play(2);
    const engine::FrameBuffer& frame = run.Render();
    ASSERT_EQ(frame.width(), 1080);
    // The pop-up is 860 x 520 reference pixels around (0, 100) from the middle of the 1080 x 1920 canvas; the
    // row is above the recipe arrow it covers.
    const int y = 960 + 250, left = 540 - 430;
    const auto luminance = [&](int x) {
        const engine::Color c = engine::Color(frame.GetPixel(x, y));
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    int rim = left - 12;
    while (rim < left + 12 && luminance(rim) > 0.3f) ++rim;
    EXPECT_LT(rim, left + 12) << "a dark rim at the pop-up's left edge";
    EXPECT_GT(luminance(left - 30), 0.8f) << "the cream behind";
    const engine::Color inside = engine::Color(frame.GetPixel(left + 30, y));
    EXPECT_GT(inside.b, 0.97f) << "white inside, unlike the cream cards";
    EXPECT_EQ(Shown(*bubble), 0) << "the cook's bubble makes way for it";
}

}  // namespace
