// How the school test's classroom and pages sit on the screens of phones and tablets.
#include <algorithm>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/scenes/ScreenSizes.h"
#include "tests/schooltest/SchoolTestFixture.h"
#include "tests/support/CaseNames.h"

namespace schooltest::testing {
namespace {

using scenes::testing::ScreenSize;

// The rectangle an object covers on the screen, in pixels.
engine::Rect OnScreen(const std::string& path) {
    // The object must exist and carry a RectTransform, since neither the lookup nor the cast is
    // checked. Corners 0 and 2 are opposite ones, taken as the minimum and the maximum.
    engine::GameObject* object = engine::GameObject::Find(path);
    const auto corners = static_cast<engine::RectTransform*>(object->transform())->GetWorldCorners();
    const engine::Vector2 min = engine::Canvas::ScreenPointOf(*object->transform(), corners[0]);
    const engine::Vector2 max = engine::Canvas::ScreenPointOf(*object->transform(), corners[2]);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class SchoolTestLooksTest : public SchoolTestTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The resolution is set before the scene opens, so the scene starts on the screen size of the
    // case.
    void SetUp() override {
        engine::Screen::SetResolution(GetParam().width, GetParam().height);
        Open();
    }
    // The position of a graphic in the canvas's drawing order (later is on top).
    static size_t DrawnAt(const std::string& path) {
        // A graphic that is not drawn gives the size of the list, which compares as being on top
        // of everything.
        const auto drawn = engine::GameObject::Find("Canvas")->GetComponent<engine::Canvas>()->DrawnGraphics();
        auto* graphic = engine::GameObject::Find(path)->GetComponent<engine::Graphic>();
        return static_cast<size_t>(std::find(drawn.begin(), drawn.end(), graphic) - drawn.begin());
    }
};

TEST_P(SchoolTestLooksTest, TheTeacherStandsBesideTheChildrenAndHerWordsClearTheHomeButton) {
    // By 1.5 s the teacher has stopped and her hint is showing, while the first cloud is still
    // about two seconds away.
    Seconds(1.5);
    // She walks in behind them, and where she stops she hides none of them.
    EXPECT_LT(DrawnAt("Teacher/AnimationHolder/Picture"), DrawnAt(Child(0)));
    const engine::Rect teacher = OnScreen("Teacher/AnimationHolder/Picture");
    for (int i = 0; i < SchoolTestGameManager::kChildCount; ++i)
        EXPECT_FALSE(Overlap(teacher, OnScreen(Child(i)))) << Child(i);
    const engine::Rect home = OnScreen("TopUI/ButtonHome");
    const engine::Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    for (const char* words : {"Teacher/AnimationHolder/Speech", "Teacher/AnimationHolder/Hint"}) {
        const engine::Rect shown = OnScreen(words);
        EXPECT_FALSE(Overlap(shown, home)) << words;
        // Both rectangles are upright, so two opposite corners inside the screen put the whole
        // text inside it.
        EXPECT_TRUE(screen.Contains(shown.min()) && screen.Contains(shown.max())) << words;
    }
}

TEST_P(SchoolTestLooksTest, EveryGamesPageLiesWhollyOnTheScreen) {
    for (const char* panel : {SchoolTestGameManager::kPuzzlePanelPath, SchoolTestGameManager::kMatchTheColorPanelPath,
                              SchoolTestGameManager::kFindTheDifferencePanelPath}) {
        // The panel is switched on directly, without a child's tap, and gets one frame before it
        // is measured. It is switched off again below so that the pages are measured one at a
        // time.
        Object(panel)->SetActive(true);
        Frames(1);
        const engine::Rect page = OnScreen(std::string(panel) + "/AnimationHolder/BookHolder/Page");
        EXPECT_GE(page.xMin(), 0) << panel;
        EXPECT_LE(page.xMax(), GetParam().width) << panel;
        EXPECT_GE(page.yMin(), 0) << panel;
        EXPECT_LE(page.yMax(), GetParam().height) << panel;
        Object(panel)->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SchoolTestLooksTest, ::testing::ValuesIn(scenes::testing::kScreenSizes), CaseName());

}  // namespace
}  // namespace schooltest::testing
