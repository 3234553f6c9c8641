#pragma once

#include <memory>
#include <vector>

#include "classroom/ToolType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace classroom {

// One tool of the phase-2 menu: dragged over a dirty object that waits for its slot, it plays its cleaning
// animation, and each animation's end advances the object by one step. A tool whose slot has no work left
// is finished and stays in the menu.
class CleaningTool : public engine::BehaviourOf<CleaningTool>,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // Scene data.
    ToolType toolType = ToolType::none;
    int ToolNo = 0;
    ToolBehavior toolBehavior = ToolBehavior::AnimateWhenHoveringOverObject;
    std::vector<engine::Ref<engine::GameObject>> Indicators;
    engine::Vector3 offPos;

    // First frame.
    engine::Vector3 StartPosition;
    engine::Ref<engine::Animator> AnimationChild;
    engine::Ref<engine::GameObject> TestPoint;
    engine::Ref<engine::Animator> LeftMenu;
    float testDistance = 0.7f;
    // Set by the menu.
    engine::Quaternion StartRotation;

    bool bDrag = false;
    bool bMovingBack = false;
    bool bIskoriscen = false;
    engine::Vector3 startScale{1, 1, 1};
    engine::Ref<engine::GameObject> trPom;
    engine::Ref<engine::ParticleSystem> psFinishCleaningAll;
    std::weak_ptr<engine::PointerEventData> pointerEventData;
    bool appFoucs = true;

    // The only slot that may be dragged, or any when negative.
    static inline engine::RunStatic<int> OneToolEnabledNo{1};
    // A cleaning animation runs; one at a time for all tools.
    static inline engine::RunStatic<bool> bCleaning{false};

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    // The tool follows the finger in Update.
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void TestObjects();
    void CleaningAnimationFinised();
    void AllCleaned();
    void StartMoveBack();

    static void RegisterMethods(engine::MethodRegistrar<CleaningTool>& m);

    // What each tool kind triggers, plays and stops.
    struct Kind;

private:
    const Kind& ThisKind() const;
    int Layer() const;
    void StopDragAndTests();
    void ShowIndicators(bool shown);
    void StopToolEffects();
    void SetMenuShown(bool shown);
    engine::Routine MoveBack();
};

}  // namespace classroom
