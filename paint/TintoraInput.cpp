// The per-frame input of Tintora: single pointer strokes, line painting and multi-touch.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "paint/ArtSchoolHooks.h"
#include "paint/BitmapBrushesTools.h"
#include "paint/Tintora.h"
#include "paint/VectorBrushesTools.h"

namespace paint {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Used only to word the warnings about an unknown mode. The return after the switch catches a
// value outside the enum, which a cast from stored data could produce.
const char* DrawModeName(DrawMode mode) {
    switch (mode) {
        case DrawMode::Default: return "Default";
        case DrawMode::CustomBrush: return "CustomBrush";
        case DrawMode::FloodFill: return "FloodFill";
        case DrawMode::Pattern: return "Pattern";
        case DrawMode::Stamp: return "Stamp";
    }
    return "?";
}

// The cast drops the fraction, so a point at 12.9 falls on pixel 12 and no rounding moves it to
// 13.
int X(Vector2 p) { return int(p.x); }
int Y(Vector2 p) { return int(p.y); }

}  // namespace

// Multi-touch is tested first and handles line painting itself, so LinePaintingInput runs only
// with multi-touch off. The arming flag is read once at the top: a frame whose input ends the
// stroke and disarms still reaches UpdateTexture, and so its last paint is not left waiting.
void Tintora::Update() {
    if (!drawEnabled) return;
    if (multitouchEnabled)
        MultiTouchInput();
    else if (isLinePaint)
        LinePaintingInput();
    else
        MousePaint();
    UpdateTexture();
}

// Default and Pattern both fall to the vector type, since both paint with the vector brush tools.
int Tintora::StrokeStepType() const {
    switch (drawMode) {
        case DrawMode::CustomBrush: return UStep::kBitmap;
        case DrawMode::Stamp: return UStep::kStamp;
        case DrawMode::FloodFill: return UStep::kFill;
        default: return UStep::kVector;
    }
}

int Tintora::TouchStepType() const {
    if (isLinePaint) return UStep::kLine;
    // Stamps are not placed by touches; such a step records bitmap points.
    return drawMode == DrawMode::Stamp ? UStep::kBitmap : StrokeStepType();
}

// One call runs up to four stages in order: press builds the area lock, held paints the current
// point, the join fills the gap from the previous point, and release closes the undo step. A mouse
// reports no touches, so a count of 0 is also one pointer.
void Tintora::MousePaint() {
    const int fingers = Input::touchCount();
    const bool onePointer = fingers <= 1;
    const bool press = onePointer && Input::GetMouseButtonDown(0);
    const bool held = onePointer && Input::GetMouseButton(0);
    const bool release = onePointer && Input::GetMouseButtonUp(0);
    // A second finger (a pinch, a palm) cuts the stroke short: its step ends here, so that the next
    // stroke does not add its points to it with this stroke's colour and brush.
    if (!onePointer && drawUndoStep && undoEnabled) HandOverStep();
    // Fills are made only by the tap fill.
    if (drawMode == DrawMode::FloodFill) return;

    if (press) {
        ArtSchoolHooks::Painted();
        // The lock has to exist before the held stage below, which can paint the first point in
        // this same call. Without an area lock no step is opened here; the held stage opens it at
        // the first point painted.
        if (useLockArea) {
            const auto point = Aim(PointerScreenPosition());
            if (!point || !drawIntended) return;
            CreateAreaLockMask(X(*point), Y(*point));
            if (undoEnabled) OpenStep(StrokeStepType());
        }
    }

    if (held) {
        const auto point = Aim(PointerScreenPosition());
        if (!point) {
            wentOutside = true;
            return;
        }
        // The shift comes before painting because PaintStrokePoint compares the new point with
        // pixelUVOld to notice a pointer at rest, and the join below measures between the same
        // two.
        pixelUVOld = pixelUV;
        pixelUV = *point;
        // A stroke that left the canvas does not draw across the gap.
        if (wentOutside) {
            pixelUVOld = pixelUV;
            wentOutside = false;
        }
        if (!drawIntended) return;
        if (PaintStrokePoint(pixelUV)) textureNeedsUpdate = true;
        if (!drawUndoStep && undoEnabled) OpenStep(StrokeStepType());
        // The line above guarantees a step whenever undo is on. Stamps are left out because
        // PaintStrokePoint records them itself, and only those really placed.
        if (undoEnabled && drawMode != DrawMode::Stamp) drawUndoStep->drawCoordinates.push_back(pixelUV);
    }

    // A new stroke never joins the end of the previous one.
    if (press) {
        // The held stage has just moved the end of the previous stroke into pixelUVOld. Making
        // both points equal brings the distance below to 0, so nothing is joined on the press.
        if (!Aim(PointerScreenPosition())) return;
        pixelUVOld = pixelUV;
    }

    // The halving is done in integers: brushSize 25 gives 12, so points 12 pixels apart stay
    // unjoined and points 13 apart are joined. Closer stamps are taken to overlap enough.
    if (connectBrushStokes && Vector2::Distance(pixelUVOld, pixelUV) > float(brushSize / 2) && onePointer) {
        if (!drawIntended) return;
        // A mouse without touches draws no joining line.
        if (fingers == 1 && Input::GetTouch(0).phase != TouchPhase::Stationary) JoinStrokePoints(pixelUVOld, pixelUV);
        // Closes the gap just handled, so a following frame without a new point, such as the
        // release, does not draw the same line again.
        pixelUVOld = pixelUV;
        textureNeedsUpdate = true;
    }

    if (release && drawIntended) {
        if (drawEnabled && drawUndoStep && undoEnabled) HandOverStep();
        if (!KeepsArmingIn(kStrokeScene)) Disarm();
    }
}

