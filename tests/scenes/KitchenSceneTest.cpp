// The school lunch kitchen as the game builds it, played with the finger on stepped frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ObjectPoint.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/software/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/scenes/Contrast.h"
#include "tests/scenes/GameRun.h"
#include "tests/scenes/ScreenSizes.h"

namespace {

using engine::Vector2;

// Where an object's rectangle shows on the screen, in screen pixels.
struct ScreenBox {
    // BoxOf fills these so that x0 <= x1 and y0 <= y1. Heights grow upwards, so y1 is the top
    // edge.
    float x0, y0, x1, y1;
    // Strict comparisons: boxes that only share an edge, such as x 0 to 10 and x 10 to 20, do not
    // overlap.
    bool Overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    float height() const { return y1 - y0; }
};

// The object must have a RectTransform. Only its own rectangle is measured, so children that reach
// beyond it need a box of their own.
ScreenBox BoxOf(const engine::GameObject& object) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(object.transform());
    // Starts inside out, so that the first corner replaces all four sides whatever its position.
    ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
    // All four corners are taken, not two opposite ones, so that the box also encloses a rectangle
    // that is turned.
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
        const Vector2 at = engine::Canvas::ScreenPointOf(*rect, corner);
        box = {std::min(box.x0, at.x), std::min(box.y0, at.y), std::max(box.x1, at.x), std::max(box.y1, at.y)};
    }
    return box;
}

ScreenBox BoxOf(const char* path) { return BoxOf(*engine::GameObject::Find(path)); }

// In, past the fade-in and the pop-up that says what to do.
void PastThePopUp(GameRun& run) {
    // The pop-up appears only after the cook's greeting, so the four seconds must pass before its
    // button can be tapped.
    run.Open("SchoolLunchScene", 4);
    engine::Input::TapObject("ButtonOk");
    run.Play(1);
}

// GameRun is a base, so its engine has started before SetUp runs, and every test gets a kitchen of
// its own, on the device's screen as it stands.
class KitchenSceneTest : public ::testing::Test, protected GameRun {
protected:
    void SetUp() override { PastThePopUp(*this); }
    // Straight to the juice stage, as the food maker's next button opens it.
    void OpenJuiceStage() {
        // Looked up through the canvas's transform because the stage is still switched off here,
        // and that search reaches children whether they are open or not.
        engine::GameObject::Find("Canvas")->transform()->Find("MagicPotionGame")->gameObject()->SetActive(true);
        Play(1);
    }
    // The point is a share of the object's rectangle: {0, 0} is its lower left corner, {0.5, 1}
    // the middle of its top edge. If there is no such point, value() throws instead of letting a
    // made-up position be compared.
    static Vector2 On(const char* path, Vector2 at) { return engine::ScreenPointOf({path, at}).value(); }
};

