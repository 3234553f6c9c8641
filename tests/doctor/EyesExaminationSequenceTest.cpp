/*
 * Takes an eye examination from its first frame to its finish button and checks which pop-ups,
 * buttons and children are active on the way. Build lays out the canvas, four closed pop-ups and
 * the tutorial, hands them to the manager and runs two frames, so a test starts with the first
 * pop-up already open. Finish then reports one pop-up's game as ended and lets a frame pass before
 * the result is looked at. Scripted random numbers and the screen orientation have to be set
 * before Build, because the manager uses them in those first frames.
 */
#include <array>

#include "doctor/EyesExaminationGameManager.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "shell/GlobalVariables.h"
#include "tests/doctor/EyeExamTestSupport.h"

namespace doctor {
namespace {

using engine::GameObject;

class EyesExaminationSequenceTest : public EyeExamTest {
protected:
    // The canvas comes first because the pop-ups and the tutorial are created below it. The
    // manager's fields are filled before the two frames run, so its first frame already finds its
    // pop-ups.
    void Build() {
        MakeCanvas();
        for (int i = 0; i < 4; ++i)
            CanvasChild(engine::Concat("MainPanel/CharacterHolder/Character", i))->SetActive(false);
        CanvasChild("TopUI/FinishButton")->SetActive(false);
        tests_ = {PopUp("Acuity"), PopUp("ShortVision"), PopUp("ColorBlindness"), PopUp("Calibration")};
        tutorial_ = GameObject::Create("Tutorial", canvas_->transform());
        tutorial_->SetActive(false);
        exam_ = Make<EyesExaminationGameManager>("EyesExaminationGameManager");
        exam_->miniGameAcuityTest = tests_[0];
        exam_->miniGameShortVisionTest = tests_[1];
        exam_->miniGameColorBlindnessTest = tests_[2];
        exam_->miniGameEyeCalibrationTest = tests_[3];
        exam_->tutorialHolder = tutorial_;
        Frames(2);
    }

    // Walks the path one name at a time and creates what is not there yet, so the first call
    // builds a branch and later calls with the same path return the same object.
    GameObject* CanvasChild(const std::string& path) {
        engine::Transform* at = canvas_->transform();
        size_t from = 0;
        while (from <= path.size()) {
            // The last name has no slash after it, so its end is capped at the path's length. For
            // "TopUI/FinishButton" the slashes are 5 and then 18, and the next start of 19 ends
            // the loop.
            const size_t slash = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, slash - from);
            engine::Transform* next = at->Find(name);
            at = next ? next : GameObject::Create<engine::RectTransform>(name, at)->transform();
            from = slash + 1;
        }
        return at->gameObject();
    }

    // The names of the test pop-ups that are open.
    std::vector<std::string> OpenTests() const {
        std::vector<std::string> open;
        for (GameObject* test : tests_)
            if (test->activeSelf()) open.push_back(test->name);
        return open;
    }

    // The index follows the order of tests_: 0 acuity, 1 short vision, 2 colour blindness, 3
    // calibration.
    void Finish(int test) {
        tests_[test]->GetComponent<ItemGame>()->GameFinished();
        Frames(1);
    }

    std::array<GameObject*, 4> tests_{};
    GameObject* tutorial_ = nullptr;
    EyesExaminationGameManager* exam_ = nullptr;
};

TEST_F(EyesExaminationSequenceTest, TheFirstFrameShowsTheDrawnChildOpensTheAcuityTestAndTheTutorialTwoSecondsLater) {
    // The draw of 2 must show Character2 alone, since Build has hidden all four.
    engine::Random::ScriptInts({2});
    Build();
    EXPECT_THAT(OpenTests(), testing::ElementsAre("Acuity"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(i == 2, CanvasChild(engine::Concat("MainPanel/CharacterHolder/Character", i))->activeSelf()) << i;
    // 1.9 s and then 2.1 s bracket the tutorial's delay of two seconds.
    Seconds(1.9);
    EXPECT_FALSE(tutorial_->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(tutorial_->activeSelf());
}

TEST_F(EyesExaminationSequenceTest, EachReportOpensTheNextTestAndAfterTheFourthTheFinishButton) {
    Build();
    Finish(0);
    EXPECT_THAT(OpenTests(), testing::ElementsAre("ShortVision"));
    EXPECT_EQ(EyesExaminationPhases::ShortVisiontest, exam_->currentPhase);
    Finish(1);
    EXPECT_THAT(OpenTests(), testing::ElementsAre("ColorBlindness"));
    Finish(2);
    EXPECT_THAT(OpenTests(), testing::ElementsAre("Calibration"));
    EXPECT_FALSE(CanvasChild("TopUI/FinishButton")->activeSelf());
    Finish(3);
    EXPECT_TRUE(CanvasChild("TopUI/FinishButton")->activeSelf());
    EXPECT_EQ(EyesExaminationPhases::VisualAcuityTest, exam_->currentPhase);
    EXPECT_EQ(4u, engine::Debug::Count("Game Finished Item Game"));
}

TEST_F(EyesExaminationSequenceTest, AFifthReportStartsTheRoundAgainWithTheShortVisionTest) {
    Build();
    for (int test = 0; test < 4; ++test) Finish(test);
    Seconds(0.5);
    // The report comes from the calibration game once more, yet the short vision test opens: the
    // phase, which went back to VisualAcuityTest after the fourth report, picks the next test.
    Finish(3);
    EXPECT_THAT(OpenTests(), testing::ElementsAre("ShortVision"));
}

TEST_F(EyesExaminationSequenceTest, TheUprightScreenIsSetAndALandscapeLastOrientationIsReplaced) {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    Build();
    EXPECT_TRUE(engine::Screen::autorotateToPortrait());
    EXPECT_FALSE(engine::Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(Logged("Druga orijentacija"));
    EXPECT_NE(engine::ScreenOrientation::LandscapeLeft, shell::GlobalVariables::lastScreenOrientation.get());
}

TEST_F(EyesExaminationSequenceTest, ASceneWithoutItsChildrenFinishButtonOrTestsIsLoggedAndGoesOn) {
    MakeCanvas();
    auto* exam = Make<EyesExaminationGameManager>("EyesExaminationGameManager");
    Frames(2);
    EXPECT_TRUE(Logged("no children below \"Canvas/MainPanel/CharacterHolder\""));
    EXPECT_TRUE(Logged("no test pop-up in miniGameAcuityTest"));
    // There is no pop-up to report here, so the manager is called directly, four times to reach
    // the step that needs the finish button.
    for (int i = 0; i < 4; ++i) exam->MiniGameFinished();
    EXPECT_TRUE(Logged("no \"Canvas/TopUI/FinishButton\""));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(EyesExaminationSequenceTest, AnItemGameOutsideTheExaminationOnlyLogsItsEnd) {
    MakeCanvas();
    GameObject* popUp = PopUp("BonePuzzle");
    popUp->SetActive(true);
    popUp->GetComponent<ItemGame>()->GameFinished();
    Frames(1);
    EXPECT_TRUE(Logged("Game Finished Item Game"));
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace doctor
