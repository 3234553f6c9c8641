#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace classroom {

// The room's hand pointer. When the player has done nothing for a while it demonstrates a drag: in phase 1
// from a piece of junk to its destination, in phase 2 from the tool shown to a dirty object, and in room 6,
// once the washing machine is closed, from the detergent bottle to the machine's lid. A copy of the dragged
// thing's picture travels with the pointer. The countdown and the pause are statics that the room's junk,
// tools and controller set through the event operations below.
class TutorialCleanClassRoom : public engine::BehaviourOf<TutorialCleanClassRoom> {
public:
    static constexpr float kCheckInterval = 0.1f;
    static constexpr float kFirstCheck = 2;
    static constexpr float kPeriod = 3;
    // Long enough never to come.
    static constexpr float kSilenced = 10000;
    static constexpr const char* kOverride = "OVERRIDE";

    static TutorialCleanClassRoom* Instance() { return instance_.get().get(); }
    static inline engine::RunStatic<bool> bPause{false};
    static inline engine::RunStatic<float> timeLeftToShowHelp{2.5f};
    static inline engine::RunStatic<float> ShowHelpPeriod{kPeriod};
    static inline engine::RunStatic<std::string> tutorialState{};

    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> Phase1StartPositions;
    engine::Ref<engine::GameObject> Phase1EndPosition;
    int phase2ATool = 1;
    // A slot (0 or more) until the first hand-over, -2 after SwapTutorialTool, -1 for none.
    int phase2BTool = -1;
    std::vector<engine::Ref<engine::GameObject>> Phase2EndPositions;
    std::vector<engine::Ref<engine::GameObject>> Phase2bEndPositions;
    // Set by the tool menu.
    engine::Ref<engine::GameObject> Phase2StartPosition;
    engine::Ref<engine::GameObject> Phase2bStartPosition;
    // Set by the room controller.
    engine::Ref<engine::GameObject> OverrideStartPosition;
    engine::Ref<engine::GameObject> OverrideEndPosition;
    bool bOverrideTutorial = false;

    engine::Ref<engine::Animator> animTutorial;
    engine::Ref<engine::Image> DragImage;
    engine::Color visibleCol{1, 1, 1, 0.5f};
    engine::Color hiddenCol{1, 1, 1, 0};
    bool bHidden = true;
    engine::Vector3 startPos;
    engine::Vector3 endPos;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void HidePointer();
    void SwapTutorialTool();
    void StartOverrideTutorial(engine::GameObject* start, engine::GameObject* end);
    void StopOverridingTutorial();
    void AnimEventMoveEnd() { HidePointer(); }
    // Every 0.1 s from 2 s on: counts down while idle and starts the next demonstration.
    void CheckHelp();

    // What the room's pieces, tools and controller tell the help; each works with or without a help.
    // A piece or a tool is picked up.
    static void DragStarted();
    // A piece or a tool glided back to its place.
    static void DragReturned();
    // A piece was put into the drawer, the machine or the commode, or the detergent was poured.
    static void Silence();
    // Phase 2 or 3 began.
    static void PhaseStarted();

    static void RegisterMethods(engine::MethodRegistrar<TutorialCleanClassRoom>& m);

private:
    static void RestartCountdown() { timeLeftToShowHelp = ShowHelpPeriod.get(); }
    static void SetTimers(float seconds);
    // One check's worth off the countdown; true when it has run out.
    static bool CountDown();
    // The ends of the demonstration for the state; false when it has none.
    bool ChooseEnds(const std::string& state, engine::GameObject*& start, engine::GameObject*& end) const;
    void CopyPicture(engine::GameObject* from);
    void SetTrigger(const char* trigger);
    engine::Routine Demonstrate();

    static inline engine::RunStatic<engine::Ref<TutorialCleanClassRoom>> instance_{};
};

}  // namespace classroom