// Decides whether the stroke should paint at this point at all, then leaves the painting to
// PaintPointTool. A false result keeps the texture from being marked for upload.
bool Tintora::PaintStrokePoint(Vector2 point) {
    switch (drawMode) {
        case DrawMode::Default:
        case DrawMode::Pattern:
            // Without additive colours a resting pointer is skipped. With them it is painted again
            // on each held frame, so the colour can build up.
            if (!useAdditiveColors && point == pixelUVOld) return false;
            break;
        case DrawMode::CustomBrush: break;
        case DrawMode::Stamp:
            // Stamps are spaced by the brush width from the last one placed, not from the last
            // pointer position. With a width of 40, a point 40 pixels away places nothing and one
            // 41 away does.
            if (Vector2::Distance(point, pixelUVStamp) <= float(customBrushWidth)) return false;
            break;
        default:
            engine::Debug::LogWarning(engine::Concat("TRQ: Unknown drawing mode:", DrawModeName(drawMode)));
            return false;
    }
    PaintPointTool(point);
    if (drawMode == DrawMode::Stamp) {
        pixelUVStamp = point;
        if (!drawUndoStep && undoEnabled) OpenStep(UStep::kStamp);
        if (drawUndoStep) drawUndoStep->drawCoordinates.push_back(point);
    }
    return true;
}

// The result tells whether the mode is known, not whether pixels changed: in Default mode a
// brushMode other than Pattern or Default matches no branch, yet true is returned.
bool Tintora::PaintPointTool(Vector2 point) {
    const bool circle = vectorBrushType == VectorBrush::Circle;
    switch (drawMode) {
        case DrawMode::Default:
            if (brushMode == BrushProperties::Pattern)
                VectorBrushesTools::DrawPatternCircle(X(point), Y(point), *this);
            else if (brushMode == BrushProperties::Default && circle)
                VectorBrushesTools::DrawCircle(X(point), Y(point), *this);
            else if (brushMode == BrushProperties::Default)
                VectorBrushesTools::DrawRectangle(X(point), Y(point), *this);
            return true;
        case DrawMode::CustomBrush:
        case DrawMode::Stamp: BitmapBrushesTools::DrawCustomBrush2(X(point), Y(point), *this); return true;
        case DrawMode::Pattern:
            if (circle)
                VectorBrushesTools::DrawPatternCircle(X(point), Y(point), *this);
            else
                VectorBrushesTools::DrawPatternRectangle(X(point), Y(point), *this);
            return true;
        case DrawMode::FloodFill: FillAt(X(point), Y(point)); return true;
    }
    engine::Debug::LogWarning(engine::Concat("TRQ: Unknown drawing mode:", DrawModeName(drawMode)));
    return false;
}

void Tintora::JoinStrokePoints(Vector2 from, Vector2 to) {
    switch (drawMode) {
        case DrawMode::Default:
            if (vectorBrushType == VectorBrush::Circle)
                VectorBrushesTools::DrawLine(from, to, *this);
            else
                VectorBrushesTools::DrawLineWithVectorBrush(from, to, *this);
            return;
        case DrawMode::CustomBrush: return BitmapBrushesTools::DrawLineWithBrush(from, to, *this);
        case DrawMode::Pattern: return VectorBrushesTools::DrawLineWithPattern(from, to, *this);
        case DrawMode::Stamp: return BitmapBrushesTools::DrawStampLineWithBrush(from, to, *this);
        case DrawMode::FloodFill: return;
    }
}

