#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "paint/Tintora.h"

namespace artschool {

// On the paint panel, which holds the canvas and the stickers. It tells the painting engine whether a
// press is meant as painting (at once in tap-fill mode, after kIntentSeconds in a brush mode, so that a
// finger that starts a pinch leaves no paint), turns a short tap into a tap fill, zooms the panel with two
// fingers and, in tap-fill mode, pans it with one. Positions are screen pixels.
class PinchZoom : public engine::BehaviourOf<PinchZoom>,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler {
public:
    static constexpr float kIntentSeconds = 0.05f;
    // A press and release at most this far apart is a tap.
    static constexpr float kTapDistance = 10;

    // Set in scene data.
    float zoomSpeed = 0.01f;
    float scaleMax = 3;
    engine::Ref<engine::RectTransform> objectToScale;
    engine::Ref<paint::Tintora> paintEngine;

    // Working state.
    engine::Vector2 pointerDownPos;
    engine::Vector2 pointerUpPos;
    engine::Vector3 offsetVector;
    bool touchInside = false;
    bool oneFingerZoom = false;
    bool inputUpdated = false;
    float midX = 0;
    float midY = 0;
    engine::Vector3 preNorm;
    engine::Vector3 norm;
    float magnitudeFactor = 0;
    engine::Touch t0;
    engine::Touch t1;
    engine::Vector2 t0PrevPos;
    engine::Vector2 t1PrevPos;
    float prevTouchDeltaMag = 0;
    float touchDeltaMag = 0;
    float deltaMagnitudeDiff = 0;
    float factor = 0;
    float lenghtX = 0;
    float clamper = 0;
    engine::Vector3 preClampedPosition;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    void DrawIsIntended();

    static void RegisterMethods(engine::MethodRegistrar<PinchZoom>& m);

private:
    bool InFloodFill() const;
    float Width() const;
    void SecondFingerDown();
    // The panel's local position, each axis clamped to what the zoom leaves room for.
    void PlaceClamped(engine::Vector3 position);
};

}  // namespace artschool
