/*
 * Checks the geometry and colour that UI graphics hand to a draw list, and how a slider and a
 * scroll view answer to the pointer and to values set in code. Elements are laid out in screen
 * pixels, so a pointer position can be converted by hand into a slider value or a content offset.
 * The scroll tests share a view of 400 pixels over content of 1200, scrolling only sideways. Some
 * of them also let the engine run on, to see motion that continues without the pointer.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "tests/support/UITestSupport.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class UIControlsTest : public UITest {
protected:
    // The cast is unchecked, so the object must have been made with a RectTransform.
    static RectTransform* RectOf(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
};

TEST_F(UIControlsTest, GraphicsDrawInScreenPixelsWithTheGroupsAlpha) {
    GameObject* panel = Element("Panel", {100, 100, 400, 200});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* bar = Element("Bar", {0, 0, 200, 50}, panel->transform())->AddComponent<Image>();
    bar->type = Image::Type::Filled;
    // A fill above 1 is cut to 1.
    bar->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    bar->SetFillAmount(0.25f);
    // With this origin the fill grows from the right. The bar spans x = 100 to 300, a quarter of
    // it is 50 pixels, so the quad runs from 250 to 300 and its texture starts at 0.75.
    bar->fillOrigin = 1;
    GraphicDrawList drawn;
    bar->PopulateDraw(drawn);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_THAT(drawn[0].positions,
                ElementsAre(Vector2(250, 100), Vector2(250, 150), Vector2(300, 150), Vector2(300, 100)));
    EXPECT_EQ(drawn[0].uvs.front(), Vector2(0.75f, 0));
    EXPECT_FLOAT_EQ(drawn[0].color.a, 0.5f);

    auto* line = Element("Line", {0, 0, 10, 10}, panel->transform())->AddComponent<UILineRenderer>();
    line->points = {{0, 0}, {0, 0}};
    line->SetPoint(1, {40, 30});
    // The line has points 0 and 1 only. Setting point 2 must log a message and leave the line at
    // two points.
    line->SetPoint(2, {1, 1});
    EXPECT_TRUE(Debug::Contains("no point 2"));
    drawn.clear();
    line->PopulateDraw(drawn);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_THAT(drawn[0].positions, ElementsAre(Vector2(100, 100), Vector2(140, 130)));
    EXPECT_FLOAT_EQ(drawn[0].width, 2);

    auto* label = Element("Label", {0, 0, 100, 20}, panel->transform())->AddComponent<Text>();
    label->SetText("Hello");
    drawn.clear();
    label->PopulateDraw(drawn);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].box, Rect(100, 100, 100, 20));
    EXPECT_FLOAT_EQ(drawn[0].fontSize, 14);
}

TEST_F(UIControlsTest, SliderFollowsThePointerAndShowsItsValue) {
    GameObject* go = Element("Slider", {100, 100, 200, 20});
    auto* slider = go->AddComponent<Slider>();
    GameObject* fill = Element("Fill", {0, 0, 0, 0}, go->transform());
    // The fill has no size of its own, so its width is purely the span between its anchors.
    RectOf(fill)->SetAnchorMax({1, 1});
    slider->fillRect = RectOf(fill);
    slider->SetMaxValue(4);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // The 200 pixels from x = 100 stand for 0 to 4. Here 50 pixels give 1, at 250 the value is 3,
    // and 900 is past the end and stops at 4.
    Press({150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    MoveTo({250, 110});
    MoveTo({900, 110});
    Release();
    EXPECT_THAT(changes, ElementsAre(1, 3, 4));
    EXPECT_FLOAT_EQ(RectOf(fill)->rect().width, 200);

    slider->wholeNumbers = true;
    // Rounds to 2, which is half of the range and so half of the 200 pixel width.
    slider->SetValue(1.6f);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    EXPECT_FLOAT_EQ(RectOf(fill)->rect().width, 100);
    slider->SetInteractable(false);
    Tap({120, 110});
    EXPECT_FLOAT_EQ(slider->value(), 2);
}

class ScrollRectTest : public UIControlsTest {
protected:
    // The content is 800 pixels wider than the view. That hidden part is what normalized positions
    // 0 to 1 cover, so 0.5 puts the content at -400.
    ScrollRectTest() {
        GameObject* view = Element("Scroll", {0, 0, 400, 100});
        scroll_ = view->AddComponent<ScrollRect>();
        content_ = RectOf(Element("Content", {0, 0, 1200, 100}, view->transform()));
        scroll_->content = content_;
        scroll_->vertical = false;
    }
    ScrollRect* scroll_;
    RectTransform* content_;
};

TEST_F(ScrollRectTest, NormalizedPositionSpansTheHiddenPartOfTheContent) {
    EXPECT_FLOAT_EQ(scroll_->horizontalNormalizedPosition(), 0);
    scroll_->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().x, -800);
    scroll_->SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(content_->anchoredPosition().x, -400);
    EXPECT_FLOAT_EQ(scroll_->horizontalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndClampedContentStaysInside) {
    scroll_->movementType = ScrollRect::MovementType::Clamped;
    scroll_->inertia = false;
    std::vector<float> positions;
    scroll_->onValueChanged.AddListener([&](Vector2 p) { positions.push_back(p.x); });
    Press({300, 50});
    // This first move begins the drag at 250, so the next one shifts the content by 50 and not by
    // the 100 since the press.
    MoveTo({250, 50});
    MoveTo({200, 50});
    EXPECT_FLOAT_EQ(content_->anchoredPosition().x, -50);  // it follows from where the drag began
    // A drag this far right would pull the content's left edge into the view, and clamping holds
    // it at 0.
    MoveTo({1000, 50});
    Release();
    EXPECT_FLOAT_EQ(content_->anchoredPosition().x, 0);
    EXPECT_FALSE(positions.empty());
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAfterOverscrolling) {
    scroll_->SetHorizontalNormalizedPosition(-0.5f);  // the view's limits apply later, not here
    EXPECT_FLOAT_EQ(content_->anchoredPosition().x, 400);
    engine_.Run(2.0f);
    EXPECT_NEAR(content_->anchoredPosition().x, 0, 0.5f);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesOnWithInertia) {
    scroll_->movementType = ScrollRect::MovementType::Unrestricted;
    Press({300, 50});
    // Ten even steps to the left give the content a negative velocity to carry on with.
    for (int x = 290; x >= 200; x -= 10) MoveTo({static_cast<float>(x), 50});
    Release();
    // Read before the engine runs on, so that the last check measures only the glide after the
    // release.
    const float released = content_->anchoredPosition().x;
    EXPECT_LT(scroll_->velocity().x, 0);
    engine_.Run(1.0f);
    EXPECT_LT(content_->anchoredPosition().x, released - 50);
}

}  // namespace
