/*
 * Builds the interface of the classroom room: the progress bar, the menu strip that slides in from
 * the right, the tutorial hand, the painting panel and the button that opens it. The builder
 * functions create the objects, fill in the fields of the classroom components and bind buttons to
 * methods by name; the behaviour itself lies in those components. Gameplay is the common link,
 * since it receives the painting panel and handles several of the clicks. Animators hold the
 * states, and AnimatedPose turns the state names into movement or scale, so the two lists of names
 * have to agree.
 */
#include "scenes/classroom/ClassroomRoomInterface.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classroom/AnimationEventsClassroomCleaning.h"
#include "classroom/ColouringTapFill.h"
#include "classroom/GameProgressBar.h"
#include "classroom/Gameplay.h"
#include "classroom/MenuMoreOptions.h"
#include "classroom/MiniGamePainting.h"
#include "classroom/TutorialCleanClassRoom.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "paint/Tintora.h"
#include "scenes/classroom/ClassroomArt.h"
#include "scenes/classroom/ClassroomKit.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Palette.h"
#include "shell/MenuManager.h"

namespace scenes::classroom_room {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ::scenes::art::AnimatedPose;
namespace cart = ::scenes::art::classroom;
namespace palette = ::scenes::art::palette;

// An icon button's look: an outlined rounded block of one colour, `size` reference pixels large, under an icon.
struct IconLook {
    // The button's rectangle and its drawn face both use this size, and the icon is scaled from
    // it: a 120 wide button has an icon 84 wide.
    Vector2 size;
    Color color;
    const char* icon;

    std::shared_ptr<engine::Sprite> Face() const { return ::scenes::art::Outlined(cart::Block(size, color, 0.5f)); }
    std::shared_ptr<engine::Sprite> Icon() const { return cart::Picture(icon, size.x * 0.7f); }
};

constexpr IconLook kHomeLook{{120, 120}, palette::Orange, "Home"};
constexpr IconLook kSoundLook{{120, 120}, palette::Blue, "Speaker"};
constexpr IconLook kFinishLook{{120, 120}, palette::Green, "Star"};
constexpr IconLook kMenuLook{{120, 120}, palette::Purple, "MenuBars"};
constexpr IconLook kEraserLook{{200, 110}, palette::Grey, "Eraser"};
constexpr IconLook kCloseLook{{120, 120}, palette::Ink, "Cross"};
// PictureDraws walks this list, so a new look has to be added here for its face and icon to be
// among the draws.
constexpr IconLook kIconLooks[] = {kHomeLook, kSoundLook, kFinishLook, kMenuLook, kEraserLook, kCloseLook};

engine::Button* IconButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           const IconLook& look) {
    engine::Button* button = UiButton(name, parent, look.Face(), Place::At(anchor, position, look.size));
    // The icon takes no pointer hits, which leaves them to the button's face. Its name matters
    // too: RightMenu finds the menu button's icon as "Icon".
    UiImage("Icon", button->transform(), look.Icon(), Place::At({0.5f, 0.5f}, {}, look.size * 0.7f))->raycastTarget =
        false;
    ClickSound(button);
    return button;
}

std::shared_ptr<engine::Sprite> ProgressBackground() { return cart::Block({620, 70}, palette::Ink, 0.5f); }
std::shared_ptr<engine::Sprite> ProgressFill() { return cart::Block({600, 50}, palette::Green, 0.5f); }
std::shared_ptr<engine::Sprite> SoundWaves() { return cart::Picture("SoundWaves", 84); }
std::shared_ptr<engine::Sprite> CloseMenuIcon() { return cart::Picture("Cross", 70); }
std::shared_ptr<engine::Sprite> HandPicture() { return cart::Picture("Hand", 150); }
std::shared_ptr<engine::Sprite> PanelBackground() { return cart::Block({1920, 1080}, palette::Cream, 0); }
// Wider and higher than the 1200 by 686 drawing area by 36, which shows as a border of 18 on each
// side.
std::shared_ptr<engine::Sprite> PanelFrame() { return cart::Block({1236, 722}, palette::Wood, 0.04f); }
std::shared_ptr<engine::Sprite> Swatch() { return cart::Picture("Swatch", 90); }

