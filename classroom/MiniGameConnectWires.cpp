/*
 * Runs one round of the wires game, from colouring the cables to leaving the scene. Start resets
 * the shared statics and sets two clocks going: StartGame, which frees the plugs, and the
 * repeating CheckHelp, which counts idle time. The plugs report through ConnectedWires and
 * TestEndGame, and progress sets the idle count back to zero. Four connections, a short circuit
 * and the finish button all pass through StartEnding, so only one ending runs, and each leads to
 * ReturnToRoom.
 */
#include "classroom/MiniGameConnectWires.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "classroom/Cable3d.h"
#include "classroom/Gameplay.h"
#include "classroom/MoveCable.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "shell/BlockClicks.h"
#include "shell/MenuManager.h"

namespace classroom {

namespace {
constexpr float kStartBlock = 1.5f;
constexpr float kHelpPeriod = 0.5f;
constexpr float kFirstHelpCheck = 4;
constexpr int kShuffleSwaps = 100;
constexpr int kEffectOrder = 20;
constexpr const char* kIdleCheck = "CheckHelp";

void BlockAllClicks() {
    if (shell::BlockClicks* block = shell::BlockClicks::Instance()) block->SetBlockAll(true);
}

// Stopping at 3.9 keeps the result within 0 to 3, the indexes of RaspL: 2.7 gives 2 and 3.9 gives
// 3, while 4.0 would fall outside.
int ShuffleIndex() { return static_cast<int>(std::floor(engine::Random::Range(0.0f, 3.9f))); }
}  // namespace

void MiniGameConnectWires::Awake() {
    instance_ = engine::Ref<MiniGameConnectWires>(this);
    Gameplay::bReturnFromMiniGame = true;
}

void MiniGameConnectWires::OnDestroy() {
    // Clears the pointer only while it still names this object, so a newer instance that has
    // registered itself is not lost.
    if (instance_.get().get() == this) instance_ = engine::Ref<MiniGameConnectWires>();
}

void MiniGameConnectWires::Start() {
    if (shell::BlockClicks* block = shell::BlockClicks::Instance()) {
        block->SetBlockAll(true);
        block->SetBlockAllDelay(kStartBlock, false);
    }
    bPause = true;
    ClickedIdBoje = -1;
    MoveCable::bEnableMove = false;
    ConnectedWires = 0;
    engine::Input::SetMultiTouchEnabled(false);
    ColourCables();
    // The first check, at 4 s, counts 0.5 and the next two reach 1.0 and 1.5, so with the default
    // TimeToShowHelp an idle player sees the pointer about 5 s after the start.
    InvokeRepeating(kIdleCheck, kFirstHelpCheck, kHelpPeriod);
    CurrentTimeToShowHelp = 0;
    if (HandPointer) HandPointer->transform()->SetPosition({});
    if (psShortCircut) {
        psShortCircut->sortingOrder = kEffectOrder;
        engine::Transform* effect = psShortCircut->transform();
        for (int i = 0; i < 2 && i < effect->childCount(); ++i)
            if (auto* child = effect->GetChild(i)->gameObject()->GetComponent<engine::ParticleSystem>())
                child->sortingOrder = kEffectOrder - 1;
        psShortCircut->Stop();
    }
    StartRoutine("StartGame", StartGame());
}

void MiniGameConnectWires::ColourCables() {
    for (size_t k = 0; k < kabloviDesno.size(); ++k) {
        if (!kabloviDesno[k]) continue;
        // Right cables take the colours in list order, so a colour also serves as the index of its
        // socket in HelpPointerEndPositions.
        kabloviDesno[k]->CableCol = static_cast<CableColor>(k % kWireCount);
        kabloviDesno[k]->Init();
    }
    // The shuffle indexes four entries, so a list of another length is replaced first. Swapping
    // only reorders it: no colour is lost or doubled.
    if (RaspL.size() != kWireCount) RaspL = {0, 1, 2, 3};
    for (int swap = 0; swap < kShuffleSwaps; ++swap) std::swap(RaspL[ShuffleIndex()], RaspL[ShuffleIndex()]);
    for (size_t k = 0; k < kabloviLevo.size() && k < RaspL.size(); ++k) {
        if (!kabloviLevo[k]) continue;
        kabloviLevo[k]->CableCol = static_cast<CableColor>(RaspL[k]);
        kabloviLevo[k]->Init();
    }
}

engine::Routine MiniGameConnectWires::StartGame() {
    // Plugs are enabled at 0.2 s, clicks stay blocked until 1.5 s, and bPause lifts at 1.7 s, well
    // before the first help check.
    co_await engine::Wait(0.2f);
    bStartGame = true;
    MoveCable::bEnableMove = true;
    co_await engine::Wait(1.5f);
    bPause = false;
    CurrentTimeToShowHelp = 0;
}

void MiniGameConnectWires::CheckHelp() {
    if (!bStartGame) return;
    if (CurrentTimeToShowHelp == 0) bShowHelp = false;
    CurrentTimeToShowHelp += kHelpPeriod;
    // Equality makes the help fire on a single tick until something resets the count. It can be
    // used because halves are exact in a float; TimeToShowHelp must be a positive multiple of 0.5,
    // or no help comes.
    if (CurrentTimeToShowHelp != TimeToShowHelp) return;
    bShowHelp = true;
    if (ClickedIdBoje != -1) {
        ShowHelpRightWire(ClickedIdBoje);
        return;
    }
    // A random left cable that still has its plug free; none left, no help.
    std::vector<int> free;
    for (size_t k = 0; k < kabloviLevo.size(); ++k)
        if (kabloviLevo[k] && !kabloviLevo[k]->bIskoriscen) free.push_back(static_cast<int>(k));
    if (free.empty()) return;
    const int left = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    ShowPointerAt(HelpPointerStartPositions, left);
    // Stored as if the player had picked this colour, so the next idle spell points at its socket
    // unless ShowLeftHelpAgain clears it first.
    ClickedIdBoje = static_cast<int>(kabloviLevo[static_cast<size_t>(left)]->CableCol);
}

void MiniGameConnectWires::ShowPointerAt(const std::vector<engine::Ref<engine::GameObject>>& markers, int index) {
    if (!HandPointer) return;
    if (index >= 0 && index < static_cast<int>(markers.size()) && markers[static_cast<size_t>(index)])
        HandPointer->transform()->SetPosition(markers[static_cast<size_t>(index)]->transform()->position());
    HandPointer->SetActive(true);
    if (animHandPointer) animHandPointer->Play("ShowPointer", 0, 0);
}

// Before the help has shown, a pick only restarts the idle count; afterwards the pointer moves to
// that colour's socket at once.
void MiniGameConnectWires::ShowHelpRightWire(int color) {
    ClickedIdBoje = color;
    if (!bShowHelp)
        CurrentTimeToShowHelp = 0;
    else
        ShowPointerAt(HelpPointerEndPositions, color);
}

void MiniGameConnectWires::ShowLeftHelpAgain() {
    ClickedIdBoje = -1;
    CurrentTimeToShowHelp = 0;
}

void MiniGameConnectWires::PointerCompleteMoving() {
    CurrentTimeToShowHelp = 0;
    StartRoutine("ResetHelpLater", ResetHelpLater());
}

// The count may reach about 1.0 during this second, still under the default 1.5. Clearing it again
// gives the player a full idle period from here.
engine::Routine MiniGameConnectWires::ResetHelpLater() {
    co_await engine::Wait(1);
    CurrentTimeToShowHelp = 0;
}

void MiniGameConnectWires::HidePointer() { CurrentTimeToShowHelp = 0; }

void MiniGameConnectWires::ShortCircut(engine::Vector3 position) {
    if (!psShortCircut) return;
    psShortCircut->transform()->SetPosition(position);
    psShortCircut->Play();
}

// Claims the ending: the first caller gets true, later ones false, and nothing in this class gives
// the claim back.
bool MiniGameConnectWires::StartEnding() {
    if (ending_) return false;
    ending_ = true;
    return true;
}

void MiniGameConnectWires::TestEndGame() {
    // Plugs still move for a moment after a short circuit; whatever they do then, the game ends once.
    if (ending_) return;
    if (ConnectedWires == -1) {
        StartEnding();
        StartRoutine("GameOver", GameOver());
    } else if (ConnectedWires == kWireCount) {
        StartEnding();
        StartRoutine("EndGame", EndGame());
    } else {
        CurrentTimeToShowHelp = 0;
        bShowHelp = false;
    }
}

engine::Routine MiniGameConnectWires::EndGame() {
    engine::Debug::Log("MiniGameConnectWires: all four wires connected, back to the room");
    CancelInvoke(kIdleCheck);
    CurrentTimeToShowHelp = 0;
    MoveCable::bEnableMove = false;
    co_await engine::Wait(0.5f);
    Gameplay::bReturnFromMiniGame = true;
    BlockAllClicks();
    co_await LeaveAfter(1);
}

engine::Routine MiniGameConnectWires::GameOver() {
    engine::Debug::Log("MiniGameConnectWires: short circuit, back to the room");
    Gameplay::bReturnFromMiniGame = true;
    CancelInvoke(kIdleCheck);
    CurrentTimeToShowHelp = 0;
    // Plugs stay movable during this wait, but ending_ is already set, so a connection made now
    // cannot start another ending. The room is loaded after 1.5 + 0.5 + 0.1 = 2.1 s.
    co_await engine::Wait(1.5f);
    MoveCable::bEnableMove = false;
    co_await engine::Wait(0.5f);
    ConnectedWires = 0;
    co_await LeaveAfter(0.1f);
}

void MiniGameConnectWires::ButtonFinishClicked() {
    if (!StartEnding()) return;
    Gameplay::bReturnFromMiniGame = true;
    BlockAllClicks();
    StartRoutine("Finish", LeaveAfter(1));
}

engine::Routine MiniGameConnectWires::LeaveAfter(float seconds) {
    co_await engine::Wait(seconds);
    ReturnToRoom();
}

void MiniGameConnectWires::ReturnToRoom() {
    if (menuManager)
        menuManager->LoadSceneWithTransition(kRoomScene);
    else
        engine::Debug::LogWarning("MiniGameConnectWires: no menu manager to go back to the room");
}

void MiniGameConnectWires::RegisterMethods(engine::MethodRegistrar<MiniGameConnectWires>& m) {
    // CheckHelp must stay registered under the same text as kIdleCheck, since InvokeRepeating and
    // CancelInvoke find it by name.
    m.Add("ButtonFinishClicked", &MiniGameConnectWires::ButtonFinishClicked)
        .Add("ShowHelpRightWire", &MiniGameConnectWires::ShowHelpRightWire)
        .Add("ShortCircut", &MiniGameConnectWires::ShortCircut)
        .Add("TestEndGame", &MiniGameConnectWires::TestEndGame)
        .Add("ShowLeftHelpAgain", &MiniGameConnectWires::ShowLeftHelpAgain)
        .Add("PointerCompleteMoving", &MiniGameConnectWires::PointerCompleteMoving)
        .Add("HidePointer", &MiniGameConnectWires::HidePointer)
        .Add("CheckHelp", &MiniGameConnectWires::CheckHelp);
}

}  // namespace classroom
