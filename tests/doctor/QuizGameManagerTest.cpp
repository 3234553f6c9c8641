/*
 * Plays the picture quiz through its public calls: Build sets up question slots, answer buttons
 * and pictures, and the tests then answer with CheckTheAnswer and wait for the animations.
 * Questions are drawn while Build shows the pop-up, so a test that needs known questions scripts
 * the random numbers before calling it. Each slot takes two numbers, first the answer and then the
 * picture of that answer. An answer is settled when its animation ends, which is why a wait
 * follows each one before the state is checked. Quizzes with too few pictures, or with nothing to
 * ask, are covered as well.
 */
#include "doctor/QuizGameManager.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "tests/doctor/EyeExamTestSupport.h"

namespace doctor {
namespace {

using engine::GameObject;
using engine::Vector3;

// Length in seconds of every answer button state. Tests wait this long plus 0.02 s, which puts
// them just past the end of the animation and of the check tied to it.
constexpr float kAnswerAnimation = 0.5f;

class QuizGameManagerTest : public EyeExamTest {
protected:
    // `answers` answers with two pictures each; `buttons` answer buttons placed 100 apart.
    void Build(int slots, int buttons, int shown, int answers) {
        // Both pool holders and the pictures must be in place before ShowMenu at the end, since
        // showing the pop-up is what makes the quiz draw its questions and arrange its buttons.
        MakeCanvas();
        popUp_ = PopUp("PopUpQuiz");
        quiz_ = popUp_->AddComponent<QuizGameManager>();
        auto container = std::make_shared<QuestionContainer>();
        for (int a = 0; a < answers; ++a) container->questions.push_back({{Picture(), Picture()}});
        // Kept by the fixture too, so tests can compare the sprite shown in a slot with the very
        // object in the container.
        container_ = container;
        quiz_->questionSprites = container;
        quiz_->answersToDisplay = shown;
        GameObject* questions = GameObject::Create<engine::RectTransform>("Questions", popUp_->transform());
        for (int q = 0; q < slots; ++q) {
            GameObject* slot =
                GameObject::Create<engine::RectTransform>(engine::Concat("Slot", q), questions->transform());
            slot->AddComponent<engine::Image>();
            slot->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Slot")
                                                     .State("QuestionIdle", 0.3f)
                                                     .State("QuestionShow", 0.3f)
                                                     .State("QuestionHide", 0.3f)
                                                     .Build());
        }
        GameObject* answersHolder = GameObject::Create<engine::RectTransform>("Answers", popUp_->transform());
        for (int b = 0; b < buttons; ++b) {
            GameObject* button =
                GameObject::Create<engine::RectTransform>(engine::Concat("Answer", b), answersHolder->transform());
            // Button b starts at x = 100 * b, so a changed position shows that a button was moved
            // and whose place it took.
            button->transform()->SetLocalPosition({100.0f * b, 0, 0});
            button->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Answer")
                                                       .State("AnswerIdle", kAnswerAnimation)
                                                       .State("CorrectAnswer", kAnswerAnimation)
                                                       .State("WrongAnswer", kAnswerAnimation)
                                                       .Build());
        }
        quiz_->questionsPoolHolder = questions;
        quiz_->answersPoolHolder = answersHolder;
        menus_->ShowMenu(popUp_);
        Frames(1);
    }

    static std::shared_ptr<engine::Sprite> Picture() {
        return engine::Sprite::Create(engine::Texture2D::Create(2, 2), {0, 0, 2, 2});
    }
    engine::Animator* SlotAnimator(int q) const {
        return quiz_->questionsPoolHolder->transform()->GetChild(q)->gameObject()->GetComponent<engine::Animator>();
    }
    GameObject* Button(int b) const { return quiz_->answersPoolHolder->transform()->GetChild(b)->gameObject(); }
    // Returns the indices of the active buttons in rising order, whatever their positions on
    // screen.
    std::vector<int> ShownButtons() const {
        std::vector<int> shown;
        for (int b = 0; b < quiz_->answersPoolHolder->transform()->childCount(); ++b)
            if (Button(b)->activeSelf()) shown.push_back(b);
        return shown;
    }