// The strip's states: closed ("Default"), opening, open and closing, small or large.
std::shared_ptr<const engine::AnimatorController> StripAnimation() {
    // With bOpen set and LargeMenu clear the strip goes from Default through OpenSmall to
    // ShownSmall; clearing bOpen takes it through CloseSmall back to Default. LargeMenu is tested
    // only on leaving Default, so changing it while the strip is open has no effect until the next
    // opening.
    engine::AnimatorControllerBuilder b("RightMenu");
    b.Bool("LargeMenu").Bool("bOpen").State("Default").Loop();
    for (const char* size : {"Small", "Large"}) {
        const std::string open = std::string("Open") + size, shown = std::string("Shown") + size,
                          close = std::string("Close") + size;
        // The events tell the component beside the animator that the movement is over; their names
        // must match its methods.
        b.State(open, 0.4f).Event(1.0f, "OpenMoreOptionsMenuAnimationFinished");
        b.State(shown).Loop();
        b.State(close, 0.4f).Event(1.0f, "CloseMoreOptionsMenuAnimationFinished");
        b.Transition("Default", open).If("bOpen");
        // Adds a second condition to the transition just begun, so it has to come before the next
        // Transition call. Comparing as std::string compares the text and not the pointers.
        if (std::string(size) == "Large")
            b.If("LargeMenu");
        else
            b.IfNot("LargeMenu");
        b.Transition(open, shown).ExitTime(1);
        // There is no way from an Open state straight to Close. If bOpen is cleared during
        // opening, the strip finishes opening first, and if it is set during closing, the strip
        // reaches Default before it opens again.
        b.Transition(shown, close).IfNot("bOpen");
        b.Transition(close, "Default").ExitTime(1);
    }
    return b.Build();
}

// On the wall beside the board: shows the finished painting once the panel has closed.
engine::RawImage* PictureHolder(GameObject* canvas) {
    // Keeps the proportions of the drawing area: 250 * 686 / 1200 is about 143, so the painting is
    // not distorted here.
    auto* picture = UiObject("PanitingBoard", canvas->transform(), Place::At({1, 0.5f}, {-230, 170}, {250, 143}))
                        ->AddComponent<engine::RawImage>();
    picture->raycastTarget = false;
    // Just the image component is off; the object stays active, so enabling the component is
    // enough to show the picture.
    picture->SetEnabled(false);
    return picture;
}

// The order counts: a colour's index decides the place of its button and is the number that button
// passes to "ChangeColor".
const std::vector<Color>& PaintColours() {
    static const std::vector<Color> colours = {palette::Red,       palette::Orange, palette::Yellow, palette::Green,
                                               palette::DarkGrass, palette::Sky,    palette::Blue,   palette::Purple,
                                               palette::Pink,      palette::Ink,    palette::Brown,  palette::White};
    return colours;
}

}  // namespace

// Adds the look and the click sound but no action, so the caller has to bind what the button does.
engine::Button* HomeButton(GameObject* parent, Vector2 anchor, Vector2 position) {
    return IconButton("ButtonHome", parent->transform(), anchor, position, kHomeLook);
}

// Returns 20 separate jobs: a face and an icon for each of the six looks, and eight single
// pictures. Running a job makes one picture and drops the result, so the work can be spread out by
// whoever runs the list.
std::vector<std::function<void()>> PictureDraws() {
    std::vector<std::function<void()>> draws;
    for (const IconLook& look : kIconLooks) {
        // Captures a reference to an element of kIconLooks, which lives as long as the program, so
        // the job stays valid after this function has returned.
        draws.push_back([&look] { look.Face(); });
        draws.push_back([&look] { look.Icon(); });
    }
    for (auto* picture : {ProgressBackground, ProgressFill, SoundWaves, CloseMenuIcon, HandPicture, PanelBackground,
                          PanelFrame, Swatch})
        draws.push_back([picture] { picture(); });
    return draws;
}

