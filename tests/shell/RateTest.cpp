/*
 * Takes the rating pop-up from its offer through a star tap or a refusal to its closing.
 * StartOffered stores enough starts, brings up "MainScene" and waits for the menu manager to open
 * the pop-up; the tests then call Rate directly. The outcome is read from the lit stars, the
 * opened addresses and the alreadyRated flag. Tests that loop reuse one engine, so each round
 * wipes the settings and fetches the scene objects again.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "shell/Rate.h"
#include "tests/shell/MenuSceneSupport.h"

namespace {

using engine::GameObject;
using engine::Settings;
using shell::Rate;

// The star number is appended twice, once for the background and once for the star: for 3 the path
// ends in "StarBG3/Star3".
constexpr const char* kStars = "PopUps/PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG";

// "MainScene" with the menu canvas and the rating pop-up, its five stars unlit.
void BuildRateScene() {
    shell::MenuManager* manager = menutest::MenuCanvas();
    engine::Transform* t = manager->transform();
    GameObject* popUp = menutest::Panel(t, "PopUps/PopUpRate");
    popUp->AddComponent<Rate>();
    for (int i = 1; i <= 5; ++i)
        scenes::UiPath(t, engine::Concat(kStars, i, "/Star", i))->AddComponent<engine::Image>()->SetEnabled(false);
}

class RateTest : public ShellTest {
protected:
    RateTest() : ShellTest({{"MainScene", BuildRateScene}}) {}

    // Starts "MainScene" after enough starts for the offer; the pop-up is open once this returns.
    void StartOffered() {
        // Six is the lowest count above the limit of five. It has to be stored before the scene
        // comes up, because the offer is decided then.
        Settings::SetInt("appStartedNumber", 6);
        // The engine is started once per test. Later rounds load the scene again, which builds a
        // new pop-up with unlit stars.
        if (started_)
            engine::SceneManager::LoadScene("MainScene");
        else
            engine_.Start();
        started_ = true;
        Seconds(1.0);
        // This lookup passes over inactive objects, so a pop-up that was not opened gives null
        // here.
        popUp = GameObject::Find("Canvas/PopUps/PopUpRate");
        ASSERT_NE(popUp, nullptr) << "the pop-up is offered";
        rate = popUp->GetComponent<Rate>();
    }
    // Uses the same lookup by name, so it must be called while the pop-up is still open.
    int LitStars() const {
        int lit = 0;
        for (int i = 1; i <= 5; ++i)
            if (GameObject::Find(engine::Concat(kStars, i, "/Star", i))->GetComponent<engine::Image>()->enabled())
                ++lit;
        return lit;
    }
    // Goes through the saved pointer, because a closed pop-up can no longer be found by name.
    bool Open() const { return popUp->activeSelf(); }

    GameObject* popUp = nullptr;
    Rate* rate = nullptr;
    bool started_ = false;
};

TEST_F(RateTest, EveryStarCountOpensTheStorePageAndOnlyFourAndFiveLinger) {
    for (const int stars : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(stars);
        // Removes the alreadyRated value of 1 left by the round before, which would otherwise
        // prevent the next offer.
        Settings::DeleteAll();
        StartOffered();
        // The record of opened addresses grows across the rounds, so each round compares against
        // its own starting size.
        const size_t opened = engine::Application::OpenedURLs().size();
        rate->RateClicked(stars);
        EXPECT_EQ(LitStars(), stars);
        ASSERT_EQ(engine::Application::OpenedURLs().size(), opened + 1);
        EXPECT_EQ(engine::Application::OpenedURLs().back(),
                  std::string(Rate::kStoreDetailsAddress) + engine::Application::identifier());
        EXPECT_EQ(Settings::GetInt("alreadyRated"), 1);
        // 45 frames, just short of the half second: 4 and 5 stars are still showing, while 1 to 3
        // have closed.
        Seconds(0.45);
        EXPECT_EQ(Open(), stars >= 4) << "four and five stars stay visible for half a second";
        Seconds(1.0);
        EXPECT_FALSE(Open());
    }
}

// Both taps fall in the same frame, so the first must block the second before any time passes.
// Four stars stay lit and one address is opened.
TEST_F(RateTest, ASecondStarTapWhileTheRoutineRunsChangesNothing) {
    StartOffered();
    rate->RateClicked(4);
    rate->RateClicked(2);
    EXPECT_EQ(LitStars(), 4);
    EXPECT_EQ(engine::Application::OpenedURLs().size(), 1u);
}

TEST_F(RateTest, AfterEitherChoiceMainSceneNoLongerOffersThePopUp) {
    for (const bool declined : {false, true}) {
        SCOPED_TRACE(declined);
        Settings::DeleteAll();
        StartOffered();
        if (declined)
            rate->NoThanks();
        else
            rate->RateClicked(3);
        Seconds(1.0);
        EXPECT_FALSE(Open());
        EXPECT_EQ(Rate::alreadyRated, 1);
        EXPECT_EQ(Settings::GetInt("alreadyRated"), 1);

        // Nine starts are well over the limit, so only the stored alreadyRated value can hold the
        // offer back.
        Settings::SetInt("appStartedNumber", 9);
        engine::SceneManager::LoadScene("MainScene");
        Seconds(1.0);
        EXPECT_EQ(GameObject::Find("Canvas/PopUps/PopUpRate"), nullptr);
    }
}

}  // namespace
