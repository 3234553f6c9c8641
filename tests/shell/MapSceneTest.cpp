/*
 * Checks what arriving in the map scene does to the curtain, the screen rotation, the stored
 * settings, multi-touch and the sound icon. BuildMap lays out the objects these tests look at, and
 * the fixture starts in Splash so that a test can prepare state before calling Arrive, which loads
 * the map and runs one frame. Effects are then read back from Screen, Settings, Input,
 * GlobalVariables or the scene objects. Two parameterised suites cover the orientation rule and
 * the stored sound value.
 */
#include "shell/MapScene.h"

#include "engine/core/FindObjects.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "shell/GlobalVariables.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using engine::DeviceOrientation;
using engine::Screen;
using engine::ScreenOrientation;
using engine::Settings;
using shell::GlobalVariables;

constexpr const char* kSoundOffIcon =
    "Menus/MainMenu/ButtonsHolder/AnimationHolder/SettingsMenuHomeScene/ButtonSound/SoundOffIcon";

void BuildMap() {
    auto* curtain = engine::GameObject::Create("Transition");
    curtain->AddComponent<engine::SpriteRenderer>();
    engine::GameObject::Create("Logo", curtain->transform())->AddComponent<engine::SpriteRenderer>();
    engine::Transform* at = engine::GameObject::Create<engine::RectTransform>("Canvas")->transform();
    std::string path = kSoundOffIcon;
    // Creates one nested object for each part of the path. For "A/B", begin 0 and end 1 give "A";
    // begin 2 finds no slash, so min turns npos into the length 3 and gives "B"; begin 4 then
    // exceeds 3 and the loop stops.
    for (size_t begin = 0, end; begin <= path.size(); begin = end + 1) {
        end = std::min(path.find('/', begin), path.size());
        at = engine::GameObject::Create<engine::RectTransform>(path.substr(begin, end - begin), at)->transform();
    }
    // Starting hidden lets the icon tests tell a component that switches it on from one that does
    // nothing.
    at->gameObject()->SetActive(false);
    Make<shell::MapScene>("MapScene");
}

class MapSceneTest : public ShellTest {
protected:
    MapSceneTest() : ShellTest({EmptyScene("Splash"), {"MapScene", BuildMap}, EmptyScene("HomeScene")}) {
        engine_.Start();
    }
    void Arrive() {
        engine::SceneManager::LoadScene("MapScene");
        Frames(1);
    }
    static bool CurtainDrawn(const char* path) {
        return engine::GameObject::Find(path)->GetComponent<engine::SpriteRenderer>()->enabled();
    }
    // The icon may be inactive, so it is reached by its path below the Canvas transform.
    static bool SoundOffIconShown() {
        return engine::GameObject::Find("Canvas")->transform()->Find(kSoundOffIcon)->gameObject()->activeSelf();
    }
};

TEST_F(MapSceneTest, OnlyTheFirstArrivalOfTheRunHidesTheCurtain) {
    Arrive();
    EXPECT_FALSE(shell::MapScene::justStarted);
    EXPECT_FALSE(CurtainDrawn("Transition"));
    EXPECT_FALSE(CurtainDrawn("Transition/Logo"));
    engine::SceneManager::LoadScene("HomeScene");
    Frames(1);
    // The second arrival builds fresh, enabled renderers, and justStarted is already false, so
    // nothing hides them.
    Arrive();
    EXPECT_TRUE(CurtainDrawn("Transition"));
    EXPECT_TRUE(CurtainDrawn("Transition/Logo"));
}

TEST_F(MapSceneTest, ArrivalAllowsTheTwoLandscapesOnly) {
    Arrive();
    EXPECT_TRUE(Screen::autoRotation());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(Screen::autorotateToPortrait());
    EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(Screen::autorotateToLandscapeRight());
}

TEST_F(MapSceneTest, ADeviceHeldUprightGetsTheMapOrientationFirst) {
    // Both the screen and the device start in portrait; the width exceeding the height after one
    // frame shows that a landscape was applied at arrival, not just allowed.
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::SetDeviceOrientation(DeviceOrientation::Portrait);
    Arrive();
    EXPECT_GT(Screen::width(), Screen::height());
}

