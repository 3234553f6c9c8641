#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include "buswash/ToolDrag.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace buswash {

// What the water hose and the water gun share: they hang on hoses from the compressor (the pieces are the
// sprites of the objects with the tool's tag), are pressed on their collider and steer towards the
// pointer with a limited speed while pressed, and are switched on and off by the controller.
class WaterTool : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spritesCompressor;
    bool bEnableDrag = true;
    bool bDrag = false;
    engine::Ref<engine::Animator> anim;
    float x = 0, y = 0;
    engine::Vector3 diffPos;
    engine::Vector3 destinationPos;
    engine::Vector3 difVelocity;
    std::string LeftToBeCleaned;

    void SetVisible(bool visible);
    // The hose pieces are shown: the tool is out.
    bool HoseShown() const;
    void Activate();
    void Deactivate();

    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnDisable() override;

    static const engine::MethodTable& OwnMethods();

protected:
    // The tool's particulars.
    virtual float maxSpeedOf() const = 0;
    virtual float minSpeedOf() const = 0;
    virtual DragLimits MoveLimits() const = 0;
    virtual DragLimits EndLimits() const = 0;
    virtual engine::Vector3 RestPosition() const = 0;
    virtual void OnPress() = 0;
    virtual void OnMoved() {}
    virtual void OnRelease() = 0;
    virtual void OnSwitchedOff() {}
    // Undoes a piece whose routine was ended by the switch-off before it gave its star.
    virtual void RollBackPieceInHand() {}
    void CollectHosePieces(const char* tag);
    engine::Routine DeactivateWaterHose();
};

}  // namespace buswash
