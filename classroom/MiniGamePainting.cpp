/*
 * Runs the painting panel in one of two modes, chosen by the room number: flood fill on a randomly
 * drawn colouring page, or a round brush on a white sheet. Awake supplies the texture, and
 * OnEnable and then FirstFrame set up the painting engine. The strokes themselves are the engine's
 * work; Update only matches the drawing sound to the pointer, and like Eraser it does nothing
 * while drawEnabled is off. Closing hands the engine's texture to the board in the room and hides
 * the panel.
 */
#include "classroom/MiniGamePainting.h"

#include <algorithm>

#include "classroom/Gameplay.h"
#include "classroom/MenuMoreOptions.h"
#include "classroom/SoundManagerCleaningClassroom.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "paint/Tintora.h"
#include "shell/BlockClicks.h"

namespace classroom {

namespace {
constexpr const char* kCanvas = "DrawingPanel/Canvas";
constexpr const char* kCanvasMachine = "DrawingPanel/CanvasMachine";
constexpr engine::Color32 kWhite{255, 255, 255, 255};

// 1 is "01"; numbers of two or more digits stay as they are.
std::string TwoDigits(int number) {
    const std::string digits = std::to_string(number);
    return number >= 0 && number < 10 ? "0" + digits : digits;
}

void BlockAll(bool blocked) {
    if (shell::BlockClicks* block = shell::BlockClicks::Instance()) block->SetBlockAll(blocked);
}
}  // namespace

std::string MiniGamePainting::PagePath(int page) { return kPagePath + TwoDigits(page); }

// Indexes count from 0 but button names from 1: index 0 is "Colors/Color01" and index 9 is
// "Colors/Color10".
std::string MiniGamePainting::ColorButtonPath(int colorIndex) { return "Colors/Color" + TwoDigits(colorIndex + 1); }

bool MiniGamePainting::Colouring() { return Gameplay::roomNo == kColouringRoom; }

engine::Color MiniGamePainting::ActiveColor() const {
    if (activeColorIndex >= 0 && activeColorIndex < static_cast<int>(PaintingColors.size()))
        return PaintingColors[activeColorIndex];
    return engine::Color::black();
}

engine::Transform* MiniGamePainting::ColorButton(int colorIndex) const {
    return transform()->Find(ColorButtonPath(colorIndex));
}

void MiniGamePainting::MarkSelectedButton() {
    if (engine::Transform* button = ColorButton(activeColorIndex)) {
        button->SetLocalScale({kSelectedScale, kSelectedScale, 1});
        // The enlarged button is drawn last, so its neighbours do not cover its edges. Reordering
        // is harmless to the lookup, which goes by name and not by position.
        button->SetAsLastSibling();
    }
}

// The brush is handed the colour's current value, so this must run again after each change of
// activeColorIndex.
void MiniGamePainting::TakeBrush() {
    if (!paintEngine) return;
    if (Colouring())
        paintEngine->SetFloodFIllBrush(ActiveColor(), true);
    else
        paintEngine->SetVectorBrush(paint::VectorBrush::Circle, kBrushSize, kBrushSize, ActiveColor(), nullptr, false,
                                    true, false, false);
}

std::shared_ptr<engine::Texture2D> MiniGamePainting::WhitePage() const {
    int width = 1, height = 1;
    engine::Transform* canvas = transform()->Find(kCanvas);
    if (auto* rect = canvas ? dynamic_cast<engine::RectTransform*>(canvas) : nullptr) {
        // The size is cut to whole pixels, 640.7 to 640, and never falls below 1, so a rect that
        // has no size yet still gives a valid texture.
        width = std::max(1, static_cast<int>(rect->rect().width));
        height = std::max(1, static_cast<int>(rect->rect().height));
    } else {
        engine::Debug::LogWarning(engine::Concat("MiniGamePainting: no \"", kCanvas, "\"; the canvas is one pixel"));
    }
    // Paper, for the brush and the eraser: made white and uploaded in one, with no clear copy before it.
    return engine::Texture2D::CreateUploaded(width, height,
                                             std::vector<engine::Color32>(static_cast<size_t>(width) * height, kWhite));
}

std::shared_ptr<engine::Texture2D> MiniGamePainting::LoadPage() const {
    if (auto page = engine::Resources::LoadTexture(PagePath(bojanka))) return page;
    engine::Debug::LogWarning(
        engine::Concat("MiniGamePainting: no colouring page ", PagePath(bojanka), "; a blank page"));
    return WhitePage();
}

void MiniGamePainting::Awake() {
    if (!paintEngine) engine::Debug::LogError("MiniGamePainting: no painting engine; the panel paints nothing");
    if (Colouring()) {
        // The integer range leaves out its upper bound, so the + 1 is what lets the last page be
        // drawn.
        bojanka = engine::Random::Range(1, kPageCount + 1);
        psfc = LoadPage();
        if (paintEngine) paintEngine->SetDrawingTexture(psfc);
    } else {
        StartRoutine("BlankCanvas", BlankCanvas());
    }
    if (engine::Transform* machine = transform()->Find(kCanvasMachine))
        if (auto* canvasEngine = machine->gameObject()->GetComponent<paint::Tintora>())
            canvasEngine->drawIntended = true;
}

engine::Routine MiniGamePainting::BlankCanvas() {
    co_await engine::Wait(0.2f);
    if (!paintEngine) co_return;
    paintEngine->SetDrawingTexture(WhitePage());
    // Read after the white page is in place, so that the clearing image is taken from it and not
    // from an earlier texture.
    paintEngine->ReadClearingImage();
}

void MiniGamePainting::OnEnable() {
    MarkSelectedButton();
    if (paintEngine) {
        if (Colouring()) {
            TakeBrush();
            paintEngine->useMaskLayerOnly = false;
            paintEngine->useLockArea = false;
            paintEngine->useThreshold = false;
            paintEngine->canDrawOnBlack = false;
        } else {
            paintEngine->drawMode = paint::DrawMode::CustomBrush;
            TakeBrush();
        }
        paintEngine->drawEnabled = bInit;
    }
    // Forgets a press that began on a button before the panel was last hidden; its release may
    // have gone unseen, and the drawing sound would stay off.
    AktivniNadDugmetom = 0;
}

void MiniGamePainting::Start() { StartRoutine("FirstFrame", FirstFrame()); }

engine::Routine MiniGamePainting::FirstFrame() {
    co_await engine::Wait(0.1f);
    if (!paintEngine) co_return;
    if (Colouring()) {
        paintEngine->SetDrawingTexture(psfc);
        TakeBrush();
        paintEngine->useLockArea = false;
        paintEngine->useThreshold = false;
        paintEngine->canDrawOnBlack = false;
    } else {
        paintEngine->useLockArea = false;
        paintEngine->useMaskLayerOnly = false;
        paintEngine->useThreshold = false;
        TakeBrush();
    }
    // Leaves drawing off whatever OnEnable took from bInit, so Update and Eraser stay idle until
    // drawEnabled is set again.
    paintEngine->drawEnabled = false;
}

void MiniGamePainting::OnDisable() {
    // A colour change cut short by the closing must not lock the colours for good.
    bEnableChangeColor = true;
    StopSound(&SoundManagerCleaningClassroom::Draw);
}

void MiniGamePainting::Update() {
    if (!paintEngine || !paintEngine->drawEnabled) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        // Buttons are looked for only at the moment of the press. A drag that starts on a button
        // therefore stays silent until release, even when it leaves the button, and one that
        // starts on the paper keeps its sound while crossing a button.
        for (const engine::RaycastResult& hit : engine::EventSystem::RaycastAll({pointer.x, pointer.y}))
            if (hit.gameObject && hit.gameObject->CompareTag(kButtonTag)) AktivniNadDugmetom = 1;
    }
    if (engine::Input::GetMouseButtonUp(0)) AktivniNadDugmetom = 0;
    if (engine::Input::GetMouseButton(0) && AktivniNadDugmetom == 0)
        PlaySound(&SoundManagerCleaningClassroom::Draw);
    else
        StopSound(&SoundManagerCleaningClassroom::Draw);
}

