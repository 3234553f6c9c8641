#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Slider.h"
#include "paint/PaintTypes.h"
#include "paint/PaintUndoManager.h"
#include "paint/Tintora.h"

namespace artschool {

// The colouring set-up on "PaintSetUpManager": it builds the brush sets, gives the canvas a blank sheet
// of paper with the current drawing's outline as its mask, switches between tap fill and the bitmap
// brushes, applies colours and palettes, moves to the next drawing, runs undo and answers the clear
// dialog. The scene starts in tap-fill mode with drawing 0, two seconds after it opens; brush and colour
// operations before that are refused (the set-up would overwrite them).
class PaintSetUp : public engine::BehaviourOf<PaintSetUp> {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    static constexpr int kCanvasSize = 1024;
    static constexpr engine::Color32 kPaper{245, 236, 227, 255};
    static constexpr engine::Color32 kStartColor{255, 197, 197, 255};
    static constexpr int kBrushSets = 10;
    static constexpr int kBrushSizes = 5;
    // Brush sets from this one on paint continuously; those below it place stamps.
    static constexpr int kFirstCustomBrushSet = 6;
    static constexpr const char* kShadesPath = "Canvas/PaintMenu/SubMenus/ColorsAndBrushes/AnimationHolder/Shades";
    static constexpr const char* kSubMenusPath = "Canvas/PaintMenu/SubMenus";
    static constexpr const char* kNextDrawingButton = "PaintMenu/UI/AnimationHolder/NextDrawing";
    static constexpr const char* kPaintPanel = "PaintMenu/Paint/PaintPanel";
    static constexpr const char* kDialogPath = "Canvas/PopUps/PopUpDialog";
    static constexpr const char* kDialogHeader = "AnimationHolder/Body/HeaderHolder/TextHeader";
    static constexpr const char* kHomeQuestion = "Go to Home Screen?";

    // Set in scene data.
    bool drawingIsVisible = false;
    std::vector<std::shared_ptr<engine::Texture2D>> drawings;
    Sprites bmp1, bmp2, bmp3, bmp4, bmp5, bmp6, bmp7, bmp8, bmp9, bmp10;
    engine::Ref<paint::Tintora> paintEngine;
    engine::Ref<engine::Slider> brushSize;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<paint::PaintUndoManager> undoManager;

    // State.
    int currentDrawing = 0;
    std::vector<Sprites> bmps;
    int bmpsIndex = 0;
    int bmpIndex = 0;
    std::shared_ptr<engine::Texture2D> currentBrush;
    paint::DrawMode currentDrawMode = paint::DrawMode::Stamp;
    engine::Color currentColor = kStartColor;
    engine::Ref<engine::GameObject> currentShade;
    engine::FilterMode tempFilterMode = engine::FilterMode::Bilinear;

    void Start() override;

    void ChangeBitmap(int index);
    void UpdateBmpIndex();
    void UpdateBrushSize();
    void SetUpBitmapBrush();
    void SetUpFloodFillBrush();
    void ChangeColor(engine::GameObject* shade);
    void ChangePalette(int index);
    void EnableDrawing();
    void NextDrawing();
    void StartUndoCoroutine();
    void PopUpDialogYesButton();
    void SetDrawing();
    void SetUpQuadPaint();
    static std::shared_ptr<engine::Texture2D> GenerateColoredTex(int width, int height, engine::Color32 color);
    void PaintingFinished() {}

    // True once the two-second set-up has run.
    bool isSetUp() const { return !bmps.empty(); }

    static void RegisterMethods(engine::MethodRegistrar<PaintSetUp>& m);

private:
    engine::Routine FirstPage();
    engine::Routine SetUp();
    engine::Routine NextDrawingRoutine();
    engine::Routine UndoRoutine();
    // False (logged) before the set-up or without a canvas.
    bool Ready(std::string_view operation) const;
    // The slider's value truncated to a brush size; a value outside the sizes is logged and clamped.
    int SliderBrushIndex() const;
    // The brush texture of size bmpIndex in set bmpsIndex; none (logged) when the set lacks that sprite.
    std::shared_ptr<engine::Texture2D> BrushTexture() const;
    void SetButtonInteractable(std::string_view pathBelowCanvas, bool on) const;
    static void ClearPage();
    // The blank sheet every page starts from, made once: the canvas copies it, never changes it.
    const std::shared_ptr<engine::Texture2D>& Paper();

    std::shared_ptr<engine::Texture2D> paper_;
};

}  // namespace artschool
