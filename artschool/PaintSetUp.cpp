/*
 * Prepares and drives the colouring canvas. Start launches two coroutines: one lays the page in
 * the first frames, the other fills the brush sets two seconds later, picks the starting colour
 * and turns tap fill on. After that, brush calls flow from the slider and set number through
 * BrushTexture and SetUpBitmapBrush into the paint engine, and colour calls read a shade's image.
 * Changing the drawing and undoing run as coroutines under the loading overlay.
 */
#include "artschool/PaintSetUp.h"

#include <algorithm>
#include <cmath>

#include "artschool/SubMenusController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "paint/PaintUtils.h"
#include "shell/MenuManager.h"

namespace artschool {

using engine::Concat;
using engine::Debug;
using engine::GameObject;

namespace {
// The path is relative to the canvas and so leaves out "Canvas/". The result is null when either
// the canvas or the path is missing, and callers must test it.
engine::Transform* BelowCanvas(std::string_view path) {
    GameObject* canvas = GameObject::Find("Canvas");
    return canvas ? canvas->transform()->Find(path) : nullptr;
}

SubMenusController* Menus() {
    GameObject* holder = GameObject::Find(PaintSetUp::kSubMenusPath);
    SubMenusController* menus = holder ? holder->GetComponent<SubMenusController>() : nullptr;
    if (!menus) Debug::LogWarning(Concat("PaintSetUp: no SubMenusController on \"", PaintSetUp::kSubMenusPath, "\""));
    return menus;
}

engine::Image* ImageOf(engine::Transform* t) { return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr; }
}  // namespace

void PaintSetUp::RegisterMethods(engine::MethodRegistrar<PaintSetUp>& m) {
    m.Add("ChangeBitmap", &PaintSetUp::ChangeBitmap);
    m.Add("UpdateBmpIndex", &PaintSetUp::UpdateBmpIndex);
    m.Add("UpdateBrushSize", &PaintSetUp::UpdateBrushSize);
    m.Add("SetUpBitmapBrush", &PaintSetUp::SetUpBitmapBrush);
    m.Add("SetUpFloodFillBrush", &PaintSetUp::SetUpFloodFillBrush);
    m.Add("ChangeColor", &PaintSetUp::ChangeColor);
    m.Add("ChangePalette", &PaintSetUp::ChangePalette);
    m.Add("EnableDrawing", &PaintSetUp::EnableDrawing);
    m.Add("NextDrawing", &PaintSetUp::NextDrawing);
    m.Add("StartUndoCoroutine", &PaintSetUp::StartUndoCoroutine);
    m.Add("PopUpDialogYesButton", &PaintSetUp::PopUpDialogYesButton);
    m.Add("SetDrawing", &PaintSetUp::SetDrawing);
    m.Add("SetUpQuadPaint", &PaintSetUp::SetUpQuadPaint);
    m.Add("PaintingFinished", &PaintSetUp::PaintingFinished);
}

void PaintSetUp::Start() {
    StartRoutine("FirstPage", FirstPage());
    StartRoutine("SetUp", SetUp());
}

engine::Routine PaintSetUp::FirstPage() {
    // The first page is laid while the scene opens, so that the canvas's memory is not first touched in the
    // frame of the set-up, which lays it again in place: a frame after the scene's first, when the canvas
    // has set itself up without a page.
    co_await engine::NextFrame();
    // The paper first, and the drawing's outline in the next frame, where the paper laid again is there
    // already: neither frame takes all of the page's new memory.
    SetUpQuadPaint();
    co_await engine::NextFrame();
    // SetDrawing hands this mode to both paper and outline. It is worked out here as well because
    // SetUp, which does the same, is still waiting at this point.
    tempFilterMode = drawingIsVisible ? engine::FilterMode::Point : engine::FilterMode::Bilinear;
    SetDrawing();
}

engine::Routine PaintSetUp::SetUp() {
    co_await engine::Wait(2);
    // Filling bmps is what makes isSetUp() true and opens the operations guarded by Ready. Nothing
    // below suspends the coroutine, so no other call can come between this line and the end of the
    // set-up.
    bmps = {bmp1, bmp2, bmp3, bmp4, bmp5, bmp6, bmp7, bmp8, bmp9, bmp10};
    bmpsIndex = 0;
    // Both indices must be set before BrushTexture, which reads them to choose the sprite.
    bmpIndex = SliderBrushIndex();
    currentBrush = BrushTexture();
    currentColor = kStartColor;
    GameObject* shades = GameObject::Find(kShadesPath);
    if (shades && shades->transform()->childCount() > 0)
        currentShade = shades->transform()->GetChild(0)->gameObject();
    else
        Debug::LogWarning(Concat("PaintSetUp: no shades at \"", kShadesPath, "\""));
    currentDrawing = 0;
    tempFilterMode = drawingIsVisible ? engine::FilterMode::Point : engine::FilterMode::Bilinear;
    // Uses currentColor, so it has to follow the assignment of the start colour.
    SetUpFloodFillBrush();
    SetDrawing();
}

bool PaintSetUp::Ready(std::string_view operation) const {
    if (!paintEngine) {
        Debug::LogWarning(Concat("PaintSetUp.", operation, ": no paint engine"));
        return false;
    }
    if (!isSetUp()) {
        Debug::LogWarning(Concat("PaintSetUp.", operation, " before the set-up; ignored"));
        return false;
    }
    return true;
}

int PaintSetUp::SliderBrushIndex() const {
    // Truncation goes towards zero: 3.7 gives 3 and -0.5 gives 0. A value of 7 is logged and
    // becomes 4, the largest index.
    const int value = brushSize ? int(std::trunc(brushSize->value())) : 0;
    if (value >= 0 && value < kBrushSizes) return value;
    Debug::LogWarning(Concat("PaintSetUp: brush size ", value, " is not 0 to ", kBrushSizes - 1, "; clamped"));
    return value < 0 ? 0 : kBrushSizes - 1;
}

std::shared_ptr<engine::Texture2D> PaintSetUp::BrushTexture() const {
    // Sprites are picked in reverse of the slider: index 0 takes sprite 4, and index 4 takes
    // sprite 0.
    const int sprite = kBrushSizes - 1 - bmpIndex;
    const Sprites* set = bmpsIndex >= 0 && bmpsIndex < int(bmps.size()) ? &bmps[size_t(bmpsIndex)] : nullptr;
    // Sets come from scene data and may be shorter than kBrushSizes or hold empty entries, so both
    // are checked before the sprite is used.
    if (!set || sprite >= int(set->size()) || !(*set)[size_t(sprite)]) {
        Debug::LogWarning(Concat("PaintSetUp: brush set ", bmpsIndex, " has no sprite ", sprite));
        return nullptr;
    }
    return paint::PaintUtils::ConvertSpriteToTexture2DForBmp((*set)[size_t(sprite)]);
}

void PaintSetUp::ChangeBitmap(int index) {
    if (!Ready("ChangeBitmap")) return;
    if (index < 0 || index >= kBrushSets) {
        Debug::LogWarning(Concat("PaintSetUp.ChangeBitmap: no brush set ", index));
        return;
    }
    bmpsIndex = index;
    // The slider is not read again here; the new set is used at the size last stored in bmpIndex.
    UpdateBrushSize();
}

// Only stores the size. UpdateBrushSize has to follow for the brush to change, and calling it
// first would rebuild the brush at the old size.
void PaintSetUp::UpdateBmpIndex() { bmpIndex = SliderBrushIndex(); }

void PaintSetUp::UpdateBrushSize() {
    if (!Ready("UpdateBrushSize")) return;
    // When the sprite is missing the previous brush texture stays, but the draw mode below still
    // follows the chosen set.
    if (auto brush = BrushTexture()) currentBrush = std::move(brush);
    // Set 5 still stamps, and set 6 is the first to paint continuously.
    currentDrawMode = bmpsIndex < kFirstCustomBrushSet ? paint::DrawMode::Stamp : paint::DrawMode::CustomBrush;
    SetUpBitmapBrush();
}

void PaintSetUp::SetUpBitmapBrush() {
    if (!Ready("SetUpBitmapBrush")) return;
    // When the engine refuses the brush, its lock-area setting and draw mode are left as they
    // were.
    if (!paintEngine->SetBitmapBrush(currentBrush, paint::BrushProperties::Default, false, false, currentColor, true,
                                     true, nullptr))
        return;
    paintEngine->useLockArea = false;
    paintEngine->drawMode = currentDrawMode;
}

void PaintSetUp::SetUpFloodFillBrush() {
    // Needs only the canvas, not the finished set-up, so it does not go through Ready. It fills
    // with whatever currentColor holds at the time.
    if (!paintEngine) {
        Debug::LogWarning("PaintSetUp.SetUpFloodFillBrush: no paint engine");
        return;
    }
    paintEngine->SetFloodFIllBrush(currentColor, true);
    paintEngine->canDrawOnBlack = false;
}

void PaintSetUp::ChangeColor(GameObject* shade) {
    if (!Ready("ChangeColor")) return;
    engine::Image* image = shade ? shade->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        Debug::LogWarning("PaintSetUp.ChangeColor: no shade with an image");
        return;
    }
    engine::Transform* t = shade->transform();
    // An active second child marks the shade as covered. Its own colour is then not taken: the
    // first shade under the same parent is used and marked in the menus instead. If that first one
    // has no image, the covered shade's colour is used after all.
    const bool overlaid = t->childCount() > 1 && t->GetChild(1)->gameObject()->activeInHierarchy();
    engine::Transform* first = t->parent() && t->parent()->childCount() > 0 ? t->parent()->GetChild(0) : nullptr;
    if (overlaid && ImageOf(first)) {
        currentColor = ImageOf(first)->color();
        currentShade = first->gameObject();
        paintEngine->paintColor = engine::Color32(currentColor);
        if (SubMenusController* menus = Menus()) menus->MarkShade(0);
        return;
    }
    currentColor = image->color();
    paintEngine->paintColor = engine::Color32(currentColor);
    currentShade = shade;
}

