/*
 * Runs the menu manager in a small built scene and checks what its back key, sound toggle, privacy
 * link and rating check do to the services around it. One builder serves all three scene names, so
 * behaviour differs only by the active scene's name and the stored settings. A test writes the
 * settings it needs first, then calls StartIn, which starts the engine and finds the manager, and
 * then drives the manager. Results are read from object states, the settings store, the log
 * record, the opened addresses and a press counter shared by the file.
 */
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "shell/AdsManager.h"
#include "shell/Rate.h"
#include "shell/SoundManager.h"
#include "tests/shell/MenuSceneSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using engine::GameObject;
using engine::Settings;
using shell::MenuManager;

constexpr const char* kSoundOffIcon =
    "Menus/MainMenu/ButtonsHolder/AnimationHolder/SettingsMenuHomeScene/ButtonSound/SoundOffIcon";

// Kept outside the fixture because the component that counts is created by the scene builder,
// which has no access to the test object.
int homePresses = 0;

class HomeCounter : public engine::BehaviourOf<HomeCounter> {
public:
    void Press() { ++homePresses; }
    // The home button's listener is given as a method name, so "Press" must be registered under
    // exactly that text.
    static void RegisterMethods(engine::MethodRegistrar<HomeCounter>& m) { m.Add("Press", &HomeCounter::Press); }
};

void BuildServicesScene() {
    MenuManager* manager = menutest::MenuCanvas();
    engine::Transform* t = manager->transform();
    GameObject* icon = scenes::UiPath(t, kSoundOffIcon);
    // Hidden at first to match a run with no stored switch, where sound counts as on.
    icon->SetActive(false);
    // Panel returns an inactive pop-up, so finding it active later means the rating check opened
    // it.
    menutest::Panel(t, "PopUps/PopUpRate");
    auto* home = menutest::ButtonAt(t, "Menus/ButtonHome");
    home->onClick.AddPersistentListener(home->gameObject()->AddComponent<HomeCounter>(), "Press");
    Make<shell::SoundManager>("SoundManager");
    Make<shell::AdsManager>("Adverts")->privacyPolicyLink = "https://schoolday.example/privacy";
}

class MenuManagerServicesTest : public ShellTest {
protected:
    MenuManagerServicesTest()
        : ShellTest({{"MapScene", BuildServicesScene},
                     {"MainScene", BuildServicesScene},
                     {"HomeScene", BuildServicesScene}}) {
        // The counter outlives a single test, so it is zeroed before the engine starts and builds
        // a scene.
        homePresses = 0;
    }
    void StartIn(const std::string& scene) {
        engine_.Start();
        // "MapScene" is first in the scene list and comes up with Start. Any other scene is loaded
        // on top of that start, so settings written before this call are already in place for both
        // scenes.
        if (scene != "MapScene") engine::SceneManager::LoadScene(scene);
        Frames(3);
        // Looked up after the frames, so that the pointer belongs to the canvas of the requested
        // scene and not to the one from "MapScene".
        manager = GameObject::Find("Canvas")->GetComponent<MenuManager>();
    }
    // Searches from the canvas transform, which also reaches inactive children such as closed
    // pop-ups. The path must exist, since the result is used unchecked.
    GameObject* Below(const std::string& path) const { return manager->transform()->Find(path)->gameObject(); }
    // Gives the key one frame down and one frame up, so that two calls in a row count as two
    // separate presses.
    void PressBack() {
        engine::Input::KeyDown(engine::KeyCode::Escape);
        Frames(1);
        engine::Input::KeyUp(engine::KeyCode::Escape);
        Frames(1);
    }

    MenuManager* manager = nullptr;
};

// While the dialog is open, the back key goes to its ButtonNo, whose listener closes the dialog,
// and the home count stays 0. With the dialog gone, the next press reaches the home button and the
// count becomes 1.
TEST_F(MenuManagerServicesTest, BackKeyPressesTheDialogsNoButtonFirst) {
    StartIn("HomeScene");
    GameObject* dialog = Below("PopUps/PopUpDialog");
    manager->ShowPopUpMenu(dialog);
    PressBack();
    EXPECT_EQ(homePresses, 0);
    // 30 frames of 10 ms, enough for the closing to end before the active flag is read.
    Seconds(0.3);
    EXPECT_FALSE(dialog->activeSelf());
    PressBack();
    EXPECT_EQ(homePresses, 1);
    EXPECT_FALSE(engine::Application::QuitRequested());
}