// One run of the orientation rule: the stored and device orientations before arrival, the stored
// one after it, and whether the rule's log line appears. The line marks that the rule was entered,
// not that a value changed: PortraitFaceUp logs, yet keeps Portrait.
struct RuleCase {
    const char* name;
    ScreenOrientation last;
    DeviceOrientation device;
    ScreenOrientation expected;
    bool logged;
};
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }
class OrientationRuleTest : public MapSceneTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(OrientationRuleTest, APortraitLastOrientationIsReplacedByARealDeviceOne) {
    const RuleCase& c = GetParam();
    GlobalVariables::lastScreenOrientation = c.last;
    Screen::SetDeviceOrientation(c.device);
    Arrive();
    EXPECT_EQ(GlobalVariables::lastScreenOrientation.get(), c.expected);
    EXPECT_EQ(Logged("Druga orijentacija"), c.logged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrientationRuleTest,
    ::testing::Values(RuleCase{"PortraitHeldRight", ScreenOrientation::Portrait, DeviceOrientation::LandscapeRight,
                               ScreenOrientation::LandscapeRight, true},
                      RuleCase{"UpsideDownHeldLeft", ScreenOrientation::PortraitUpsideDown,
                               DeviceOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft, true},
                      RuleCase{"LandscapeHeldUpright", ScreenOrientation::LandscapeRight, DeviceOrientation::Portrait,
                               ScreenOrientation::LandscapeRight, false},
                      RuleCase{"PortraitFaceUp", ScreenOrientation::Portrait, DeviceOrientation::FaceUp,
                               ScreenOrientation::Portrait, true},
                      RuleCase{"PortraitUnknown", ScreenOrientation::Portrait, DeviceOrientation::Unknown,
                               ScreenOrientation::Portrait, true}),
    CaseName());

TEST_F(MapSceneTest, SaveMapOrientationStoresOnlyRealDeviceOrientations) {
    Arrive();
    auto* map = engine::FindObjectOfType<shell::MapScene>();
    Screen::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
    ASSERT_TRUE(map->CallMethod("SaveMapOrientation"));
    EXPECT_EQ(GlobalVariables::mapScreenOrientation.get(), ScreenOrientation::LandscapeRight);
    // FaceDown has no screen counterpart, so the earlier LandscapeRight must stay rather than fall
    // back to a default.
    Screen::SetDeviceOrientation(DeviceOrientation::FaceDown);
    map->SaveMapOrientation();
    EXPECT_EQ(GlobalVariables::mapScreenOrientation.get(), ScreenOrientation::LandscapeRight);
}

TEST_F(MapSceneTest, ArrivalRemovesTheEyeExaminationKey) {
    Settings::SetInt("EyeExamination", 3);
    Arrive();
    EXPECT_FALSE(Settings::HasKey("EyeExamination"));
}

TEST_F(MapSceneTest, ArrivalSwitchesMultiTouchBackOn) {
    engine::Input::SetMultiTouchEnabled(false);
    Arrive();
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
}

// An empty soundOn leaves the key unwritten, which has to count as sound on.
struct IconCase {
    const char* name;
    std::optional<int> soundOn;
    bool shown;
};
void PrintTo(const IconCase& c, std::ostream* out) { *out << c.name; }

class SoundOffIconTest : public MapSceneTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(SoundOffIconTest, TheIconShowsForAStoredOff) {
    if (GetParam().soundOn) Settings::SetInt("SoundOn", *GetParam().soundOn);
    Arrive();
    EXPECT_EQ(SoundOffIconShown(), GetParam().shown);
}

// A stored 1 means on; 0 and 2 both show the icon, so the check cannot be a plain test for zero.
INSTANTIATE_TEST_SUITE_P(Stored, SoundOffIconTest,
                         ::testing::Values(IconCase{"Absent", std::nullopt, false}, IconCase{"On", 1, false},
                                           IconCase{"OffAsZero", 0, true}, IconCase{"OffAsTwo", 2, true}),
                         CaseName());

}  // namespace