classroom::GameProgressBar* ProgressBar(GameObject* canvas) {
    // Starts at the same position as hidePos below. It is anchored to the top edge, so 120 above
    // that edge is out of view, and endPosition brings the bar to 60 below it.
    GameObject* bar = UiObject("ProgressBar", canvas->transform(), Place::At({0.5f, 1}, {0, 120}, {620, 70}));
    UiImage("Background", bar->transform(), ProgressBackground(), Place::Fill())->raycastTarget = false;
    engine::Image* fill =
        UiImage("ProgressFill", bar->transform(), ProgressFill(), Place::At({0.5f, 0.5f}, {}, {600, 50}));
    fill->raycastTarget = false;
    // A filled image can be drawn in part, which lets the bar show progress without resizing the
    // sprite and squeezing its round ends.
    fill->type = engine::Image::Type::Filled;
    auto* progress = bar->AddComponent<::classroom::GameProgressBar>();
    progress->ProgressFill = fill;
    progress->hidePos = {0, 120};
    progress->endPosition = {0, -60};
    return progress;
}

void RightMenu(GameObject* rightMenu, shell::MenuManager* menuManager, ::classroom::Gameplay& gameplay) {
    auto* menu = rightMenu->AddComponent<::classroom::MenuMoreOptions>();
    GameObject* strip = UiObject("AnimationHolder", rightMenu->transform(), Place::Fill());
    auto* animator = strip->AddComponent<engine::Animator>(StripAnimation());
    // Sits on the animator's object because that is where the events of the Open and Close states
    // arrive.
    strip->AddComponent<::classroom::AnimationEventsClassroomCleaning>();
    // Far enough to hide the leftmost button. The finish button is centred 520 from the right edge
    // and 120 wide, so its left side at -580 moves to 120 beyond the edge.
    constexpr Vector3 kClosed{700, 0, 0};
    // There is one pose for each state of StripAnimation. Each pose starts where the one before it
    // ended, so the strip does not jump between states.
    strip->AddComponent<AnimatedPose>()->poses = {
        AnimatedPose::Move("Default", kClosed, kClosed), AnimatedPose::Move("OpenSmall", kClosed, {}),
        AnimatedPose::Move("ShownSmall", {}, {}),        AnimatedPose::Move("CloseSmall", {}, kClosed),
        AnimatedPose::Move("OpenLarge", kClosed, {}),    AnimatedPose::Move("ShownLarge", {}, {}),
        AnimatedPose::Move("CloseLarge", {}, kClosed)};
    menu->AnimRightMenu = animator;

    engine::Button* home = IconButton("ButtonHome", strip->transform(), {1, 1}, {-240, -100}, kHomeLook);
    // Registered in this order so that the menu and the gameplay come before the request to change
    // the scene.
    home->onClick.AddPersistentListener(menu, "btnHomeClicked");
    home->onClick.AddPersistentListener(&gameplay, "btnHomeClicked");
    home->onClick.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string("HomeScene"));
    engine::Button* sound = IconButton("ButtonSound", strip->transform(), {1, 1}, {-380, -100}, kSoundLook);
    sound->onClick.AddPersistentListener(menu, "btnSoundClicked");
    // In spite of its name, this object shows the sound waves, laid over the speaker icon in the
    // same 84 by 84 box. The menu component gets it through the field of the same name.
    engine::Image* waves = UiImage("SoundOff", sound->transform(), SoundWaves(), Place::At({0.5f, 0.5f}, {}, {84, 84}));
    waves->raycastTarget = false;
    menu->SoundOff = waves;
    // Only the large strip of the decorating phase brings the finish button into view.
    GameObject* finishHolder = UiObject("FinishHolder", strip->transform(), Place::Fill());
    auto* onlyLarge = finishHolder->AddComponent<AnimatedPose>();
    // Set by hand because the animator is on the parent strip and not on this object.
    onlyLarge->animator = animator;
    constexpr Vector3 kAway{0, 1000, 0};
    // The holder jumps into place when OpenLarge begins and away again when Default returns. At
    // both moments the strip itself is at its closed position, so the jump is out of sight.
    onlyLarge->poses = {AnimatedPose::Move("Default", kAway, kAway),    AnimatedPose::Move("OpenSmall", kAway, kAway),
                        AnimatedPose::Move("ShownSmall", kAway, kAway), AnimatedPose::Move("CloseSmall", kAway, kAway),
                        AnimatedPose::Move("OpenLarge", {}, {}),        AnimatedPose::Move("ShownLarge", {}, {}),
                        AnimatedPose::Move("CloseLarge", {}, {})};
    engine::Button* finish =
        IconButton("ButtonFinishDecorating", finishHolder->transform(), {1, 1}, {-520, -100}, kFinishLook);
    finish->onClick.AddPersistentListener(menu, "btnFinishDecorating");
    finish->onClick.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string("HomeScene"));

    // A child of the outer menu object and not of the moving strip, so it stays on screen when the
    // strip is closed and can open it.
    engine::Button* toggle = IconButton("ButtonRightMenu", rightMenu->transform(), {1, 1}, {-105, -100}, kMenuLook);
    toggle->onClick.AddPersistentListener(menu, "btnRightMenuClicked");
    engine::Image* closeIcon =
        UiImage("CloseMenuIcon", toggle->transform(), CloseMenuIcon(), Place::At({0.5f, 0.5f}, {}, {70, 70}));
    closeIcon->raycastTarget = false;
    // The strip starts closed, so the cross starts hidden and the bars icon in the same spot is
    // the one that shows.
    closeIcon->SetEnabled(false);
    menu->OpenMenuIcon = toggle->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();
    menu->CloseMenuIcon = closeIcon;
}

