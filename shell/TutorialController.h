#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
}

namespace shell {

// The tutorial hand: after a delay it either taps on a target or carries an item to its target again and
// again (0.6 s pause, a trip of about one second whatever its length, 0.8 s pause) until stopped. The hand is
// the controller's first child, with the states "TutorialTapOnItem" and "TutorialDragItem".
class TutorialController : public engine::BehaviourOf<TutorialController> {
public:
    struct ItemTargetPair {
        engine::Ref<engine::GameObject> item;
        engine::Ref<engine::GameObject> target;
    };

    static constexpr const char* kMoveRoutine = "MoveItemTowardsTarget";

    std::vector<engine::Ref<engine::GameObject>> tapTargets;
    std::vector<ItemTargetPair> itemTargetPair;

    float distance = 0;
    engine::Vector3 itemPos;
    engine::Vector3 targetPos;

    void Start() override;

    // Each replaces the demonstration that runs or waits, the moving hand included.
    void TapTheTarget(int index, float delay);
    void DragItemToTarget(int index, float delay);
    void StopTutorial();

    static void RegisterMethods(engine::MethodRegistrar<TutorialController>& m);

private:
    engine::Routine Tap(int index, float delay);
    engine::Routine Drag(int index, float delay);
    engine::Routine MoveItemTowardsTarget();
    void StopDemonstration();
    // Shows the hand at `at` with its animation switched on (StopTutorial switched it off) and plays `state`
    // from its start.
    void ShowHand(engine::Vector3 at, const char* state);
    void HideHand();

    engine::Ref<engine::GameObject> hand_;
    engine::Ref<engine::Animator> handAnimator_;
    engine::RoutineHandle demonstration_;
};

}  // namespace shell
