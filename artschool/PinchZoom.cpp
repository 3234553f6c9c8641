/*
 * Sorts presses into three outcomes: permission to paint, a tap fill, or a moved and scaled panel.
 * A press stores its position and the panel's offset from the finger, then grants drawing at once
 * or by a delayed call that later events can cancel. The second finger's press stores the pinch
 * geometry and opens the gate for Update, which then scales and places the panel frame by frame.
 * One-finger drags use the same offset field and the same clamp.
 */
#include "artschool/PinchZoom.h"

#include <algorithm>

#include "artschool/SubMenusController.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

namespace artschool {

using engine::Vector2;
using engine::Vector3;

namespace {
Vector3 Flat(Vector2 v) { return {v.x, v.y, 0}; }
}  // namespace

void PinchZoom::RegisterMethods(engine::MethodRegistrar<PinchZoom>& m) {
    m.Add("DrawIsIntended", &PinchZoom::DrawIsIntended);
}

void PinchZoom::DrawIsIntended() {
    if (paintEngine) paintEngine->drawIntended = true;
}

bool PinchZoom::InFloodFill() const { return paintEngine && paintEngine->drawMode == paint::DrawMode::FloodFill; }

float PinchZoom::Width() const { return objectToScale ? objectToScale->sizeDelta().x : 0; }

void PinchZoom::OnPointerDown(engine::PointerEventData& eventData) {
    oneFingerZoom = true;
    pointerDownPos = eventData.position;
    if (eventData.pointerId <= 0) {
        touchInside = true;
        // OnDrag adds this offset back, so the panel does not jump to the finger: with the panel
        // at 30 and a press at 200 it is -170, and a drag to 210 asks for 40.
        if (objectToScale) offsetVector = objectToScale->localPosition() - Flat(eventData.position);
        if (!SubMenusController::StickerMode && paintEngine) paintEngine->drawEnabled = true;
    }
    if (eventData.pointerId == 1) SecondFingerDown();
    // Drops a call still pending from an earlier press, so that a second finger restarts the
    // delay.
    CancelInvoke("DrawIsIntended");
    if (InFloodFill())
        paintEngine->drawIntended = true;
    else
        Invoke("DrawIsIntended", kIntentSeconds);
}

void PinchZoom::SecondFingerDown() {
    // The event can arrive after the first finger has lifted: without two touches there is no pinch.
    if (engine::Input::touchCount() < 2 || !objectToScale) return;
    const Vector2 a = engine::Input::GetTouch(0).position, b = engine::Input::GetTouch(1).position;
    midX = (a.x + b.x) / 2;
    midY = (a.y + b.y) / 2;
    offsetVector = objectToScale->localPosition() - Vector3{midX, midY, 0};
    engine::Camera* camera = engine::Camera::main();
    const Vector3 screen = camera ? camera->WorldToScreenPoint(objectToScale->position()) : Vector3{};
    preNorm = {screen.x - midX, screen.y - midY, 0};
    norm = preNorm.normalized();
    // Stores the gap between fingers and panel as a share of the scaled width, which Update
    // multiplies by the new width. A gap of 100 on a 400 wide panel at scale 1 gives 0.25; at
    // scale 2 that is 200, and subtracting preNorm leaves a shift of 100.
    const float span = Width() * objectToScale->localScale().x;
    // A panel without width gives the pinch no lever: the zoom then keeps the panel's centre in place.
    magnitudeFactor = span != 0 ? preNorm.magnitude() / span : 0;
    inputUpdated = true;
}

void PinchZoom::OnBeginDrag(engine::PointerEventData& eventData) {
    CancelInvoke("DrawIsIntended");
    if (!InFloodFill() && eventData.pointerId == 0 && paintEngine) paintEngine->drawIntended = true;
}

void PinchZoom::OnPointerUp(engine::PointerEventData& eventData) {
    pointerUpPos = eventData.position;
    CancelInvoke("DrawIsIntended");
    if (InFloodFill() && Vector2::Distance(pointerDownPos, pointerUpPos) <= kTapDistance)
        paintEngine->DrawOnPointerUp();
    if (eventData.pointerId <= 0) {
        touchInside = false;
        offsetVector = {};
    }
    // The lift of any finger ends both gestures; a pinch resumes only after a new second-finger
    // press.
    oneFingerZoom = false;
    inputUpdated = false;
}

void PinchZoom::OnDrag(engine::PointerEventData& eventData) {
    if (!oneFingerZoom || engine::Input::touchCount() != 1 || !InFloodFill() || !objectToScale) return;
    // Half of what the zoom adds to the width: 400 at scale 2 allows 200 either way, and scale 1
    // allows none. A scale below 1 would make it negative and break std::clamp's rule that the
    // lower bound must not exceed the upper.
    clamper = Width() * 0.5f * (objectToScale->localScale().x - 1);
    preClampedPosition = Flat(eventData.position) + offsetVector;
    PlaceClamped(preClampedPosition);
}

void PinchZoom::PlaceClamped(Vector3 position) {
    objectToScale->SetLocalPosition(
        {std::clamp(position.x, -clamper, clamper), std::clamp(position.y, -clamper, clamper), 0});
}

void PinchZoom::Update() {
    if (engine::Input::touchCount() != 2 || !inputUpdated) return;
    oneFingerZoom = false;
    t0 = engine::Input::GetTouch(0);
    t1 = engine::Input::GetTouch(1);
    CancelInvoke("DrawIsIntended");
    // Comes before the touchInside test, so two fingers withdraw the permission to paint even when
    // the panel will not zoom.
    if (paintEngine) paintEngine->drawIntended = false;
    if (!touchInside || !objectToScale) return;

    t0PrevPos = t0.position - t0.deltaPosition;
    t1PrevPos = t1.position - t1.deltaPosition;
    prevTouchDeltaMag = Vector2::Distance(t0PrevPos, t1PrevPos);
    touchDeltaMag = Vector2::Distance(t0.position, t1.position);
    deltaMagnitudeDiff = prevTouchDeltaMag - touchDeltaMag;
    factor = deltaMagnitudeDiff * zoomSpeed;

    // Spreading fingers make factor negative, so subtracting it enlarges: a distance going from
    // 200 to 250 at speed 0.01 gives -0.5, and scale 1 becomes 1.5.
    Vector3 scale = objectToScale->localScale() - Vector3{factor, factor, 0};
    if (scale.x < 1)
        scale = {1, 1, 1};
    else if (scale.x > scaleMax)
        scale = {scaleMax, scaleMax, 1};
    objectToScale->SetLocalScale(scale);

    clamper = Width() * 0.5f * (scale.x - 1);
    midX = (t0.position.x + t1.position.x) / 2;
    midY = (t0.position.y + t1.position.y) / 2;
    lenghtX = Width() * scale.x;
    preClampedPosition = Vector3{midX, midY, 0} + offsetVector + norm * (magnitudeFactor * lenghtX) - preNorm;
    // Fingers that move together at a constant distance leave factor at zero, so they do not pan
    // the panel.
    if (factor != 0) PlaceClamped(preClampedPosition);
}

void PinchZoom::OnApplicationPause(bool) { touchInside = false; }

}  // namespace artschool