classroom::TutorialCleanClassRoom* Help(GameObject* canvas) {
    GameObject* pointer = UiObject("Tutorial", canvas->transform(), Place::At({0.5f, 0.5f}, {}, {10, 10}));
    // The triggers work from any state: "moveStart" makes the hand appear, "move" presses it down,
    // and both "moveEnd" and "Hide" put it away. Each If belongs to the FromAnyState directly
    // before it.
    pointer->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("TutorialCleanClassRoom")
                                                .Trigger("moveStart")
                                                .Trigger("move")
                                                .Trigger("moveEnd")
                                                .Trigger("Hide")
                                                .State("Hidden")
                                                .Loop()
                                                .State("Shown", 0.3f)
                                                .State("Pressed", 0.2f)
                                                .FromAnyState("Shown")
                                                .If("moveStart")
                                                .FromAnyState("Pressed")
                                                .If("move")
                                                .FromAnyState("Hidden")
                                                .If("Hide")
                                                .FromAnyState("Hidden")
                                                .If("moveEnd")
                                                .Build());
    // The hand grows from half to full size on appearing and shrinks to 85 percent when pressed.
    // The scale is applied to the pointer object, so the point it marks stays where it is.
    pointer->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("Hidden", 0, 0),
                                                    AnimatedPose::Scale("Shown", 0.5f, 1),
                                                    AnimatedPose::Scale("Pressed", 1, 0.85f)};
    // Starts with no sprite and a clear colour, so it is an invisible place for the picture of an
    // item being dragged.
    UiImage("DragItem", pointer->transform(), nullptr, Place::At({0.5f, 0.5f}, {}, {100, 100}), Color::clear())
        ->raycastTarget = false;
    // The fingertip sits on the pointer's position.
    UiImage("Hand", pointer->transform(), HandPicture(), Place::At({0.5f, 0.5f}, {60, -60}, {150, 150}))
        ->raycastTarget = false;
    // Added last, when the animator and both child images already exist.
    return pointer->AddComponent<::classroom::TutorialCleanClassRoom>();
}

