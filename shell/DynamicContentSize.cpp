/*
 * Measures the first child of a scroll content, resizes the content to hold the children with
 * spacing around them, then places them one after another. SetSizeAndChildern only starts the
 * routine LayOut, so sizes and positions are not yet updated when it returns. Each step feeds the
 * next: item size, then content length, then positions.
 */
#include "shell/DynamicContentSize.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/RectTransform.h"

namespace shell {

namespace {
engine::RectTransform* RectOf(engine::Transform* transform) { return dynamic_cast<engine::RectTransform*>(transform); }
}  // namespace

void DynamicContentSize::SetSizeAndChildern() { StartRoutine(LayOut()); }

engine::Routine DynamicContentSize::LayOut() {
    co_await engine::EndOfFrame();
    engine::RectTransform* content = RectOf(transform());
    if (!content) {
        engine::Debug::LogWarning(engine::Concat("DynamicContentSize needs a rectangle: ", name()));
        co_return;
    }
    const int n = content->childCount();
    if (n == 0) co_return;
    engine::RectTransform* first = RectOf(content->GetChild(0));
    if (!first) co_return;
    first->SetLocalScale({1, 1, 1});
    itemSize = isVertical ? first->rect().height : first->rect().width;

    // n items have n + 1 gaps: 3 items of 100 with spacing 10 give 4 * 10 + 3 * 100 = 340.
    const float total = itemSpacing * static_cast<float>(n + 1) + itemSize * static_cast<float>(n);
    const engine::Vector2 contentSize = content->sizeDelta();
    content->SetSizeDelta(isVertical ? engine::Vector2{contentSize.x, total} : engine::Vector2{total, contentSize.y});
    // Read after the resize, so the items take the content's current size across the list.
    const engine::Rect area = content->rect();

    // Centre of the first item, counted from zero: 340 / 2 - 10 - 50 = 110, then 0 and -110, as
    // each step takes off 110.
    float position = total / 2 - itemSpacing - itemSize / 2;
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* child = RectOf(content->GetChild(i));
        if (!child) continue;
        child->SetLocalScale({1, 1, 1});
        if (isVertical) {
            child->SetSizeDelta({area.width, itemSize});
            child->SetLocalPosition({0, position, 0});
        } else {
            child->SetSizeDelta({itemSize, area.height});
            child->SetLocalPosition({position, 0, 0});
        }
        position -= itemSpacing + itemSize;
    }
}

void DynamicContentSize::RegisterMethods(engine::MethodRegistrar<DynamicContentSize>& m) {
    m.Add("SetSizeAndChildern", &DynamicContentSize::SetSizeAndChildern);
}

}  // namespace shell