void PaintSetUp::ChangePalette(int index) {
    if (!Ready("ChangePalette")) return;
    // The palette goes first because ChangeColor takes the colour from the current shade's image,
    // and must read it after the switch.
    if (SubMenusController* menus = Menus()) menus->SetPalette(index);
    ChangeColor(currentShade.get());
}

void PaintSetUp::EnableDrawing() {
    if (paintEngine) paintEngine->drawEnabled = true;
}

void PaintSetUp::NextDrawing() {
    // Wraps round at the end: with three drawings the index goes 0, 1, 2, 0. An empty list keeps
    // it at 0.
    currentDrawing = drawings.empty() || currentDrawing + 1 >= int(drawings.size()) ? 0 : currentDrawing + 1;
    // The button stays off until the coroutine turns it on again, so a second press cannot start
    // another change meanwhile.
    SetButtonInteractable(kNextDrawingButton, false);
    StartRoutine("NextDrawing", NextDrawingRoutine());
}

engine::Routine PaintSetUp::NextDrawingRoutine() {
    if (loading) loading->SetActive(true);
    // A short pause with the overlay already active, before the page work starts.
    co_await engine::Wait(0.02f);
    ClearPage();
    // Each lays a page; under the loading overlay they take a frame each, so that neither frame is long.
    co_await engine::NextFrame();
    SetDrawing();
    co_await engine::EndOfFrame();
    if (loading) loading->SetActive(false);
    SetButtonInteractable(kNextDrawingButton, true);
    // Undoes any zoom and pan of the panel.
    if (engine::Transform* panel = BelowCanvas(kPaintPanel)) {
        // Scale belongs to every transform, but the anchored position exists only on a
        // RectTransform, hence the cast.
        panel->SetLocalScale({1, 1, 1});
        if (auto* rect = dynamic_cast<engine::RectTransform*>(panel)) rect->SetAnchoredPosition({0, 0});
    }
}

