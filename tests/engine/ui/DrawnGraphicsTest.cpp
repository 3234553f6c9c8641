// The graphics a canvas draws and hit-tests come from its registry: after any change to the tree they must
// be what a walk of the tree gives, in the same order.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseNames.h"
#include "tests/support/UITestSupport.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Keeps order and repeats, so an object with two graphics appears twice.
std::vector<std::string> Names(const std::vector<Graphic*>& graphics) {
    std::vector<std::string> names;
    for (const Graphic* g : graphics) names.push_back(g->name());
    return names;
}

// Canvas: A (A1, A2), B (B1), all over the same 100 x 100 square; a second root canvas Upper holds U1.
class DrawnGraphicsTest : public UITest {
protected:
    // Creation order matters: a parent must exist before At can find it, and siblings are drawn in
    // the order they were made. All rects share one square, so a ray at (50, 50) meets every
    // graphic and its result shows the whole order.
    DrawnGraphicsTest() {
        for (const char* name : {"A", "B"}) Element(name, {0, 0, 100, 100});
        for (const char* name : {"A1", "A2"}) Element(name, {0, 0, 100, 100}, At("A"));
        Element("B1", {0, 0, 100, 100}, At("B"));
        upper_ = GameObject::Create<RectTransform>("Upper")->AddComponent<Canvas>();
        upper_->sortingOrder = 1;
        Element("U1", {0, 0, 100, 100}, upper_->transform());
        Frame();
    }
    // Dereferences what Find returns, so the path must name an object that can be found at that
    // moment.
    Transform* At(const std::string& path) const { return GameObject::Find(path)->transform(); }
    // The new canvas stays part of its root until overrideSorting is set on it.
    Canvas* NestedCanvasOnA() const { return At("A")->gameObject()->AddComponent<Canvas>(); }

    Canvas* upper_ = nullptr;
};

// Declared ahead because the two types need each other: ChangeCase takes the fixture by reference,
// and the fixture's base class is a template over ChangeCase.
class DrawnGraphicsChangeTest;
// One change to the tree and the names expected afterwards, in drawing order, for the root canvas
// and for the upper one.
struct ChangeCase {
    const char* name;
    std::function<void(DrawnGraphicsChangeTest&)> change;
    std::vector<std::string> canvas, upper;
};
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

// The changes are free lambdas and cannot reach protected members, so this class republishes the
// helpers they need.
class DrawnGraphicsChangeTest : public DrawnGraphicsTest, public ::testing::WithParamInterface<ChangeCase> {
public:
    using DrawnGraphicsTest::At;
    using DrawnGraphicsTest::NestedCanvasOnA;
    Canvas* canvas() const { return canvas_; }
    Canvas* upper() const { return upper_; }
    GameObject* Add(const std::string& name, Transform* parent) { return Element(name, {0, 0, 100, 100}, parent); }
};

TEST_P(DrawnGraphicsChangeTest, GivesWhatAWalkOfTheTreeGives) {
    // Read first, so that the registry holds the lists from before the change.
    ASSERT_THAT(Names(canvas_->DrawnGraphics()), ElementsAre("A", "A1", "A2", "B", "B1"));
    ASSERT_THAT(Names(upper_->DrawnGraphics()), ElementsAre("U1"));
    // No Frame() follows the change, so the registry has to be right on the very next read and not
    // just after the next frame.
    GetParam().change(*this);
    EXPECT_THAT(Names(canvas_->DrawnGraphics()), ElementsAreArray(GetParam().canvas));
    EXPECT_THAT(Names(upper_->DrawnGraphics()), ElementsAreArray(GetParam().upper));
}

