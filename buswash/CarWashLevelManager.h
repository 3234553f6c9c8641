#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class CanvasGroup;
class ParticleSystem;
}  // namespace engine

namespace buswash {

class Sponge;
class TutorialBusCleaning;
class WaterGun;
class WaterHose;

// The bus wash: up to eleven tool tasks in two sets, each finished by its tool and starred five times on its
// button; the next button and the garage lift between the sets, the finish button after set 2. Progress is
// a text of two-digit codes each followed by a comma ("01,03,"); the tasks left out for this vehicle are a
// text of the same form.
class CarWashLevelManager : public engine::BehaviourOf<CarWashLevelManager> {
public:
    static constexpr int kTasks = 11;
    static constexpr int kStarsPerTask = 5;
    // nextTool when every task is done.
    static constexpr int kNoTaskLeft = 12;

    engine::Ref<engine::ParticleSystem> psDisableTool;
    engine::Ref<engine::ParticleSystem> psLeaves1, psLeaves2, psLeaves3, psLeaves4, psLeaves5;
    int bubblesCount = 0;
    engine::Ref<engine::GameObject> bubblesHolder;
    engine::Ref<engine::GameObject> RotatingBrush;
    engine::Ref<engine::GameObject> GasPump, FuelTank;
    engine::Ref<engine::GameObject> TirePump;
    engine::Ref<engine::GameObject> cleningCloth, sponge, wheelBrush, leafBlower, shears, polisher;
    engine::Ref<WaterGun> waterGun;
    engine::Ref<WaterHose> waterHose;
    int starsCleanLeaves = 0, starsCleanBranches = 0, starsCleanDirt = 0, starsCleanStains = 0,
        starsCleanWheelBrush = 0, starsBubbles = 0, starsRotatingBrush = 0, starsWaxCar = 0, starsPolishCar = 0,
        starsInflateTires = 0, starsFuel = 0;
    bool bStartInflatation = false;
    bool bStartWheelBrush = false;
    static inline engine::RunStatic<engine::Ref<CarWashLevelManager>> Instance{};
    engine::Ref<engine::GameObject> ButtonNext, ButtonFinish;
    int lastCompletedToolAction = 0;
    std::string AllCompletedToolActions;
    std::string RemovedToolsList;
    engine::Ref<engine::GameObject> ToolsButtonsHolder1, ToolsButtonsHolder2;
    int nextTool = 1;
    engine::Ref<engine::GameObject> teacher;
    engine::Ref<engine::CanvasGroup> BlockAll;
    engine::Ref<Sponge> spongeScript;
    engine::Ref<engine::Animator> animRotatingBrush;
    engine::Ref<TutorialBusCleaning> tutorial;

    void Awake() override;
    void Start() override;

    // Task buttons.
    void CleanLeaves();
    void CutBranches();
    void CleanDirt();
    void CleanStains();
    void WheelBrush();
    void Bubbles();
    void ClearBubbles();
    void WaxCar();
    void PolishCar();
    void InflateTyres();
    void Fuel();
    void btnNextClicked();
    engine::Routine NextGarage();
    void btnHomeClicked();
    void RESET_ALL();

    // Stars, one per finished piece of work.
    void AddStarLeaves();
    void AddStarBranch();
    void AddStarDirt();
    void AddStarStains();
    void AddStarWheelBrush(int wheelNo, int whellStatus);
    void AddStarInflateTires(int wheelNo, int whellStatus);
    void AddStarBubbles();
    void AddStarRotatingBrush();
    void AddStarWaxCar();
    void AddStarPolishCar();
    void AddStarFuel();

    void DisableAllTools();
    void Tool5Stars();
    bool TestFirstActions();
    bool TestSecondActions();
    void HighlightNextToolButton();
    void AllItemsDone();
    void CarWashFinished();
    void StartAndStopLeaves();
    void TestBubbles();

    engine::Routine SetBlockAll(float time, bool blockRays);
    engine::Routine EnableTools1();
    engine::Routine NextToolsButtons();
    engine::Routine ActivateGlowAnim(engine::Ref<engine::Animator> anim);
    engine::Routine ShowRotatingBrush();
    engine::Routine HideRotatingBrush();
    engine::Routine PauseLeaves();

    // The progress code of a task step (1 to 11), as "05".
    static std::string CodeOf(int step);
    // Whether a code is recorded in a list of codes.
    static bool HasCode(const std::string& list, const std::string& code);
    bool Finished() const { return bFinished_; }

    static void RegisterMethods(engine::MethodRegistrar<CarWashLevelManager>& m);

private:
    struct Task;
    static const Task& TaskAt(int step);
    void ChooseTask(int step);
    bool ToolInUse(int step) const;
    void SwitchToolOn(int step);
    // One star of a task; true when it was the fifth.
    bool AddTaskStar(int step);
    void CompleteTask(int step);
    void ResetPointerToIdle();
    void ClearStars(const char* button, int& counter);
    bool BubbleStarDue() const;
    engine::GameObject* ToolObject(int step) const;
    engine::Routine StartUp();

    engine::Vector3 rotatingBrushHome_;
    bool bFinished_ = false;
};

}  // namespace buswash
