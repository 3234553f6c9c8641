#pragma once

#include "buswash/ToolDrag.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
}

namespace buswash {

// The drag convention of the tools the player drags over the vehicle: at the drag start the offset to the
// pointer is kept and the help pointer pauses; moves place the tool (kept in its move limits); at the end it
// is placed once more within its end limits and the help pointer's countdown restarts.
class DragTool : public engine::Behaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    bool bEnableDrag = true;
    bool bDrag = false;
    engine::Ref<engine::Animator> anim;
    float x = 0, y = 0;
    engine::Vector3 diffPos;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    static const engine::MethodTable& OwnMethods();

protected:
    virtual DragLimits MoveLimits() const = 0;
    virtual DragLimits EndLimits() const = 0;
    virtual void OnDragStarted() {}
    virtual void OnMoved() {}
    virtual void OnDragEnded() {}
    // Whether the end of a drag frees the help pointer (a docked pump keeps it paused).
    virtual bool ResumesHelpAtEnd() const { return true; }
    // Tools that follow the pointer themselves are only clamped at the end.
    virtual bool PlacedByPointer() const { return true; }
    void KeepOffsetTo(engine::Vector2 screen);
    engine::Vector3 Pointer(engine::Vector2 screen) const;
};

}  // namespace buswash