// One press does both things here: the home listener runs once and quitting is requested. In
// "HomeScene" the same key presses home without a quit.
TEST_F(MenuManagerServicesTest, BackKeyOnTheMapQuitsEvenAfterPressingHome) {
    StartIn("MapScene");
    PressBack();
    EXPECT_EQ(homePresses, 1);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(MenuManagerServicesTest, SoundToggleShowsTheOffIconExactlyWhileSoundIsOff) {
    StartIn("MapScene");
    GameObject* icon = Below(kSoundOffIcon);
    manager->ToggleSound();
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(Settings::GetInt("SoundOn"), 2);
    manager->ToggleSound();
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(Settings::GetInt("SoundOn"), 1);
}

TEST_F(MenuManagerServicesTest, SoundToggleWithoutASoundManagerChangesNothing) {
    StartIn("MapScene");
    // Removed immediately rather than at a later frame, because the toggle follows with no frame
    // in between.
    engine::Object::DestroyImmediate(shell::SoundManager::Instance()->gameObject());
    manager->ToggleSound();
    EXPECT_FALSE(Settings::HasKey("SoundOn"));
    EXPECT_TRUE(Logged("no SoundManager"));
}

// The three calls meet a set link, an empty link and no manager at all. Only the first opens an
// address, so the list stays at one entry, and each of the others leaves its own log message.
TEST_F(MenuManagerServicesTest, PrivacyLinkOpensOnlyWhenThereIsOne) {
    StartIn("MapScene");
    manager->OpenPPLink();
    EXPECT_THAT(engine::Application::OpenedURLs(), ::testing::ElementsAre("https://schoolday.example/privacy"));
    shell::AdsManager::Instance()->privacyPolicyLink.clear();
    manager->OpenPPLink();
    engine::Object::DestroyImmediate(shell::AdsManager::Instance()->gameObject());
    manager->OpenPPLink();
    EXPECT_EQ(engine::Application::OpenedURLs().size(), 1u);
    EXPECT_TRUE(Logged("the privacy-policy link is empty"));
    EXPECT_TRUE(Logged("no AdsManager"));
}

// The optional fields keep a missing key apart from a stored 0; the checks expect both to read as
// 0.
struct RateCase {
    const char* name;
    std::optional<int> alreadyRated;
    std::optional<int> started;
    bool opens;
};
// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }
class RateCheckTest : public MenuManagerServicesTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateCheckTest, MainSceneOpensTheRatingPopUpAfterMoreThanFiveStarts) {
    const RateCase& c = GetParam();
    // The keys must be stored before StartIn, because the check runs while the scene starts up.
    if (c.alreadyRated) Settings::SetInt("alreadyRated", *c.alreadyRated);
    if (c.started) Settings::SetInt("appStartedNumber", *c.started);
    StartIn("MainScene");
    EXPECT_EQ(Below("PopUps/PopUpRate")->activeSelf(), c.opens);
    EXPECT_EQ(shell::Rate::alreadyRated, c.alreadyRated.value_or(0));
    if (c.opens) {
        // Opening the pop-up starts the count again, both in the store and in the static copy. The
        // default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(Settings::GetInt("appStartedNumber", -1), 0);
        EXPECT_EQ(shell::Rate::appStartedNumber, 0);
    }
    // The logged number is the count before the reset: SixthStart expects "appStartedNumber 6"
    // although the store holds 0 by now.
    if (c.alreadyRated.value_or(0) == 0) {
        EXPECT_TRUE(Logged("appStartedNumber " + std::to_string(c.started.value_or(0))));
    }
}

// The limit is strict: 6 starts open the pop-up and 5 do not. With alreadyRated at 1, even 9
// starts leave it closed.
INSTANTIATE_TEST_SUITE_P(Counts, RateCheckTest,
                         ::testing::Values(RateCase{"SixthStart", std::nullopt, 6, true},
                                           RateCase{"FifthStart", 0, 5, false},
                                           RateCase{"FirstStart", std::nullopt, std::nullopt, false},
                                           RateCase{"AlreadyRated", 1, 9, false}),
                         CaseName());

// Nine starts would be enough in "MainScene", so the closed pop-up and the untouched 9 show that
// the check depends on the scene.
TEST_F(MenuManagerServicesTest, OtherScenesRunNoRatingCheck) {
    Settings::SetInt("appStartedNumber", 9);
    StartIn("HomeScene");
    EXPECT_FALSE(Below("PopUps/PopUpRate")->activeSelf());
    EXPECT_EQ(Settings::GetInt("appStartedNumber"), 9);
}

}  // namespace
