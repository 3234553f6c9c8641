/*
 * Runs the game around the drawing: it opens the level choice, passes the pointer on each frame
 * and moves to the next level. Start's introduction ends in the select pop-up, whose buttons set
 * currentLevel and schedule GenerateLevel; that builds the grid and clears bPauseGame, which lets
 * Update read input. Releasing the pointer ends a stroke and tests whether the level is solved. An
 * empty playMatrix stands for no grid, and a level that cannot be built leads back to the pop-up.
 */
#include "connectlines/MiniGameConnectLines.h"

#include <algorithm>

#include "connectlines/SoundManagerConnectLines.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "shell/BlockClicks.h"
#include "shell/MenuManager.h"
#include "shell/SoundManager.h"

namespace connectlines {

namespace {
// What the pointer is over: the nearest 3D collider on the ray from the main camera, or none.
engine::GameObject* ObjectUnderPointer() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    // A collider farther away than kRayLength counts as nothing under the pointer.
    if (!engine::Physics::Raycast(ray, hit, MiniGameConnectLines::kRayLength) || !hit.collider) return nullptr;
    return hit.collider->gameObject();
}

void PlayButtonClick() {
    if (auto* sound = shell::SoundManager::Instance()) sound->Play_ButtonClick();
}
}  // namespace

// The order matters: the stored level is cut to the file's range before the buttons are set up
// from it. A stored 12 in a file of 8 levels becomes 7, the last index. If the file cannot be
// loaded, the empty text counts as 0 levels and every button stays locked.
void MiniGameConnectLines::Awake() {
    lastUnlockedLevel = engine::Settings::GetInt(kUnlockedLevelKey, 0);
    engine::Debug::Log("UL ", lastUnlockedLevel);
    if (lastUnlockedLevel < 0) {
        engine::Debug::LogWarning(engine::Concat("MiniGameConnectLines: ", kUnlockedLevelKey, " ", lastUnlockedLevel,
                                                 " is not a level; only the first level is open"));
        lastUnlockedLevel = 0;
    }
    // The locks need the number of levels the file really has.
    levelSettings = engine::Resources::LoadText(ConnectLinesLevelFile::kResourcePath).value_or("");
    maxLevel = ConnectLinesLevelFile::CountLevels(levelSettings);
    // A stored level past the file's last one opens them all (and past INT_MAX - 1 it would overflow the
    // lock test); the key itself is left as stored.
    lastUnlockedLevel = std::min(lastUnlockedLevel, std::max(maxLevel - 1, 0));
    SetUpLevelButtons();
    if (MatrixHolder) MatrixHolder->SetActive(false);
    if (buttonNext) buttonNext->SetActive(false);
}

void MiniGameConnectLines::Start() { StartRoutine("Introduction", Introduction()); }

void MiniGameConnectLines::SetUpLevelButtons() {
    if (!LevelButtonsHolder) {
        engine::Debug::LogError("MiniGameConnectLines: no LevelButtonsHolder");
        return;
    }
    engine::Transform* holder = LevelButtonsHolder->transform();
    if (holder->childCount() < kLevelButtonCount)
        engine::Debug::LogWarning(engine::Concat("MiniGameConnectLines: ", holder->childCount(),
                                                 " level buttons instead of ", kLevelButtonCount));
    const int count = std::min(holder->childCount(), kLevelButtonCount);
    // The index is the 0-based level: with lastUnlockedLevel 2 and enough levels in the file, the
    // buttons 0, 1 and 2 open.
    for (int index = 0; index < count; ++index) {
        engine::Transform* buttonTransform = holder->GetChild(index);
        // A level that the file does not have stays locked, whatever the stored key says.
        const bool open = index <= lastUnlockedLevel && index < maxLevel;
        if (buttonTransform->childCount() >= 2) buttonTransform->GetChild(1)->gameObject()->SetActive(!open);
        auto* button = buttonTransform->gameObject()->GetComponent<engine::Button>();
        if (!button) continue;
        // This method runs again from BackToLevelSelect; without the removal, one press would then
        // call the handler twice.
        button->onClick.RemoveAllListeners();
        button->SetInteractable(open);
        if (!open) continue;
        // The listener holds a Ref and tests it before use instead of capturing the bare pointer.
        // levelNo is captured by value, so each button keeps its own 1-based number.
        const engine::Ref<MiniGameConnectLines> self(this);
        const int levelNo = index + 1;
        button->onClick.AddListener([self, levelNo] {
            if (self) self->SelectLevelButtonClick(levelNo);
        });
    }
}

engine::Routine MiniGameConnectLines::WaitFrameTime(float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += engine::Time::deltaTime();
        co_await engine::EndOfFrame();
    }
}

