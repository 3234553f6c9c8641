/*
 * Draws a line from an item to the finger and decides on a match when the pointer enters another
 * item. The item where the drag began records itself in the manager's static; the entered item
 * reads it there and compares the indices. A match fixes the line, reports to the manager and
 * switches both items off, while the end of an unmatched drag takes the line back.
 */
#include "schooltest/MatchTheColorItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILineRenderer.h"
#include "schooltest/MatchTheColorGameManager.h"

namespace schooltest {

void MatchTheColorItem::Awake() {
    if (transform()->childCount() > 0)
        lineRenderer = transform()->GetChild(0)->gameObject()->GetComponent<engine::UILineRenderer>();
    if (!lineRenderer) engine::Debug::LogError(engine::Concat("MatchTheColorItem ", gameObject()->name, ": no line"));
}

engine::Vector2 MatchTheColorItem::ScreenPosition() const { return engine::Canvas::ScreenPointOf(*transform()); }

// Gives zero when there is no line or the point cannot be converted, so the line then collapses
// onto the item.
engine::Vector2 MatchTheColorItem::OffsetTo(engine::Vector2 screen) const {
    const auto* line = lineRenderer ? dynamic_cast<const engine::RectTransform*>(lineRenderer->transform()) : nullptr;
    engine::Vector2 local{};
    if (!line || !engine::Canvas::ScreenPointToLocalPoint(*line, screen, local)) return {};
    return local;
}

void MatchTheColorItem::SetEndOffset(engine::Vector2 offset) {
    if (lineRenderer) lineRenderer->SetPoint(1, offset);
}

engine::Vector2 MatchTheColorItem::EndOffset() const {
    if (!lineRenderer || lineRenderer->points.size() < 2) return {};
    return lineRenderer->points[1];
}

void MatchTheColorItem::OnBeginDrag(engine::PointerEventData&) {
    SetEndOffset({0, 0});
    MatchTheColorGameManager::startedMatching = engine::Ref<MatchTheColorItem>(this);
}

void MatchTheColorItem::OnDrag(engine::PointerEventData& eventData) {
    if (matched) return;
    const engine::Vector2 offset = OffsetTo(eventData.position);
    pos = {offset.x, offset.y, 0};
    SetEndOffset(offset);
}

void MatchTheColorItem::OnEndDrag(engine::PointerEventData&) {
    MatchTheColorGameManager::startedMatching = engine::Ref<MatchTheColorItem>();
    SetEndOffset({0, 0});
}

void MatchTheColorItem::OnPointerEnter(engine::PointerEventData&) {
    engine::Ref<MatchTheColorItem> started = MatchTheColorGameManager::startedMatching;
    // Nothing is being dragged, or the pointer has come back to the item where the drag began.
    if (!started || started.get() == this) return;
    if (started->index != index) {
        // The drag stays open after a wrong item, so the same line can still be taken on to the
        // right one.
        mismatched.Invoke();
        return;
    }
    matched = true;
    // The line belongs to the item where the drag began, so that item works out the offset; its
    // end moves from the finger to this item's own screen position.
    started->SetEndOffset(started->OffsetTo(ScreenPosition()));
    if (const auto& manager = MatchTheColorGameManager::Instance.get()) manager->Matched(index);
    started->SetEnabled(false);
    // Cleared here so that items the pointer crosses later in the same drag find no start to
    // compare with.
    MatchTheColorGameManager::startedMatching = engine::Ref<MatchTheColorItem>();
    SetEnabled(false);
}

}  // namespace schooltest
