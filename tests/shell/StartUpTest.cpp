#include "shell/IntroLoading.h"
#include "shell/SplashScene.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

void BuildSplash() { Make<shell::SplashScene>("Splash"); }

void BuildIntro() {
    auto* intro = Make<shell::IntroLoading>("Intro");
    intro->sceneToLoad = "HomeScene";
}

class StartUpTest : public ShellTest {
protected:
    StartUpTest()
        : ShellTest({{"Splash", BuildSplash}, {"Intro", BuildIntro}, EmptyScene("MapScene"), EmptyScene("HomeScene")}) {
        engine_.Start();
    }
};

// The splash's first frame is frame 1; its 50th wait of 0.05 s ends 2.5 s later.
TEST_F(StartUpTest, SplashLoadsTheMapAfterFiftyWaits) {
    Frames(1 + 249);
    EXPECT_EQ(ActiveScene(), "Splash");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "MapScene");
}

TEST_F(StartUpTest, IntroOpensItsSceneThreeSecondsAfterItsFirstFrame) {
    engine::SceneManager::LoadScene("Intro");
    Frames(1);  // the intro is built at the end of this frame
    Frames(1 + 299);
    EXPECT_EQ(ActiveScene(), "Intro");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "HomeScene");
}

}  // namespace
