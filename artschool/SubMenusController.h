#pragma once

#include <string_view>
#include <vector>

#include "artschool/PaletteAsset.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "paint/Tintora.h"

namespace artschool {

// The art school's menus on "Canvas/PaintMenu/SubMenus": the three mode buttons (stickers, tap fill,
// brush) and their marked icons, the colours-and-brushes panel with its shade row and palettes, the
// stickers panel, the brush controls that show only in brush mode, and clearing the page. The painting
// mode and colour themselves are set by PaintSetUp.
class SubMenusController : public engine::BehaviourOf<SubMenusController> {
public:
    static constexpr engine::Color32 kMarkedIcon{203, 255, 0, 255};
    static constexpr int kStickersIcon = 0, kFloodFillIcon = 1, kBrushIcon = 2;
    static constexpr float kScrollStep = 0.1f;
    static constexpr const char* kScrollRect = "ColorsAndBrushes/AnimationHolder/Colors/ScrollRect";
    static constexpr const char* kDeleteButton = "PaintMenu/UI/AnimationHolder/Delete";
    static constexpr const char* kPaintSetUp = "PaintSetUpManager";
    static constexpr const char* kPaintPanel = "Canvas/PaintMenu/Paint/PaintPanel";

    // Set in scene data.
    engine::Ref<paint::Tintora> paintEngine;
    engine::Ref<engine::GameObject> stickersHolder;
    engine::Ref<engine::CanvasGroup> brushControlls;
    engine::Ref<engine::CanvasGroup> brushBitmaps;
    engine::Ref<engine::Animator> colorsAndBrushes;
    engine::Ref<engine::Animator> stickers;
    engine::Ref<engine::GameObject> stickerButtonsHolder;
    engine::Ref<engine::GameObject> shadesHolder;
    std::vector<PaletteAsset> palettes;
    engine::Ref<engine::GameObject> colorsHolder;
    engine::Ref<engine::GameObject> brushesHolder;
    std::vector<engine::Ref<engine::Image>> butonIcons;

    // The stickers panel is open: a press on the canvas does not arm painting.
    static inline engine::RunStatic<bool> StickerMode{false};
    bool ShadesShown = true;

    void Start() override;

    void SetPalette(int index);
    void MarkCurrentDrawMode(int index);
    void FloodFillButton();
    void BrushButton();
    void StickersButton();
    void SetStickersDragEnabled(bool enabled);
    void ShadesIn();
    void ShadesOut();
    void MarkShade(int index);
    void MarkColor(int index);
    void MarkBrushe(int index);
    void ColorsButtonLeft();
    void ColorsButtonRight();
    void DeleteButton();

    static void RegisterMethods(engine::MethodRegistrar<SubMenusController>& m);

private:
    static void ShowBrushControls(engine::CanvasGroup* group, bool shown);
    // Closes the stickers panel and opens the colours panel; true when it was open.
    bool LeaveStickerMode();
    static void Play(engine::Animator* animator, const char* state);
    // Hides the first child of every item of the row, then shows that of item `index`.
    static void MarkInRow(engine::GameObject* row, int index, std::string_view rowName);
    void ScrollColors(float by);
};

}  // namespace artschool