void PaintSetUp::StartUndoCoroutine() {
    // The overlay doubles as a busy flag: while it shows, for an undo or a change of drawing,
    // further undo requests are dropped.
    if (loading && loading->activeInHierarchy()) return;
    StartRoutine("Undo", UndoRoutine());
}

engine::Routine PaintSetUp::UndoRoutine() {
    if (loading) loading->SetActive(true);
    co_await engine::Wait(0.02f);
    if (undoManager) {
        // The undo may go on over several frames, so doingWork is polled at the end of each. The
        // manager is tested again every time because it may be gone after a wait.
        undoManager->UndoLastStep();
        while (undoManager && undoManager->doingWork) co_await engine::EndOfFrame();
    } else {
        Debug::LogWarning("PaintSetUp: no undo manager; nothing undone");
    }
    // The overlay stays for another second after the work, which also spaces out successive undos.
    co_await engine::Wait(1);
    if (loading) loading->SetActive(false);
}

void PaintSetUp::PopUpDialogYesButton() {
    GameObject* dialog = GameObject::Find(kDialogPath);
    engine::Transform* header = dialog ? dialog->transform()->Find(kDialogHeader) : nullptr;
    engine::Text* text = header ? header->gameObject()->GetComponent<engine::Text>() : nullptr;
    // The same dialog asks different questions, told apart only by the header text. The home
    // question is left alone here; any other text, or a header that cannot be found, clears the
    // page. Changing the wording in the scene without changing kHomeQuestion would make that
    // answer clear the page too.
    if (text && text->text() == kHomeQuestion) return;
    ClearPage();
    GameObject* canvas = GameObject::Find("Canvas");
    shell::MenuManager* menuManager = canvas ? canvas->GetComponent<shell::MenuManager>() : nullptr;
    if (menuManager && dialog)
        menuManager->ClosePopUpMenu(dialog);
    else
        Debug::LogWarning("PaintSetUp: no menu manager or dialog to close");
}