// Line painting: the brush is widened by the edge for the stroke; the edge is painted from the brush
// texture (the edge pattern), the core over it in the paint colour or from the pattern.
void Tintora::WidenLineBrush() {
    // Several fingers can call this in one gesture. With size 24 and edge 6 the first call saves
    // 24 and sets 30; a second one without this guard would save 30, set 36, and leave the brush
    // at 30 after restoring.
    if (lineBrushWidened) return;
    brushSizeTmp = brushSize;
    brushSize += lineEdgeSize;
    lineBrushWidened = true;
}

void Tintora::RestoreLineBrush() {
    // MultiTouchInput calls this on each frame without touches while line painting is on. The
    // guard keeps an old brushSizeTmp from overwriting a size chosen between gestures.
    if (!lineBrushWidened) return;
    brushSize = brushSizeTmp;
    lineBrushWidened = false;
}

TexelSource Tintora::LineEdgeSource() const {
    // An empty source means the line has no edge, and the callers test for it with Valid().
    // Otherwise the result points at customBrushBytes without copying them, so it should be used
    // at once and not kept.
    if (!customBrush || lineEdgeSize <= 0) return {};
    return {&customBrushBytes, customBrush->width(), customBrush->height()};
}

void Tintora::PaintLineEdge(Vector2 point) {
    const TexelSource edge = LineEdgeSource();
    if (edge.Valid()) BitmapBrushesTools::DrawPatternCircle(X(point), Y(point), edge, brushSize / 2, *this);
}

// Expects brushSize to be already widened. For points at 0, 40 and 80 the edge is laid from 40 to
// 80 first, then the core from 0 to 40 and from 40 to 80; laying the core first would let the edge
// cover it.
void Tintora::PaintLineSegments(Vector2 older, Vector2 previous, Vector2 current) {
    const TexelSource edge = LineEdgeSource();
    if (edge.Valid()) {
        BitmapBrushesTools::DrawPatternCircle(X(previous), Y(previous), edge, brushSize / 2, *this);
        BitmapBrushesTools::DrawLineBrush(previous, current, brushSize, true, edge, *this);
    }
    // The core of the previous segment is painted again, over the edge of this one at the joint.
    const int core = brushSize - std::max(lineEdgeSize, 0);
    const TexelSource pattern = PatternSource();
    BitmapBrushesTools::DrawLineBrush(older, previous, core, isPatternLine, pattern, *this);
    BitmapBrushesTools::DrawLineBrush(previous, current, core, isPatternLine, pattern, *this);
}

void Tintora::LinePaintingInput() {
    const bool onePointer = Input::touchCount() <= 1;
    if (onePointer && Input::GetMouseButtonDown(0)) {
        ArtSchoolHooks::Painted();
        const auto point = Aim(PointerScreenPosition());
        if (!point || !drawIntended) return;
        // Must come before OpenStep, which copies the current settings: the step then holds the
        // widened size that PaintLineSegments expects when the line is replayed.
        WidenLineBrush();
        pixelUV = pixelUVOld = pixelUV_older = *point;
        wentOutside = false;
        if (undoEnabled) {
            OpenStep(UStep::kLine);
            drawUndoStep->drawCoordinates.push_back(pixelUV);
        }
        // The press lays only the edge. The core comes with the first segment, once the pointer
        // has moved further than brushSize.
        PaintLineEdge(pixelUV);
        textureNeedsUpdate = true;
        return;
    }
    if (onePointer && Input::GetMouseButton(0)) {
        const auto point = Aim(PointerScreenPosition());
        if (!point) {
            wentOutside = true;
            return;
        }
        if (!drawIntended) return;
        if (wentOutside) {
            // Back on the canvas: the line starts again here.
            pixelUV = pixelUVOld = pixelUV_older = *point;
            // The distance is taken from the last accepted point, not from the last frame, so slow
            // movement adds up until it passes brushSize. Shorter moves return below without being
            // recorded, which keeps the recorded points in step with the painted segments.
            wentOutside = false;
        } else if (Vector2::Distance(*point, pixelUV) > float(brushSize)) {
            pixelUV_older = pixelUVOld;
            pixelUVOld = pixelUV;
            pixelUV = *point;
            PaintLineSegments(pixelUV_older, pixelUVOld, pixelUV);
            textureNeedsUpdate = true;
        } else {
            return;
        }
        if (drawUndoStep) drawUndoStep->drawCoordinates.push_back(pixelUV);
        return;
    }
    if (onePointer && Input::GetMouseButtonUp(0)) {
        if (undoEnabled) HandOverStep();
        RestoreLineBrush();
    }
}

