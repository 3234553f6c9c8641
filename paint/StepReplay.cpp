/*
 * Repaints a recorded step by choosing a painter from the step's type, which walks the recorded
 * points in order and calls the brush, line or fill tools on the engine. Nothing is kept between
 * calls: the picture, the colours and the sizes all live in the engine, and only a pattern is
 * loaded from the step here.
 */
#include "paint/StepReplay.h"

#include <algorithm>

#include "engine/platform/Debug.h"
#include "paint/BitmapBrushesTools.h"
#include "paint/PixelLine.h"
#include "paint/Tintora.h"
#include "paint/VectorBrushesTools.h"

namespace paint {

namespace {

int X(engine::Vector2 p) { return PixelLine::Truncate(p.x); }
int Y(engine::Vector2 p) { return PixelLine::Truncate(p.y); }

// Each segment gets the point before its start as well. The second point has none, so the first
// stands in twice: A, B, C, D give the edge at A, then (A, A, B), (A, B, C) and (B, C, D).
void LineThrough(const std::vector<engine::Vector2>& points, Tintora& paintEngine) {
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            paintEngine.PaintLineEdge(points[0]);
        else
            paintEngine.PaintLineSegments(points[i >= 2 ? i - 2 : 0], points[i - 1], points[i]);
    }
}

}  // namespace

void StepReplay::Apply(const UStep& step, Tintora& paintEngine) {
    switch (step.type) {
        case UStep::kBitmap: return Bitmap(step, paintEngine);
        case UStep::kVector: return Vector(step, paintEngine);
        case UStep::kFill: return Fills(step, paintEngine);
        case UStep::kStamp: return Stamps(step, paintEngine);
        case UStep::kLine: return Lines(step, paintEngine);
        default: return;  // sticker steps change no pixels
    }
}

void StepReplay::Bitmap(const UStep& step, Tintora& paintEngine) {
    const auto& points = step.drawCoordinates;
    switch (step.brushMode) {
        case BrushProperties::Pattern:
            // A step without a pattern texture leaves the engine's current pattern in use. Pattern
            // strokes are stamped at the recorded points alone, without joining lines.
            paintEngine.ReadCurrentCustomPattern(step.patternTexture);
            for (engine::Vector2 p : points) BitmapBrushesTools::DrawCustomBrush2(X(p), Y(p), paintEngine);
            return;
        case BrushProperties::Simple:
        case BrushProperties::Default:
            for (size_t i = 0; i < points.size(); ++i) {
                BitmapBrushesTools::DrawCustomBrush2(X(points[i]), Y(points[i]), paintEngine);
                if (i > 0) BitmapBrushesTools::DrawLineWithBrush(points[i - 1], points[i], paintEngine);
            }
            return;
        case BrushProperties::Clear: return;
    }
}

void StepReplay::Vector(const UStep& step, Tintora& paintEngine) {
    const bool circle = step.vectorBrushType == VectorBrush::Circle;
    // Modes other than Pattern and Default paint nothing here.
    if (step.brushMode == BrushProperties::Pattern) {
        paintEngine.ReadCurrentCustomPattern(step.patternTexture);
        for (engine::Vector2 p : step.drawCoordinates) {
            if (circle)
                VectorBrushesTools::DrawPatternCircle(X(p), Y(p), paintEngine);
            else
                VectorBrushesTools::DrawPatternRectangle(X(p), Y(p), paintEngine);
        }
    } else if (step.brushMode == BrushProperties::Default) {
        for (engine::Vector2 p : step.drawCoordinates) {
            if (circle)
                VectorBrushesTools::DrawCircle(X(p), Y(p), paintEngine);
            else
                VectorBrushesTools::DrawRectangle(X(p), Y(p), paintEngine);
        }
    }
}

void StepReplay::Fills(const UStep& step, Tintora& paintEngine) {
    // The order counts: a later fill runs on the picture the earlier ones left.
    for (engine::Vector2 p : step.drawCoordinates) paintEngine.FillAt(X(p), Y(p));
}

void StepReplay::Stamps(const UStep& step, Tintora& paintEngine) {
    const auto& points = step.drawCoordinates;
    for (size_t i = 0; i < points.size(); ++i) {
        BitmapBrushesTools::DrawCustomBrush2(X(points[i]), Y(points[i]), paintEngine);
        if (i > 0) BitmapBrushesTools::DrawStampLineWithBrush(points[i - 1], points[i], paintEngine);
    }
}

void StepReplay::Lines(const UStep& step, Tintora& paintEngine) {
    if (!paintEngine.multitouchEnabled || step.touchCoordinates.empty())
        return LineThrough(step.drawCoordinates, paintEngine);
    // The fingers' points share one list, so each finger's indices pick out its own. With indices
    // 0, 2, 4 and 1, 3, two separate lines are painted, not one that jumps between the fingers.
    for (const TouchCoordinates& finger : step.touchCoordinates) {
        std::vector<engine::Vector2> points;
        for (int index : finger.coordinatesIndex) {
            if (index < 0 || size_t(index) >= step.drawCoordinates.size()) {
                engine::Debug::LogWarning(engine::Concat("TRQ: line step of finger ", finger.fingerId, " names point ",
                                                         index, " of ", step.drawCoordinates.size(), "; skipped"));
                // The points on either side of a skipped one become neighbours and are joined
                // directly.
                continue;
            }
            points.push_back(step.drawCoordinates[size_t(index)]);
        }
        LineThrough(points, paintEngine);
    }
}

}  // namespace paint
