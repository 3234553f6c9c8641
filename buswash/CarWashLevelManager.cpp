/*
 * Runs the washing game: eleven tasks, addressed by step number through one table, each with five
 * stars to earn. Most task buttons go through ChooseTask, which switches everything off and then
 * one tool on. Star reports go through AddTaskStar, and a fifth star usually leads to
 * CompleteTask, which records the task's code, offers the next set or ends the game, and makes the
 * next button glow. Wax and the rotating brush take partly their own paths. The completed and
 * removed lists hold codes, not steps. StartUp has to come first, as it fills the tool references
 * and zeroes the counters.
 */
#include "buswash/CarWashLevelManager.h"

#include "buswash/ButtonSelectTool.h"
#include "buswash/CarWashSoundManager.h"
#include "buswash/MoveVehicle.h"
#include "buswash/Polisher.h"
#include "buswash/Sponge.h"
#include "buswash/TirePump.h"
#include "buswash/ToolDrag.h"
#include "buswash/TutorialBusCleaning.h"
#include "buswash/WaterGun.h"
#include "buswash/WaterHose.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/SoundManager.h"

namespace buswash {

namespace {

void PlayButtonClick() {
    if (auto* sound = shell::SoundManager::Instance()) sound->Play_ButtonClick();
}

// Passes over an empty reference, so DisableAllTools can run through the tools even when some of
// them are not set.
void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Gives null when the button or its ButtonSelectTool is not found; AddTaskStar and ClearStars then
// still change the counter, and just the picture stays as it was.
ButtonSelectTool* StarsOf(const char* button) {
    engine::GameObject* object = engine::GameObject::Find(button);
    return object ? object->GetComponent<ButtonSelectTool>() : nullptr;
}

// Keeps a reference that is already set and searches only when it is empty, but applies the scale
// in both cases. When nothing is found the field stays empty and a warning is logged, so users of
// the field have to test it.
engine::GameObject* FindCached(engine::Ref<engine::GameObject>& field, const char* path, engine::Vector3 scale) {
    if (!field) field = engine::GameObject::Find(path);
    if (!field) {
        engine::Debug::LogWarning(engine::Concat("CarWashLevelManager: no ", path));
        return nullptr;
    }
    field->transform()->SetLocalScale(scale);
    return field.get();
}

}  // namespace

// The eleven tasks in button order (the step is the place in this table, from 1).
struct CarWashLevelManager::Task {
    const char* button;
    // Points to the manager's counter for this task, so AddTaskStar can raise the right one from
    // the step number alone.
    int CarWashLevelManager::*stars;
    // Entry in the lists of completed and removed tasks. It need not equal the step: the rotating
    // brush is step 7 with code 06, and fuel is step 11 with code 09.
    const char* code;
    // ChooseTask writes this to tutorialState. For the rotating brush ShowRotatingBrush writes the
    // same text itself, and ClearBubbles compares with it.
    const char* pointerState;
};

// The step is not checked, so callers must stay within 1 to kTasks; step 1 reads entry 0. Wheel
// brush and bubbles share code 05, so once either is recorded as complete, a look-up by code finds
// both done.
const CarWashLevelManager::Task& CarWashLevelManager::TaskAt(int step) {
    using M = CarWashLevelManager;
    // clang-format off
    static const Task kTasksTable[kTasks] = {
        {"btnCleanLeaves",   &M::starsCleanLeaves,     "01", "clean_leaves"},
        {"btnCutBranches",   &M::starsCleanBranches,   "02", "cut_branches"},
        {"btnCleanDirt",     &M::starsCleanDirt,       "03", "clean_dirt"},
        {"btnCleanStains",   &M::starsCleanStains,     "04", "clean_stains"},
        {"btnWheelBrush",    &M::starsCleanWheelBrush, "05", "wheel_brush"},
        {"btnBubbles",       &M::starsBubbles,         "05", "bubbles"},
        {"btnRotatingBrush", &M::starsRotatingBrush,   "06", "rotating_brush"},
        {"btnWaxCar",        &M::starsWaxCar,          "07", "wax_car"},
        {"btnPolishCar",     &M::starsPolishCar,       "08", "polisher"},
        {"btnInflateTires",  &M::starsInflateTires,    "10", "inflate_tires"},
        {"btnFuel",          &M::starsFuel,            "09", "fuel"},
    };
    // clang-format on
    return kTasksTable[step - 1];
}

std::string CarWashLevelManager::CodeOf(int step) { return TaskAt(step).code; }

bool CarWashLevelManager::HasCode(const std::string& list, const std::string& code) { return ListHas(list, code); }

void CarWashLevelManager::Awake() {
    engine::Time::SetTimeScale(1);
    Instance = engine::Ref<CarWashLevelManager>(this);
    SetActive(ButtonNext, false);
    SetActive(ToolsButtonsHolder1, true);
    SetActive(ToolsButtonsHolder2, false);
    if (psDisableTool) {
        psDisableTool->sortingLayerName = "UI";
        psDisableTool->Stop();
    }
    if (engine::GameObject* block = engine::GameObject::Find("BlockAll"))
        BlockAll = block->GetComponent<engine::CanvasGroup>();
    // Clicks stay blocked for the first 2 s, until SetBlockAll lifts the block. EnableTools1 hides
    // the first button set after 0.1 s and shows it again 3.7 s later, at about 3.8 s.
    if (BlockAll) BlockAll->blocksRaycasts = true;
    StartRoutine("SetBlockAll", SetBlockAll(2, false));
    StartRoutine("EnableTools1", EnableTools1());
}

void CarWashLevelManager::Start() { StartRoutine("StartUp", StartUp()); }

// Finds the scene objects and zeroes the counters before its first wait, so all of this is in
// place when EnableTools1 highlights a button at about 3.8 s. The waits after that pace the
// teacher's appearance, which lasts 3 s.
engine::Routine CarWashLevelManager::StartUp() {
    if (engine::GameObject* pointer = engine::GameObject::Find("Tutorial"))
        tutorial = pointer->GetComponent<TutorialBusCleaning>();
    for (int step = 1; step <= kTasks; ++step) this->*TaskAt(step).stars = 0;
    if (engine::GameObject* car = engine::GameObject::Find("CAR")) {
        if (engine::Transform* bubbles = car->transform()->Find("Bubbles")) bubblesHolder = bubbles->gameObject();
    }
    if (!RotatingBrush) RotatingBrush = engine::GameObject::Find("RotatingBrush2");
    if (RotatingBrush) {
        // Recorded before the brush is moved: ShowRotatingBrush parks it at x = -1000, and both
        // that routine and HideRotatingBrush bring it back to this point.
        rotatingBrushHome_ = RotatingBrush->transform()->position();
        if (RotatingBrush->transform()->childCount() > 0)
            animRotatingBrush = RotatingBrush->transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
    }
    FindCached(GasPump, "GasPump", {1, 1, 1});
    if (!FuelTank) FuelTank = engine::GameObject::Find("FuelTank");
    FindCached(cleningCloth, "Tools/CleaningCloth", {1, 1, 1});
    FindCached(sponge, "Tools/Sponge", {1, 1, 1});
    FindCached(leafBlower, "Tools/LeafBlower", {1, 1, 1});
    FindCached(polisher, "Tools/Polisher", {1, 1, 1});
    // The shears' picture faces the other way.
    FindCached(shears, "Tools/Shears", {-1, 1, 1});
    // The water tools are scene data; "Tools2" may already be switched off when the vehicle has no stains.
    if (!waterGun || !waterHose) {
        if (engine::GameObject* tools2 = engine::GameObject::Find("Tools2")) {
            if (!waterGun)
                if (engine::Transform* gun = tools2->transform()->Find("WaterGun"))
                    waterGun = gun->gameObject()->GetComponent<WaterGun>();
            if (!waterHose)
                if (engine::Transform* hose = tools2->transform()->Find("WaterHose"))
                    waterHose = hose->gameObject()->GetComponent<WaterHose>();
        }
    }
    // Comes after the look-ups because it works through the references they fill; a tool found
    // later would not be switched off here.
    DisableAllTools();
    co_await engine::WaitRealtime(0.5f);
    co_await engine::Wait(0.5f);
    engine::Animator* teacherAnim = teacher ? teacher->GetComponent<engine::Animator>() : nullptr;
    if (teacherAnim) teacherAnim->Play("ShowStewardess");
    if (teacher)
        if (engine::Transform* holder = teacher->transform()->Find("AnimationHolder"))
            if (auto* inner = holder->gameObject()->GetComponent<engine::Animator>())
                inner->Play("CharacterIdle_Pointing");
    co_await engine::Wait(3);
    if (teacherAnim) teacherAnim->Play("HideStewardess");
}

engine::Routine CarWashLevelManager::EnableTools1() {
    co_await engine::Wait(0.1f);
    SetActive(ToolsButtonsHolder1, false);
    co_await engine::Wait(3.7f);
    SetActive(ToolsButtonsHolder1, true);
    SetActive(ToolsButtonsHolder2, false);
    HighlightNextToolButton();
}

// Tries once more to find BlockAll if it is still empty, then applies the value after the delay.
// Awake and btnHomeClicked set the block themselves and pass false here to lift it.
engine::Routine CarWashLevelManager::SetBlockAll(float time, bool blockRays) {
    if (!BlockAll)
        if (engine::GameObject* block = engine::GameObject::Find("BlockAll"))
            BlockAll = block->GetComponent<engine::CanvasGroup>();
    co_await engine::Wait(time);
    if (BlockAll) BlockAll->blocksRaycasts = blockRays;
}

engine::GameObject* CarWashLevelManager::ToolObject(int step) const {
    switch (step) {
        case 1: return leafBlower.get();
        case 2: return shears.get();
        case 3: return waterHose ? waterHose->gameObject() : nullptr;
        case 4: return waterGun ? waterGun->gameObject() : nullptr;
        case 5: return wheelBrush.get();
        case 6: return sponge.get();
        case 7: return RotatingBrush.get();
        case 8: return cleningCloth.get();
        case 9: return polisher.get();
        case 10: return TirePump.get();
        case 11: return GasPump.get();
        default: return nullptr;
    }
}

// The water tools are judged by HoseShown because DisableAllTools calls Deactivate on them and
// does not itself switch their objects off, so an active object alone would not prove that the
// tool was chosen. For the other tools an active object is enough.
bool CarWashLevelManager::ToolInUse(int step) const {
    if (step == 3) return waterHose && waterHose->HoseShown() && waterHose->gameObject()->activeInHierarchy();
    if (step == 4) return waterGun && waterGun->HoseShown();
    engine::GameObject* tool = ToolObject(step);
    return tool && tool->activeInHierarchy();
}

void CarWashLevelManager::SwitchToolOn(int step) {
    switch (step) {
        case 3:
        case 4: {
            // Both branches of the conditional need a common type, so the hose is cast to the
            // shared base WaterTool and the gun converts to it.
            WaterTool* tool = step == 3 ? static_cast<WaterTool*>(waterHose.get()) : waterGun.get();
            if (!tool) break;
            tool->gameObject()->SetActive(true);
            tool->Activate();
            if (auto* sprite = tool->gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
            break;
        }
        case 11:
            if (GasPump) {
                GasPump->SetActive(true);
                if (auto* rect = dynamic_cast<engine::RectTransform*>(GasPump->transform()))
                    rect->SetAnchoredPosition({0, 0});
            }
            SetActive(FuelTank, true);
            break;
        default:
            if (engine::GameObject* tool = ToolObject(step)) {
                tool->SetActive(true);
                // The tool starts at the world origin in x and y but keeps its own z, so its depth
                // does not change.
                tool->transform()->SetPosition({0, 0, tool->transform()->position().z});
            }
    }
}

// Choosing the tool already in use changes nothing. Otherwise the order matters: DisableAllTools
// empties tutorialState, sets bPause and cancels TestBubbles, so the new tool, its state and the
// repeating call all have to be set after it. The rotating brush is started by ClearBubbles
// instead.
void CarWashLevelManager::ChooseTask(int step) {
    if (ToolInUse(step)) return;
    DisableAllTools();
    SwitchToolOn(step);
    if (step == 6) {
        if (!spongeScript && sponge) spongeScript = sponge->GetComponent<Sponge>();
        if (bubblesHolder) {
            for (engine::Transform* point : bubblesHolder->transform()->children()) {
                if (!point->gameObject()->CompareTag("ANCHOR")) continue;
                if (auto* anim = point->gameObject()->GetComponent<engine::Animator>()) {
                    // A "disable" trigger left pending by the rotating brush's sweep could
                    // otherwise switch the point off again right after it is activated.
                    anim->ResetTrigger("disable");
                    anim->SetTrigger("activate");
                }
                if (auto* collider = point->gameObject()->GetComponent<engine::CircleCollider2D>())
                    collider->SetRadius(55);
            }
        }
        TestBubbles();
        // Polls ten times a second. DisableAllTools, ShowRotatingBrush and TestBubbles itself,
        // once all points are covered, cancel it by this name.
        InvokeRepeating("TestBubbles", 0.1f, 0.1f);
    }
    TutorialBusCleaning::tutorialState = std::string(TaskAt(step).pointerState);
    TutorialBusCleaning::bPause = false;
    if (tutorial) tutorial->HidePointer();
    PlayButtonClick();
}

void CarWashLevelManager::CleanLeaves() { ChooseTask(1); }
void CarWashLevelManager::CutBranches() { ChooseTask(2); }
void CarWashLevelManager::CleanDirt() { ChooseTask(3); }
void CarWashLevelManager::CleanStains() { ChooseTask(4); }
void CarWashLevelManager::WheelBrush() { ChooseTask(5); }
void CarWashLevelManager::Bubbles() { ChooseTask(6); }
void CarWashLevelManager::WaxCar() { ChooseTask(8); }
void CarWashLevelManager::PolishCar() { ChooseTask(9); }
void CarWashLevelManager::InflateTyres() { ChooseTask(10); }
void CarWashLevelManager::Fuel() { ChooseTask(11); }

void CarWashLevelManager::ClearBubbles() {
    // ShowRotatingBrush sets this state for the length of its run and empties it at the end, so a
    // second click during the sweep is ignored instead of starting it anew.
    if (TutorialBusCleaning::tutorialState.get() == "rotating_brush") return;
    PlayButtonClick();
    DisableAllTools();
    StartRoutine("ShowRotatingBrush", ShowRotatingBrush());
}

// The common way back to no tool in use: before another tool is chosen, after a fifth star and on
// leaving. It also pauses the tutorial and refills its help timer. It starts HideRotatingBrush,
// which stops a running sweep, so code called from inside ShowRotatingBrush must not come through
// here.
void CarWashLevelManager::DisableAllTools() {
    TutorialBusCleaning::tutorialState = std::string();
    TutorialBusCleaning::timeWaitToShowHelp = TutorialBusCleaning::PeriodToShowHelp.get();
    TutorialBusCleaning::bPause = true;
    CancelInvoke("TestBubbles");
    SetActive(FuelTank, false);
    if (GasPump) GasPump->SendMessage("DisableGasPump", {}, engine::SendMessageOptions::DontRequireReceiver);
    SetActive(cleningCloth, false);
    SetActive(sponge, false);
    StartRoutine("HideRotatingBrush", HideRotatingBrush());
    SetActive(leafBlower, false);
    SetActive(shears, false);
    SetActive(polisher, false);
    SetActive(wheelBrush, false);
    // The class is written with its namespace because the member TirePump hides the class name
    // inside this method.
    if (TirePump)
        if (auto* pump = TirePump->GetComponent<buswash::TirePump>()) pump->DisableTirePump();
    if (waterGun) waterGun->Deactivate();
    if (waterHose) waterHose->Deactivate();
    for (CarWashSoundManager::Source sound :
         {&CarWashSoundManager::WaterHose, &CarWashSoundManager::Compressor, &CarWashSoundManager::Air,
          &CarWashSoundManager::Sponge, &CarWashSoundManager::Fuel, &CarWashSoundManager::TirePump,
          &CarWashSoundManager::Shears, &CarWashSoundManager::RotatingBrush})
        CarWashSoundManager::Stop(sound);
}

// Works out the finished task from the tool that is still active, so it has to look before
// DisableAllTools runs. The first active entry gives the place of the burst and the button to
// disable. Wheel brush and tire pump are not in the list: with just one of them active, the sound,
// the switch-off and the burst still happen, but the burst is not moved and no button is disabled.
void CarWashLevelManager::Tool5Stars() {
    struct Finished {
        const engine::GameObject* tool;
        const char* button;
    };
    const Finished order[] = {
        {leafBlower.get(), "btnCleanLeaves"},
        {shears.get(), "btnCutBranches"},
        {sponge.get(), "btnBubbles"},
        {polisher.get(), "btnPolishCar"},
        {cleningCloth.get(), "btnWaxCar"},
        {GasPump.get(), "btnFuel"},
        {waterGun ? waterGun->gameObject() : nullptr, "btnCleanStains"},
        {waterHose ? waterHose->gameObject() : nullptr, "btnCleanDirt"},
    };
    for (const Finished& f : order) {
        if (!f.tool || !f.tool->activeInHierarchy()) continue;
        if (psDisableTool) psDisableTool->transform()->SetPosition(f.tool->transform()->position());
        if (engine::GameObject* button = engine::GameObject::Find(f.button))
            if (auto* click = button->GetComponent<engine::Button>()) click->SetEnabled(false);
        break;
    }
    if (CarWashSoundManager* sounds = CarWashSoundManager::Instance()) sounds->Play_Sound(sounds->Correct.get());
    DisableAllTools();
    if (psDisableTool) {
        psDisableTool->Stop();
        psDisableTool->Play();
    }
}

// Returns true only on the call that brings the counter to exactly five, so a filled task is
// completed once. A sixth call would raise the counter to 6, return false and light nothing, since
// AddStar accepts 1 to 5.
bool CarWashLevelManager::AddTaskStar(int step) {
    int& counter = this->*TaskAt(step).stars;
    ++counter;
    const bool fifth = counter == kStarsPerTask;
    // These three show their fifth star before the burst switches the tools off; the others after.
    const bool starFirst = step == 9 || step == 10 || step == 11;
    // Step 7 is left out because its stars are given from inside ShowRotatingBrush: Tool5Stars
    // would start HideRotatingBrush, which stops that very run before it has finished.
    if (fifth && !starFirst && step != 7) Tool5Stars();
    if (ButtonSelectTool* button = StarsOf(TaskAt(step).button)) button->AddStar(counter);
    if (fifth && starFirst) Tool5Stars();
    return fifth;
}

// Adds the code only once, so the list does not grow when a task is filled again.
// lastCompletedToolAction moves from step - 1 to step when tasks are done in sequence, but the
// tests below may then set it to the last completed code they passed. Wax does not come through
// here; AddStarWaxCar keeps its own record.
void CarWashLevelManager::CompleteTask(int step) {
    const std::string code = CodeOf(step);
    if (!HasCode(AllCompletedToolActions, code)) AllCompletedToolActions += code + ",";
    if (lastCompletedToolAction == step - 1) lastCompletedToolAction = step;
    if (step <= 7) {
        if (TestFirstActions()) SetActive(ButtonNext, true);
    } else if (step >= 9 && TestSecondActions()) {
        AllItemsDone();
    }
    HighlightNextToolButton();
}

void CarWashLevelManager::AddStarLeaves() {
    if (AddTaskStar(1)) CompleteTask(1);
}
void CarWashLevelManager::AddStarBranch() {
    if (AddTaskStar(2)) CompleteTask(2);
}
void CarWashLevelManager::AddStarDirt() {
    if (AddTaskStar(3)) CompleteTask(3);
}
void CarWashLevelManager::AddStarStains() {
    if (AddTaskStar(4)) CompleteTask(4);
}

namespace {
// Whether a wheel tool's report counts for a star: the wheel count decides which wheels give two stars
// (statuses 4 and final) and which one (final only).
bool WheelCallCounts(int wheels, int wheelNo, int status, int finalStatus) {
    // Together with the first star, which the callers give without this test, the counted reports
    // make five if the first report is an earlier status and each counted one comes once. Two
    // wheels give 1 + 2 + 2; three wheels give 1 + 2 + 1 + 1, the first wheel counting twice. With
    // any other wheel count no star follows the first.
    if (wheels == 2) return (wheelNo == 1 || wheelNo == 2) && (status == 4 || status == finalStatus);
    if (wheels == 3) {
        if (wheelNo == 1) return status == 4 || status == finalStatus;
        return (wheelNo == 2 || wheelNo == 3) && status == finalStatus;
    }
    return false;
}
}  // namespace

void CarWashLevelManager::AddStarWheelBrush(int wheelNo, int whellStatus) {
    // Reports are dropped while no wheels are counted and once the task is full. The first one to
    // get past gives a star whatever its wheel and status; after that WheelCallCounts decides,
    // with 7 as the final status.
    if (MoveVehicle::wheelsCount.get() <= 0 || starsCleanWheelBrush >= kStarsPerTask) return;
    if (bStartWheelBrush && !WheelCallCounts(MoveVehicle::wheelsCount, wheelNo, whellStatus, 7)) return;
    bStartWheelBrush = true;
    if (!AddTaskStar(5)) return;
    // The button ignores the value 6; it marks the task as done for good.
    starsCleanWheelBrush = 6;
    CompleteTask(5);
}

void CarWashLevelManager::AddStarInflateTires(int wheelNo, int whellStatus) {
    if (MoveVehicle::wheelsCount.get() <= 0 || starsInflateTires >= kStarsPerTask) return;
    // The same scheme as for the wheel brush, but with 8 as the final status.
    if (bStartInflatation && !WheelCallCounts(MoveVehicle::wheelsCount, wheelNo, whellStatus, 8)) return;
    bStartInflatation = true;
    if (AddTaskStar(10)) CompleteTask(10);
}

bool CarWashLevelManager::BubbleStarDue() const {
    const int points = bubblesHolder ? bubblesHolder->transform()->childCount() : 0;
    // The next star comes half a step past each fifth of the points. With 20 points the limits are
    // 2, 6, 10 and 14, so stars one to four fall at bubbles 3, 7, 11 and 15. The fifth needs all
    // 20, and from five stars on the answer is false.
    if (starsBubbles <= 3) return bubblesCount > points / 5.0f * (starsBubbles + 0.5f);
    return starsBubbles == 4 && bubblesCount == points;
}

void CarWashLevelManager::AddStarBubbles() {
    const int before = lastCompletedToolAction;
    if (!AddTaskStar(6)) return;
    CompleteTask(6);
    if (before == 5 && lastCompletedToolAction == 6 && TestFirstActions()) SetActive(ButtonNext, true);
}

void CarWashLevelManager::AddStarRotatingBrush() {
    if (AddTaskStar(7)) CompleteTask(7);
}

// Resets the counter and the picture but leaves the task's code in AllCompletedToolActions; a
// caller that wants the task open again has to remove the code itself.
void CarWashLevelManager::ClearStars(const char* button, int& counter) {
    counter = 0;
    if (ButtonSelectTool* stars = StarsOf(button)) stars->ResetAllStars();
}

void CarWashLevelManager::AddStarWaxCar() {
    const bool fifth = AddTaskStar(8);
    // Waxing is recorded as complete with its first star, not its fifth, so the whole wash can
    // finish while wax stars are still open.
    if (starsWaxCar == 1) {
        if (!HasCode(AllCompletedToolActions, CodeOf(8))) AllCompletedToolActions += CodeOf(8) + ",";
        if (lastCompletedToolAction == 7) lastCompletedToolAction = 8;
        // Polish and fuel may be done already: then the wax is the last task of the set.
        if (TestSecondActions()) AllItemsDone();
    }
    if (starsPolishCar > 0) {
        ClearStars("btnPolishCar", starsPolishCar);
        // The fresh wax covers the polished spots again; they can be polished anew for the stars just taken.
        if (polisher)
            if (auto* tool = polisher->GetComponent<Polisher>()) tool->ReopenPolishedSpots();
    }
    if (fifth) HighlightNextToolButton();
}

void CarWashLevelManager::AddStarPolishCar() {
    if (AddTaskStar(9)) CompleteTask(9);
}

void CarWashLevelManager::AddStarFuel() {
    if (AddTaskStar(11)) CompleteTask(11);
}

// Goes through codes 01 to 06 and stops at the first that is neither removed nor complete. It also
// changes state: lastCompletedToolAction takes each completed code on the way, so with 01 and 02
// done and 03 open it returns false and leaves 2. As wheel brush and bubbles share 05, one of them
// is enough.
bool CarWashLevelManager::TestFirstActions() {
    for (int code = 1; code <= 6; ++code) {
        const std::string text = engine::Concat(code < 10 ? "0" : "", code);
        if (RemovedToolsList.find(text) != std::string::npos) continue;
        if (AllCompletedToolActions.find(text) == std::string::npos) return false;
        lastCompletedToolAction = code;
    }
    return true;
}

bool CarWashLevelManager::TestSecondActions() {
    // These codes are wax, polish and fuel. Inflating the tires has code 10, so the finish does
    // not wait for it.
    for (int code = 7; code <= 9; ++code) {
        const std::string text = engine::Concat("0", code);
        if (RemovedToolsList.find(text) != std::string::npos) continue;
        if (AllCompletedToolActions.find(text) == std::string::npos) return false;
        lastCompletedToolAction = code;
    }
    return true;
}

void CarWashLevelManager::ResetPointerToIdle() {
    TutorialBusCleaning::tutorialState = std::string();
    TutorialBusCleaning::bPause = true;
    TutorialBusCleaning::timeWaitToShowHelp = TutorialBusCleaning::PeriodToShowHelp.get();
}

// Picks the lowest step whose code is in neither list, so the order of the table decides, not that
// of the codes: inflating the tires (step 10) comes before fuel (step 11, code 09). With 01
// completed and 02 removed, nextTool becomes 3. When nothing is left, the pointer goes idle and no
// button glows.
void CarWashLevelManager::HighlightNextToolButton() {
    if (tutorial) tutorial->HidePointer();
    nextTool = kNoTaskLeft;
    for (int step = 1; step <= kTasks; ++step) {
        const std::string code = CodeOf(step);
        if (HasCode(RemovedToolsList, code) || HasCode(AllCompletedToolActions, code)) continue;
        nextTool = step;
        break;
    }
    if (lastCompletedToolAction == 11) nextTool = kNoTaskLeft;
    if (nextTool == kNoTaskLeft) {
        ResetPointerToIdle();
        return;
    }
    if (engine::GameObject* button = engine::GameObject::Find(TaskAt(nextTool).button))
        if (auto* anim = button->GetComponent<engine::Animator>())
            StartRoutine("ActivateGlowAnim", ActivateGlowAnim(engine::Ref<engine::Animator>(anim)));
}

// The reference is taken by value because the routine goes on after its caller has returned, and
// it is tested again after the wait.
engine::Routine CarWashLevelManager::ActivateGlowAnim(engine::Ref<engine::Animator> anim) {
    co_await engine::Wait(1);
    if (anim) anim->SetTrigger("Glow");
}

void CarWashLevelManager::btnNextClicked() {
    PlayButtonClick();
    DisableAllTools();
    SetActive(ButtonNext, false);
    SetActive(ToolsButtonsHolder1, false);
    SetActive(ToolsButtonsHolder2, true);
    if (tutorial) tutorial->HidePointer();
    // Has to follow DisableAllTools, which puts the usual help period back into this timer.
    TutorialBusCleaning::timeWaitToShowHelp = 100000;
}

engine::Routine CarWashLevelManager::NextGarage() {
    PlayButtonClick();
    co_await engine::NextFrame();
    // A mark above 7 means that a task of the second set is already recorded, so the vehicle is
    // not sent on again.
    if (lastCompletedToolAction > 7) co_return;
    MoveVehicle::bMoveDown = true;
    // Twice the move-down time plus 2 s: a MoveDownTime of 1.5 gives 5 s before the second button
    // set replaces the first.
    co_await engine::Wait(MoveVehicle::MoveDownTime.get() * 2 + 2);
    SetActive(ToolsButtonsHolder1, false);
    SetActive(ToolsButtonsHolder2, true);
    nextTool = 8;
    StartRoutine("NextToolsButtons", NextToolsButtons());
}

engine::Routine CarWashLevelManager::NextToolsButtons() {
    co_await engine::Wait(0.5f);
    nextTool = 7;
    HighlightNextToolButton();
    // HighlightNextToolButton sets the pointer idle only when no task is left, so it is done here
    // for the case where one was found.
    ResetPointerToIdle();
}

void CarWashLevelManager::AllItemsDone() {
    if (bFinished_) return;
    engine::Debug::Log("Game finished!");
    CarWashFinished();
}

void CarWashLevelManager::CarWashFinished() {
    // The flag lets the finish happen once, although later stars can find the second set complete
    // again.
    if (bFinished_) return;
    bFinished_ = true;
    engine::Debug::Log("BUS WASH FINISHED");
    SetActive(ToolsButtonsHolder1, false);
    SetActive(ToolsButtonsHolder2, false);
    SetActive(ButtonFinish, true);
    // The gas pedal's speed-up ends with the wash.
    if (auto* vehicle = engine::FindObjectOfType<MoveVehicle>()) vehicle->StopPedal();
}

void CarWashLevelManager::btnHomeClicked() {
    engine::Time::SetTimeScale(1);
    MoveVehicle::bMoveDown = false;
    MoveVehicle::bTestDrive = false;
    if (auto* vehicle = engine::FindObjectOfType<MoveVehicle>()) vehicle->StopPedal();
    DisableAllTools();
    PlayButtonClick();
    // Comes before SetBlockAll is started; the other way round that routine would be stopped too,
    // and the block set below would stay on.
    StopAllRoutines();
    if (BlockAll) BlockAll->blocksRaycasts = true;
    StartRoutine("SetBlockAll", SetBlockAll(1, false));
}

void CarWashLevelManager::RESET_ALL() { StopAllRoutines(); }

void CarWashLevelManager::StartAndStopLeaves() {
    // The index is one below the number in the scene name, so Leaves1 fills psLeaves1. A cluster
    // that is not found leaves its slot unchanged, and PauseLeaves skips the empty slots.
    engine::Ref<engine::ParticleSystem>* slots[] = {&psLeaves1, &psLeaves2, &psLeaves3, &psLeaves4, &psLeaves5};
    for (int i = 1; i <= 5; ++i) {
        engine::GameObject* cluster = engine::GameObject::Find(engine::Concat("CAR/Leaves/Leaves", i));
        if (!cluster) continue;
        *slots[i - 1] = cluster->GetComponent<engine::ParticleSystem>();
        if (*slots[i - 1]) (*slots[i - 1])->Simulate(0.05f, true, false);
    }
}

engine::Routine CarWashLevelManager::PauseLeaves() {
    co_await engine::FixedStep();
    for (auto* slot : {&psLeaves1, &psLeaves2, &psLeaves3, &psLeaves4, &psLeaves5})
        if (*slot) (*slot)->Pause();
}

// Does nothing unless the sponge is being dragged. While the pointer is held down, the points
// under the sponge's own position are shown and counted, provided they have the tag ANCHOR and the
// name BP, and BubbleStarDue is asked after each one.
void CarWashLevelManager::TestBubbles() {
    if (!spongeScript || !spongeScript->bDrag || !bubblesHolder) return;
    const int points = bubblesHolder->transform()->childCount();
    if (bubblesCount < points && engine::Input::GetMouseButton(0)) {
        const engine::Vector3 at = spongeScript->transform()->position();
        for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({at.x, at.y})) {
            engine::GameObject* point = hit->gameObject();
            if (!point->CompareTag("ANCHOR") || point->name != "BP") continue;
            if (auto* anim = point->GetComponent<engine::Animator>()) anim->SetTrigger("show");
            ++bubblesCount;
            if (BubbleStarDue()) AddStarBubbles();
            if (starsRotatingBrush > 0) {
                ClearStars("btnRotatingBrush", starsRotatingBrush);
                // With the counter at zero, the loop below gives the bubble stars again for the
                // present count. With 20 points and 8 bubbles, 8 passes the limits 2 and 6 but not
                // 10, so two stars come back.
                ClearStars("btnBubbles", starsBubbles);
                while (BubbleStarDue() && starsBubbles < kStarsPerTask) AddStarBubbles();
            }
        }
    }
    // Applies when bubbles are still counted while the brush has stars, as after a sweep that was
    // cut short. Taking code 06 off the list makes TestFirstActions fail again until the brush has
    // earned its five stars, unless that code is on the removed list.
    if (bubblesCount > 0 && starsRotatingBrush > 0) {
        starsRotatingBrush = 0;
        RemoveFromList(AllCompletedToolActions, CodeOf(7));
        ClearStars("btnRotatingBrush", starsRotatingBrush);
        ClearStars("btnBubbles", starsBubbles);
        while (BubbleStarDue() && starsBubbles < kStarsPerTask) AddStarBubbles();
    }
    if (bubblesCount == points) {
        engine::Debug::Log("ALL");
        CancelInvoke("TestBubbles");
    }
}

engine::Routine CarWashLevelManager::ShowRotatingBrush() {
    TutorialBusCleaning::tutorialState = std::string("rotating_brush");
    if (tutorial) tutorial->HidePointer();
    if (!RotatingBrush) co_return;
    // Out of sight while it is switched on, back home at once after.
    RotatingBrush->transform()->SetPosition({-1000, 0, 0});
    // HideRotatingBrush, started through DisableAllTools just before this routine, switches the
    // brush off at the end of the frame; the wait puts the switch-on after that.
    co_await engine::Wait(0.1f);
    starsRotatingBrush = 0;
    RotatingBrush->SetActive(true);
    co_await engine::EndOfFrame();
    if (animRotatingBrush) animRotatingBrush->SetBool("bClean", true);
    RotatingBrush->transform()->SetPosition(rotatingBrushHome_);
    if (ButtonSelectTool* stars = StarsOf("btnRotatingBrush")) stars->ResetAllStars();
    // TestBubbles can clear the brush's stars while bubbles are still counted, so it must not go
    // on during the sweep.
    CancelInvoke("TestBubbles");
    co_await engine::Wait(2);
    CarWashSoundManager::Play(&CarWashSoundManager::RotatingBrush);
    engine::Transform* sweep = RotatingBrush->transform()->Find("rod1/rod2/part1Holder/CleaningPosition");
    // Tenths of a second since the sweep began, counted whole.
    for (int tenths = 0; tenths < 120;) {
        // Read before the wait, so points are compared with where the sweep stood a tenth of a
        // second earlier. Without that node the limit is x = 0.
        const float sweepX = sweep ? sweep->position().x : 0;
        co_await engine::Wait(0.1f);
        // The loop lasts 120 tenths, about 12 s. Points are cleared from tenth 21 on. The star
        // comparison is strict, so the first star comes at tenth 36 (5 < 6) and the fifth at tenth
        // 76 (45 < 46).
        ++tenths;
        if (tenths > 20 && bubblesHolder) {
            for (engine::Transform* point : bubblesHolder->transform()->children()) {
                auto* image = point->gameObject()->GetComponent<engine::Image>();
                if (!image || !image->enabled() || !point->gameObject()->CompareTag("ANCHOR")) continue;
                if (point->position().x >= sweepX) continue;
                if (auto* anim = point->gameObject()->GetComponent<engine::Animator>()) anim->SetTrigger("disable");
                --bubblesCount;
            }
        }
        // Stars at 3.5, 4.5, 5.5, 6.5 and 7.5 s: star k comes once t - 3 exceeds k + 0.5.
        if (starsRotatingBrush <= 4 && (starsRotatingBrush * 10 + 5) < tenths - 30) AddStarRotatingBrush();
    }
    co_await engine::Wait(1);
    CarWashSoundManager::Stop(&CarWashSoundManager::RotatingBrush);
    co_await engine::Wait(0.8f);
    if (animRotatingBrush) animRotatingBrush->SetBool("bClean", false);
    co_await engine::EndOfFrame();
    RotatingBrush->SetActive(false);
    // Set outright, so the next use of the sponge starts from zero whatever the subtractions
    // during the sweep came to.
    bubblesCount = 0;
    TutorialBusCleaning::tutorialState = std::string();
}

engine::Routine CarWashLevelManager::HideRotatingBrush() {
    // Has to come first, or the running sweep would go on giving stars and would put its own state
    // on the brush after it was hidden.
    StopRoutine("ShowRotatingBrush");
    if (animRotatingBrush) animRotatingBrush->SetBool("bClean", false);
    // A run stopped in its first tenth of a second leaves the brush parked out of sight.
    if (RotatingBrush) RotatingBrush->transform()->SetPosition(rotatingBrushHome_);
    co_await engine::EndOfFrame();
    if (RotatingBrush) RotatingBrush->SetActive(false);
}

void CarWashLevelManager::RegisterMethods(engine::MethodRegistrar<CarWashLevelManager>& m) {
    using Self = CarWashLevelManager;
    // InvokeRepeating and CancelInvoke name TestBubbles by text, so a rename has to change this
    // string and theirs together.
    m.Add("CleanLeaves", &Self::CleanLeaves)
        .Add("CutBranches", &Self::CutBranches)
        .Add("CleanDirt", &Self::CleanDirt)
        .Add("CleanStains", &Self::CleanStains)
        .Add("WheelBrush", &Self::WheelBrush)
        .Add("Bubbles", &Self::Bubbles)
        .Add("ClearBubbles", &Self::ClearBubbles)
        .Add("WaxCar", &Self::WaxCar)
        .Add("PolishCar", &Self::PolishCar)
        .Add("InflateTyres", &Self::InflateTyres)
        .Add("Fuel", &Self::Fuel)
        .Add("btnNextClicked", &Self::btnNextClicked)
        .Add("NextGarage", &Self::NextGarage)
        .Add("btnHomeClicked", &Self::btnHomeClicked)
        .Add("RESET_ALL", &Self::RESET_ALL)
        .Add("TestBubbles", &Self::TestBubbles)
        .Add("EnableTools1", &Self::EnableTools1)
        .Add("NextToolsButtons", &Self::NextToolsButtons)
        .Add("ShowRotatingBrush", &Self::ShowRotatingBrush)
        .Add("HideRotatingBrush", &Self::HideRotatingBrush);
}

}  // namespace buswash