// Opens the select pop-up after about 7 seconds (1 + 5 + 1), with or without a teacher. Input is
// paused first because there is no grid yet. The references are tested again after each wait,
// since the objects may be gone by then.
engine::Routine MiniGameConnectLines::Introduction() {
    bPauseGame = true;
    engine::Ref<engine::GameObject> teacher;
    engine::Ref<engine::Animator> teacherAnimator;
    if (animStewardes1 && animStewardes1->transform()->parent()) {
        teacher = animStewardes1->transform()->parent()->gameObject();
        teacher->SetActive(true);
        teacherAnimator = teacher->GetComponent<engine::Animator>();
        animStewardes1->Play("CharacterIdle_Pointing");
    } else {
        engine::Debug::LogWarning("MiniGameConnectLines: no teacher to introduce the puzzle");
    }
    co_await WaitFrameTime(1);
    if (teacherAnimator) teacherAnimator->Play("ShowStewardess");
    co_await WaitFrameTime(5);
    if (teacherAnimator) teacherAnimator->Play("HideStewardess");
    co_await WaitFrameTime(1);
    if (teacher) teacher->SetActive(false);
    ShowStartPopup();
}

void MiniGameConnectLines::ShowStartPopup() {
    if (!PopUpSelectLevel) {
        engine::Debug::LogError("MiniGameConnectLines: no PopUpSelectLevel");
        return;
    }
    if (menuManager) {
        menuManager->ShowPopUpMenu(PopUpSelectLevel.get());
    } else {
        engine::Debug::LogWarning("MiniGameConnectLines: no menuManager; the select pop-up opens without it");
        PopUpSelectLevel->SetActive(true);
    }
}

// Takes the 1-based number on the button and checks it against both the file and the locks,
// because the method can also be called by name, without a button.
void MiniGameConnectLines::SelectLevelButtonClick(int levelNo) {
    PlayButtonClick();
    if (levelNo < 1 || levelNo > maxLevel) {
        engine::Debug::LogWarning(engine::Concat("MiniGameConnectLines: level ", levelNo, " is not in the level file"));
        return;
    }
    // With lastUnlockedLevel 2, number 3 passes (2 + 1 is not below 3) and number 4 is refused.
    if (lastUnlockedLevel + 1 < levelNo) return;
    // A second choice before the first level is built would stack a second grid on it.
    if (IsInvoking("GenerateLevel")) return;
    if (menuManager && PopUpSelectLevel)
        menuManager->ClosePopUpMenu(PopUpSelectLevel.get());
    else if (PopUpSelectLevel)
        PopUpSelectLevel->SetActive(false);
    // GenerateLevel takes no argument and reads the choice from here: number 4 becomes index 3,
    // the element "level3".
    currentLevel = levelNo - 1;
    Invoke("GenerateLevel", 0.5f);
}

// The colour tables must be filled before CreatePlayField, which looks for the node templates in
// them. Input is released last and only on success, so Update never works on a grid that failed to
// build.
void MiniGameConnectLines::GenerateLevel() {
    if (MatrixHolder) MatrixHolder->SetActive(true);
    // No cell has the coordinates -1,-1, so a new level starts without a last drawn cell.
    lastDrawnX = -1;
    lastDrawnY = -1;
    levelSettings = engine::Resources::LoadText(ConnectLinesLevelFile::kResourcePath).value_or("");
    maxLevel = ConnectLinesLevelFile::CountLevels(levelSettings);
    FillColorTables();
    currentDrawingLine.clear();
    if (!CreatePlayField()) {
        BackToLevelSelect();
        return;
    }
    bPauseGame = false;
}

void MiniGameConnectLines::BackToLevelSelect() {
    engine::Debug::LogWarning(
        engine::Concat("MiniGameConnectLines: level ", currentLevel + 1, " cannot be played; choose another"));
    // CreatePlayField gives up before it makes a cell, so this usually finds nothing to destroy;
    // clearing an empty field does no harm.
    DestroyPlayField();
    if (MatrixHolder) MatrixHolder->SetActive(false);
    bPauseGame = true;
    currentDrawingLine.clear();
    // Levels reached since the visit began open their buttons too.
    SetUpLevelButtons();
    ShowStartPopup();
}

// While the button is held, the ray is cast every frame, so ClickOnElement can get the same cell
// many times in a row during a drag.
void MiniGameConnectLines::Update() {
    if (bPauseGame) return;
    if (engine::Input::GetMouseButton(0)) {
        clickedOn = ObjectUnderPointer();
        // CreatePlayField names the cells "MatrixElement_" plus row and column; change that prefix
        // and this test together.
        if (clickedOn && clickedOn->name.find("MatrixElement") != std::string::npos) ClickOnElement(clickedOn.get());
    }
    // A release over nothing ends the stroke too; only one whose last object is tagged "Button"
    // does not.
    if (engine::Input::GetMouseButtonUp(0) && (!clickedOn || !clickedOn->CompareTag("Button"))) FinishDrawing();
}