TEST_F(KitchenSceneTest, TheMixerWorksInSightAndItsDishAndResetButtonKeepToTheirPlaces) {
    // The arrows are hidden by a scale of 0, not switched off, so they can be found now and the
    // same pointer serves for the checks during mixing.
    const engine::Transform* turning = engine::GameObject::Find("BowlFront/Turning")->transform();
    EXPECT_EQ(turning->localScale().x, 0) << "the turning arrows show only while the mixer mixes";
    for (const char* item : {"Item0", "Item1", "Item2", "Item3"}) {
        engine::Input::TapObject(std::string("ShelfHolder/Ingredients/") + item);
        Play(0.2f);
    }
    Play(1.5f);
    engine::GameObject* reset = engine::GameObject::Find("ButtonResetMixer");
    ASSERT_NE(reset, nullptr);
    // The button's switched-off image is the sign that mixing has begun. Its object stays active,
    // so the labels below it are checked one by one.
    ASSERT_FALSE(reset->GetComponent<engine::Image>()->enabled()) << "the mixer makes the sandwich";
    for (const engine::Text* text : reset->GetComponentsInChildren<engine::Text>())
        EXPECT_FALSE(text->isActiveAndEnabled()) << "nothing of the switched-off button shows: " << text->text();

    // The position is relative to MixerBottom, so a shift of the whole mixer would not pass for
    // the head's own movement.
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
    // Two opposite corners are enough to turn a screen point into a share of the jar's picture, as
    // long as the jar stands upright.
    const Vector2 jar0 = On("BlenderImage", {0, 0}), jar1 = On("BlenderImage", {1, 1});
    for (const char* name : {"BlenderImage/Liquid1", "BlenderImage/Liquid2", "BlenderImage/Liquid3"}) {
        const engine::Image* liquid = engine::GameObject::Find(name)->GetComponent<engine::Image>();
        // Steps 0 to 20 divided by 20 include both edges, which gives 21 x 21 = 441 points for
        // each liquid.
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 20; ++j) {
                const Vector2 uv{i / 20.0f, j / 20.0f};
                // Points less than half opaque are not counted as liquid. An image without a
                // sprite has no transparent points, so its whole rectangle is checked.
                if (liquid->sprite() && liquid->sprite()->texture()->GetPixelBilinear(uv.x, uv.y).a < 0.5f) continue;
                const Vector2 at = On(name, uv);
                // With a jar from x 400 to 600, a point at 450 gives u = 0.25.
                const float u = (at.x - jar0.x) / (jar1.x - jar0.x), v = (at.y - jar0.y) / (jar1.y - jar0.y);
                // The range is tested first, so the jar's picture is read only inside its bounds.
                // The low alpha limit lets see-through glass count as jar.
                const bool inJar =
                    u >= 0 && u <= 1 && v >= 0 && v <= 1 && jar->sprite()->texture()->GetPixelBilinear(u, v).a > 0.1f;
                EXPECT_TRUE(inJar) << name << " at " << uv.x << ", " << uv.y;
                // One stray point is enough; going on could report hundreds of the same kind.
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
    // The target is a quarter of the way across the canvas and a little above its middle. The
    // three seconds after it cover both the drag and the way back.
    engine::Input::Play(engine::InputScript().DragObject("Bottle0", {"Canvas", {0.25f, 0.55f}}, 0.6f));
    Play(3);
    EXPECT_EQ(bottle->transform()->localScale(), size);
    EXPECT_LT(engine::Vector3::Distance(bottle->transform()->position(), start), 0.01f);
}

TEST_F(KitchenSceneTest, TheMixerIsOutlinedAgainstTheKitchenBehindIt) {
    // Along rows across the mixer, from what lies beside it inwards: where its picture begins, a pixel of it
    // close by stands out from the kitchen as strongly as the outline rule asks.
    const engine::FrameBuffer& frame = Render();
    // The head is a child with its own rectangle, so the two boxes are joined to get the outline
    // of the whole mixer.
    ScreenBox mixer = BoxOf("MixerBottom");
    const ScreenBox head = BoxOf("MixerBottom/MixerTop");
    mixer = {std::min(mixer.x0, head.x0), std::min(mixer.y0, head.y0), std::max(mixer.x1, head.x1),
             std::max(mixer.y1, head.y1)};
    const auto luminance = [&](int x, int y) {
        return scenes::testing::Luminance(engine::Color(frame.GetPixel(x, y)));
    };
    constexpr int kOutlineReach = 6;
    int rows = 0;
    // Above its soft shadow on the counter.
    for (int y = int(mixer.y0) + 8; y < int(mixer.y1) - 2; y += 3)
        for (const int step : {1, -1}) {
            // Each row is walked twice, from just outside the left side and from just outside the
            // right, always inwards.
            const int from = step > 0 ? int(mixer.x0) - 2 : int(mixer.x1) + 1;
            // This one pixel beside the mixer stands for the kitchen behind it in the whole walk
            // along the row.
            const float behind = luminance(from, y);
            int x = from;
            // Stops at the first pixel that differs from the kitchen by 1.5:1. The limits lie just
            // beyond both starting points, so the walk never ends before its first step.
            while (x > mixer.x0 - 3 && x < mixer.x1 + 2 &&
                   scenes::testing::ContrastRatio(luminance(x, y), behind) < 1.5f)
                x += step;
            // No edge was met on this row, so it is neither judged nor counted; the count after
            // the loops keeps the test from passing on such rows alone.
            if (x <= mixer.x0 - 3 || x >= mixer.x1 + 2) continue;
            ++rows;
            float strongest = 1;
            // The first differing pixel may be only a smoothed, paler one, so the strongest
            // contrast among six pixels inwards is what counts.
            for (int k = 0; k < kOutlineReach; ++k)
                strongest = std::max(strongest, scenes::testing::ContrastRatio(luminance(x + k * step, y), behind));
            EXPECT_GE(strongest, 3.0f) << "the mixer's edge at " << x << ", " << y;
            if (strongest < 3) return;
        }
    // Left and right edges count separately: 100 of them are about 50 rows, or 150 pixels of
    // height at every third row.
    EXPECT_GT(rows, 100) << "the mixer is drawn";
}

TEST_F(KitchenSceneTest, TheCookStandsBehindTheCounterTallerThanTheMixerBesideIt) {
    const ScreenBox cook = BoxOf("Kitchen/Cook"), counter = BoxOf("Kitchen/Table");
    EXPECT_LT(cook.y0, counter.y1) << "the cook's feet are behind the counter";
    // A cook 500 pixels tall must rise more than 400 above the counter's top edge.
    EXPECT_GT(cook.y1, counter.y1 + cook.height() * 0.8f) << "most of the cook shows above it";
    EXPECT_GT(cook.height(), BoxOf("MixerBottom").height()) << "the cook is taller than the mixer";
    for (const char* beside : {"ShelfHolder", "MixerBottom", "MixerBottom/MixerTop"})
        EXPECT_FALSE(cook.Overlaps(BoxOf(beside))) << "the cook stands clear of " << beside;
    EXPECT_GE(cook.x0, 0) << "the cook stands on the screen";
}

TEST_F(KitchenSceneTest, EachDishIsDrawnAtTheSizeItShows) {
    // Four dishes: the plates on the tray show them.
    const std::vector<std::vector<int>> dishes = {{0, 1, 2, 3}, {3, 2, 5}, {4, 1, 2}, {6, 7, 5}};
    for (const std::vector<int>& dish : dishes) {
        for (int item : dish) {
            engine::Input::TapObject(engine::Concat("ShelfHolder/Ingredients/Item", item));
            Play(0.2f);
        }
        // Five seconds bring the dish out, where it is checked; the five after that let it leave,
        // so that the next dish's taps find the mixer ready.
        Play(5);
        const engine::GameObject* out = engine::GameObject::Find("MixerBottom/RecipeResult");
        ASSERT_NE(out->GetComponent<engine::Image>()->sprite(), nullptr) << "a dish comes out";
        Play(5);
    }
    std::vector<std::string> shown = {"Recipe1/ItemResult", "Recipe2/ItemResult", "MixerBottom/RecipeResult"};
    // Plates are numbered from 1, unlike the shelf's items, which start at 0.
    for (int n = 1; n <= 4; ++n) shown.push_back(engine::Concat("Tray/Plate", n, "/Food"));
    for (const std::string& path : shown) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        const std::shared_ptr<engine::Sprite>& sprite = object->GetComponent<engine::Image>()->sprite();
        ASSERT_NE(sprite, nullptr) << path;
        const float width = dynamic_cast<const engine::RectTransform*>(object->transform())->rect().width;
        // The picture's width in pixels must match its rectangle's within 1, so a dish drawn at
        // 256 and shown at 128 would fail.
        EXPECT_NEAR(sprite->rect().width, width, 1) << path << " shows " << sprite->name();
    }
}