void MiniGamePainting::ChangeColor(int colorInd) {
    // Taps during a running change are dropped, not queued; a tap on the current colour does
    // nothing.
    if (colorInd == activeColorIndex || !bEnableChangeColor) return;
    if (colorInd < 0 || colorInd >= static_cast<int>(PaintingColors.size())) {
        engine::Debug::LogWarning(engine::Concat("MiniGamePainting: no colour ", colorInd));
        return;
    }
    StartRoutine("ChangeColor", ChangeColorRoutine(colorInd));
}

engine::Routine MiniGamePainting::ChangeColorRoutine(int colorInd) {
    bEnableChangeColor = false;
    // The old button must shrink before activeColorIndex changes, because that index is the only
    // record of which button is enlarged.
    if (engine::Transform* old = ColorButton(activeColorIndex)) old->SetLocalScale({1, 1, 1});
    activeColorIndex = colorInd;
    MarkSelectedButton();
    TakeBrush();
    co_await engine::Wait(kColorChangeSeconds);
    bEnableChangeColor = true;
}

void MiniGamePainting::Eraser() {
    if (!paintEngine || !paintEngine->drawEnabled) return;
    if (Colouring()) {
        // bojanka is not drawn again, so the child gets the same page back, without the colours.
        psfc = LoadPage();
        paintEngine->SetDrawingTexture(psfc);
        return;
    }
    paintEngine->ClearImage();
    StopAndPlaySound(&SoundManagerCleaningClassroom::Eraser);
}

