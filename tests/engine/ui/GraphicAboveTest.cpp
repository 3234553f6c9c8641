// A graphic keeps what it finds above itself in the tree (its canvas, masks and canvas groups) between
// frames: after any change to the tree, what it draws must be what a fresh walk of the tree gives.
#include <array>
#include <functional>
#include <optional>

#include "engine/core/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "tests/support/CaseNames.h"
#include "tests/support/UITestSupport.h"

using namespace engine;

namespace {

class GraphicAboveTest;
struct AboveChange {
    const char* name;
    std::function<void(GraphicAboveTest&)> change;
};
void PrintTo(const AboveChange& c, std::ostream* out) { *out << c.name; }

// On the overlay canvas: Panel (a mask at 100, 100) holds Item; a second root canvas, Stage, shows its
// world through a camera.
class GraphicAboveTest : public UITest, public ::testing::WithParamInterface<AboveChange> {
public:
    GraphicAboveTest() {
        CanvasCamera::SetProvider([] {
            CanvasCamera camera;
            camera.position = {3, 1, -10};
            return std::optional<CanvasCamera>(camera);
        });
        panel_ = Element("Panel", {100, 100, 400, 300});
        panel_->AddComponent<RectMask2D>();
        item_ = Element("Item", {-50, 20, 200, 100}, panel_->transform())->GetComponent<Graphic>();
        stage_ = GameObject::Create<RectTransform>("Stage")->AddComponent<Canvas>();
        stage_->renderMode = RenderMode::ScreenSpaceCamera;
        Frame();
    }

    // What the graphic draws: its colour, its clip and its corners on the screen.
    struct Drawn {
        float alpha;
        Rect clip;
        std::array<Vector2, 4> corners;
    };
    static Drawn Kept(const Graphic& g) { return {g.drawColor().a, g.MaskedClip(kScreen), g.ScreenCorners()}; }
    static Drawn Walked(const Graphic& g) {
        const Canvas* canvas = g.gameObject()->GetComponentInParent<Canvas>();
        const Rect r = g.rectTransform()->rect();
        Drawn d{g.color().a * CanvasGroup::EffectOn(*g.gameObject()).alpha,
                RectMask2D::ClipOf(*g.gameObject(), kScreen),
                {}};
        const std::array<Vector2, 4> local{
            {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}}};
        for (size_t i = 0; i < local.size(); ++i) {
            const Vector3 world = g.transform()->TransformPoint(local[i]);
            d.corners[i] = canvas ? canvas->WorldToScreenPoint(world) : Vector2(world);
        }
        return d;
    }

    static constexpr Rect kScreen{0, 0, 1920, 1080};
    GameObject* panel_ = nullptr;
    Graphic* item_ = nullptr;
    Canvas* stage_ = nullptr;
};

TEST_P(GraphicAboveTest, DrawsWhatAWalkOfTheTreeGives) {
    // Drawn first, so that the graphic keeps what it found before the change.
    const Drawn before = Kept(*item_);
    ASSERT_EQ(before.clip, Rect(100, 100, 400, 300));
    GetParam().change(*this);
    const Drawn kept = Kept(*item_), walked = Walked(*item_);
    EXPECT_EQ(kept.alpha, walked.alpha);
    EXPECT_EQ(kept.clip, walked.clip);
    EXPECT_EQ(kept.corners, walked.corners);
}

using C = GraphicAboveTest;
INSTANTIATE_TEST_SUITE_P(
    Changes, GraphicAboveTest,
    ::testing::Values(
        AboveChange{"MovedToACameraCanvas",
                    [](C& t) { t.item_->transform()->SetParent(t.stage_->transform(), false); }},
        AboveChange{"MovedOutOfEveryCanvas", [](C& t) { t.item_->transform()->SetParent(nullptr); }},
        AboveChange{"GroupAddedAbove", [](C& t) { t.panel_->AddComponent<CanvasGroup>()->alpha = 0.5f; }},
        AboveChange{"GroupAboveChangedAndSwitchedOff",
                    [](C& t) {
                        auto* group = t.panel_->AddComponent<CanvasGroup>();
                        group->alpha = 0.25f;
                        EXPECT_FLOAT_EQ(t.item_->drawColor().a, 0.25f);
                        group->alpha = 0.5f;
                        t.item_->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
                    }},
        AboveChange{"MaskSwitchedOff", [](C& t) { t.panel_->GetComponent<RectMask2D>()->SetEnabled(false); }},
        AboveChange{"MaskRemoved", [](C& t) { Object::DestroyImmediate(t.panel_->GetComponent<RectMask2D>()); }},
        AboveChange{"MaskAddedOnTheGraphic",
                    [](C& t) {
                        t.item_->gameObject()->AddComponent<RectMask2D>();
                        t.panel_->transform()->SetLocalPosition({300, 400, 0});
                    }},
        AboveChange{"CopiedUnderTheCameraCanvas",
                    [](C& t) {
                        GameObject* copy = Instantiate(t.item_->gameObject(), t.stage_->transform());
                        t.item_ = copy->GetComponent<Graphic>();
                    }}),
    CaseName());

}  // namespace
