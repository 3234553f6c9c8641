#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class CanvasGroup;
class EventSystem;
class Sprite;
}  // namespace engine

namespace classroom {

// The home scene's room picker: three panels (previous, centre, next) refilled as the player swipes or steps
// through the slots. Slot 1 is room 1, slot 2 an advert placeholder that is removed and skipped, slot s from
// 3 to 7 room s - 1. A tap on the centred open room enters it.
class ItemsSlider : public engine::BehaviourOf<ItemsSlider>,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerClickHandler {
public:
    static constexpr int kLastSlot = 7;

    // The centred slot; a room left writes its room number here, which the next visit turns into a slot.
    static inline engine::RunStatic<int> ActiveItemNo{1};

    // Scene data.
    std::array<engine::Ref<engine::GameObject>, 3> ItemPanels;
    std::vector<std::shared_ptr<engine::Sprite>> ItemSprites;
    engine::Ref<engine::GameObject> NativaAdsPanel;
    engine::Ref<engine::Button> Next;
    engine::Ref<engine::Button> Prev;
    float dragThresholdCM = 0.5f;
    float speedLimit = 2;
    float nextItemTresholdX = 1;

    bool b_Enabled = false;
    bool bEnableDrag = true;
    bool bDrag = false;
    bool bInertia = false;
    float speedX = 0;
    float prevX = 0;
    engine::Vector3 diffPos;
    engine::Vector3 startPos;
    engine::Vector3 ActiveItemPosition;
    float itemDistanceX = 0;
    float dist1 = 0;
    bool bNativeAdRemoved = false;
    engine::Ref<engine::CanvasGroup> BlockAll;
    float inactiveX = 0.3f;
    engine::Ref<engine::EventSystem> eventSystem;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void SetRooms();
    void btnNext();
    void btnPrevious();
    void UkloniNativeAds();
    void ChangeNext();
    void ChangePrevious();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The room a slot shows: 1 for slot 1, s - 1 from slot 3 on.
    static int RoomOfSlot(int slot) { return slot <= 1 ? 1 : slot - 1; }
    // The slot a stored room number opens on, kept within the slots.
    static int SlotOfRoom(int room);

    static void RegisterMethods(engine::MethodRegistrar<ItemsSlider>& m);

private:
    engine::Routine SetUpAfter();
    engine::Routine Snap();
    void FillPanel(engine::GameObject* panel, int room);
    void PlaceCentre(float x);
    void FollowNeighbours();
    void ActivatePanels();
    void BlockForStep();
    bool InputOpen() const;
    engine::Vector3 FingerWorld(const engine::PointerEventData& eventData, float depth) const;
    engine::GameObject* Panel(int index) const { return ItemPanels[index].get(); }
    void SetInteractable(engine::Button* button, bool on);
};

}  // namespace classroom
