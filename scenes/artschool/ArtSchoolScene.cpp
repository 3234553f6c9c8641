/*
 * Builds the colouring scene in code: camera, sounds, canvas, paint panel, menus, dialog and
 * teacher. BuildArtSchoolScene runs the steps, and a Scene struct carries the components that one
 * step makes to the steps that wire them up. A listener is given its target's pointer when it is
 * added, so the set-up, sounds, menus and stickers must exist before the buttons that call them.
 * Listeners name their methods by string, so renaming a method means changing the string too.
 * Objects made later under the same parent are drawn on top, which makes the order of the calls
 * the order of the layers.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "artschool/ArtSchoolGameManager.h"
#include "artschool/ColorsPositionUpdate.h"
#include "artschool/PaintSetUp.h"
#include "artschool/PaintingSoundManager.h"
#include "artschool/PinchZoom.h"
#include "artschool/Sticker.h"
#include "artschool/StickerClicked.h"
#include "artschool/StickersController.h"
#include "artschool/SubMenusController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "paint/PaintUndoManager.h"
#include "paint/Tintora.h"
#include "scenes/artschool/ArtSchoolArt.h"
#include "scenes/artschool/ArtSchoolScenes.h"
#include "scenes/artschool/DrawingsInTurn.h"
#include "scenes/connectlines/ConnectLinesArt.h"
#include "scenes/kit/MenuPopUp.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SoundSource.h"
#include "scenes/kit/TransitionCurtain.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/CurtainArt.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/SpriteCache.h"
#include "shell/DynamicContentSize.h"
#include "shell/Menu.h"
#include "shell/MenuManager.h"
#include "shell/ScrollMover.h"

namespace scenes {

namespace {

using artschool::PaintSetUp;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using ::scenes::art::AnimatedPose;
namespace pics = ::scenes::art::artschool;
using pics::Icon;

constexpr Vector2 kReference{1080, 1920};
constexpr float kPanelSize = 960;
// How far the page's middle lies above the canvas's. At the reference height of 1920 the page then
// spans 640 to 1600 from the bottom, above the brush slider, whose top is at 510, and below the
// top bar, which starts at 1745.
constexpr float kPanelRise = 160;
constexpr Color kPaperTint{245 / 255.0f, 236 / 255.0f, 227 / 255.0f, 1};
// Where the lower panels wait while the other one is shown.
constexpr engine::Vector3 kPanelAway{0, -700, 0};

// The shade row's palettes: warm, cool, earth, bright, pastel, forest, sea and sunset.
const std::vector<artschool::PaletteAsset> kPalettes = {
    {{{1, 0.77f, 0.77f},
      {0.93f, 0.26f, 0.26f},
      {1, 0.55f, 0.15f},
      {1, 0.85f, 0.2f},
      {0.98f, 0.6f, 0.75f},
      {0.8f, 0.2f, 0.45f},
      {0.65f, 0.12f, 0.12f},
      {1, 0.95f, 0.75f}}},
    {{{0.6f, 0.85f, 1},
      {0.2f, 0.5f, 0.95f},
      {0.1f, 0.25f, 0.6f},
      {0.35f, 0.8f, 0.75f},
      {0.3f, 0.7f, 0.3f},
      {0.65f, 0.45f, 0.9f},
      {0.4f, 0.2f, 0.6f},
      {0.85f, 0.95f, 1}}},
    {{{0.85f, 0.7f, 0.5f},
      {0.6f, 0.4f, 0.2f},
      {0.4f, 0.25f, 0.12f},
      {0.5f, 0.6f, 0.25f},
      {0.3f, 0.4f, 0.2f},
      {0.75f, 0.55f, 0.35f},
      {0.5f, 0.5f, 0.5f},
      {0.15f, 0.15f, 0.15f}}},
    {{{1, 0.2f, 0.6f},
      {0.2f, 0.9f, 0.3f},
      {0.1f, 0.8f, 1},
      {1, 0.9f, 0},
      {1, 0.45f, 0},
      {0.6f, 0.2f, 1},
      {1, 1, 1},
      {0, 0, 0}}},
    {{{1, 0.85f, 0.9f},
      {0.8f, 0.9f, 1},
      {0.85f, 1, 0.85f},
      {1, 1, 0.8f},
      {0.9f, 0.8f, 1},
      {1, 0.88f, 0.75f},
      {0.8f, 1, 0.95f},
      {0.95f, 0.95f, 0.95f}}},
    {{{0.55f, 0.75f, 0.35f},
      {0.13f, 0.4f, 0.2f},
      {0.3f, 0.55f, 0.15f},
      {0.45f, 0.3f, 0.15f},
      {0.7f, 0.8f, 0.4f},
      {0.2f, 0.3f, 0.1f},
      {0.85f, 0.75f, 0.3f},
      {0.6f, 0.5f, 0.35f}}},
    {{{0.5f, 0.85f, 0.9f},
      {0, 0.45f, 0.65f},
      {0, 0.3f, 0.45f},
      {0.25f, 0.7f, 0.6f},
      {0.95f, 0.9f, 0.7f},
      {1, 0.5f, 0.4f},
      {0.4f, 0.55f, 0.8f},
      {0.9f, 0.97f, 1}}},
    {{{1, 0.6f, 0.3f},
      {0.9f, 0.3f, 0.3f},
      {0.55f, 0.15f, 0.35f},
      {1, 0.8f, 0.35f},
      {0.95f, 0.45f, 0.55f},
      {0.4f, 0.2f, 0.45f},
      {1, 0.7f, 0.55f},
      {0.3f, 0.15f, 0.3f}}},
};

// Wraps an object as a listener argument, held as a reference to the engine's base Object type.
engine::Value Arg(GameObject* object) { return engine::Value(engine::Ref<engine::Object>(object)); }

engine::Button* IconButton(const std::string& name, Transform* parent, const Place& place, Icon icon,
                           Color back = Color::white()) {
    // A face with a dark rim: it stands out from the wall and the floor alike.
    engine::Button* button =
        UiButton(name, parent, art::Outlined(art::connectlines::RoundedPanel(place.size, 28)), place);
    // Tints only the button's face; the icon is a separate child and keeps its own colours.
    button->GetComponent<engine::Image>()->SetColor(back);
    // The icon takes 0.7 of the button's size, 67 of 96 for example. The brush buttons find this
    // child again by the name "Icon".
    UiImage("Icon", button->transform(), pics::IconPicture(icon), Place::At({0.5f, 0.5f}, {}, place.size * 0.7f));
    return button;
}

engine::Animator* PosedPanel(GameObject* panel, GameObject* moved, const char* hidden, const char* shown,
                             bool startShown) {
    // The animator sits on the panel while the pose moves a child of it, so the pose has to be
    // told which animator to follow. The `shown` and `hidden` strings serve both as state names
    // and as pose names and must stay the same in both.
    auto* animator = panel->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder(panel->name)
                                                               .State("Idle")
                                                               .State(shown, 0.3f)
                                                               .State(hidden, 0.3f)
                                                               .State("ShadesIn", 0.2f)
                                                               .State("ShadesOut", 0.2f)
                                                               .Build());
    auto* pose = moved->AddComponent<AnimatedPose>();
    pose->animator = animator;
    // Showing moves from 700 below up to the resting place, and hiding goes back. The highest
    // control of the lower panels reaches 510 from the bottom, so 700 takes it under the screen's
    // edge.
    pose->poses = {AnimatedPose::Move(shown, kPanelAway, {}), AnimatedPose::Move(hidden, {}, kPanelAway)};
    // Neither pose belongs to the Idle state, so the starting place is set by hand to match
    // `startShown`.
    moved->transform()->SetLocalPosition(startShown ? engine::Vector3{} : kPanelAway);
    return animator;
}

// What the build steps hand to each other. These are plain pointers that the struct does not own,
// and each stays null until its step has run.
struct Scene {
    GameObject* canvas = nullptr;
    shell::MenuManager* menuManager = nullptr;
    PaintSetUp* setUp = nullptr;
    artschool::SubMenusController* menus = nullptr;
    artschool::StickersController* stickers = nullptr;
    artschool::PaintingSoundManager* sounds = nullptr;
    paint::Tintora* engine = nullptr;
};

// Runs before the menus are built, since their buttons take s.sounds as a listener target.
void BuildSounds(Scene& s) {
    GameObject* holder = GameObject::Create("PaintingSoundManager");
    s.sounds = holder->AddComponent<artschool::PaintingSoundManager>();
    s.sounds->buttonClick = SoundSource(holder->transform(), "ButtonClick", 0.2f);
    s.sounds->takePhoto = SoundSource(holder->transform(), "TakePhoto", 0.6f);
}

// The paint panel: the canvas with its outline on top, the stickers over both. Its frame "Paint" lifts it
// clear of the menus and clips it when zoomed; the panel rests in the middle of the frame, where zooming,
// panning and the next drawing put it back.
void BuildPaintPanel(Scene& s, Transform* paintMenu) {
    GameObject* paint =
        UiObject("Paint", paintMenu, Place::At({0.5f, 0.5f}, {0, kPanelRise}, {kPanelSize, kPanelSize}));
    paint->AddComponent<engine::RectMask2D>();
    GameObject* panel =
        UiObject("PaintPanel", paint->transform(), Place::At({0.5f, 0.5f}, {}, {kPanelSize, kPanelSize}));
    // The undo manager and the zoom are added before the paint engine exists; their links to it
    // are filled in further down.
    auto* undo = panel->AddComponent<paint::PaintUndoManager>();
    auto* zoom = panel->AddComponent<artschool::PinchZoom>();
    // The whole panel is scaled, so canvas, outline and stickers zoom as one while the frame
    // around them keeps its size and clips them.
    zoom->objectToScale = static_cast<engine::RectTransform*>(panel->transform());
    zoom->zoomSpeed = 0.005f;
    zoom->scaleMax = 3;

    GameObject* canvasObject = UiObject("PaintCanvas", panel->transform(), Place::Fill());
    canvasObject->AddComponent<engine::RawImage>()->SetColor(kPaperTint);
    // The canvas gets a material of its own, with no texture yet.
    auto material = std::make_shared<engine::Material>("Unlit/Texture");
    material->SetName("CanvasPaint");
    material->SetTexture(engine::Material::kMainTex, nullptr);
    canvasObject->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto* tintora = canvasObject->AddComponent<paint::Tintora>();
    tintora->createCanvasMesh = true;
    tintora->undoEnabled = true;
    // Engine and undo manager point at each other, so both links have to be set.
    // BuildArtSchoolScene later reads the undo manager back through this field.
    tintora->undoController = undo;
    undo->paintEngine = tintora;
    zoom->paintEngine = tintora;
    s.engine = tintora;
    auto* outline = UiObject("Outline", canvasObject->transform(), Place::Fill())->AddComponent<engine::RawImage>();
    // The outline covers the whole canvas; without this it would catch the touches meant for the
    // paint below.
    outline->raycastTarget = false;

    // Created after the canvas under the same parent, so stickers are drawn above both paint and
    // outline.
    GameObject* holder = UiObject("StickersHolder", panel->transform(), Place::Fill());
    s.stickers = holder->AddComponent<artschool::StickersController>();
    s.stickers->scaleFactor = 0.05f;
    s.stickers->rotateAngle = 3;
    s.stickers->scaleMax = 2.5f;
    s.stickers->scaleMin = 0.4f;
}

void BuildStickerTemplate(Scene& s) {
    GameObject* templates = UiObject("Templates", s.canvas->transform(), Place::Fill());
    // The holder is switched off, not the sticker, so the template stays hidden while its own
    // active flag remains on.
    templates->SetActive(false);
    engine::Image* sticker =
        UiImage("Sticker", templates->transform(), nullptr, Place::At({0.5f, 0.5f}, {}, {220, 220}));
    sticker->gameObject()->AddComponent<artschool::Sticker>();
    // The frame covers the sticker, so it lets touches through to it.
    UiImage("Frame", sticker->transform(), pics::StickerFrame(), Place::Fill())->raycastTarget = false;
    // Needs the controller that BuildPaintPanel stores, so this step has to come after that one.
    s.stickers->stickerTemplate = sticker->gameObject();
}

// The palette choice: a row of more palettes than its view shows, laid out from the right end (palette 0
// first in view) and scrolled by the arrows.
void BuildPaletteRow(Scene& s, Transform* panel) {
    // With eight palettes the row is 10 * 9 + 96 * 8 = 858 wide, but the view shows 330 of it,
    // about three chips. The row's middle is put 429 left of the view's right edge, which brings
    // the two right ends together.
    constexpr float kChip = 96, kGap = 10, kView = 330;
    const float rowWidth = kGap * float(kPalettes.size() + 1) + kChip * float(kPalettes.size());
    GameObject* colors = UiObject("Colors", panel, Place::At({0.5f, 0}, {225, 350}, {540, 120}));
    GameObject* view = UiObject("ScrollRect", colors->transform(), Place::At({0.5f, 0.5f}, {}, {kView, 110}));
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // The row's right end at the view's.
    GameObject* row =
        UiObject("Palettes", view->transform(), Place::At({1, 0.5f}, {-rowWidth / 2, 0}, {rowWidth, kChip}));
    scroll->content = static_cast<engine::RectTransform*>(row->transform());
    for (int i = 0; i < int(kPalettes.size()); ++i) {
        // The chip wears the palette's second shade. All chips start in the middle of the row, and
        // the layout component spreads them out later.
        engine::Image* back = UiImage(engine::Concat("Palette", i), row->transform(), pics::Swatch(),
                                      Place::At({0.5f, 0.5f}, {}, {kChip, kChip}), kPalettes[size_t(i)].color[1]);
        auto* button = back->gameObject()->AddComponent<engine::Button>();
        // Only the first palette starts out marked.
        UiImage("Mark", back->transform(), pics::SwatchMark(), Place::Fill())->gameObject()->SetActive(i == 0);
        // `i` is the index into kPalettes for both calls, and the menus get that same list below,
        // so its order must match the chips.
        button->onClick.AddPersistentListener(s.setUp, "ChangePalette", i);
        button->onClick.AddPersistentListener(s.menus, "MarkColor", i);
        button->onClick.AddPersistentListener(s.sounds, "Play_ButtonClick");
    }
    auto* layout = row->AddComponent<shell::DynamicContentSize>();
    layout->isVertical = false;
    layout->itemSpacing = kGap;
    // The row lays its chips out as it first shows.
    row->AddComponent<engine::Animator>(
        engine::AnimatorControllerBuilder("PaletteRow").State("LayOut", 0.05f).Event(1, "SetSizeAndChildern").Build());
    // The menus receive the row and the full palette list, since their methods work on both.
    s.menus->colorsHolder = row;
    s.menus->palettes = kPalettes;

    for (const bool left : {true, false}) {
        // Each arrow is anchored to an end of the 540-wide holder and shifted inwards by half its
        // width. The two arrows and the view take 96 + 330 + 96 = 522, which leaves 9 free on
        // either side of the view.
        engine::Button* arrow = IconButton(left ? "ButtonLeft" : "ButtonRight", colors->transform(),
                                           Place::At({left ? 0.0f : 1.0f, 0.5f}, {left ? 48.0f : -48.0f, 0}, {96, 96}),
                                           left ? Icon::Left : Icon::Right);
        // Each tap moves the row by the menus' step and the mover's together.
        auto* mover = arrow->gameObject()->AddComponent<shell::ScrollMover>();
        mover->scroll = scroll;
        mover->decrement = left;
        arrow->onClick.AddPersistentListener(s.menus, left ? "ColorsButtonLeft" : "ColorsButtonRight");
        arrow->onClick.AddPersistentListener(s.sounds, "Play_ButtonClick");
    }
}

// The colours-and-brushes panel: the palette choice, the shade row, the brush sets and the brush size.
void BuildColorsAndBrushes(Scene& s, Transform* subMenus) {
    GameObject* panel = UiObject("ColorsAndBrushes", subMenus, Place::Fill());
    panel->AddComponent<artschool::ColorsPositionUpdate>();
    GameObject* holder = UiObject("AnimationHolder", panel->transform(), Place::Fill());
    // This panel starts in view and the stickers panel starts away, so only one of them is on
    // screen at first.
    s.menus->colorsAndBrushes = PosedPanel(panel, holder, "HideColorsAndBrushes", "ShowColorsAndBrushes", true);
    Transform* at = holder->transform();

    GameObject* shades = UiObject("Shades", at, Place::At({0.5f, 0}, {0, 220}, {1000, 120}));
    // Eight buttons for the eight shades that each palette lists. Subtracting 3.5 centres the row:
    // the middles run from -392 to 392, 112 apart, with gaps of 12 between the buttons.
    for (int k = 0; k < 8; ++k) {
        const Place place = Place::At({0.5f, 0.5f}, {(float(k) - 3.5f) * 112, 0}, {100, 100});
        engine::Button* shade = UiButton(engine::Concat("Shade", k), shades->transform(), pics::Swatch(), place);
        UiImage("Mark", shade->transform(), pics::SwatchMark(), Place::Fill())->gameObject()->SetActive(k == 0);
        UiImage("Overlay", shade->transform(), pics::Swatch(), Place::Fill(), {1, 1, 1, 0.5f})
            ->gameObject()
            ->SetActive(false);
        // ChangeColor is passed the button object itself, while MarkShade is passed its position
        // in the row.
        shade->onClick.AddPersistentListener(s.setUp, "ChangeColor", Arg(shade->gameObject()));
        shade->onClick.AddPersistentListener(s.menus, "MarkShade", k);
        shade->onClick.AddPersistentListener(s.sounds, "Play_ButtonClick");
    }
    s.menus->shadesHolder = shades;

    BuildPaletteRow(s, at);
    GameObject* brushes = UiObject("Brushes", at, Place::At({0.5f, 0}, {0, 92}, {1000, 100}));
    // A canvas group lets the menus fade or disable the whole brush row through one component; the
    // size slider gets one of its own.
    s.menus->brushBitmaps = brushes->AddComponent<engine::CanvasGroup>();
    // Ten buttons, one for each set BrushSets returns. At 97 apart and 96 wide the row takes 969
    // of its 1000 units.
    for (int set = 0; set < 10; ++set) {
        const Place place = Place::At({0.5f, 0.5f}, {(float(set) - 4.5f) * 97, 0}, {96, 96});
        engine::Button* button = IconButton(engine::Concat("Brush", set), brushes->transform(), place, Icon::Brush);
        // Icon::Brush only fills the place until here: the set's own tip replaces it. The tips are
        // white, so they need the dark tint to show on the white face.
        button->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>()->SetSprite(pics::BrushIcon(set));
        button->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>()->SetColor(
            {0.2f, 0.24f, 0.36f, 1});
        button->transform()->Find("Icon")->SetSiblingIndex(0);
        UiImage("Mark", button->transform(), pics::SwatchMark(), Place::Fill())->gameObject()->SetActive(set == 0);
        // Puts the mark in front of the icon in the child order, so the ring is drawn beneath the
        // tip.
        button->transform()->Find("Mark")->SetSiblingIndex(0);
        button->onClick.AddPersistentListener(s.setUp, "ChangeBitmap", set);
        button->onClick.AddPersistentListener(s.menus, "MarkBrushe", set);
    }
    s.menus->brushesHolder = brushes;

    GameObject* controls = UiObject("BrushControls", at, Place::At({0.5f, 0}, {0, 470}, {460, 80}));
    s.menus->brushControlls = controls->AddComponent<engine::CanvasGroup>();
    UiImage("Track", controls->transform(), art::connectlines::RoundedPanel({460, 30}, 14),
            Place::At({0.5f, 0.5f}, {}, {460, 30}), {0.2f, 0.24f, 0.36f, 0.5f});
    // The handle travels over 400 of the track's 460 units, so its middle stops 30 short of either
    // end.
    GameObject* area = UiObject("HandleArea", controls->transform(), Place::At({0.5f, 0.5f}, {}, {400, 80}));
    engine::Image* handle = UiImage("Handle", area->transform(), pics::Swatch(), Place::At({0, 0.5f}, {}, {70, 70}),
                                    {0.95f, 0.45f, 0.2f, 1});
    auto* slider = controls->AddComponent<engine::Slider>();
    slider->handleRect = static_cast<engine::RectTransform*>(handle->transform());
    slider->wholeNumbers = true;
    slider->SetMinValue(0);
    // Whole numbers from 0 to 4 give five steps, as many as a brush set has tips. It starts on the
    // middle step.
    slider->SetMaxValue(4);
    // Sets the start value without calling the listeners, so nothing acts on it while the scene is
    // still half built.
    slider->SetValueWithoutNotify(2);
    // Both listeners run on each change, the index update first and the size update second.
    slider->onValueChanged.AddPersistentListener(s.setUp, "UpdateBmpIndex");
    slider->onValueChanged.AddPersistentListener(s.setUp, "UpdateBrushSize");
    s.setUp->brushSize = slider;
}

void BuildStickersPanel(Scene& s, Transform* subMenus) {
    GameObject* panel = UiObject("Stickers", subMenus, Place::Fill());
    GameObject* holder = UiObject("AnimationHolder", panel->transform(), Place::Fill());
    s.menus->stickers = PosedPanel(panel, holder, "HideStickers", "ShowStickers", false);
    GameObject* buttons = UiObject("StickerButtons", holder->transform(), Place::At({0.5f, 0}, {0, 220}, {1000, 130}));
    const auto pictures = pics::StickerPictures();
    // The offset of 2.5 centres a row of six, from -375 to 375. With another number of stickers it
    // has to become (count - 1) / 2.
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Place place = Place::At({0.5f, 0.5f}, {(float(i) - 2.5f) * 150, 0}, {130, 130});
        engine::Button* button = UiButton(engine::Concat("StickerButton", i), buttons->transform(), pictures[i], place);
        UiImage("Mark", button->transform(), pics::SwatchMark(), Place::Fill());
        // Each button carries its own click handler and calls that, unlike the other buttons,
        // which call the shared components.
        button->gameObject()->AddComponent<artschool::StickerClicked>();
        button->onClick.AddPersistentListener(button->GetComponent<artschool::StickerClicked>(), "StickerClick");
    }
    s.menus->stickerButtonsHolder = buttons;

    GameObject* tools = UiObject("StickerTools", holder->transform(), Place::At({0.5f, 0}, {0, 85}, {1000, 110}));
    struct Hold {
        const char* name;
        Icon icon;
        const char* press;
    };
    constexpr std::array<Hold, 4> kHolds{{{"ButtonBigger", Icon::Bigger, "ScaleUp"},
                                          {"ButtonSmaller", Icon::Smaller, "ScaleDown"},
                                          {"ButtonTurnLeft", Icon::TurnLeft, "RotateLeft"},
                                          {"ButtonTurnRight", Icon::TurnRight, "RotateRight"}}};
    // The tools share six places, 150 apart. These four take the first ones, from -375 to 75; Done
    // at 225 and the bin at 375 take the last two.
    for (size_t i = 0; i < kHolds.size(); ++i) {
        const Place place = Place::At({0.5f, 0.5f}, {(float(i) - 2.5f) * 150, 0}, {110, 100});
        auto* hold = IconButton(kHolds[i].name, tools->transform(), place, kHolds[i].icon)
                         ->gameObject()
                         ->AddComponent<engine::EventTrigger>();
        // Scaling and turning go on for as long as the button is held: the press starts them and
        // the release stops them. That needs an event trigger, as a click only reports the end of
        // a tap.
        hold->pointerDown.AddPersistentListener(s.stickers, kHolds[i].press);
        hold->pointerUp.AddPersistentListener(s.stickers, "StopCoroutineStuff");
    }
    IconButton("ButtonDone", tools->transform(), Place::At({0.5f, 0.5f}, {1.5f * 150, 0}, {110, 100}), Icon::Done)
        ->onClick.AddPersistentListener(s.stickers, "Done");
    IconButton("ButtonDeleteSticker", tools->transform(), Place::At({0.5f, 0.5f}, {2.5f * 150, 0}, {110, 100}),
               Icon::Bin)
        ->onClick.AddPersistentListener(s.stickers, "DeleteSelectedSticker");
}

void BuildModeButtons(Scene& s, Transform* subMenus) {
    // Anchored to the lower left, reaching from 30 to 490. On a canvas 1080 wide the palette
    // choice begins at 495, so the two just fit side by side.
    GameObject* modes = UiObject("Modes", subMenus, Place::At({0, 0}, {260, 350}, {460, 130}));
    struct Mode {
        const char* name;
        Icon icon;
        const char* menu;
        const char* setUp;
    };
    // A null setUp means that the mode only switches menus, with no brush to prepare.
    constexpr std::array<Mode, 3> kModes{{{"ButtonStickers", Icon::Stickers, "StickersButton", nullptr},
                                          {"ButtonFloodFill", Icon::Bucket, "FloodFillButton", "SetUpFloodFillBrush"},
                                          {"ButtonBrush", Icon::Brush, "BrushButton", "UpdateBrushSize"}}};
    for (size_t i = 0; i < kModes.size(); ++i) {
        engine::Button* button =
            IconButton(kModes[i].name, modes->transform(),
                       Place::At({0.5f, 0.5f}, {(float(i) - 1) * 145, 0}, {130, 120}), kModes[i].icon, Color::white());
        // The menus get the button faces in the order of kModes: stickers, bucket, brush.
        s.menus->butonIcons.push_back(button->GetComponent<engine::Image>());
        button->onClick.AddPersistentListener(s.menus, kModes[i].menu);
        if (kModes[i].setUp) button->onClick.AddPersistentListener(s.setUp, kModes[i].setUp);
        button->onClick.AddPersistentListener(s.sounds, "Play_ButtonClick");
    }
}

void BuildTopBar(Scene& s, Transform* paintMenu, GameObject*& finish) {
    GameObject* holder = UiPath(paintMenu, "UI/AnimationHolder");
    // The sign of x picks the side: positive counts from the left edge, negative from the right.
    // Both 110 and -110 leave 40 free beyond a 140-wide button, and steps of 160 leave 20 between
    // buttons.
    const auto place = [](float x) { return Place::At({x < 0 ? 1.0f : 0.0f, 1}, {x, -110}, {140, 130}); };
    IconButton("ButtonHome", holder->transform(), place(110), Icon::Home)
        ->onClick.AddPersistentListener(s.menuManager, "LoadSceneWithTransition", std::string("MapScene"));
    IconButton("Undo", holder->transform(), place(270), Icon::Undo)
        ->onClick.AddPersistentListener(s.setUp, "StartUndoCoroutine");
    engine::Button* clear = IconButton("Delete", holder->transform(), place(430), Icon::Clear);
    // Nothing is wiped by this button. It opens the dialog with its message, and the dialog's yes
    // button calls the set-up.
    clear->onClick.AddPersistentListener(s.menuManager, "ShowPopUpDialogCustomMessageText",
                                         std::string("Your colouring and stickers will be wiped off."));
    IconButton("NextDrawing", holder->transform(), place(-270), Icon::Next)
        ->onClick.AddPersistentListener(s.setUp, "NextDrawing");
    engine::Button* done = IconButton("Finish", holder->transform(), place(-110), Icon::Finish, {0.75f, 1, 0.7f, 1});
    // The sound's listener is added before the one that leaves the scene, so it is called first.
    done->onClick.AddPersistentListener(s.sounds, "Play_TakePhotoSound");
    done->onClick.AddPersistentListener(s.menuManager, "LoadSceneWithTransition", std::string("MapScene"));
    // Starts hidden. The object goes back through `finish` so that the game manager can be given
    // it.
    done->gameObject()->SetActive(false);
    finish = done->gameObject();
}

void BuildDialog(Scene& s) {
    GameObject* popUps = UiObject("PopUps", s.canvas->transform(), Place::Fill());
    // The same size draws the panel and lays out the body, so the rounded corners are not
    // stretched.
    const Vector2 size{860, 620};
    PopUpLook look;
    look.body = art::connectlines::RoundedPanel(size, 50);
    look.bodySize = size;
    look.bodyTint = {0.97f, 0.95f, 0.9f, 1};
    const PopUp dialog = MenuPopUp(popUps->transform(), "PopUpDialog", look);
    GameObject* header = UiObject("HeaderHolder", dialog.body, Place::At({0.5f, 1}, {0, -90}, {780, 110}));
    // The dialog asks one question here; the menu manager's title operation writes the message pop-up's.
    UiText("TextHeader", header->transform(), "Clear the page?", Place::Fill(), 60, {0.2f, 0.24f, 0.36f, 1});
    GameObject* text = UiPath(dialog.body, "ContentHolder/TextBG");
    static_cast<engine::RectTransform*>(text->transform()->parent())->SetSizeDelta({-80, -260});
    // Left empty: the wording comes with the call that opens the dialog.
    UiText("TextMessage", text->transform(), "", Place::Fill(), 44, {0.2f, 0.24f, 0.36f, 1});
    GameObject* buttons = UiObject("ButtonsHolder", dialog.body, Place::At({0.5f, 0}, {0, 110}, {780, 140}));
    engine::Button* yes = IconButton("ButtonYes", buttons->transform(), Place::At({0.5f, 0.5f}, {-180, 0}, {220, 130}),
                                     Icon::Done, {0.75f, 1, 0.7f, 1});
    yes->onClick.AddPersistentListener(s.setUp, "PopUpDialogYesButton");
    engine::Button* no = IconButton("ButtonNo", buttons->transform(), Place::At({0.5f, 0.5f}, {180, 0}, {220, 130}),
                                    Icon::Clear, {1, 0.85f, 0.85f, 1});
    // Saying no closes this very pop-up, passed as the listener's argument, and calls nothing on
    // the set-up.
    no->onClick.AddPersistentListener(s.menuManager, "ClosePopUpMenu", Arg(dialog.popUp));
}

GameObject* BuildTeacher(Transform* canvas) {
    // She stands on the floor in front of the easel's legs, her head under its ledge; far enough out that her
    // speech bubble leaves the widest screen with her.
    constexpr engine::Vector3 kAway{-1500, -690, 0};
    constexpr engine::Vector3 kShown{-340, -690, 0};
    GameObject* teacher = UiObject("Teacher", canvas, Place::At({0.5f, 0.5f}, {}, {260, 520}));
    // The Hidden state has no pose, so she is put in her waiting place by hand.
    teacher->transform()->SetLocalPosition(kAway);
    teacher->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Teacher")
                                                .State("Hidden")
                                                .State("ShowStewardess", 0.5f)
                                                .State("HideStewardess", 0.5f)
                                                .Build());
    // The poses start and end at the same two points, so hiding begins exactly where showing
    // stopped.
    teacher->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Move("ShowStewardess", kAway, kShown),
                                                    AnimatedPose::Move("HideStewardess", kShown, kAway)};
    // The 260 x 520 rectangle keeps the picture's proportions of 180 x 360. Figure and bubble are
    // both children of the moving object, so one pose carries them together.
    engine::Image* figure = UiImage("AnimationHolder", teacher->transform(), pics::Teacher(), Place::Fill());
    figure->raycastTarget = false;
    engine::Image* bubble =
        UiImage("Bubble", teacher->transform(), pics::SpeechBubble(), Place::At({1, 1}, {200, -40}, {480, 300}));
    bubble->raycastTarget = false;
    // The figure has an animator of its own, so its idle and pointing loops can run while the
    // parent's animator slides her in or out.
    figure->gameObject()->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("TeacherCharacter")
                                                             .State("CharacterIdle", 1)
                                                             .Loop()
                                                             .State("CharacterIdle_Pointing", 1)
                                                             .Loop()
                                                             .Build());
    return teacher;
}

}  // namespace

void BuildArtSchoolScene() {
    // The art school's pictures and the curtain, drawn together before the scene is built.
    std::vector<std::function<void()>> draws = pics::PictureDraws();
    // The curtain's picture belongs to the shared kit, so it is not part of PictureDraws and joins
    // the list here.
    draws.push_back([] { art::CurtainPicture(); });
    art::DrawTogether(draws);
    // The backdrop has the wall's colour, so any part the canvas leaves bare blends in. The size
    // is half the view's height: 19.2 world units for 1920 reference units, or 100 to one.
    MainCamera({0.99f, 0.88f, 0.70f, 1})->GetComponent<engine::Camera>()->orthographicSize = 9.6f;
    EventSystem();
    TransitionCurtain();
    Scene s;
    BuildSounds(s);
    // The set-up is created this early because the menus' buttons bind to it; its own fields are
    // filled near the end, once the parts exist.
    s.setUp = GameObject::Create("PaintSetUpManager")->AddComponent<PaintSetUp>();
    auto* manager = GameObject::Create("ArtSchoolGameManager")->AddComponent<artschool::ArtSchoolGameManager>();

    s.canvas = UiCanvas("Canvas", kReference);
    // The whole upright page and its menus fit on every screen; a taller or wider one shows more wall.
    s.canvas->GetComponent<engine::CanvasScaler>()->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    s.menuManager = s.canvas->AddComponent<shell::MenuManager>();
    // The easel is shown at four times its picture's size. Its board's middle lies 70 above the
    // picture's, hence 280 on screen, and placing the easel at kPanelRise - 280 centres the board
    // on the page. The board is then 1040 wide around a page of 960, a margin of 40 on each side.
    UiImage("Background", s.canvas->transform(), pics::EaselBackground(), Place::Fill())->raycastTarget = false;
    // Its board (the upper 260 x 260 of a 260 x 400 picture) framing the page.
    UiImage("Easel", s.canvas->transform(), pics::Easel(), Place::At({0.5f, 0.5f}, {0, kPanelRise - 280}, {1040, 1600}))
        ->raycastTarget = false;

    GameObject* paintMenu = UiObject("PaintMenu", s.canvas->transform(), Place::Fill());
    // The whole paint menu starts out invisible, and nothing in this function raises the alpha.
    paintMenu->AddComponent<engine::CanvasGroup>()->alpha = 0;
    // Has to come first: it sets s.engine and s.stickers, which the menus are given just below and
    // the sticker panel's buttons call.
    BuildPaintPanel(s, paintMenu->transform());
    GameObject* subMenus = UiObject("SubMenus", paintMenu->transform(), Place::Fill());
    // Must be in place before the three panels are built, as they store their parts in it and bind
    // buttons to it.
    s.menus = subMenus->AddComponent<artschool::SubMenusController>();
    s.menus->paintEngine = s.engine;
    s.menus->stickersHolder = s.stickers->gameObject();
    BuildColorsAndBrushes(s, subMenus->transform());
    BuildStickersPanel(s, subMenus->transform());
    BuildModeButtons(s, subMenus->transform());
    GameObject* finish = nullptr;
    BuildTopBar(s, paintMenu->transform(), finish);
    BuildStickerTemplate(s);

    s.setUp->drawingIsVisible = true;
    s.setUp->gameObject()->AddComponent<pics::DrawingsInTurn>()->setUp = s.setUp;
    const auto sets = pics::BrushSets();
    // Set 0 goes to bmp1 and set 9 to bmp10. The table has exactly ten entries, so BrushSets must
    // not return more.
    PaintSetUp::Sprites* fields[] = {&s.setUp->bmp1, &s.setUp->bmp2, &s.setUp->bmp3, &s.setUp->bmp4, &s.setUp->bmp5,
                                     &s.setUp->bmp6, &s.setUp->bmp7, &s.setUp->bmp8, &s.setUp->bmp9, &s.setUp->bmp10};
    for (size_t i = 0; i < sets.size(); ++i) *fields[i] = sets[i];
    s.setUp->paintEngine = s.engine;
    s.setUp->undoManager = s.engine->undoController;

    // A half-clear white sheet over the canvas, switched off for now; its text is raised by
    // kPanelRise to sit in the middle of the page.
    GameObject* loading =
        UiImage("Loading", s.canvas->transform(), nullptr, Place::Fill(), {1, 1, 1, 0.35f})->gameObject();
    UiText("Text", loading->transform(), "...", Place::At({0.5f, 0.5f}, {0, kPanelRise}, {400, 160}), 120,
           {0.2f, 0.24f, 0.36f, 1});
    loading->SetActive(false);
    s.setUp->loading = loading;

    BuildDialog(s);
    manager->teacher = BuildTeacher(s.canvas->transform());
    manager->finishButton = finish;
    // Last, so that it covers everything while the teacher speaks.
    manager->block = UiImage("Block", s.canvas->transform(), nullptr, Place::Fill(), Color::clear())->gameObject();
}

}  // namespace scenes
