#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class CanvasGroup;
class EventSystem;
}  // namespace engine

namespace classroom {

// The first screen of the home scene: a row of child panels ("Panel01", "Panel02", ...) that slides under
// the finger and snaps to a child, the centred one drawn larger. A tap on the centred child picks it.
class KidsCarousel : public engine::BehaviourOf<KidsCarousel>,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerClickHandler {
public:
    // Scene data; the second panel is an advert placeholder, removed at start.
    std::vector<engine::Ref<engine::GameObject>> ItemPanels;
    engine::Ref<engine::GameObject> ContentHolder;
    engine::Ref<engine::Button> Next;
    engine::Ref<engine::Button> Prev;
    float dragThresholdCM = 0.5f;

    int ActiveItemNo = 0;
    int SelectedChild = -1;
    float itemDistanceX = 0;
    engine::Vector3 startPos;
    bool b_Enabled = false;
    bool bDrag = false;
    bool bInertia = false;
    bool bSnapToPosition = false;
    float speedX = 0;
    float prevX = 0;
    engine::Vector3 diffPos;
    engine::Vector3 DragPosition;
    engine::Ref<engine::CanvasGroup> BlockAll;
    engine::Ref<engine::EventSystem> eventSystem;

    void Start() override;
    void FixedUpdate() override;

    void btnNext();
    void btnPrevious();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Rest x of the holder with child k centred.
    float RestX(int k) const { return startPos.x - itemDistanceX * k; }

    static void RegisterMethods(engine::MethodRegistrar<KidsCarousel>& m);

private:
    void Step(int by);
    void Rescale(int index);
    void UpdateArrows();
    engine::Vector3 FingerWorld(const engine::PointerEventData& eventData) const;
    int LastChild() const { return static_cast<int>(ItemPanels.size()) - 1; }
    void PlaceHolder(float x);
};

}  // namespace classroom
