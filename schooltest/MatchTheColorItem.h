#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class UILineRenderer;
}

namespace schooltest {

// A fruit or a colour shape of match the colour. Its line (a polyline on its first child, point 0 at the
// item) follows the finger while a drag that began here goes on; point 1 is the line's end relative to the
// item, in canvas reference units. Screen points are read through the line's own canvas, so the end sits
// under the finger on every screen. A switched-off item receives no pointer events, so a matched line stays.
class MatchTheColorItem : public engine::BehaviourOf<MatchTheColorItem>,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IPointerEnterHandler {
public:
    // Scene data: a fruit and its shape share the index.
    int index = 0;

    // Raised when a line drawn from an item of another index reaches this one: a wrong answer, which scene
    // data shows.
    engine::Event<> mismatched;

    engine::Ref<engine::UILineRenderer> lineRenderer;
    engine::Vector3 pos{};
    bool matched = false;

    void Awake() override;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;

    // Moves the line's end, relative to the item.
    void SetEndOffset(engine::Vector2 offset);
    engine::Vector2 EndOffset() const;

private:
    engine::Vector2 ScreenPosition() const;
    // The end offset that puts the line's end under a screen point.
    engine::Vector2 OffsetTo(engine::Vector2 screen) const;
};

}  // namespace schooltest
