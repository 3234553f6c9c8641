/*
 * Checks the ways MenuManager leaves a scene: plain, asynchronous, behind the curtain, behind the
 * loading screen, and with an interstitial. The fixture installs a manual advert backend, starts
 * in a scene that holds the advert wrapper, and looks up the manager and curtain. Tests ask for a
 * change, then step frames and compare the active scene, the elapsed time or the number of advert
 * requests. The playLoadingDepart value in GlobalVariables passes from one scene to the next and
 * decides whether the arriving scene plays the departing half of the loading screen. Lookups have
 * to be repeated after a scene change before the manager is used again.
 */
#include "engine/ads/Adverts.h"
#include "engine/ads/ManualAdvertBackend.h"
#include "shell/AdsManager.h"
#include "shell/GlobalVariables.h"
#include "tests/shell/MenuSceneSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using engine::GameObject;
using engine::ads::AdvertFormat;
using shell::GlobalVariables;
using shell::MenuManager;

// A scene with the curtain and a menu canvas with a loading holder, optionally with the advert wrapper.
void BuildMenuScene(bool withAdverts) {
    menutest::Curtain();
    MenuManager* manager = menutest::MenuCanvas();
    manager->loadingHolder = menutest::LoadingHolder(manager->transform());
    if (withAdverts) Make<shell::AdsManager>("Adverts");
}

class MenuManagerSceneChangeTest : public ShellTest {
protected:
    MenuManagerSceneChangeTest()
        : ShellTest({{"Start", [] { BuildMenuScene(true); }},
                     {"CharacterSelect", [] { BuildMenuScene(false); }},
                     {"Level", [] { BuildMenuScene(false); }},
                     EmptyScene("MainScene"),
                     EmptyScene("HomeScene")}),
          backend(engine::ads::Adverts::UseManualBackend()) {
        // The backend is a member initialised before this body runs, so it is in place when the
        // Start scene is built with its AdsManager.
        engine_.Start();
        Frames(1);
        Find();
    }
    void Open(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(2);
        Find();
    }
    // A scene without a canvas leaves manager null, so tests that go on using it open a menu scene
    // first.
    void Find() {
        GameObject* canvas = GameObject::Find("Canvas");
        manager = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
        curtain = GameObject::Find("Transition");
    }
    // The animator sits on the holder's first child, while the CanvasGroup that blocks input is on
    // the holder itself.
    engine::Animator* LoadingAnimator() const {
        return manager->loadingHolder->transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
    }
    bool LoadingBlocks() const { return manager->loadingHolder->GetComponent<engine::CanvasGroup>()->blocksRaycasts; }
    // Frames until the scene changes; the seconds that took.
    double SecondsUntilSceneChanges(double limit = 5.0) {
        const std::string from = ActiveScene();
        for (int frame = 1; frame <= static_cast<int>(limit / kFrame); ++frame) {
            Frames(1);
            if (ActiveScene() != from) return frame * kFrame;
        }
        // A negative result lies outside the tolerance of the delays it is compared with, so
        // running into the limit fails the test.
        return -1;
    }

    engine::ads::ManualAdvertBackend& backend;
    MenuManager* manager = nullptr;
    GameObject* curtain = nullptr;
};

