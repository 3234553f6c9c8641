#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
namespace shell {
class MenuManager;
}

namespace classroom {

class Cable3d;

// The wires game of room 4, on the main camera: colours the cables (the right ones in order, the left ones
// shuffled), unlocks the plugs after the start, shows a hand pointer after 1.5 s without progress, and ends
// after four connections, a short circuit or the finish button by going back to the room, which then opens in
// its decoration phase. The plugs reach it by method name.
class MiniGameConnectWires : public engine::BehaviourOf<MiniGameConnectWires> {
public:
    static constexpr const char* kRoomScene = "ClassroomCleanUpScene";
    static constexpr int kWireCount = 4;

    // Kept from the scene data; nothing reads it.
    std::vector<engine::Color> Boje;
    std::vector<engine::Ref<Cable3d>> kabloviLevo;
    std::vector<engine::Ref<Cable3d>> kabloviDesno;
    // Correct connections so far; -1 after a short circuit.
    static inline engine::RunStatic<int> ConnectedWires{0};
    std::vector<int> RaspL{0, 1, 2, 3};
    // The hand pointer shows at a left plug (index: left cable) or at a socket (index: colour).
    std::vector<engine::Ref<engine::GameObject>> HelpPointerStartPositions;
    std::vector<engine::Ref<engine::GameObject>> HelpPointerEndPositions;
    engine::Ref<shell::MenuManager> menuManager;
    engine::Ref<engine::GameObject> PopUpPause;
    engine::Ref<engine::GameObject> PopUpGameOver;
    bool bStartGame = false;
    float TimeToShowHelp = 1.5f;
    float CurrentTimeToShowHelp = 0;
    bool bShowHelp = false;
    engine::Ref<engine::Animator> animHandPointer;
    engine::Ref<engine::GameObject> HandPointer;
    // The colour last picked by the player or the help; -1 for none.
    static inline engine::RunStatic<int> ClickedIdBoje{-1};
    engine::Ref<engine::ParticleSystem> psShortCircut;
    static inline engine::RunStatic<bool> bPause{false};

    static MiniGameConnectWires* Instance() { return instance_.get().get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ButtonFinishClicked();
    void ShowHelpRightWire(int color);
    void ShortCircut(engine::Vector3 position);
    void TestEndGame();
    void ShowLeftHelpAgain();
    void PointerCompleteMoving();
    void HidePointer();
    void CheckHelp();

    // Whether an ending (four wires, a short circuit or the finish button) is under way.
    bool ending() const { return ending_; }

    static void RegisterMethods(engine::MethodRegistrar<MiniGameConnectWires>& m);

private:
    engine::Routine StartGame();
    engine::Routine EndGame();
    engine::Routine GameOver();
    engine::Routine LeaveAfter(float seconds);
    engine::Routine ResetHelpLater();
    void ColourCables();
    void ShowPointerAt(const std::vector<engine::Ref<engine::GameObject>>& markers, int index);
    void ReturnToRoom();
    bool StartEnding();

    bool ending_ = false;
    static inline engine::RunStatic<engine::Ref<MiniGameConnectWires>> instance_{};
};

}  // namespace classroom