void PaintSetUp::ClearPage() {
    if (SubMenusController* menus = Menus()) menus->DeleteButton();
}

void PaintSetUp::SetDrawing() {
    if (!paintEngine) {
        Debug::LogWarning("PaintSetUp.SetDrawing: no paint engine");
        return;
    }
    // Must be set before SetUpQuadPaint, which passes the engine's filter mode on with the paper.
    paintEngine->filterMode = tempFilterMode;
    SetUpQuadPaint();
    // The index and the entry are both checked; without a drawing only the paper laid above is
    // new.
    if (currentDrawing >= 0 && currentDrawing < int(drawings.size()) && drawings[size_t(currentDrawing)])
        paintEngine->SetMandalaMask(drawings[size_t(currentDrawing)], tempFilterMode);
    else
        Debug::LogWarning(Concat("PaintSetUp: no drawing ", currentDrawing, "; the page stays blank"));
    paintEngine->useMaskLayerOnly = true;
    // The engine object's first child is shown or hidden to match drawingIsVisible.
    if (paintEngine->transform()->childCount() > 0)
        paintEngine->transform()->GetChild(0)->gameObject()->SetActive(drawingIsVisible);
}

void PaintSetUp::SetUpQuadPaint() {
    if (!paintEngine) {
        Debug::LogWarning("PaintSetUp.SetUpQuadPaint: no paint engine");
        return;
    }
    paintEngine->SetMandalaTexture(Paper(), paintEngine->filterMode);
}

const std::shared_ptr<engine::Texture2D>& PaintSetUp::Paper() {
    if (!paper_) paper_ = GenerateColoredTex(kCanvasSize, kCanvasSize, kPaper);
    return paper_;
}

// A negative side counts as 0 pixels, and the sides are widened to size_t before multiplying so
// that the product does not overflow int. The page's 1024 by 1024 makes 1048576 pixels.
std::shared_ptr<engine::Texture2D> PaintSetUp::GenerateColoredTex(int width, int height, engine::Color32 color) {
    // Uploaded as it is made, in one pass, and kept as the uploaded copy alone.
    auto texture = engine::Texture2D::CreateUploaded(
        width, height, std::vector<engine::Color32>(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), color));
    texture->SetFilterMode(engine::FilterMode::Point);
    return texture;
}

void PaintSetUp::SetButtonInteractable(std::string_view pathBelowCanvas, bool on) const {
    engine::Transform* t = BelowCanvas(pathBelowCanvas);
    engine::Button* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (button)
        button->SetInteractable(on);
    else
        Debug::LogWarning(Concat("PaintSetUp: no button \"Canvas/", pathBelowCanvas, "\""));
}

}  // namespace artschool
