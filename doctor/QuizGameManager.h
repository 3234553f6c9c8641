#pragma once

#include <memory>
#include <vector>

#include "doctor/QuestionContainer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace doctor {

// A picture quiz pop-up: its question slots show one picture at a time, and for each the player taps the
// matching answer among the answer buttons shown. Sits on the pop-up's own object, beside its ItemGame.
//
// Each question slot (a child of questionsPoolHolder) has an Image and an Animator with "QuestionShow" and
// "QuestionHide"; each answer button (a child of answersPoolHolder, its child index being its answer index)
// has an Animator with "CorrectAnswer" and "WrongAnswer" and is bound to CheckTheAnswer with that index.
// A quiz left without questions (no slots, or no pictures) is logged and ends as soon as it is shown.
class QuizGameManager : public engine::BehaviourOf<QuizGameManager> {
public:
    // Scene data.
    int answersToDisplay = 3;
    std::shared_ptr<const QuestionContainer> questionSprites;
    engine::Ref<engine::GameObject> questionsPoolHolder;
    engine::Ref<engine::GameObject> answersPoolHolder;

    // Run time.
    std::vector<engine::Vector3> answerButtonLocalPositions;
    std::vector<engine::Ref<engine::GameObject>> answersToDisplayList;
    // The correct answer of each question slot.
    std::vector<int> answersIndices;
    int currentQuestion = 0;
    int tempRand = 0;
    int tempRand2 = 0;
    bool checking = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckTheAnswer(int index);
    void NextQuestion();
    void DoneChecking();
    void PlayFirstItemAnim();
    void SelectButtonsToDisplay();

    static void RegisterMethods(engine::MethodRegistrar<QuizGameManager>& m);

private:
    int AnswerButtonCount() const;
    engine::GameObject* QuestionSlot(int index) const;
    engine::GameObject* AnswerButton(int index) const;
    void PlayOnSlot(int index, const char* state) const;
    // Reports the end to the pop-up's ItemGame and closes the pop-up.
    void EndQuiz();
};

}  // namespace doctor
