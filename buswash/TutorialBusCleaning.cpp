#include "buswash/TutorialBusCleaning.h"

#include <cmath>
#include <vector>

#include "buswash/CarWashLevelManager.h"
#include "buswash/CleaningCloth.h"
#include "buswash/LeafBlower.h"
#include "buswash/Polisher.h"
#include "buswash/Shears.h"
#include "buswash/TirePump.h"
#include "buswash/WaterGun.h"
#include "buswash/WaterHose.h"
#include "buswash/WheelBrush.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"

namespace buswash {

namespace {

constexpr engine::Vector3 kListOffset{0.5f, -0.5f, 0};

const char* HintButton(int next) {
    static constexpr const char* kButtons[] = {
        "btnCleanLeaves",   "btnCutBranches", "btnCleanDirt", "btnCleanStains",  "btnWheelBrush", "btnBubbles",
        "btnRotatingBrush", "btnWaxCar",      "btnPolishCar", "btnInflateTires", "btnFuel",       "btnNext"};
    return kButtons[next - 1];
}

std::vector<std::string> Entries(const std::string& list) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < list.size()) {
        size_t end = list.find(',', at);
        if (end == std::string::npos) end = list.size();
        if (end > at) out.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// A random entry of a tool's list of work, or empty.
template <class Tool>
std::string RandomEntry(const char* toolPath, std::string Tool::*list = &Tool::LeftToBeCleaned) {
    engine::GameObject* object = engine::GameObject::Find(toolPath);
    Tool* tool = object ? object->GetComponent<Tool>() : nullptr;
    if (!tool) return {};
    const std::vector<std::string> entries = Entries(tool->*list);
    if (entries.empty()) return {};
    return entries[engine::Random::Range(0, static_cast<int>(entries.size()))];
}

bool PositionOf(const std::string& path, engine::Vector3 offset, engine::Vector3& out) {
    if (path.empty()) return false;
    engine::GameObject* object = engine::GameObject::Find(path);
    if (!object) return false;
    out = object->transform()->position() + offset;
    return true;
}

}  // namespace

void TutorialBusCleaning::Start() {
    bPause = false;
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    animTutorial = gameObject()->GetComponent<engine::Animator>();
    if (scene == kSelectCarScene) {
        tutorialState = std::string("select_car");
        PeriodToShowHelp = kSelectCarPeriod;
        timeWaitToShowHelp = kSelectCarPeriod;
        InvokeRepeating("TestHelpPointerSelectCar", kTestInterval, kTestInterval);
    } else if (scene == kWashScene) {
        // The vehicle-choice scene's longer period must not follow the player into the wash.
        PeriodToShowHelp = kWashPeriod;
        timeWaitToShowHelp = kWashPeriod;
        bPause = true;
        tutorialState = std::string();
        InvokeRepeating("TestHelpPointerGameplay", kTestInterval, kTestInterval);
    }
}

void TutorialBusCleaning::SetTrigger(const char* trigger) {
    if (animTutorial) animTutorial->SetTrigger(trigger);
}

void TutorialBusCleaning::RestartCountdown() { timeWaitToShowHelp = PeriodToShowHelp.get(); }

bool TutorialBusCleaning::CountDown() {
    // Whole tests left, rounded to the nearest: 3 s is exactly 30 tests.
    const long tests = std::lround(timeWaitToShowHelp.get() * kTestsPerSecond) - 1;
    timeWaitToShowHelp = static_cast<float>(tests) / kTestsPerSecond;
    return tests <= 0;
}

void TutorialBusCleaning::HidePointer() {
    if (!bHidden) {
        bHidden = true;
        engine::Debug::Log("HidePointer");
        SetTrigger("Hide");
    }
    StopAllRoutines();
    RestartCountdown();
}

void TutorialBusCleaning::StartPointing() {
    bHidden = false;
    SetTrigger("moveStart");
    engine::Debug::Log("StartPointing");
}

void TutorialBusCleaning::LiftPointer() {
    SetTrigger("moveEnd");
    engine::Debug::Log("LiftPointer");
    bHidden = true;
    RestartCountdown();
}

void TutorialBusCleaning::TestHelpPointerGameplay() {
    const std::string& state = tutorialState.get();
    if (bPause) {
        if (state.empty()) {
            if (CountDown()) {
                RestartCountdown();
                if (bHidden && tutorialStateOld.empty()) ShowButtonHint();
            }
        } else if (state != "buttons") {
            HidePointer();
        }
    }
    if (!bPause && bHidden) {
        transform()->SetEulerAngles({0, 0, 0});
        if (CountDown()) {
            StopAllRoutines();
            RestartCountdown();
            StartDemonstration();
        }
    }
    tutorialStateOld = tutorialState.get();
}

void TutorialBusCleaning::ShowButtonHint() {
    CarWashLevelManager* controller = CarWashLevelManager::Instance.get().get();
    if (!controller) return;
    const int next = controller->nextTool;
    if (next < 1 || next > 12) return;
    transform()->SetEulerAngles({0, 0, 120});
    engine::GameObject* target = engine::GameObject::Find(HintButton(next));
    bool toNext = next == 12;
    if (!target && next == 8) {
        target = engine::GameObject::Find("btnNext");
        toNext = true;
    }
    if (target) {
        const engine::Vector3 offset = toNext ? engine::Vector3{0.2f, 1, 0} : engine::Vector3{0.5f, 1, 0};
        transform()->SetPosition(target->transform()->position() + offset);
    } else if (next != 8) {
        HidePointer();
        return;
    }
    StartRoutine("StartPointingAndHide", StartPointingAndHide());
    tutorialState = std::string("buttons");
}

bool TutorialBusCleaning::DemonstrationEnd(const std::string& state, engine::Vector3& end) const {
    if (state == "clean_leaves") {
        engine::GameObject* object = engine::GameObject::Find("Tools/LeafBlower");
        LeafBlower* blower = object ? object->GetComponent<LeafBlower>() : nullptr;
        if (!blower) return false;
        if (engine::ParticleSystem* cluster = blower->FirstClusterLeft()) {
            end = cluster->transform()->position();
        } else {
            end = endPos;
        }
        return true;
    }
    // The tools whose demonstration ends on a random piece of their list of work.
    struct ListDemonstration {
        const char* state;
        std::string (*entry)();
        const char* before;  // the piece's path is before + entry + after
        const char* after;
        engine::Vector3 offset;
    };
    // clang-format off
    static const ListDemonstration kLists[] = {
        {"cut_branches",  [] { return RandomEntry<Shears>("Tools/Shears", &Shears::BranchesToCut); },
         "CAR/Branches/", "", {}},
        {"clean_dirt",    [] { return RandomEntry<WaterHose>("Tools2/WaterHose"); }, "CAR/Mask/Dirt/", "", {}},
        {"clean_stains",  [] { return RandomEntry<WaterGun>("Tools2/WaterGun"); }, "CAR/Mask/Stains/", "", kListOffset},
        {"wheel_brush",   [] { return RandomEntry<WheelBrush>("Tools/WheelBrush"); }, "CAR/", "", kListOffset},
        {"wax_car",       [] { return RandomEntry<CleaningCloth>("Tools/CleaningCloth"); }, "CAR/Mask/Wax/", "", kListOffset},
        {"polisher",      [] { return RandomEntry<Polisher>("Tools/Polisher"); }, "CAR/Mask/Wax/", "", kListOffset},
        {"inflate_tires", [] { return RandomEntry<TirePump>("Tools/TirePump"); }, "CAR/", "/Valwe", kListOffset},
    };
    // clang-format on
    for (const ListDemonstration& list : kLists) {
        if (state != list.state) continue;
        const std::string piece = list.entry();
        return PositionOf(piece.empty() ? "" : list.before + piece + list.after, list.offset, end);
    }
    if (state == "fuel") return PositionOf("FuelTank", kListOffset, end);
    return false;
}

void TutorialBusCleaning::StartDemonstration() {
    const std::string state = tutorialState.get();
    if (state.empty() || state == "buttons" || state == "rotating_brush") return;
    engine::GameObject* mark = engine::GameObject::Find("TutPosStart_" + state);
    if (!mark) return;
    if (state == "bubbles") {
        startPos = mark->transform()->position();
        StartRoutine("MovePoinnter_Bubbles", MovePoinnter_Bubbles());
        return;
    }
    engine::Vector3 end;
    if (!DemonstrationEnd(state, end)) return;
    startPos = mark->transform()->position();
    endPos = end;
    StartPointing();
    StartRoutine("MovePoinnter", MovePoinnter());
}

engine::Routine TutorialBusCleaning::StartPointingAndHide() {
    bHidden = false;
    if (animTutorial) animTutorial->ResetTrigger("Hide");
    SetTrigger("moveStart");
    co_await engine::Wait(5);
    if (animTutorial) animTutorial->ResetTrigger("moveStart");
    SetTrigger("Hide");
    RestartCountdown();
    bHidden = true;
}

engine::Routine TutorialBusCleaning::Glide(engine::Vector3 from, engine::Vector3 to) {
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + 2 * engine::Time::deltaTime());
        transform()->SetPosition(from + (to - from) * t);
        co_await engine::NextFrame();
    }
}

