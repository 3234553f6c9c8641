#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "paint/PackedPicture.h"
#include "paint/PaintCanvas.h"
#include "paint/PaintTypes.h"
#include "paint/UStep.h"

namespace paint {

class PaintUndoManager;

// The painting component on the canvas object of a painting scene. It owns the picture buffer `pixels`
// (and the mask, lock, clearing and undo buffers of PaintCanvas), paints into it with the brush and fill
// tools, and uploads it as the canvas texture `tex` at most once per frame.
//
// Callers set the canvas (SetDrawingTexture, SetMandalaTexture, SetMandalaMask), pick the tool (the three
// brush operations), arm painting through `drawEnabled` and `drawIntended`, and trigger a tap fill with
// DrawOnPointerUp. The engine disarms both after each stroke and tap fill, except in the scenes
// "ClassroomCleanUpScene" (strokes) and "TentAssembly" (tap fills).
class Tintora : public engine::BehaviourOf<Tintora>, public PaintCanvas {
public:
    static constexpr int kFingerSlots = 20;
    static constexpr const char* kStrokeScene = "ClassroomCleanUpScene";
    static constexpr const char* kTapFillScene = "TentAssembly";

    // Set in scene data (the PaintCanvas fields, brushMode to paintThreshold, are part of this list).
    bool drawEnabled = false;
    engine::Ref<PaintUndoManager> undoController;
    engine::LayerMask paintLayerMask = engine::LayerMask(engine::Physics::DefaultRaycastLayers);
    bool createCanvasMesh = false;
    bool connectBrushStokes = true;
    DrawMode drawMode = DrawMode::CustomBrush;
    std::string targetTexture = std::string(engine::Material::kMainTex);
    engine::FilterMode filterMode = engine::FilterMode::Point;
    bool useMaskImage = false;
    std::shared_ptr<engine::Texture2D> maskTex;
    std::shared_ptr<engine::Texture2D> customBrush;
    // The picture as the drawing was set, where undoing stops.
    PackedPicture undoPixels;
    bool undoEnabled = false;
    std::shared_ptr<UStep> drawUndoStep;
    std::vector<uint8_t> clearPixels;
    std::shared_ptr<engine::Texture2D> tex;
    engine::Touch touch;
    engine::RaycastHit hit;
    bool wentOutside = false;
    bool usingClearingImage = false;
    engine::Vector2 pixelUV;
    engine::Vector2 pixelUVOld;
    std::vector<engine::Vector2> pixelUVs;
    std::vector<engine::Vector2> pixelUVOlds;
    // Far off any canvas, so that the first stamp is always placed.
    engine::Vector2 pixelUVStamp{5000, 5000};
    bool textureNeedsUpdate = false;
    std::shared_ptr<engine::Texture2D> pattenTexture;
    engine::Ref<engine::GameObject> raySource;
    bool useAlternativeRay = false;
    bool multitouchEnabled = false;
    bool isLinePaint = false;
    int lineEdgeSize = 0;
    engine::Vector2 pixelUV_older;
    std::vector<engine::Vector2> pixelUV_olders;
    VectorBrush vectorBrushType = VectorBrush::Circle;
    bool isPatternLine = false;
    int brushSizeTmp = 24;
    bool useSmartFloodFill = false;
    bool drawIntended = false;
    bool floodFillDrawn = false;
    std::shared_ptr<engine::Texture2D> maskToShow;

    void Start() override;
    void Update() override;

    // The canvas from a texture: its size, its pixels as the picture, shown through `tex`.
    bool SetDrawingTexture(const std::shared_ptr<engine::Texture2D>& texture);
    bool SetMandalaTexture(const std::shared_ptr<engine::Texture2D>& texture, engine::FilterMode mode);
    // The outline mask from a drawing of the canvas's size, each channel binarised at 0.3.
    bool SetMandalaMask(const std::shared_ptr<engine::Texture2D>& texture, engine::FilterMode mode);
    void ReadClearingImage();
    void ClearImage();

    bool SetBitmapBrush(const std::shared_ptr<engine::Texture2D>& brushTexture, BrushProperties brushType,
                        bool isAditiveBrush, bool brushCanDrawOnBlack, engine::Color brushColor, bool usesLockMasks,
                        bool useBrushAlpha, const std::shared_ptr<engine::Texture2D>& brushPattern);
    bool SetVectorBrush(VectorBrush type, int sizeX, int sizeY, engine::Color brushColor,
                        const std::shared_ptr<engine::Texture2D>& pattern, bool isAditiveBrush,
                        bool brushCanDrawOnBlack, bool usesLockMasks, bool useBrushAlpha);
    bool SetFloodFIllBrush(engine::Color floodColor, bool usesLockMasks);
    void SetLineBrush(int sizeOfBrush, int edgeSize, engine::Color color,
                      const std::shared_ptr<engine::Texture2D>& lineCorePattern,
                      const std::shared_ptr<engine::Texture2D>& lineEdgePattern);
    void SetMaskTextureMode();

