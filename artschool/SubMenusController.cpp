/*
 * Switches the menus around the canvas by playing animations, toggling the brush controls and
 * tinting icons. The static StickerMode links the parts: StickersButton sets it, the other two
 * mode buttons clear it through LeaveStickerMode, and PinchZoom reads it to decide whether a press
 * enables drawing. Start shows the menus in tap-fill state. DeleteButton resets the page, the undo
 * steps and the stickers together.
 */
#include "artschool/SubMenusController.h"

#include "artschool/PaintSetUp.h"
#include "artschool/Sticker.h"
#include "artschool/StickersController.h"
#include "engine/core/Object.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "paint/PaintUndoManager.h"

namespace artschool {

using engine::Concat;
using engine::Debug;
using engine::GameObject;

void SubMenusController::RegisterMethods(engine::MethodRegistrar<SubMenusController>& m) {
    m.Add("SetPalette", &SubMenusController::SetPalette);
    m.Add("MarkCurrentDrawMode", &SubMenusController::MarkCurrentDrawMode);
    m.Add("FloodFillButton", &SubMenusController::FloodFillButton);
    m.Add("BrushButton", &SubMenusController::BrushButton);
    m.Add("StickersButton", &SubMenusController::StickersButton);
    m.Add("SetStickersDragEnabled", &SubMenusController::SetStickersDragEnabled);
    m.Add("ShadesIn", &SubMenusController::ShadesIn);
    m.Add("ShadesOut", &SubMenusController::ShadesOut);
    m.Add("MarkShade", &SubMenusController::MarkShade);
    m.Add("MarkColor", &SubMenusController::MarkColor);
    m.Add("MarkBrushe", &SubMenusController::MarkBrushe);
    m.Add("ColorsButtonLeft", &SubMenusController::ColorsButtonLeft);
    m.Add("ColorsButtonRight", &SubMenusController::ColorsButtonRight);
    m.Add("DeleteButton", &SubMenusController::DeleteButton);
}

void SubMenusController::Start() {
    SetPalette(0);
    if (stickerButtonsHolder)
        for (engine::Transform* button : stickerButtonsHolder->transform()->children())
            if (button->childCount() > 0) button->GetChild(0)->gameObject()->SetActive(false);
    // The flag is static and outlives this component, so it is reset here and not left to its
    // initial value.
    StickerMode = false;
    ShadesShown = true;
    // Hidden until brush mode, and like every hidden menu they take no taps.
    ShowBrushControls(brushControlls.get(), false);
    ShowBrushControls(brushBitmaps.get(), false);
    MarkCurrentDrawMode(kFloodFillIcon);
}

void SubMenusController::SetPalette(int index) {
    if (index < 0 || index >= int(palettes.size())) {
        Debug::LogWarning(Concat("SubMenusController.SetPalette: no palette ", index));
        return;
    }
    if (!shadesHolder) {
        Debug::LogWarning("SubMenusController.SetPalette: no shades holder");
        return;
    }
    const std::vector<engine::Color>& colors = palettes[size_t(index)].color;
    const auto& shades = shadesHolder->transform()->children();
    if (colors.size() < shades.size())
        Debug::LogWarning(Concat("SubMenusController: palette ", index, " has ", colors.size(), " colours for ",
                                 shades.size(), " shades; the others keep theirs"));
    for (size_t k = 0; k < shades.size(); ++k) {
        // A shade beyond the end of the palette keeps its colour: with 6 colours and 8 shades, the
        // last two are left as they were.
        if (auto* image = shades[k]->gameObject()->GetComponent<engine::Image>(); image && k < colors.size())
            image->SetColor(colors[k]);
        // This is the second child; the mark that MarkInRow handles is the first, so it survives a
        // change of palette.
        if (shades[k]->childCount() > 1) shades[k]->GetChild(1)->gameObject()->SetActive(false);
    }
}

// An index that matches no icon turns them all white. Empty slots are skipped but still count, so
// the positions must stay in line with the icon constants.
void SubMenusController::MarkCurrentDrawMode(int index) {
    for (size_t i = 0; i < butonIcons.size(); ++i)
        if (butonIcons[i])
            butonIcons[i]->SetColor(int(i) == index ? engine::Color(kMarkedIcon) : engine::Color::white());
}

void SubMenusController::ShowBrushControls(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    // Alpha alone would leave invisible controls usable, so interactable has to change with it.
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
}

void SubMenusController::Play(engine::Animator* animator, const char* state) {
    if (animator) animator->Play(state);
}

bool SubMenusController::LeaveStickerMode() {
    // Keeps the mode buttons from replaying the panel animations when the stickers are already
    // closed.
    if (!StickerMode) return false;
    Play(stickers.get(), "HideStickers");
    Play(colorsAndBrushes.get(), "ShowColorsAndBrushes");
    StickerMode = false;
    // With dragging off and nothing selected, the stickers stop reacting to presses meant for
    // painting, and no selection frame stays on the picture.
    SetStickersDragEnabled(false);
    StickersController::SelectSticker(nullptr);
    return true;
}

void SubMenusController::FloodFillButton() {
    ShowBrushControls(brushControlls.get(), false);
    ShowBrushControls(brushBitmaps.get(), false);
    LeaveStickerMode();
    MarkCurrentDrawMode(kFloodFillIcon);
}

void SubMenusController::BrushButton() {
    ShowBrushControls(brushControlls.get(), true);
    ShowBrushControls(brushBitmaps.get(), true);
    // Set only when the stickers panel was really open; the next ShadesIn then plays its animation
    // and ShadesOut does nothing.
    if (LeaveStickerMode()) ShadesShown = true;
    MarkCurrentDrawMode(kBrushIcon);
}

void SubMenusController::StickersButton() {
    Play(colorsAndBrushes.get(), "HideColorsAndBrushes");
    Play(stickers.get(), "ShowStickers");
    StickerMode = true;
    // PinchZoom only ever turns this on, so it is turned off here; StickerMode then keeps later
    // presses from turning it on again.
    if (paintEngine) paintEngine->drawEnabled = false;
    SetStickersDragEnabled(true);
    if (stickersHolder && stickersHolder->transform()->childCount() > 0)
        StickersController::SelectSticker(
            stickersHolder->transform()->GetChild(stickersHolder->transform()->childCount() - 1)->gameObject());
    MarkCurrentDrawMode(kStickersIcon);
}

void SubMenusController::SetStickersDragEnabled(bool enabled) {
    if (!stickersHolder) return;
    for (engine::Transform* child : stickersHolder->transform()->children())
        if (auto* sticker = child->gameObject()->GetComponent<Sticker>()) sticker->SetEnabled(enabled);
}

void SubMenusController::ShadesIn() {
    // ShadesIn clears the flag and ShadesOut sets it, so a repeated call in the same direction
    // does not restart the animation.
    if (!ShadesShown) return;
    Play(colorsAndBrushes.get(), "ShadesIn");
    ShadesShown = false;
}

void SubMenusController::ShadesOut() {
    if (ShadesShown) return;
    Play(colorsAndBrushes.get(), "ShadesOut");
    ShadesShown = true;
}

void SubMenusController::MarkInRow(GameObject* row, int index, std::string_view rowName) {
    if (!row) {
        Debug::LogWarning(Concat("SubMenusController: no ", rowName, " row to mark"));
        return;
    }
    const auto& items = row->transform()->children();
    // Marks are cleared before the index is checked, so an invalid index leaves the row with no
    // mark and not with the old one.
    for (engine::Transform* item : items)
        if (item->childCount() > 0) item->GetChild(0)->gameObject()->SetActive(false);
    if (index < 0 || index >= int(items.size())) {
        Debug::LogWarning(Concat("SubMenusController: no item ", index, " in the ", rowName, " row; none marked"));
        return;
    }
    // An item without children has nothing to show, so it stays unmarked without a warning.
    if (items[size_t(index)]->childCount() > 0) items[size_t(index)]->GetChild(0)->gameObject()->SetActive(true);
}

void SubMenusController::MarkShade(int index) { MarkInRow(shadesHolder.get(), index, "shade"); }
void SubMenusController::MarkColor(int index) { MarkInRow(colorsHolder.get(), index, "palette"); }
void SubMenusController::MarkBrushe(int index) { MarkInRow(brushesHolder.get(), index, "brush"); }

void SubMenusController::ScrollColors(float by) {
    engine::Transform* t = transform()->Find(kScrollRect);
    auto* scroll = t ? t->gameObject()->GetComponent<engine::ScrollRect>() : nullptr;
    if (!scroll) {
        Debug::LogWarning(Concat("SubMenusController: no scroll view \"", kScrollRect, "\""));
        return;
    }
    // The position is a fraction of the scrollable range, so a step of 0.1 moves a tenth of it and
    // ten presses cross it from end to end.
    scroll->SetHorizontalNormalizedPosition(scroll->horizontalNormalizedPosition() + by);
}

void SubMenusController::ColorsButtonLeft() { ScrollColors(-kScrollStep); }
void SubMenusController::ColorsButtonRight() { ScrollColors(kScrollStep); }

void SubMenusController::DeleteButton() {
    GameObject* canvas = GameObject::Find("Canvas");
    // This path is relative to the canvas, unlike kPaintPanel, which starts with "Canvas" and goes
    // to GameObject::Find.
    engine::Transform* t = canvas ? canvas->transform()->Find(kDeleteButton) : nullptr;
    engine::Button* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (button) button->SetInteractable(false);

    // Each target is looked up on its own, so a missing one costs only its own part and the rest
    // of the page is still cleared.
    GameObject* setUpObject = GameObject::Find(kPaintSetUp);
    if (auto* setUp = setUpObject ? setUpObject->GetComponent<PaintSetUp>() : nullptr)
        setUp->SetUpQuadPaint();
    else
        Debug::LogWarning(Concat("SubMenusController: no PaintSetUp on \"", kPaintSetUp, "\"; the page stays"));
    GameObject* panel = GameObject::Find(kPaintPanel);
    // Steps refer to sticker objects, so they are dropped before the stickers are destroyed and
    // none is left pointing at a destroyed one.
    if (auto* undo = panel ? panel->GetComponent<paint::PaintUndoManager>() : nullptr)
        undo->ClearSteps();
    else
        Debug::LogWarning(Concat("SubMenusController: no undo manager on \"", kPaintPanel, "\""));
    if (stickersHolder)
        for (engine::Transform* child : stickersHolder->transform()->children())
            engine::Object::Destroy(child->gameObject());
    StickersController::SelectSticker(nullptr);
    // Clearing the page does not close the stickers panel, so drawing has to be off when this
    // returns, whatever the calls above did to the flag.
    if (StickerMode && paintEngine) paintEngine->drawEnabled = false;
    if (button) button->SetInteractable(true);
}

}  // namespace artschool