using T = DrawnGraphicsChangeTest;
// The expected order is parent first, then its children in sibling order. B1 moved under A becomes
// its last child and so comes after A2 but before B. Each case lists both canvases, so a graphic
// that is left behind in one or counted in both is noticed. A nested canvas takes its subtree out
// of the root's list when it sorts on its own, and also when it is switched off.
INSTANTIATE_TEST_SUITE_P(
    Changes, DrawnGraphicsChangeTest,
    ::testing::Values(
        ChangeCase{"ReparentedToAnotherCanvas",
                   [](T& t) { t.At("A1")->SetParent(t.upper()->transform()); },
                   {"A", "A2", "B", "B1"},
                   {"U1", "A1"}},
        ChangeCase{"ReparentedWithinTheCanvas",
                   [](T& t) { t.At("B1")->SetParent(t.At("A")); },
                   {"A", "A1", "A2", "B1", "B"},
                   {"U1"}},
        ChangeCase{"SubtreeMovedOutOfEveryCanvas", [](T& t) { t.At("A")->SetParent(nullptr); }, {"B", "B1"}, {"U1"}},
        ChangeCase{
            "SiblingOrderChanged", [](T& t) { t.At("B")->SetAsFirstSibling(); }, {"B", "B1", "A", "A1", "A2"}, {"U1"}},
        ChangeCase{"SubtreeDeactivated", [](T& t) { t.At("A")->gameObject()->SetActive(false); }, {"B", "B1"}, {"U1"}},
        ChangeCase{"SubtreeDeactivatedAndActivatedAgain",
                   [](T& t) {
                       GameObject* a = t.At("A")->gameObject();
                       a->SetActive(false);
                       // Reading here makes the registry take in the shorter list, B and B1,
                       // before A comes back. Without this read the two switches could cancel out
                       // unnoticed.
                       EXPECT_EQ(t.canvas()->DrawnGraphics().size(), 2u);
                       a->SetActive(true);
                       // Moves A2 before A1 but not before A, because a parent is drawn ahead of
                       // its children.
                       t.At("A2")->SetAsFirstSibling();
                   },
                   {"A", "A2", "A1", "B", "B1"},
                   {"U1"}},
        ChangeCase{"GraphicSwitchedOff",
                   [](T& t) { t.At("A")->gameObject()->GetComponent<RawImage>()->SetEnabled(false); },
                   {"A1", "A2", "B", "B1"},
                   {"U1"}},
        ChangeCase{"GraphicAddedAndObjectsCreated",
                   [](T& t) {
                       // B1 already has an image from Element. With the text it carries two
                       // graphics, which is why its name is expected twice.
                       t.At("B1")->gameObject()->AddComponent<Text>();
                       // C ends up as the last child of A, so it is expected after A2 and before
                       // B.
                       t.Add("C", nullptr)->transform()->SetParent(t.At("A"));
                   },
                   {"A", "A1", "A2", "C", "B", "B1", "B1"},
                   {"U1"}},
        ChangeCase{"SubtreeCopied",
                   [](T& t) { Instantiate(t.At("B")->gameObject(), t.upper()->transform()); },
                   {"A", "A1", "A2", "B", "B1"},
                   {"U1", "B (Clone)", "B1"}},
        ChangeCase{
            "DestroyedAtOnce", [](T& t) { Object::DestroyImmediate(t.At("A")->gameObject()); }, {"B", "B1"}, {"U1"}},
        ChangeCase{"NestedCanvasSortsOnItsOwn",
                   [](T& t) { t.NestedCanvasOnA()->overrideSorting = true; },
                   {"B", "B1"},
                   {"U1"}},
        ChangeCase{"NestedCanvasSwitchesToItsOwnSortingLater",
                   [](T& t) {
                       Canvas* nested = t.NestedCanvasOnA();
                       // This read stores a list that still holds A's subtree. Setting the
                       // override afterwards must then remove three of the five entries.
                       EXPECT_EQ(t.canvas()->DrawnGraphics().size(), 5u) << "a nested canvas is part of its root";
                       nested->overrideSorting = true;
                   },
                   {"B", "B1"},
                   {"U1"}},
        ChangeCase{
            "NestedCanvasSwitchedOff", [](T& t) { t.NestedCanvasOnA()->SetEnabled(false); }, {"B", "B1"}, {"U1"}}),
    CaseName());

TEST_F(DrawnGraphicsTest, ANestedCanvasThatSortsOnItsOwnDrawsItsSubtree) {
    Canvas* nested = NestedCanvasOnA();
    nested->overrideSorting = true;
    EXPECT_THAT(Names(nested->DrawnGraphics()), ElementsAre("A", "A1", "A2"));
    // Moves a graphic between two lists that have both been in use: B1 has to leave the root
    // canvas and join the nested one after A2.
    At("B1")->SetParent(At("A"));
    EXPECT_THAT(Names(nested->DrawnGraphics()), ElementsAre("A", "A1", "A2", "B1"));
    EXPECT_THAT(Names(canvas_->DrawnGraphics()), ElementsAre("B"));
    // Its sorting order ties its root canvas's, so it lies right above it.
    std::vector<std::string> hits;
    // Hits come topmost first, the reverse of the drawing order. U1 leads because its canvas has
    // order 1, then the nested canvas gives B1, A2, A1, A, and B lies at the bottom.
    for (const RaycastResult& hit : GraphicRaycaster::RaycastAll({50, 50})) hits.push_back(hit.gameObject->name);
    EXPECT_THAT(hits, ElementsAre("U1", "B1", "A2", "A1", "A", "B"));
    // The subtree goes back to its place in the tree, before B, and not to the end of the root's
    // list.
    nested->overrideSorting = false;
    EXPECT_THAT(Names(canvas_->DrawnGraphics()), ElementsAre("A", "A1", "A2", "B1", "B"));
}

// Reads the canvas while it is being torn down, as a handler that hit-tests from OnDestroy would.
class ReadsTheCanvasOnDestroy : public BehaviourOf<ReadsTheCanvasOnDestroy> {
public:
    // Points at a vector owned by the test. It must be set before the object is destroyed, since
    // OnDestroy writes through it unchecked.
    std::vector<std::string>* seen = nullptr;
    // Needs a canvas to be found above the object even during the teardown, because the result is
    // used without a null check.
    void OnDestroy() override { *seen = Names(gameObject()->GetComponentInParent<Canvas>()->DrawnGraphics()); }
};

TEST_F(DrawnGraphicsTest, AnObjectDestroyedDuringAFrameIsDrawnAndHitUntilTheFrameEnds) {
    std::vector<std::string> seen;
    // Placed on a child, so the read happens while the destruction of A's subtree is under way.
    At("A2")->gameObject()->AddComponent<ReadsTheCanvasOnDestroy>()->seen = &seen;
    // Destroy only marks the object. Until Frame() ends, A and its children still count: five
    // graphics on the root canvas and six hits with U1.
    Object::Destroy(At("A")->gameObject());
    EXPECT_THAT(Names(canvas_->DrawnGraphics()), ElementsAre("A", "A1", "A2", "B", "B1"));
    EXPECT_EQ(GraphicRaycaster::RaycastAll({50, 50}).size(), 6u);
    Frame();
    // Shows that the handler ran and saw at least one graphic; the exact list in the middle of the
    // teardown is left open.
    EXPECT_FALSE(seen.empty()) << "OnDestroy ran";
    EXPECT_THAT(Names(canvas_->DrawnGraphics()), ElementsAre("B", "B1"));
    // What remains is B, B1 and U1.
    EXPECT_EQ(GraphicRaycaster::RaycastAll({50, 50}).size(), 3u);
}

}  // namespace
