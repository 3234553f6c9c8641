/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a
 * rectangle, and how it turns changes made by other routes back into those values. A parent of 400
 * x 200 centred on the origin is shared by the tests, so expected numbers can be worked out from
 * its edges at -200, 200, -100 and 100. The table of placements covers the layout itself, before
 * and after the parent grows. The plain tests after it cover offsets, world position, scale and
 * rotation, copying and reparenting.
 */
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;

namespace {

struct Placement {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect inParent;         // lower-left corner and size in the 400 x 200 parent, centred on the origin
    Rect afterParentGrew;  // the same once the parent is 800 x 400
};

void PrintTo(const Placement& c, std::ostream* out) { *out << c.name; }

class RectTransformLayoutTest : public EngineTest, public ::testing::WithParamInterface<Placement> {
protected:
    RectTransformLayoutTest() {
        parent_ = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Parent")->transform());
        parent_->SetSizeDelta({400, 200});
    }
    // Corner 0 is the lower left and corner 2 the upper right, so the result is a true extent only
    // while nothing is rotated.
    static Rect Span(const RectTransform& r) {
        const auto c = r.GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    RectTransform* parent_;
};

// Compares with a small tolerance, since the corners come out of float transform arithmetic.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_P(RectTransformLayoutTest, PlacesTheRectangleInItsParentAndFollowsItsSize) {
    const Placement& p = GetParam();
    auto* child = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent_)->transform());
    child->SetAnchorMin(p.anchorMin);
    child->SetAnchorMax(p.anchorMax);
    child->SetPivot(p.pivot);
    child->SetAnchoredPosition(p.anchoredPosition);
    child->SetSizeDelta(p.sizeDelta);
    ExpectRect(Span(*child), p.inParent);

    // Only the parent changes here. The child must move or stretch through its anchors while its
    // own stored values stay as they were set.
    parent_->SetSizeDelta({800, 400});
    ExpectRect(Span(*child), p.afterParentGrew);
    EXPECT_EQ(child->anchoredPosition(), p.anchoredPosition);
    EXPECT_EQ(child->sizeDelta(), p.sizeDelta);
}

// Take TopBand: its anchors lie on the parent's top edge, y = 100, and the pivot is the band's own
// top. The offset of -10 puts that top at 90, and a height of 50 puts the bottom at 40. The width
// is the anchor span of 400 plus a delta of 0. In the grown parent the top edge is 200, so the
// bottom is at 140 and the width is 800.
INSTANTIATE_TEST_SUITE_P(
    Placements, RectTransformLayoutTest,
    // clang-format off
    ::testing::Values(
        Placement{"CentredDefault", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100},
                  {-50, -50, 100, 100}, {-50, -50, 100, 100}},
        Placement{"LowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {-190, -80, 30, 40},
                  {-390, -180, 30, 40}},
        Placement{"UpperRightCorner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {145, 45, 50, 50},
                  {345, 145, 50, 50}},
        Placement{"StretchedFull", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200},
                  {-400, -200, 800, 400}},
        Placement{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190},
                  {-390, -195, 780, 390}},
        Placement{"TopBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 50}, {-200, 40, 400, 50},
                  {-400, 140, 800, 50}},
        Placement{"OffCentrePivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {100, 40}, {-25, -30, 100, 40},
                  {-25, -30, 100, 40}}),
    // clang-format on
    CaseName());

// Reuses the parent and Span for tests without a table. They must not call GetParam, which has a
// value only in a TEST_P.
class RectTransformTest : public RectTransformLayoutTest {};

TEST_F(RectTransformTest, OffsetsMoveTheEdgesAgainstTheAnchorBox) {
    auto* child = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent_)->transform());
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({0, 0});
    // The anchor box is the whole parent. The lower-left corner goes from (-200, -100) to (-190,
    // -80) and the upper-right from (200, 100) to (170, 60), which leaves 360 x 140.
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    ExpectRect(Span(*child), {-190, -80, 360, 140});
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
    // The size delta is offsetMax minus offsetMin: -30 - 10 = -40 and -40 - 20 = -60.
    EXPECT_EQ(child->sizeDelta(), Vector2(-40, -60));

    // The argument is the final width, not a delta. The other axis must keep its 140.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child->rect().width, 100);
    EXPECT_FLOAT_EQ(child->rect().height, 140);
}

TEST_F(RectTransformTest, MovingByPositionMovesTheAnchoredPosition) {
    auto* child = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent_)->transform());
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    // The anchor is the parent's lower-left corner at (-200, -100), so this point lies 50 to the
    // right of it and 50 above.
    child->SetPosition({-150, -50, 0});
    EXPECT_EQ(child->anchoredPosition(), Vector2(50, 50));
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    parent_->SetLocalScale({2, 2, 1});
    parent_->SetPosition({1000, 0, 0});
    auto* child = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent_)->transform());
    // The lower-left corner (-50, -50) turns to (50, -50), doubles to (100, -100) under the
    // parent's scale and lands at (1100, -100) after the parent's shift of 1000.
    child->SetLocalEulerAngles({0, 0, 90});
    const auto c = child->GetWorldCorners();  // the 100 x 100 square turned a quarter
    EXPECT_NEAR(c[0].x, 1100, 1e-3f);
    EXPECT_NEAR(c[0].y, -100, 1e-3f);
    EXPECT_NEAR(c[2].x, 900, 1e-3f);
    EXPECT_NEAR(c[2].y, 100, 1e-3f);
}

TEST_F(RectTransformTest, CopyUnderAnotherParentKeepsItsAnchoredPlace) {
    auto* child = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent_)->transform());
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetAnchoredPosition({-10, -10});
    auto* other = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Other")->transform());
    other->SetSizeDelta({1000, 1000});
    GameObject* copy = Instantiate(child->gameObject(), other);
    auto* copied = static_cast<RectTransform*>(copy->transform());
    EXPECT_EQ(copied->anchoredPosition(), Vector2(-10, -10));
    // The new parent's right edge is 500 from its centre, and the anchored offset takes 10 off.
    EXPECT_NEAR(copied->localPosition().x, 490, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlace) {
    auto* child = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Child", parent_)->transform());
    child->SetAnchoredPosition({30, 0});
    auto* other = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Other")->transform());
    other->SetPosition({100, 0, 0});
    // The world place stays at x = 30, so against a parent at 100 the anchored position becomes 30
    // - 100 = -70.
    child->SetParent(other);
    EXPECT_NEAR(child->position().x, 30, 1e-3f);
    EXPECT_NEAR(child->anchoredPosition().x, -70, 1e-3f);
}

}  // namespace