    GameObject* popUp_ = nullptr;
    QuizGameManager* quiz_ = nullptr;
    std::shared_ptr<const QuestionContainer> container_;
};

TEST_F(QuizGameManagerTest, EachSlotAsksForADrawnAnswerWithADrawnPictureOfIt) {
    // Slot 0: answer 1, picture 0; slot 1: answer 1 again, picture 1.
    engine::Random::ScriptInts({1, 0, 1, 1});
    Build(2, 3, 3, 3);
    EXPECT_THAT(quiz_->answersIndices, testing::ElementsAre(1, 1));
    const auto& pictures = container_->questions[1].sprites;
    EXPECT_EQ(
        pictures[0],
        quiz_->questionsPoolHolder->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite());
    EXPECT_EQ(
        pictures[1],
        quiz_->questionsPoolHolder->transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>()->sprite());
    Seconds(0.3);
    EXPECT_TRUE(SlotAnimator(0)->HasPlayed("QuestionShow"));
}

TEST_F(QuizGameManagerTest, AWrongAnswerKeepsTheQuestionAndTapsWhileCheckingAreIgnored) {
    // Slot 0 asks for answer 2 and slot 1 for answer 0. Button 0 is thus wrong for the first
    // question, and button 2 is right.
    engine::Random::ScriptInts({2, 0, 0, 0});
    Build(2, 3, 3, 3);
    quiz_->CheckTheAnswer(0);
    // This is the right answer, but it comes while the wrong one is still being checked. It has to
    // be dropped, not queued, or "BRAVO" would appear and the question would move on.
    quiz_->CheckTheAnswer(2);
    EXPECT_EQ(1u, engine::Debug::Count("WRONG!"));
    EXPECT_FALSE(Logged("BRAVO"));
    Seconds(kAnswerAnimation + 0.02);
    EXPECT_TRUE(Button(0)->GetComponent<engine::Animator>()->HasPlayed("WrongAnswer"));
    // Once the wrong answer's animation is over the lock is released and the same question stands,
    // so the second try below is accepted.
    EXPECT_FALSE(quiz_->checking);
    EXPECT_EQ(0, quiz_->currentQuestion);
    quiz_->CheckTheAnswer(2);
    EXPECT_TRUE(Logged("BRAVO"));
    Seconds(kAnswerAnimation + 0.02);
    EXPECT_EQ(1, quiz_->currentQuestion);
    EXPECT_TRUE(Logged("Next question"));
    EXPECT_TRUE(SlotAnimator(0)->HasPlayed("QuestionHide"));
    EXPECT_TRUE(SlotAnimator(1)->HasPlayed("QuestionShow"));
}

TEST_F(QuizGameManagerTest, TheLastCorrectAnswerEndsTheQuizOnceAndClosesItsPopUp) {
    // The only slot asks for answer 1, so one correct answer finishes the whole quiz.
    engine::Random::ScriptInts({1, 0});
    Build(1, 2, 2, 2);
    quiz_->CheckTheAnswer(1);
    Seconds(kAnswerAnimation + 0.02);
    EXPECT_TRUE(Logged("Quiz game over"));
    // The quiz is already over, and a further correct answer must not finish it again. The count
    // of 1 below would become 2 if it did.
    quiz_->CheckTheAnswer(1);
    // Gives the pop-up time to close after the game has ended.
    Seconds(0.5);
    EXPECT_EQ(1u, engine::Debug::Count("Game Finished Item Game"));
    EXPECT_FALSE(popUp_->activeSelf());
}

