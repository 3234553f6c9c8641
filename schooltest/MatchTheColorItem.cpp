#include "schooltest/MatchTheColorItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UILineRenderer.h"
#include "schooltest/MatchTheColorGameManager.h"

namespace schooltest {

void MatchTheColorItem::Awake() {
    if (transform()->childCount() > 0)
        lineRenderer = transform()->GetChild(0)->gameObject()->GetComponent<engine::UILineRenderer>();
    if (!lineRenderer) engine::Debug::LogError(engine::Concat("MatchTheColorItem ", gameObject()->name, ": no line"));
    engine::GameObject* canvas = engine::GameObject::Find(MatchTheColorGameManager::kCanvasPath);
    auto* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
    if (scaler && scaler->referenceResolution.x > 0 && scaler->referenceResolution.y > 0) {
        ratio = {engine::Screen::width() / scaler->referenceResolution.x,
                 engine::Screen::height() / scaler->referenceResolution.y, 1};
    }
}

engine::Vector2 MatchTheColorItem::ScreenPosition() const {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 world = transform()->position();
    const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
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
    const engine::Vector2 offset = (eventData.position - ScreenPosition()) / ratio.x;
    pos = {offset.x, offset.y, 0};
    SetEndOffset(offset);
}

void MatchTheColorItem::OnEndDrag(engine::PointerEventData&) {
    MatchTheColorGameManager::startedMatching = engine::Ref<MatchTheColorItem>();
    SetEndOffset({0, 0});
}

void MatchTheColorItem::OnPointerEnter(engine::PointerEventData&) {
    engine::Ref<MatchTheColorItem> started = MatchTheColorGameManager::startedMatching;
    if (!started || started.get() == this || started->index != index) return;
    matched = true;
    started->SetEndOffset((ScreenPosition() - started->ScreenPosition()) / ratio.x);
    if (const auto& manager = MatchTheColorGameManager::Instance.get()) manager->Matched(index);
    started->SetEnabled(false);
    MatchTheColorGameManager::startedMatching = engine::Ref<MatchTheColorItem>();
    SetEnabled(false);
}

}  // namespace schooltest
