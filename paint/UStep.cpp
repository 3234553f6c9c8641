/*
 * Copies the engine's paint settings into an undo step and back again, so that a stroke's points
 * can be painted anew under the settings it was made with. The two copies mirror each other field
 * by field; a setting added to one needs its counterpart in the other. For line painting by touch,
 * the step also sorts its recorded points by finger.
 */
#include "paint/UStep.h"

#include <algorithm>

#include "engine/platform/Debug.h"
#include "paint/PaintUtils.h"
#include "paint/Tintora.h"

namespace paint {

void UStep::SetStepPropertiesFromEngine(const Tintora& paintEngine) {
    brushMode = paintEngine.brushMode;
    drawMode = paintEngine.drawMode;
    // In line painting the brush is widened before the step is opened, so this size includes the
    // edge.
    brushSize = paintEngine.brushSize;
    brushTexture = paintEngine.customBrush;
    patternTexture = paintEngine.pattenTexture;
    useAdditiveColors = paintEngine.useAdditiveColors;
    canDrawOnBlack = paintEngine.canDrawOnBlack;
    paintColor = PaintUtils::BytesToColor(paintEngine.paintColor);
    useLockArea = paintEngine.useLockArea;
    useCustomBrushAlpha = paintEngine.useCustomBrushAlpha;
    connectBrushStrokes = paintEngine.connectBrushStokes;
    useMaskLayerOnly = paintEngine.useMaskLayerOnly;
    useTreshold = paintEngine.useThreshold;
    useMaskImage = paintEngine.useMaskImage;
    brushAlphaStrength = paintEngine.brushAlphaStrength;
    vectorBrushType = paintEngine.vectorBrushType;
    brushWidth = paintEngine.customBrushWidth;
    brushHeight = paintEngine.customBrushHeight;
    isLine = paintEngine.isLinePaint;
    lineEgdeSize = paintEngine.lineEdgeSize;
    isPatternLine = paintEngine.isPatternLine;
}

// Overwrites the engine's current settings, so a caller that needs them afterwards has to save
// them first. Only the texture references are set here: customBrushBytes, from which the line edge
// is painted, is not reloaded.
void UStep::SetPropertiesFromStep(Tintora& paintEngine) const {
    paintEngine.brushMode = brushMode;
    paintEngine.drawMode = drawMode;
    paintEngine.brushSize = brushSize;
    paintEngine.customBrush = brushTexture;
    paintEngine.pattenTexture = patternTexture;
    paintEngine.useAdditiveColors = useAdditiveColors;
    paintEngine.canDrawOnBlack = canDrawOnBlack;
    paintEngine.paintColor = PaintUtils::ColorToBytes(paintColor);
    paintEngine.useLockArea = useLockArea;
    paintEngine.useCustomBrushAlpha = useCustomBrushAlpha;
    paintEngine.connectBrushStokes = connectBrushStrokes;
    paintEngine.useMaskLayerOnly = useMaskLayerOnly;
    paintEngine.useThreshold = useTreshold;
    paintEngine.useMaskImage = useMaskImage;
    paintEngine.brushAlphaStrength = brushAlphaStrength;
    paintEngine.vectorBrushType = vectorBrushType;
    paintEngine.customBrushWidth = brushWidth;
    paintEngine.customBrushHeight = brushHeight;
    paintEngine.isLinePaint = isLine;
    paintEngine.lineEdgeSize = lineEgdeSize;
    paintEngine.isPatternLine = isPatternLine;
}

void UStep::AddTouchCoordinate(int fId) {
    if (drawCoordinates.empty()) {
        engine::Debug::LogWarning("TRQ: AddTouchCoordinate with no recorded point; nothing recorded");
        return;
    }
    auto entry = std::find_if(touchCoordinates.begin(), touchCoordinates.end(),
                              [fId](const TouchCoordinates& t) { return t.fingerId == fId; });
    // The iterator is taken from insert because growing the vector can invalidate the old one.
    if (entry == touchCoordinates.end()) entry = touchCoordinates.insert(touchCoordinates.end(), {fId, {}});
    // The point just appended is the last one: with three points recorded, index 2 is stored.
    entry->coordinatesIndex.push_back(static_cast<int>(drawCoordinates.size()) - 1);
}

}  // namespace paint