// Ends the current stroke and then looks for a solved level. The path's index is taken first,
// because the colour it is found by is cleared here.
void MiniGameConnectLines::FinishDrawing() {
    const int p = PathIndex(currentDrawingLine);
    if (p >= 0 && isLineCompleted[p]) PlayPuzzleSound(true);
    currentDrawingLine.clear();

    // Without a grid the loops below would find no uncovered cell and take the level for solved.
    if (playMatrix.empty()) return;
    for (const auto& row : drawnLines)
        for (const std::string& entry : row)
            if (entry.empty()) return;

    // In a file of 8 levels, index 3 leads to 4, and 7 wraps to 0, which means that the last level
    // is done. The test for 0 levels avoids a division by zero.
    const int next = maxLevel > 0 ? (currentLevel + 1) % maxLevel : 0;
    if (next != 0) {
        DestroyPlayField();
        // Set before the build, because CreatePlayField reads currentLevel and records it as
        // unlocked. bPauseGame stays false, so the new level can be played at once.
        currentLevel = next;
        if (!CreatePlayField()) BackToLevelSelect();
        return;
    }
    ShowGameFinished();
}

// Ends the game after the last level. A missing button or particle effect is only logged, so the
// remaining steps still run.
void MiniGameConnectLines::ShowGameFinished() {
    currentLevel = 0;
    engine::Debug::Log("KRAJ");
    // The solved grid stays in place, so without the pause the next release would find it covered
    // again and, with currentLevel back at 0, build level index 1.
    bPauseGame = true;
    engine::GameObject* topUi = engine::GameObject::Find("Canvas/TopUI");
    engine::Transform* next = topUi ? topUi->transform()->Find("ButtonNext") : nullptr;
    if (next)
        next->gameObject()->SetActive(true);
    else
        engine::Debug::LogWarning("MiniGameConnectLines: no Canvas/TopUI/ButtonNext");
    engine::GameObject* particleObject = engine::GameObject::Find("Canvas/SuccessParticle");
    auto* particles = particleObject ? particleObject->GetComponent<engine::ParticleSystem>() : nullptr;
    if (particles)
        particles->Play();
    else
        engine::Debug::LogWarning("MiniGameConnectLines: no particle effect on Canvas/SuccessParticle");
    StopAllRoutines();
}

// Stopping the routines also ends a running introduction, so after such a press it no longer opens
// the select pop-up.
void MiniGameConnectLines::BlockClicksForButton() {
    StopAllRoutines();
    if (auto* block = shell::BlockClicks::Instance()) {
        block->SetBlockAll(true);
        block->SetBlockAllDelay(1, false);
    }
    PlayButtonClick();
}

void MiniGameConnectLines::ButtonHomeClicked() { BlockClicksForButton(); }
void MiniGameConnectLines::ButtonReplayClicked() { BlockClicksForButton(); }
void MiniGameConnectLines::ButtonNextClicked() {
    BlockClicksForButton();
    engine::Debug::Log("MAP_INTERSTITIAL");
}

// Flag 1 shrinks the button to nine tenths and any other value undoes it: 1 becomes 0.9 and then 1
// again. The calls must come in pairs, as two shrinks in a row leave 0.81.
void MiniGameConnectLines::AnimateButton(engine::GameObject* button, int flag) {
    if (!button) return;
    engine::Transform* t = button->transform();
    t->SetLocalScale(flag == 1 ? t->localScale() * 0.9f : t->localScale() / 0.9f);
}

// SelectLevelButtonClick and GenerateLevel refer to "GenerateLevel" by this string in Invoke and
// IsInvoking, so a new name must be changed in all these places.
void MiniGameConnectLines::RegisterMethods(engine::MethodRegistrar<MiniGameConnectLines>& m) {
    using Self = MiniGameConnectLines;
    m.Add("SelectLevelButtonClick", &Self::SelectLevelButtonClick)
        .Add("GenerateLevel", &Self::GenerateLevel)
        .Add("FillPlayField", &Self::FillPlayField)
        .Add("DestroyPlayField", &Self::DestroyPlayField)
        .Add("FinishDrawing", &Self::FinishDrawing)
        .Add("ButtonHomeClicked", &Self::ButtonHomeClicked)
        .Add("ButtonReplayClicked", &Self::ButtonReplayClicked)
        .Add("ButtonNextClicked", &Self::ButtonNextClicked)
        .Add("ShowStartPopup", &Self::ShowStartPopup);
}

}  // namespace connectlines