classroom::MiniGamePainting* PaintingPanel(GameObject* canvas, ::classroom::Gameplay& gameplay) {
    // Placed on the canvas and not in the panel, so it can still be seen when the panel is
    // inactive. Being created first, it also lies beneath the open panel.
    engine::RawImage* pictureHolder = PictureHolder(canvas);
    GameObject* panelObject = UiObject("MiniGamePainting", canvas->transform(), Place::Fill());
    // Unlike the frame, it keeps taking pointer hits, so taps beside the drawing do not reach the
    // room behind the panel.
    UiImage("Background", panelObject->transform(), PanelBackground(), Place::Fill());
    auto* panel = panelObject->AddComponent<::classroom::MiniGamePainting>();

    GameObject* drawing =
        UiObject("DrawingPanel", panelObject->transform(), Place::At({0.5f, 0.5f}, {-110, -20}, {1200, 686}));
    UiImage("Frame", drawing->transform(), PanelFrame(), Place::At({0.5f, 0.5f}, {}, {1236, 722}))->raycastTarget =
        false;
    UiObject("Canvas", drawing->transform(), Place::Fill());
    GameObject* machine = UiObject("CanvasMachine", drawing->transform(), Place::Fill());
    machine->AddComponent<engine::RawImage>();
    auto material = std::make_shared<engine::Material>("Unlit/Texture");
    material->SetName("CanvasPaint");
    // The material starts with an empty main texture, so nothing may rely on one being there
    // straight after building.
    material->SetTexture(engine::Material::kMainTex, nullptr);
    machine->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto* tintora = machine->AddComponent<paint::Tintora>();
    tintora->createCanvasMesh = true;
    auto* tapFill = machine->AddComponent<::classroom::ColouringTapFill>();
    // The tap fill and the panel are given the same paint engine, so both act on one canvas.
    tapFill->paintEngine = tintora;
    tapFill->panel = panel;
    panel->paintEngine = tintora;

    panel->PaintingColors = PaintColours();
    GameObject* colours = UiObject("Colors", panelObject->transform(), Place::Fill());
    for (int i = 0; i < static_cast<int>(panel->PaintingColors.size()); ++i) {
        // ColorButtonPath gives a path from the panel, "Colors/" and then the button's name.
        // Cutting off the first part leaves the name, and the parent called "Colors" above
        // completes the path, so the panel can find the button by it.
        const std::string name =
            ::classroom::MiniGamePainting::ColorButtonPath(i).substr(std::string("Colors/").size());
        // Two columns filled row by row: index 5 is column 1 of row 2, at 710, 70. The twelve
        // colours take six rows down to -230; a seventh row at -330 would overlap the eraser.
        const Place place = Place::At({0.5f, 0.5f}, {600.0f + (i % 2) * 110, 270.0f - (i / 2) * 100}, {90, 90});
        engine::Button* button = UiButton(name, colours->transform(), Swatch(), place);
        // One swatch picture serves all the colours and is tinted here.
        button->GetComponent<engine::Image>()->SetColor(panel->PaintingColors[i]);
        button->gameObject()->tag = ::classroom::MiniGamePainting::kButtonTag;
        button->onClick.AddPersistentListener(panel, "ChangeColor", i);
        ClickSound(button);
    }
    // Centred under the two swatch columns, as 655 is halfway between 600 and 710.
    engine::Button* eraser =
        IconButton("ButtonEraser", panelObject->transform(), {0.5f, 0.5f}, {655, -350}, kEraserLook);
    eraser->gameObject()->tag = ::classroom::MiniGamePainting::kButtonTag;
    eraser->onClick.AddPersistentListener(panel, "Eraser");
    // The back key presses it while the panel hides the room's own home button.
    engine::Button* close = IconButton("ButtonHome", panelObject->transform(), {1, 1}, {-90, -80}, kCloseLook);
    close->gameObject()->tag = ::classroom::MiniGamePainting::kButtonTag;
    // The panel is told first and the gameplay second; both handlers belong to closing the
    // painting.
    close->onClick.AddPersistentListener(panel, "ShowRoom");
    close->onClick.AddPersistentListener(&gameplay, "btnClosePaintingClick");

    panel->PanitingBoard = pictureHolder;
    gameplay.mgPainting = panel;
    // Switched off after everything is built and wired, so the room starts without the panel.
    panelObject->SetActive(false);
    return panel;
}

// The button starts inactive, so the caller has to keep the returned object and activate it when
// painting becomes available.
GameObject* PaintingButton(GameObject* canvas, ::classroom::Gameplay& gameplay) {
    engine::Button* button = classroom_kit::LabelledButton(
        "ButtonPainting", canvas, Place::At({1, 0}, {-130, 230}, {220, 110}), "PAINT", palette::Purple);
    button->onClick.AddPersistentListener(&gameplay, "ButtonMiniGamePaintingClicked");
    button->gameObject()->SetActive(false);
    return button->gameObject();
}

}  // namespace scenes::classroom_room