    // The tap fill at the pointer.
    void DrawOnPointerUp();
    void UpdateTexture();
    void CopyUndoPixels(std::vector<uint8_t>& destiniation) const;
    void ReadCurrentCustomBrush();
    void ReadCurrentCustomPattern(const std::shared_ptr<engine::Texture2D>& patternTexture);
    void EquilizePixelUVs() { pixelUVOld = pixelUV; }
    bool CompareThreshold(uint8_t a, uint8_t b) const;
    // The area lock at pixel (x, y), with the lock fill chosen by (useThreshold, useMaskLayerOnly).
    void CreateAreaLockMask(int x, int y);
    // The tap fill's choice of fill at pixel (x, y): the automatic-mask fill with useSmartFloodFill,
    // otherwise FillByFlags.
    void FillAt(int x, int y);
    // The fill chosen by (useThreshold, useMaskLayerOnly).
    void FillByFlags(int x, int y);

    // Line painting, shared by the live input and the undo replay: the edge at a point, and the edge and
    // core segments from `older` through `previous` to `current`.
    void PaintLineEdge(engine::Vector2 point);
    void PaintLineSegments(engine::Vector2 older, engine::Vector2 previous, engine::Vector2 current);

    // Uploads `pixels` as `tex`, which keeps no copy of its own beside the uploaded one.
    void UploadPicture();
    // Uploads the part of `pixels` that the tools painted since the last upload (`painted`), and no more.
    void UploadPainted();

    // The single-pointer input of the per-frame step (which runs it while painting is armed and neither
    // multi-touch nor line painting is on), for callers that drive it themselves.
    void MousePaint();
    // Paints once with the current point tool where a ray from the object's position along its forward
    // direction hits the canvas, and uploads the picture; recorded as an undo step of its own when undo
    // is on. A ray that misses the canvas paints nothing.
    void ImmediateDraw(engine::GameObject* raySource);
    // True when a ray through the screen position hits the canvas at a pixel inside the area lock.
    bool IsRaycastInsideMask(engine::Vector2 screenPosition);

    static void RegisterMethods(engine::MethodRegistrar<Tintora>& m);

private:
    // The pixel point under a screen position on the canvas, or none when the ray misses it or hits
    // another collider first. Hits on the far edge are pulled onto the last pixel.
    std::optional<engine::Vector2> Aim(engine::Vector2 screenPoint);
    // Keeps a texture of that size (RGBA32) with the settings of a new one, or makes one: a new page
    // of the same size allocates nothing. Its pixels are left to the caller to load.
    static void ReuseOrMake(std::shared_ptr<engine::Texture2D>& texture, int width, int height);
    std::optional<engine::Vector2> AimAlong(const engine::Ray& ray);
    // Whether there is a texture of the picture's size to upload to; logs when there is none of its size.
    bool PictureFitsTexture() const;
    engine::Vector2 PointerScreenPosition() const;
    engine::Material* CanvasMaterial() const;
    void BuildCanvasMesh();
    void CheckCanvasParts() const;
    // A new undo step of the type with the engine's current settings and no points yet.
    std::shared_ptr<UStep> NewStep(int type) const;
    void OpenStep(int type) { drawUndoStep = NewStep(type); }
    // Hands the open step to the undo manager and closes it.
    void HandOverStep();
    void HandOver(std::shared_ptr<UStep> step);
    bool KeepsArmingIn(const char* sceneName) const;
    void Disarm();

    void LinePaintingInput();
    void MultiTouchInput();
    // The undo step type of a stroke with the current tool.
    int StrokeStepType() const;
    int TouchStepType() const;
    // The single pointer's point tool at the current point of a stroke; returns whether it painted (which
    // marks the texture for upload).
    bool PaintStrokePoint(engine::Vector2 point);
    // The point tool of drawMode at a point (in fill mode the fill), with none of a stroke's conditions;
    // false for an unknown mode.
    bool PaintPointTool(engine::Vector2 point);
    void JoinStrokePoints(engine::Vector2 from, engine::Vector2 to);
    // The multi-touch point tool at a finger's current point; a repaint fills without the smart fill.
    bool PaintTouchPoint(int finger, bool repaint);
    TexelSource LineEdgeSource() const;
    void WidenLineBrush();
    void RestoreLineBrush();

    // The mask from a drawing of the canvas's size, into maskPixels and maskToShow; `source` names the
    // drawing's pixels (0 when not known).
    void MakeMask(const engine::Texture2D& texture, uint64_t source);

    // Line painting widens the brush by the edge once per gesture, however many fingers land.
    bool lineBrushWidened = false;
    // The content (Texture2D::contentId) of the texture the page was last laid from, when known, and that
    // of `tex` as that page left it; the same of maskToShow as the last mask left it (its drawing is
    // fillScratch.maskDrawing).
    uint64_t pageSource_ = 0, pageShown_ = 0, maskShown_ = 0;
};

}  // namespace paint
