/*
 * Runs the turns of the school test. Introduction plays the teacher's animations, draws a starting
 * game and calls BindRandomGameToChild, which puts a tap listener on one child; the tap runs
 * OpenGame, which shows and restarts the game's panel and takes the listener off. MiniGameFinished
 * then counts the game and binds the next child. `randomGame` is set at binding but read at the
 * tap, so a binding has to be played before the next one is made.
 */
#include "schooltest/SchoolTestGameManager.h"

#include "engine/render/ParticleSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "schooltest/FindTheDifferenceGameManager.h"
#include "schooltest/MatchTheColorGameManager.h"
#include "schooltest/PuzzleGameManager.h"

namespace schooltest {

namespace {

// A null object or one without an Animator is passed over, so Introduction can hand in an unset
// teacher.
void PlayState(engine::GameObject* object, const char* state) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

}  // namespace

void SchoolTestGameManager::Awake() { Instance = engine::Ref<SchoolTestGameManager>(this); }

void SchoolTestGameManager::Start() { StartRoutine("Introduction", Introduction()); }

engine::Routine SchoolTestGameManager::Introduction() {
    canvas = engine::GameObject::Find(kCanvasPath);
    if (!canvas) engine::Debug::LogError("SchoolTestGameManager: no \"Canvas\" in the scene");
    co_await engine::Wait(0.5);
    if (teacher) {
        PlayState(teacher.get(), "ShowStewardess");
        if (engine::Transform* holder = teacher->transform()->Find("AnimationHolder"))
            PlayState(holder->gameObject(), "CharacterIdle_Pointing");
    }
    co_await engine::Wait(3.0);
    PlayState(teacher.get(), "HideStewardess");
    // The upper bound is exclusive, giving 0 to 2. The first binding steps the value before using
    // it: a draw of 2 (Puzzle) gives the first child (2 + 1) % 3 = 0, FindTheDifference.
    randomGame = static_cast<SchoolTestMiniGame>(engine::Random::Range(0, 3));
    BindRandomGameToChild();
}

// Looks the canvas up afresh while `canvas` is unset. A path that is not found is logged and gives
// null, which callers must test for.
engine::GameObject* SchoolTestGameManager::BelowCanvas(const char* path) const {
    engine::GameObject* canvasObject = canvas ? canvas.get() : engine::GameObject::Find(kCanvasPath);
    engine::Transform* found = canvasObject ? canvasObject->transform()->Find(path) : nullptr;
    if (!found) engine::Debug::LogError(engine::Concat("SchoolTestGameManager: no \"Canvas/", path, "\""));
    return found ? found->gameObject() : nullptr;
}

engine::GameObject* SchoolTestGameManager::Child(int index) const {
    engine::GameObject* characters = BelowCanvas(kCharactersPath);
    if (!characters) return nullptr;
    if (index < 0 || index >= characters->transform()->childCount()) {
        engine::Debug::LogError(
            engine::Concat("SchoolTestGameManager: no child ", index, " below \"", kCharactersPath, "\""));
        return nullptr;
    }
    return characters->transform()->GetChild(index)->gameObject();
}

// Draws a child without repeats: `pick` is a position in `karakteri`, `child` the value there.
// From {0, 1, 2, 3} a pick of 1 takes child 1 and leaves {0, 2, 3}, where a pick of 1 takes child
// 2. With the list empty nothing changes, not even `randomGame`.
void SchoolTestGameManager::BindRandomGameToChild() {
    if (karakteri.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(karakteri.size()));
    const int child = karakteri[pick];
    karakteri.erase(karakteri.begin() + pick);
    randomGame = static_cast<SchoolTestMiniGame>((static_cast<int>(randomGame) + 1) % 3);

    engine::GameObject* character = Child(child);
    if (!character) return;
    if (auto* button = character->GetComponent<engine::Button>()) {
        // The listener holds a Ref instead of `this`, so a tap after the manager is gone does
        // nothing.
        engine::Ref<SchoolTestGameManager> self(this);
        button->onClick.AddListener([self, child] {
            if (self) self->OpenGame(child);
        });
    } else {
        engine::Debug::LogError(engine::Concat("SchoolTestGameManager: child ", child, " has no button"));
    }
    if (engine::Transform* cloud = character->transform()->Find(kCloudPath)) cloud->gameObject()->SetActive(true);
}

void SchoolTestGameManager::OpenGame(int child) {
    const char* panelPath = kFindTheDifferencePanelPath;
    if (randomGame == SchoolTestMiniGame::Puzzle) panelPath = kPuzzlePanelPath;
    if (randomGame == SchoolTestMiniGame::MatchTheColor) panelPath = kMatchTheColorPanelPath;
    if (engine::GameObject* panel = BelowCanvas(panelPath)) {
        // Switching a panel on for the first time wakes its game, so the set-up below finds it ready.
        panel->SetActive(true);
        switch (randomGame) {
            case SchoolTestMiniGame::Puzzle:
                if (auto* game = panel->GetComponent<PuzzleGameManager>()) game->StartNewGame();
                break;
            case SchoolTestMiniGame::MatchTheColor:
                if (auto* game = panel->GetComponent<MatchTheColorGameManager>()) game->Restart();
                break;
            case SchoolTestMiniGame::FindTheDifference:
                if (auto* game = panel->GetComponent<FindTheDifferenceGameManager>()) game->Restart();
                break;
        }
        if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    }
    if (engine::GameObject* character = Child(child)) {
        // With its listener gone, this child's later taps no longer reach OpenGame while the game
        // runs or after it.
        if (auto* button = character->GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
        if (engine::Transform* cloud = character->transform()->Find(kCloudPath)) cloud->gameObject()->SetActive(false);
    }
}

void SchoolTestGameManager::MiniGameFinished() {
    ++miniGamesFinished;
    if (solvedBurst) solvedBurst->Play();
    BindRandomGameToChild();
    // The introduction binds one child and the first three finished games bind the other three, so
    // the fourth call finds `karakteri` empty and only has the finish button to show.
    if (miniGamesFinished == kChildCount) {
        engine::Debug::Log("PREBACI NA NAREDNU SCENU");
        if (engine::GameObject* finish = BelowCanvas(kFinishButtonPath)) finish->SetActive(true);
    }
}

void SchoolTestGameManager::RegisterMethods(engine::MethodRegistrar<SchoolTestGameManager>& m) {
    m.Add("MiniGameFinished", &SchoolTestGameManager::MiniGameFinished)
        .Add("BindRandomGameToChild", &SchoolTestGameManager::BindRandomGameToChild);
}

}  // namespace schooltest