bool Tintora::PaintTouchPoint(int finger, bool repaint) {
    // Reads the finger's slot, so the caller must store the new point there first.
    const Vector2 point = pixelUVs[size_t(finger)];
    switch (drawMode) {
        case DrawMode::Default:
            if (brushMode == BrushProperties::Pattern)
                VectorBrushesTools::DrawPatternCircle(X(point), Y(point), *this);
            else if (brushMode == BrushProperties::Default && vectorBrushType == VectorBrush::Circle)
                VectorBrushesTools::DrawCircle(X(point), Y(point), *this);
            else if (brushMode == BrushProperties::Default)
                VectorBrushesTools::DrawRectangle(X(point), Y(point), *this);
            return true;
        case DrawMode::CustomBrush: BitmapBrushesTools::DrawCustomBrush2(X(point), Y(point), *this); return true;
        case DrawMode::FloodFill:
            if (repaint)
                FillByFlags(X(point), Y(point));
            else
                FillAt(X(point), Y(point));
            return true;
        case DrawMode::Pattern: VectorBrushesTools::DrawPatternCircle(X(point), Y(point), *this); return true;
        case DrawMode::Stamp: return false;
    }
    return false;
}

void Tintora::MultiTouchInput() {
    const std::vector<engine::Touch> touches = Input::touches();
    if (touches.empty()) {
        if (undoEnabled) HandOverStep();
        // The brush size is shared by all fingers, so it is restored only when none is left, not
        // when a single finger lifts.
        if (isLinePaint) RestoreLineBrush();
        return;
    }
    for (const engine::Touch& current : touches) {
        touch = current;
        // The per-finger points hold 20 fingers.
        if (current.fingerId < 0 || current.fingerId >= kFingerSlots) continue;
        const size_t f = size_t(current.fingerId);
        const bool began = current.phase == TouchPhase::Began;

        if (began) {
            const auto point = Aim(current.position);
            if (!point) {
                wentOutside = true;
                return;
            }
            // A later finger can reuse the same id, so its slot is cleared of the earlier
            // gesture's points before anything is joined.
            pixelUVs[f] = pixelUVOlds[f] = pixelUV_olders[f] = *point;
            wentOutside = false;
            if (useLockArea) CreateAreaLockMask(X(*point), Y(*point));
            if (isLinePaint) WidenLineBrush();
            if (undoEnabled && !drawUndoStep) OpenStep(TouchStepType());
        }

        if (began || current.phase == TouchPhase::Moved) {
            if (const auto point = Aim(current.position)) {
                pixelUVOlds[f] = pixelUVs[f];
                pixelUVs[f] = *point;
                if (isLinePaint) {
                    PaintLineSegments(pixelUV_olders[f], pixelUVOlds[f], pixelUVs[f]);
                    textureNeedsUpdate = true;
                } else if (PaintTouchPoint(int(f), false)) {
                    textureNeedsUpdate = true;
                }
                // Fingers share one step, and the first to lift hands it over. A finger still
                // moving then finds no step and opens another here.
                if (!drawUndoStep && undoEnabled) OpenStep(TouchStepType());
                if (undoEnabled) {
                    drawUndoStep->drawCoordinates.push_back(pixelUVs[f]);
                    // Has to follow the push_back, because it files the index of the last recorded
                    // point under this finger.
                    if (isLinePaint) drawUndoStep->AddTouchCoordinate(current.fingerId);
                }
                // Together with the last shift in the loop this keeps three points per finger.
                // Going from A to B to C, the first move paints with (A, A, B) and the second with
                // (A, B, C).
                pixelUV_olders[f] = pixelUVOlds[f];
            }
        }

        if (began) pixelUVOlds[f] = pixelUV_olders[f] = pixelUVs[f];
        // A finger that moved far in one frame has its point painted once more; no line joins them.
        if (Vector2::Distance(pixelUVs[f], pixelUVOlds[f]) > float(brushSize)) {
            if (isLinePaint)
                PaintLineSegments(pixelUV_olders[f], pixelUVOlds[f], pixelUVs[f]);
            else
                PaintTouchPoint(int(f), true);
            textureNeedsUpdate = true;
        }
        pixelUVOlds[f] = pixelUVs[f];

        if (current.phase == TouchPhase::Ended && undoEnabled) HandOverStep();
    }
}

}  // namespace paint