TEST_F(MenuManagerSceneChangeTest, CurtainChangeShowsTheCurtainAndLoadsAfterTheDelay) {
    manager->LoadSceneWithTransition("HomeScene");
    EXPECT_TRUE(curtain->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_TRUE(curtain->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->enabled());
    Frames(1);
    EXPECT_TRUE(curtain->GetComponent<engine::Animator>()->HasPlayed("Arriving"));
    // One frame has already run for the animation check, so the default 2 s delay has one frame
    // less to go.
    EXPECT_NEAR(SecondsUntilSceneChanges(), 2.0 - kFrame, 1e-6);
    EXPECT_EQ(ActiveScene(), "HomeScene");
}

TEST_F(MenuManagerSceneChangeTest, CurtainChangeTakesItsOwnDelay) {
    manager->LoadSceneWithTransition("HomeScene", 0.5f);
    EXPECT_NEAR(SecondsUntilSceneChanges(), 0.5, 1e-6);
}

TEST_F(MenuManagerSceneChangeTest, InterstitialIsAskedForJustBeforeTheLoad) {
    backend.CompleteLoad(AdvertFormat::Interstitial);
    Frames(1);
    manager->LoadSceneWithNextInterstitial("HomeScene");
    // At 1.99 s neither the request nor the load has happened; the single frame that follows
    // brings both.
    Seconds(1.99);
    EXPECT_EQ(backend.ShowRequests(AdvertFormat::Interstitial), 0);
    EXPECT_EQ(ActiveScene(), "Start");
    Frames(1);
    EXPECT_EQ(backend.ShowRequests(AdvertFormat::Interstitial), 1);
    EXPECT_EQ(ActiveScene(), "HomeScene");
}

TEST_F(MenuManagerSceneChangeTest, ADoubleTapMakesOneChangeAndOneInterstitial) {
    backend.CompleteLoad(AdvertFormat::Interstitial);
    Frames(1);
    manager->LoadSceneWithNextInterstitial("HomeScene");
    manager->LoadSceneWithNextInterstitial("MainScene");
    manager->LoadSceneWithTransition("MainScene");
    // The second and third calls are refused, one log line each, without restarting the delay or
    // changing the target: HomeScene still loads at 2 s with one advert request.
    EXPECT_EQ(engine::Debug::Count("a scene change is under way"), 2u);
    EXPECT_NEAR(SecondsUntilSceneChanges(), 2.0, 1e-6);
    EXPECT_EQ(ActiveScene(), "HomeScene");
    EXPECT_EQ(backend.ShowRequests(AdvertFormat::Interstitial), 1);
}

TEST_F(MenuManagerSceneChangeTest, WithoutAdvertsOrCurtainTheCurtainChangeStillLoads) {
    Open("CharacterSelect");
    // The AdsManager was made in Start and outlived the change to CharacterSelect, whose builder
    // adds none. It and the curtain are removed here so that the change has to do without both.
    engine::Object::DestroyImmediate(shell::AdsManager::Instance()->gameObject());
    engine::Object::DestroyImmediate(curtain);
    manager->transition = nullptr;
    manager->LoadSceneWithNextInterstitial("HomeScene");
    EXPECT_NEAR(SecondsUntilSceneChanges(), 2.0, 1e-6);
    EXPECT_TRUE(Logged("no curtain \"Transition\""));
    EXPECT_TRUE(Logged("no AdsManager"));
}

TEST_F(MenuManagerSceneChangeTest, AFailedCurtainLoadIsLoggedAndLeavesTheNextChangeFree) {
    manager->LoadSceneWithTransition("KitchenScene");
    Seconds(2.0);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_TRUE(Logged("Can't load scene: Scene 'KitchenScene'"));
    // This would be refused as a second change if the failed load had left the first one marked as
    // under way.
    manager->LoadSceneWithTransition("HomeScene", 0.1f);
    Seconds(0.1);
    EXPECT_EQ(ActiveScene(), "HomeScene");
}

TEST_F(MenuManagerSceneChangeTest, ASceneChangeInBetweenDropsTheScheduledLoad) {
    manager->LoadSceneWithTransition("HomeScene", 0.5f);
    manager->LoadScene("MainScene");
    Frames(1);
    // Waits beyond the 0.5 s at which the scheduled HomeScene load was due, so staying in
    // MainScene shows that it was dropped.
    Seconds(1.0);
    EXPECT_EQ(ActiveScene(), "MainScene");
}

TEST_F(MenuManagerSceneChangeTest, PlayTransitionAloneLoadsNothing) {
    manager->PlayTransitionNoLoadScene();
    Seconds(3.0);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_TRUE(curtain->GetComponent<engine::Animator>()->HasPlayed("Arriving"));
}

TEST_F(MenuManagerSceneChangeTest, LoadSceneWithTheEmptyOrAnUnknownNameLoadsNothing) {
    manager->LoadScene("");
    EXPECT_TRUE(Logged("Can't load scene: Level name to set"));
    manager->LoadScene("Nowhere");
    manager->LoadSceneAsync("Nowhere");
    EXPECT_TRUE(Logged("Can't load scene: Scene 'Nowhere' couldn't be loaded"));
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

TEST_F(MenuManagerSceneChangeTest, LoadingMainSceneFromCharacterSelectEndsTheDepartingRequest) {
    GlobalVariables::SetPlayLoadingDepart(true);
    // Shows that the request survives when another target is loaded from another scene. Open then
    // asks for CharacterSelect before a frame has run, and the test goes on from there.
    manager->LoadScene("HomeScene");
    EXPECT_TRUE(GlobalVariables::playLoadingDepart());
    Open("CharacterSelect");
    manager->LoadScene("MainScene");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MainScene");
    EXPECT_FALSE(GlobalVariables::playLoadingDepart());
}

TEST_F(MenuManagerSceneChangeTest, AsyncLoadCompletesAFrameLaterThanAPlainOne) {
    manager->LoadSceneAsync("HomeScene");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Start");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "HomeScene");
}

struct LoadingCase {
    const char* target;
    double seconds;
    const char* name = target;
};
void PrintTo(const LoadingCase& c, std::ostream* out) { *out << c.name; }

class LoadingScreenTest : public MenuManagerSceneChangeTest, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingScreenTest, LoadingScreenArrivesThenTheTargetLoads) {
    manager->LoadSceneWithLoading(GetParam().target);
    EXPECT_NEAR(SecondsUntilSceneChanges(), GetParam().seconds, 1e-6);
    EXPECT_EQ(ActiveScene(), GetParam().target);
}

// HomeScene loads after 2 s, while CharacterSelect takes 0.1 s longer.
INSTANTIATE_TEST_SUITE_P(Targets, LoadingScreenTest,
                         ::testing::Values(LoadingCase{"CharacterSelect", 2.1}, LoadingCase{"HomeScene", 2.0}),
                         CaseName());

TEST_F(MenuManagerSceneChangeTest, LoadingScreenBlocksInputAndPlaysItsArrival) {
    manager->LoadSceneWithLoading("HomeScene");
    Frames(1);
    EXPECT_TRUE(LoadingBlocks());
    EXPECT_TRUE(LoadingAnimator()->HasPlayed("LoadingArriving"));
}

TEST_F(MenuManagerSceneChangeTest, AFailedLoadBehindTheLoadingScreenLiftsItAgain) {
    manager->LoadSceneWithLoading("Nowhere");
    Seconds(2.0);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_TRUE(Logged("Can't load scene: Scene 'Nowhere'"));
    EXPECT_FALSE(LoadingBlocks());
    Frames(1);
    EXPECT_TRUE(LoadingAnimator()->HasPlayed("LoadingDeparting"));
    manager->LoadSceneWithLoading("HomeScene");
    Seconds(2.0);
    EXPECT_EQ(ActiveScene(), "HomeScene");
}

TEST_F(MenuManagerSceneChangeTest, NoLoadingHolderMeansNoLoadingScreenChange) {
    manager->loadingHolder = nullptr;
    manager->LoadSceneWithLoading("HomeScene");
    Seconds(3.0);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_TRUE(Logged("no loading holder"));
}

TEST_F(MenuManagerSceneChangeTest, ArrivalPlaysTheDepartingHalfWhileAskedFor) {
    GlobalVariables::SetPlayLoadingDepart(true);
    Open("CharacterSelect");
    EXPECT_TRUE(LoadingBlocks());
    EXPECT_TRUE(LoadingAnimator()->HasPlayed("LoadingDeparting"));
    Seconds(1.0);
    EXPECT_FALSE(LoadingBlocks());
    // Arrival reads the request but does not clear it, so it would play again in the next scene;
    // the test has to set it to false for the opposite case.
    EXPECT_TRUE(GlobalVariables::playLoadingDepart());

    GlobalVariables::SetPlayLoadingDepart(false);
    Open("Level");
    EXPECT_FALSE(LoadingBlocks());
    EXPECT_FALSE(LoadingAnimator()->HasPlayed("LoadingDeparting"));
}

TEST_F(MenuManagerSceneChangeTest, HomeAndNextPatientChangeOnlyFromLevel) {
    manager->HomeButtonPressed();
    // Outside Level the button still sets the request and logs, but no change follows even after 3
    // s, longer than either loading delay.
    EXPECT_TRUE(GlobalVariables::playLoadingDepart());
    EXPECT_TRUE(Logged("We call interstitial: Home"));
    Seconds(3.0);
    EXPECT_EQ(ActiveScene(), "Start");

    Open("Level");
    manager->HomeButtonPressed();
    Seconds(2.0);
    EXPECT_EQ(ActiveScene(), "MainScene");

    Open("Level");
    manager->GoToNextPatient();
    Seconds(2.1);
    EXPECT_EQ(ActiveScene(), "CharacterSelect");
}

TEST_F(MenuManagerSceneChangeTest, PlayButtonBlocksAndOpensCharacterSelectAtOnce) {
    GlobalVariables::SetPlayLoadingDepart(true);
    manager->PlayButtonPressed();
    // No frame has run yet: blocking input and clearing the request happen inside the call, and
    // the scene follows one frame later without the loading delay.
    EXPECT_TRUE(LoadingBlocks());
    EXPECT_FALSE(GlobalVariables::playLoadingDepart());
    Frames(1);
    EXPECT_EQ(ActiveScene(), "CharacterSelect");
}

TEST_F(MenuManagerSceneChangeTest, DisabledObjectsGoOffOneFrameAfterTheStart) {
    GameObject* hint = scenes::UiObject("Hint", manager->transform(), scenes::Place::Fill());
    manager->disabledObjects = {hint, nullptr};
    engine::SceneManager::LoadScene("Level");
    // One frame completes the load, but the new manager has not had its first frame yet, so the
    // list and the flag set below are in place before its start runs.
    Frames(1);
    Find();
    GameObject* levelHint = scenes::UiObject("Hint", manager->transform(), scenes::Place::Fill());
    // The null entry checks that empty places in the list are skipped.
    manager->disabledObjects = {levelHint, nullptr};
    manager->popupOpened = true;
    Frames(1);  // first frame
    EXPECT_TRUE(levelHint->activeSelf());
    Frames(1);
    EXPECT_FALSE(levelHint->activeSelf());
    EXPECT_FALSE(manager->popupOpened);
}

}  // namespace
