/*
 * Runs a picture quiz from a random draw of questions to the report of its end. Awake draws one
 * answer index per question slot and Start records where the visible answer buttons sit; after
 * that, delayed calls drive the game. A tap goes through CheckTheAnswer, which locks further taps
 * and schedules NextQuestion or DoneChecking, and these release the lock. The quiz is over when
 * currentQuestion reaches the size of answersIndices, and EndQuiz then reports and closes the
 * pop-up.
 */
#include "doctor/QuizGameManager.h"

#include <algorithm>

#include "doctor/MiniGamePopUp.h"
#include "doctor/SoundManagerEyeExamination.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"

namespace doctor {

using engine::Debug;
using engine::GameObject;
using engine::Random;

void QuizGameManager::Awake() {
    const int slots = questionsPoolHolder ? questionsPoolHolder->transform()->childCount() : 0;
    const int buttons = AnswerButtonCount();
    const int pictured = questionSprites ? static_cast<int>(questionSprites->questions.size()) : 0;
    // Only answers that have pictures can be asked for; with none the quiz has no questions.
    const int answers = std::min(buttons, pictured);
    if (answers < buttons)
        Debug::LogWarning(engine::Concat("QuizGameManager: ", buttons, " answer buttons but pictures for ", pictured,
                                         " answers; only the first ", answers, " are asked for"));
    answersIndices.clear();
    if (answers == 0) return;
    for (int q = 0; q < slots; ++q) {
        // Each slot draws on its own, so the same answer can be asked for more than once in a
        // quiz.
        const int a = Random::Range(0, answers);
        // Recorded before the picture is checked, so that entry q still belongs to slot q when a
        // slot ends up without a picture.
        answersIndices.push_back(a);
        const auto& variants = questionSprites->questions[a].sprites;
        engine::Image* image = QuestionSlot(q)->GetComponent<engine::Image>();
        if (variants.empty() || !image) {
            Debug::LogWarning(engine::Concat("QuizGameManager: question slot ", q, " shows no picture of answer ", a));
            continue;
        }
        image->SetSprite(variants[Random::Range(0, static_cast<int>(variants.size()))]);
    }
}

void QuizGameManager::Start() {
    if (answersToDisplay < 1) {
        Debug::LogWarning(engine::Concat("QuizGameManager: answersToDisplay ", answersToDisplay, " shows 1 answer"));
        answersToDisplay = 1;
    }
    const int buttons = AnswerButtonCount();
    // The places must be recorded before SelectButtonsToDisplay moves any button. With 5 buttons
    // and answersToDisplay 3, the places of buttons 0, 1 and 2 are kept and serve as the three
    // visible positions for the whole quiz.
    answerButtonLocalPositions.clear();
    for (int i = 0; i < std::min(answersToDisplay, buttons); ++i)
        answerButtonLocalPositions.push_back(AnswerButton(i)->transform()->localPosition());
    currentQuestion = 0;
    answersToDisplayList.clear();
    // With no more buttons than places there is nothing to choose, and the buttons stay as the
    // scene laid them out.
    if (buttons > answersToDisplay) SelectButtonsToDisplay();
}

void QuizGameManager::OnEnable() {
    // The first question waits for one pass of the state the pop-up's own animator is in; without
    // an animator the delay is 0.
    Invoke("PlayFirstItemAnim", minigame::CurrentStateLength(GetComponent<engine::Animator>()));
}

void QuizGameManager::OnDisable() { CancelInvoke(); }

void QuizGameManager::PlayFirstItemAnim() {
    if (answersIndices.empty()) {
        // With nothing to ask the player could never finish; the quiz ends so the examination goes on.
        Debug::LogWarning("QuizGameManager: no questions to ask; the quiz ends at once");
        EndQuiz();
        return;
    }
    PlayOnSlot(0, "QuestionShow");
}

// Shows a random set of answer buttons that includes the correct one for the current question, and
// moves them to the recorded places.
void QuizGameManager::SelectButtonsToDisplay() {
    const int buttons = AnswerButtonCount();
    const int shown = std::min({answersToDisplay, buttons, static_cast<int>(answerButtonLocalPositions.size())});
    answersToDisplayList.clear();
    for (int i = 0; i < buttons; ++i) AnswerButton(i)->SetActive(false);
    std::vector<int> chosen;
    // Draws again on a duplicate. The loop can end because shown is never larger than the number
    // of buttons.
    while (static_cast<int>(chosen.size()) < shown) {
        tempRand = Random::Range(0, buttons);
        if (std::find(chosen.begin(), chosen.end(), tempRand) == chosen.end()) chosen.push_back(tempRand);
    }
    if (currentQuestion < static_cast<int>(answersIndices.size()) && shown > 0) {
        const int correct = answersIndices[currentQuestion];
        // A set without the correct answer has one random entry replaced by it. If 4, 0, 2 were
        // drawn, the correct answer is 1 and tempRand2 is 2, the set becomes 4, 0, 1. No duplicate
        // can arise, since the answer was absent.
        if (std::find(chosen.begin(), chosen.end(), correct) == chosen.end()) {
            tempRand2 = Random::Range(0, shown);
            chosen[tempRand2] = correct;
        }
    }
    for (int i = 0; i < shown; ++i) {
        GameObject* button = AnswerButton(chosen[i]);
        answersToDisplayList.emplace_back(button);
        button->SetActive(true);
        // The place follows the draw order and not the button's index, so the same answer can
        // appear in a different spot for another question.
        button->transform()->SetLocalPosition(answerButtonLocalPositions[i]);
    }
}

void QuizGameManager::CheckTheAnswer(int index) {
    // Ignores taps while an earlier one is being judged, and also after the last question, when
    // answersIndices has no entry left to compare with.
    if (checking || currentQuestion >= static_cast<int>(answersIndices.size())) return;
    GameObject* button = AnswerButton(index);
    if (!button) {
        Debug::LogWarning(engine::Concat("QuizGameManager: there is no answer button ", index));
        return;
    }
    // Set only after the button was found, because an unknown index schedules no call that would
    // clear it again.
    checking = true;
    const bool correct = index == answersIndices[currentQuestion];
    Debug::Log(correct ? "BRAVO" : "WRONG!");
    SoundManagerEyeExamination::PlaySound(correct ? "MiniGameCorrect" : "MiniGameWrong");
    auto* animator = button->GetComponent<engine::Animator>();
    if (animator) animator->Play(correct ? "CorrectAnswer" : "WrongAnswer");
    // Read right after the play request, so this is still the state the button was in.
    Invoke(correct ? "NextQuestion" : "DoneChecking", minigame::CurrentStateLength(animator));
}

void QuizGameManager::NextQuestion() {
    PlayOnSlot(currentQuestion, "QuestionHide");
    // Moving on before the test lets currentQuestion end equal to the size of answersIndices, the
    // value that makes CheckTheAnswer ignore later taps.
    ++currentQuestion;
    if (currentQuestion < static_cast<int>(answersIndices.size())) {
        Debug::Log("Next question");
        if (AnswerButtonCount() > answersToDisplay) SelectButtonsToDisplay();
        PlayOnSlot(currentQuestion, "QuestionShow");
    } else {
        EndQuiz();
    }
    // The lock is released last, when the next question and its buttons are already in place.
    checking = false;
}

void QuizGameManager::EndQuiz() {
    Debug::Log("Quiz game over");
    minigame::ReportFinished(gameObject());
    minigame::ClosePopUp(gameObject());
}

// Reached after a wrong answer: the question stays the same and the player may try again with the
// same buttons.
void QuizGameManager::DoneChecking() { checking = false; }

int QuizGameManager::AnswerButtonCount() const {
    return answersPoolHolder ? answersPoolHolder->transform()->childCount() : 0;
}

GameObject* QuizGameManager::QuestionSlot(int index) const {
    if (!questionsPoolHolder || index < 0 || index >= questionsPoolHolder->transform()->childCount()) return nullptr;
    return questionsPoolHolder->transform()->GetChild(index)->gameObject();
}

// The index is the child index, the same number that answersIndices stores, so reordering the
// children changes which button is correct.
GameObject* QuizGameManager::AnswerButton(int index) const {
    if (index < 0 || index >= AnswerButtonCount()) return nullptr;
    return answersPoolHolder->transform()->GetChild(index)->gameObject();
}

void QuizGameManager::PlayOnSlot(int index, const char* state) const {
    GameObject* slot = QuestionSlot(index);
    if (auto* animator = slot ? slot->GetComponent<engine::Animator>() : nullptr) animator->Play(state);
}

void QuizGameManager::RegisterMethods(engine::MethodRegistrar<QuizGameManager>& m) {
    // The delayed calls above name NextQuestion, DoneChecking and PlayFirstItemAnim by these
    // strings, so a rename has to be made in both places.
    m.Add("CheckTheAnswer", &QuizGameManager::CheckTheAnswer)
        .Add("NextQuestion", &QuizGameManager::NextQuestion)
        .Add("DoneChecking", &QuizGameManager::DoneChecking)
        .Add("PlayFirstItemAnim", &QuizGameManager::PlayFirstItemAnim)
        .Add("SelectButtonsToDisplay", &QuizGameManager::SelectButtonsToDisplay);
}

}  // namespace doctor
