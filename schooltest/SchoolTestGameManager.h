#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "schooltest/SchoolTestMiniGame.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace schooltest {

// The school test: the teacher introduces it, then four children take turns. The child with a speech
// cloud opens one of the three games when tapped; each solved game reports back here and gives the next
// child a cloud; after the fourth the finish button shows.
class SchoolTestGameManager : public engine::BehaviourOf<SchoolTestGameManager> {
public:
    static constexpr const char* kCanvasPath = "Canvas";
    static constexpr const char* kCharactersPath = "SceneGraphics/Characters/AnimationHolder";
    static constexpr const char* kCloudPath = "AnimationHolder/Cloud";
    static constexpr const char* kPuzzlePanelPath = "MiniGamePuzzle";
    static constexpr const char* kMatchTheColorPanelPath = "MiniGameMatchTheColor";
    static constexpr const char* kFindTheDifferencePanelPath = "MiniGameFindTheDifference";
    static constexpr const char* kFinishButtonPath = "TopUI/ButtonFinish";
    static constexpr int kChildCount = 4;

    static inline engine::RunStatic<engine::Ref<SchoolTestGameManager>> Instance{};

    // Scene data: its state machine has "ShowStewardess" and "HideStewardess"; its child "AnimationHolder"
    // has "CharacterIdle_Pointing".
    engine::Ref<engine::GameObject> teacher;
    // Scene data: bursts over the classroom each time a game is solved; none, no burst.
    engine::Ref<engine::ParticleSystem> solvedBurst;

    SchoolTestMiniGame randomGame = SchoolTestMiniGame::FindTheDifference;
    std::vector<int> karakteri{0, 1, 2, 3};
    engine::Ref<engine::GameObject> canvas;
    int miniGamesFinished = 0;

    void Awake() override;
    void Start() override;

    void MiniGameFinished();
    void BindRandomGameToChild();

    static void RegisterMethods(engine::MethodRegistrar<SchoolTestGameManager>& m);

private:
    engine::Routine Introduction();
    void OpenGame(int child);
    engine::GameObject* Child(int index) const;
    engine::GameObject* BelowCanvas(const char* path) const;
};

}  // namespace schooltest