engine::Routine TutorialBusCleaning::MovePoinnter() {
    bHidden = false;
    transform()->SetPosition(startPos);
    co_await engine::Wait(0.8f);
    SetTrigger("move");
    co_await engine::Wait(0.8f);
    co_await Glide(startPos, endPos);
    co_await engine::Wait(1);
    LiftPointer();
    engine::Debug::Log("MovePoinnter");
}

engine::Routine TutorialBusCleaning::MovePoinnter_Bubbles() {
    StartPointing();
    endPos = {-3, 1, 0};
    transform()->SetPosition(startPos);
    co_await engine::Wait(0.8f);
    SetTrigger("move");
    co_await engine::Wait(0.8f);
    engine::Vector3 from = startPos;
    for (const engine::Vector3 to :
         {engine::Vector3{-3, 1, 0}, engine::Vector3{-1, -1, 0}, engine::Vector3{1, 1, 0}, engine::Vector3{3, -1, 0}}) {
        co_await Glide(from, to);
        from = to;
    }
    co_await engine::Wait(1);
    LiftPointer();
    engine::Debug::Log("MovePoinnter");
    RestartCountdown();
    co_await engine::Wait(0.3f);
    bHidden = true;
}

void TutorialBusCleaning::TestHelpPointerSelectCar() {
    if (bPause && tutorialState.get() == "select_car") {
        RestartCountdown();
        HidePointer();
        return;
    }
    if (!bHidden) return;
    if (!CountDown()) return;
    RestartCountdown();
    if (tutorialState.get() != "select_car") return;
    transform()->SetPosition({0, -1, 0});
    StartRoutine("StartPointingAndHide", StartPointingAndHide());
}

void TutorialBusCleaning::RegisterMethods(engine::MethodRegistrar<TutorialBusCleaning>& m) {
    using Self = TutorialBusCleaning;
    m.Add("HidePointer", &Self::HidePointer)
        .Add("StartPointing", &Self::StartPointing)
        .Add("LiftPointer", &Self::LiftPointer)
        .Add("TestHelpPointerGameplay", &Self::TestHelpPointerGameplay)
        .Add("TestHelpPointerSelectCar", &Self::TestHelpPointerSelectCar);
}

}  // namespace buswash
