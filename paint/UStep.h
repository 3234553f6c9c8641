#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "paint/PaintTypes.h"
#include "paint/TouchCoordinates.h"

namespace engine {
class Texture2D;
}

namespace paint {

class Tintora;

// One step of the undo history: a stroke, a tap fill or a sticker action. Painting steps hold the engine
// settings and the recorded points, never pixels. A new record has every field zero, false or empty.
class UStep {
public:
    // Painting: 0 bitmap stroke, 1 vector stroke, 2 tap fill, 3 stamp stroke, 4 line-painting stroke.
    // Stickers: −1 made, −2 moved, resized or turned, −3 deleted.
    int type = 0;
    BrushProperties brushMode = BrushProperties::Clear;
    DrawMode drawMode = DrawMode::Default;
    int brushSize = 0;
    std::shared_ptr<engine::Texture2D> brushTexture;
    std::shared_ptr<engine::Texture2D> patternTexture;
    bool useAdditiveColors = false;
    bool canDrawOnBlack = false;
    engine::Color paintColor{0, 0, 0, 0};
    bool useLockArea = false;
    bool useCustomBrushAlpha = false;
    bool connectBrushStrokes = false;
    bool useMaskLayerOnly = false;
    bool useTreshold = false;
    bool useMaskImage = false;
    float brushAlphaStrength = 0;
    // The recorded pixel points, in order.
    std::vector<engine::Vector2> drawCoordinates;
    VectorBrush vectorBrushType = VectorBrush::Circle;
    int brushWidth = 0;
    int brushHeight = 0;
    bool isLine = false;
    int lineEgdeSize = 0;
    bool isPatternLine = false;
    // Per finger, which points are its own (multi-touch line painting).
    std::vector<TouchCoordinates> touchCoordinates;
    // The sticker's placement before a −2 step.
    engine::Vector2 stickerLocalPos;
    engine::Vector3 stickerScale;
    engine::Quaternion stickerRotation{0, 0, 0, 0};
    engine::Ref<engine::GameObject> sticker;

    static constexpr int kBitmap = 0, kVector = 1, kFill = 2, kStamp = 3, kLine = 4;
    static constexpr int kStickerMade = -1, kStickerChanged = -2, kStickerDeleted = -3;
    bool IsPainting() const { return type >= kBitmap && type <= kLine; }

    // Copies every recorded engine setting into the step, and back (the paint threshold is not one).
    void SetStepPropertiesFromEngine(const Tintora& paintEngine);
    void SetPropertiesFromStep(Tintora& paintEngine) const;
    // Records that the newest point of drawCoordinates belongs to finger fId.
    void AddTouchCoordinate(int fId);
};

}  // namespace paint
