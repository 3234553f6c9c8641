/*
 * Turns pointer events into tool positions and calls the hooks that each tool overrides.
 * OnBeginDrag sets bDrag when dragging is enabled, and moves are ignored without it.
 */
#include "buswash/DragTool.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace buswash {

const engine::MethodTable& DragTool::OwnMethods() {
    static const engine::MethodTable none;
    return none;
}

engine::Vector3 DragTool::Pointer(engine::Vector2 screen) const {
    engine::Vector3 p = PointerWorldPosition(screen, kDragDepth);
    // Taking the tool's own z keeps a drag from changing its depth.
    p.z = transform()->position().z;
    return p;
}

void DragTool::KeepOffsetTo(engine::Vector2 screen) {
    diffPos = transform()->position() - Pointer(screen);
    diffPos.z = 0;
}

void DragTool::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!bEnableDrag) return;
    bDrag = true;
    x = eventData.position.x;
    y = eventData.position.y;
    KeepOffsetTo(eventData.position);
    PauseHelp();
    OnDragStarted();
}

void DragTool::OnDrag(engine::PointerEventData& eventData) {
    if (!bEnableDrag || !bDrag) return;
    x = eventData.position.x;
    y = eventData.position.y;
    if (PlacedByPointer()) transform()->SetPosition(MoveLimits().Clamp(Pointer(eventData.position) + diffPos));
    OnMoved();
}

void DragTool::OnEndDrag(engine::PointerEventData& eventData) {
    if (bEnableDrag && bDrag) {
        const engine::Vector3 at = PlacedByPointer() ? Pointer(eventData.position) + diffPos : transform()->position();
        transform()->SetPosition(EndLimits().Clamp(at));
    }
    // From here on the code runs even when dragging was disabled midway, so that a tool's
    // OnDragEnded still stops its repeating test and sound.
    bDrag = false;
    OnDragEnded();
    if (ResumesHelpAtEnd()) ResumeHelp();
}

}  // namespace buswash