class KitchenOnScreensTest : public ::testing::TestWithParam<scenes::testing::ScreenSize> {};

// The run is made inside the test, not inherited, because its screen size comes from the
// parameter.
TEST_P(KitchenOnScreensTest, TheRecipeArrowsCoverNoPictureOnTheCards) {
    GameRun run(GetParam().width, GetParam().height);
    PastThePopUp(run);
    // Each page of recipes, the first one with four ingredients.
    for (int page = 0; page < 3; ++page) {
        for (const char* card : {"Recipe1", "Recipe2"}) {
            const engine::GameObject* root = engine::GameObject::Find(card);
            for (const engine::Image* picture : root->GetComponentsInChildren<engine::Image>()) {
                // The card's own background is left out, since an arrow may lie over that, and so
                // are images that show nothing.
                if (picture->gameObject() == root || !picture->isActiveAndEnabled() || !picture->sprite()) continue;
                for (const char* arrow : {"ArrowLeft", "ArrowRight"})
                    EXPECT_FALSE(BoxOf(arrow).Overlaps(BoxOf(*picture->gameObject())))
                        << arrow << " covers " << card << "/" << picture->gameObject()->name << " on page " << page;
            }
        }
        engine::Input::TapObject("ArrowRight");
        // The new page needs this time to settle before its pictures are measured.
        run.Play(0.7f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, KitchenOnScreensTest, ::testing::ValuesIn(scenes::testing::kScreenSizes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