TEST_F(QuizGameManagerTest, WithExactlyTheButtonsShownNoneIsEverHiddenOrMoved) {
    // Slot 0 asks for answer 0 and slot 1 for answer 1, which uses up all four numbers. Three
    // buttons for three shown answers leave nothing to choose, so no draw is made for the buttons.
    engine::Random::ScriptInts({0, 0, 1, 0});
    Build(2, 3, 3, 3);
    quiz_->CheckTheAnswer(0);
    Seconds(kAnswerAnimation + 0.02);
    EXPECT_EQ(1, quiz_->currentQuestion);
    EXPECT_THAT(ShownButtons(), testing::ElementsAre(0, 1, 2));
    for (int b = 0; b < 3; ++b) EXPECT_EQ((Vector3{100.0f * b, 0, 0}), Button(b)->transform()->localPosition());
    EXPECT_EQ(0u, engine::Random::ScriptedLeft());
}

TEST_F(QuizGameManagerTest, WithMoreButtonsThanShownTheCorrectOneReplacesADrawnOne) {
    // The slot asks for answer 3; the draw picks 0, 0 again (drawn anew) and 1; 3 takes place 1 of the list.
    engine::Random::ScriptInts({3, 0, 0, 0, 1, 1});
    Build(1, 4, 2, 4);
    EXPECT_THAT(ShownButtons(), testing::ElementsAre(0, 3));
    EXPECT_EQ((Vector3{0, 0, 0}), Button(0)->transform()->localPosition());
    // Button 3 was built at x = 300. It takes the place of button 1, which had been drawn second,
    // and so moves to x = 100; the shown answers stay side by side without a gap.
    EXPECT_EQ((Vector3{100, 0, 0}), Button(3)->transform()->localPosition());
}

TEST_F(QuizGameManagerTest, PicturesForFewerAnswersThanButtonsAskOnlyForPicturedAnswers) {
    // Four buttons but pictures for two answers, so only answers 0 and 1 can be asked. The draws
    // are not scripted here; six slots make it unlikely that a draw over all four buttons would
    // pass by luck, about 1 in 64 if the draws are even.
    Build(6, 4, 4, 2);
    EXPECT_TRUE(LoggedAt(engine::LogLevel::Warning, "4 answer buttons but pictures for 2 answers"));
    ASSERT_EQ(6u, quiz_->answersIndices.size());
    for (int a : quiz_->answersIndices) EXPECT_LT(a, 2);
    // Buttons run from 0 to 3. A number outside them must be turned down before `checking` is set,
    // or the quiz would wait for an animation that does not exist and ignore later answers.
    quiz_->CheckTheAnswer(9);
    EXPECT_TRUE(LoggedAt(engine::LogLevel::Warning, "there is no answer button 9"));
    EXPECT_FALSE(quiz_->checking);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

// Two ways to have nothing to ask: slots without any pictures, and pictures without any slots.
struct NoQuestionsCase {
    const char* name;
    int slots, answers;
};

class QuizWithoutQuestionsTest : public QuizGameManagerTest, public testing::WithParamInterface<NoQuestionsCase> {};

TEST_P(QuizWithoutQuestionsTest, EndsOnceItIsShownSoTheExaminationGoesOn) {
    Build(GetParam().slots, 3, 3, GetParam().answers);
    EXPECT_TRUE(quiz_->answersIndices.empty());
    // The quiz does not end inside Build's single frame but once the pop-up has been shown. The
    // further half second below lets the pop-up close again, so the player is not left in front of
    // an empty quiz.
    Seconds(0.3);
    EXPECT_TRUE(LoggedAt(engine::LogLevel::Warning, "no questions to ask; the quiz ends at once"));
    EXPECT_EQ(1u, engine::Debug::Count("Game Finished Item Game"));
    Seconds(0.5);
    EXPECT_FALSE(popUp_->activeSelf());
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BadData, QuizWithoutQuestionsTest,
                         testing::Values(NoQuestionsCase{"NoPictures", 2, 0}, NoQuestionsCase{"NoSlots", 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace doctor