void MiniGamePainting::ShowPictureInRoom() {
    // Without a board or an engine the room keeps whatever it showed before.
    if (!PanitingBoard || !paintEngine) return;
    PanitingBoard->SetTexture(paintEngine->tex);
    PanitingBoard->SetEnabled(true);
}

void MiniGamePainting::ShowRoom() {
    // The first call shows the picture and sets the flag; while it is set, later calls only forget
    // a press on a button.
    if (bShowRoom) {
        AktivniNadDugmetom = 0;
        return;
    }
    ShowPictureInRoom();
    bShowRoom = true;
}

void MiniGamePainting::btnClosePaintingClick() {
    // Stopped here because Update returns early once the routine turns drawing off, and so would
    // not stop the sound itself.
    StopSound(&SoundManagerCleaningClassroom::Draw);
    StartRoutine("ClosePainting", ClosePainting());
}

engine::Routine MiniGamePainting::ClosePainting() {
    // Clicks stay blocked through the wait, so the close button cannot be tapped again. The
    // picture goes on the board before the room is shown, so the room opens with the finished
    // painting.
    BlockAll(true);
    if (paintEngine) paintEngine->drawEnabled = false;
    co_await engine::Wait(kCloseSeconds);
    ShowPictureInRoom();
    if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->ShowRoom();
        if (gameplay->RightMenuButtons)
            if (auto* menu = gameplay->RightMenuButtons->GetComponent<MenuMoreOptions>()) menu->CloseRightMenu();
    }
    // Before hiding: the hiding ends this routine.
    BlockAll(false);
    gameObject()->SetActive(false);
}

void MiniGamePainting::RegisterMethods(engine::MethodRegistrar<MiniGamePainting>& m) {
    using Self = MiniGamePainting;
    m.Add("ChangeColor", &Self::ChangeColor)
        .Add("Eraser", &Self::Eraser)
        .Add("ShowRoom", &Self::ShowRoom)
        .Add("btnClosePaintingClick", &Self::btnClosePaintingClick);
}

}  // namespace classroom
