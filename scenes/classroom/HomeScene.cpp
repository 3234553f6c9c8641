/*
 * Builds the classroom's home scene: a carousel of children, a carousel of rooms and a bar of
 * buttons, on one canvas. The scene's component is added to the canvas first, and each building
 * step then fills in the references it works with, such as the carousels, the star count and the
 * back button. Control runs through events bound by method name: buttons call the carousels, the
 * scene component or the menu manager, and a chosen room makes the menu manager load the cleaning
 * scene. The states of the animators are turned into scale or movement by poses that go by the
 * same state names.
 */
#include <functional>
#include <string>
#include <vector>

#include "classroom/AnimationEventsClassroomCleaning.h"
#include "classroom/HomeScene.h"
#include "classroom/ItemsSlider.h"
#include "classroom/KidsCarousel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "scenes/classroom/ClassroomArt.h"
#include "scenes/classroom/ClassroomKit.h"
#include "scenes/classroom/ClassroomScenes.h"
#include "scenes/classroom/HomeArt.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/TransitionCurtain.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Icons.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"
#include "shell/MenuManager.h"
#include "shell/VideoRewardButton.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using ::scenes::art::AnimatedPose;
using ::scenes::art::ArrowWay;
namespace cart = ::scenes::art::classroom;
namespace home_art = ::scenes::art::classroom_home;
namespace palette = ::scenes::art::palette;

// In the order of the children's panels; the same entries are used to draw the cards ahead and to
// build the panels, so both ask for the same cached picture.
const Color kChildColours[] = {palette::Orange, palette::Green, palette::Purple, palette::Pink};

// For pictures that only decorate. They don't catch the pointer, so a star or an arrow laid on a
// button leaves the press to the button beneath.
engine::Image* Picture(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                       const Place& place) {
    engine::Image* image = UiImage(name, parent, std::move(sprite), place);
    image->raycastTarget = false;
    return image;
}

// A carousel's button: an arrow that points the way the panels go.
engine::Button* ArrowButton(const std::string& name, GameObject* parent, const Place& place, ArrowWay way,
                            Color colour) {
    // The caption is empty because the arrow, laid over the middle of the button, takes its place.
    engine::Button* button = classroom_kit::LabelledButton(name, parent, place, "", colour);
    Picture("Arrow", button->transform(), ::scenes::art::ArrowPicture(way), Place::At({0.5f, 0.5f}, {}, {100, 100}));
    return button;
}

constexpr Vector2 kChildPanel{900, 620};
constexpr float kFigureSide = 480;
// The children show between the arrows: a neighbour at rest lies beyond them, and a panel on its way is cut at
// their inner side, never under them.
constexpr Vector2 kArrowSize{140, 140};
constexpr float kArrowCentre = 110;
// 110 + 70 + 10 = 190: an arrow covers 40 to 180 from the canvas's edge, and the window begins 10
// further in.
constexpr float kWindowMargin = kArrowCentre + kArrowSize.x / 2 + 10;

// Nests the panels in a holder, the holder in a clipping window and the window in the carousel.
// The arrows hang on the carousel itself, outside the window, so the clipping doesn't touch them.
void BuildKids(GameObject* canvas, ::classroom::HomeScene& home) {
    GameObject* carousel =
        UiImage("KidsCarousel", canvas->transform(), nullptr, Place::Fill(), Color::clear())->gameObject();
    auto* kids = carousel->AddComponent<::classroom::KidsCarousel>();
    // The window stretches with its parent, and the negative width takes the margin off both
    // sides: on a canvas 1920 wide, 1920 - 380 leaves 1540, enough for a resting panel of 900.
    GameObject* window = UiObject("Window", carousel->transform(), {{0, 0}, {1, 1}, {0, 0}, {-2 * kWindowMargin, 0}});
    window->AddComponent<engine::RectMask2D>();
    GameObject* holder = UiObject("ContentHolder", window->transform(), Place::Fill());
    kids->ContentHolder = holder;
    // Builds one panel and appends it to the carousel's list, so the order of the calls is the
    // order of the panels. A null figure gives a card with no child on it.
    const auto panel = [&](const std::string& name, Color colour, const char* figure) {
        GameObject* object = UiObject(name, holder->transform(), Place::At({0.5f, 0.5f}, {0, -60}, kChildPanel));
        UiImage("Child", object->transform(), home_art::ChildPanel(kChildPanel, colour), Place::Fill());
        // The child's picture is cut below the shoulders: it stands on the panel's rim, as in a portrait's frame.
        if (figure)
            Picture("Figure", object->transform(), cart::Picture(figure, kFigureSide),
                    Place::At({0.5f, 0}, {0, home_art::kChildPanelRim + kFigureSide / 2}, {kFigureSide, kFigureSide}));
        // Sits halfway over the panel's upper edge. It stays active all the time and is hidden by
        // the scale of 0 in its idle pose, so the animator can take the trigger at once.
        engine::Image* mark = Picture("ImageSelected", object->transform(), cart::Picture("Star", 200),
                                      Place::At({0.5f, 1}, {0, 0}, {200, 200}));
        mark->gameObject()->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("ChildSelected")
                                                               .Trigger("tShow")
                                                               .State("Idle")
                                                               .State("Selected", 0.6f)
                                                               .Event(1.0f, "CarouselSelectedAnimationOver")
                                                               .Transition("Idle", "Selected")
                                                               .If("tShow")
                                                               .Transition("Selected", "Idle")
                                                               .ExitTime(1)
                                                               .Build());
        // Sits on the animator's own object, to go with the event that the Selected state carries.
        mark->gameObject()->AddComponent<::classroom::AnimationEventsClassroomCleaning>();
        // The pose names have to match the animator's state names. Chosen, the star grows from 0.2
        // to 1.3 in 0.6 seconds, then falls back to Idle and its scale of 0.
        mark->gameObject()->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("Idle", 0, 0),
                                                                   AnimatedPose::Scale("Selected", 0.2f, 1.3f)};
        kids->ItemPanels.push_back(object);
    };
    // The panels and the children on them are drawn together, before the carousel needs them.
    std::vector<std::function<void()>> pictures;
    // The results are dropped: what counts is that the cache is filled. Size and colour must be
    // the same as in the panel calls below, or the cards would be drawn a second time under
    // another key.
    for (const Color colour : {kChildColours[0], kChildColours[1], kChildColours[2], kChildColours[3], palette::Grey})
        pictures.push_back([colour] { home_art::ChildPanel(kChildPanel, colour); });
    // The loop variable is captured by value, because the functions run after the loop has ended.
    for (const char* figure : {"Child1", "Child2", "Child3", "Child4"})
        pictures.push_back([figure] { cart::Picture(figure, kFigureSide); });
    ::scenes::art::DrawTogether(pictures);
    panel("Panel01", kChildColours[0], "Child1");
    // Takes index 1 in the list, between the first and the second child, so a panel's index isn't
    // the child's number: Child2 stands at index 2 and Child4 at 4.
    panel("NativeAdsPanel", palette::Grey, nullptr);
    panel("Panel02", kChildColours[1], "Child2");
    panel("Panel03", kChildColours[2], "Child3");
    panel("Panel04", kChildColours[3], "Child4");
    engine::Button* next =
        ArrowButton("ButtonNextChild", carousel, Place::At({1, 0.5f}, {-kArrowCentre, -60}, kArrowSize),
                    ArrowWay::Right, palette::Blue);
    // The method is named by a string, which the compiler doesn't check against the class;
    // renaming the method means changing it here too.
    next->onClick.AddPersistentListener(kids, "btnNext");
    engine::Button* previous =
        ArrowButton("ButtonPreviousChild", carousel, Place::At({0, 0.5f}, {kArrowCentre, -60}, kArrowSize),
                    ArrowWay::Left, palette::Blue);
    previous->onClick.AddPersistentListener(kids, "btnPrevious");
    kids->Next = next;
    kids->Prev = previous;
    // Handed over last, with its panels and both arrows already in place.
    home.kidsCarousel = kids;
}

// Puts everything under one parent that the animator moves, so panels and arrows come and go
// together. The slider sits one level lower, on the carousel, and gets three panels to show its
// longer list of pictures with.
void BuildRooms(GameObject* canvas, ::classroom::HomeScene& home) {
    GameObject* select = UiObject("RoomSelect", canvas->transform(), Place::Fill());
    // tShow slides the rooms in and tHide slides them out, even when they are still on their way
    // in. bDefaultVisible goes from Hidden straight to Visible, for rooms that are there without a
    // slide. Show and Hide run on to their resting states by themselves after 0.4 seconds.
    auto* animator = select->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("RoomSelect")
                                                                .Bool("bDefaultVisible")
                                                                .Trigger("tShow")
                                                                .Trigger("tHide")
                                                                .State("Hidden")
                                                                .State("Show", 0.4f)
                                                                .State("Visible")
                                                                .State("Hide", 0.4f)
                                                                .Transition("Hidden", "Show")
                                                                .If("tShow")
                                                                .Transition("Hidden", "Visible")
                                                                .If("bDefaultVisible")
                                                                .Transition("Show", "Visible")
                                                                .ExitTime(1)
                                                                .Transition("Visible", "Hide")
                                                                .If("tHide")
                                                                .Transition("Show", "Hide")
                                                                .If("tHide")
                                                                .Transition("Hide", "Hidden")
                                                                .ExitTime(1)
                                                                .Build());
    // The carousel slides in sideways, so that its height stays where the panels rest.
    const engine::Vector3 away{4000, 0, 0};
    // The distance has to clear the canvas: the leftmost panel reaches 900 left of the centre, so
    // moved by 4000 it still begins 3100 to the right, far beyond the half width of 960. Each
    // moving state starts where the resting state before it stands.
    select->AddComponent<AnimatedPose>()->poses = {
        AnimatedPose::Move("Hidden", away, away), AnimatedPose::Move("Show", away, {}),
        AnimatedPose::Move("Visible", {}, {}), AnimatedPose::Move("Hide", {}, away)};
    home.roomCarouselAnim = animator;
    GameObject* carousel =
        UiImage("RoomCarousel", select->transform(), nullptr, Place::Fill(), Color::clear())->gameObject();
    auto* slider = carousel->AddComponent<::classroom::ItemsSlider>();
    // One picture per slot; slot 2 is the advert placeholder's, never shown.
    for (int slot = 1; slot <= ::classroom::ItemsSlider::kLastSlot; ++slot)
        slider->ItemSprites.push_back(slot == 2 ? cart::Block({520, 400}, palette::Grey)
                                                : home_art::RoomPicture(::classroom::ItemsSlider::RoomOfSlot(slot)));
    // Left to right, in the order of the indices the slider gets them under.
    const char* names[] = {"PanelPrevious", "PanelCentre", "PanelNext"};
    for (int i = 0; i < 3; ++i) {
        // The centres lie at -640, 0 and 640; with panels 520 wide that leaves a gap of 120
        // between neighbours.
        GameObject* panel =
            UiObject(names[i], carousel->transform(), Place::At({0.5f, 0.5f}, {(i - 1) * 640.0f, -120}, {520, 400}));
        // Starts without a picture, since a panel isn't tied to one room: the pictures are kept
        // per slot in the slider's list. The caption below starts empty for the same reason.
        UiImage("Room", panel->transform(), nullptr, Place::Fill());
        Picture("TextBG", panel->transform(), cart::Block({260, 90}, {0, 0, 0, 0.5f}),
                Place::At({0.5f, 0}, {0, 60}, {260, 90}));
        engine::Text* text =
            UiText("Text", panel->transform(), "", Place::At({0.5f, 0}, {0, 60}, {260, 90}), 48, Color::white());
        (void)text;
        Picture("Lock", panel->transform(), ::scenes::art::PadlockPicture(),
                Place::At({0.5f, 0.5f}, {0, 40}, {160, 160}));
        // Switched off as a whole object, unlike the star on a child's panel, which needs to stay
        // active for its animator.
        Picture("ImageSelected", panel->transform(), cart::Picture("Star", 100),
                Place::At({1, 1}, {-50, -50}, {100, 100}))
            ->gameObject()
            ->SetActive(false);
        // The panels go into fixed places by index, while the children's carousel takes a list of
        // any length.
        slider->ItemPanels[i] = panel;
    }
    // Has the place and size of the centre panel and is created after it, so it can stand in for
    // that panel without the layout moving.
    slider->NativaAdsPanel = UiImage("NativaAdsPanel", carousel->transform(), cart::Block({520, 400}, palette::Grey),
                                     Place::At({0.5f, 0.5f}, {0, -120}, {520, 400}))
                                 ->gameObject();
    // A child of the sliding parent and not of the carousel, so the arrow leaves the screen with
    // the rooms.
    engine::Button* next = ArrowButton("ButtonNext", select, Place::At({1, 0.5f}, {-120, -120}, {140, 140}),
                                       ArrowWay::Right, palette::Orange);
    next->onClick.AddPersistentListener(slider, "btnNext");
    engine::Button* previous = ArrowButton("ButtonPrevious", select, Place::At({0, 0.5f}, {120, -120}, {140, 140}),
                                           ArrowWay::Left, palette::Orange);
    previous->onClick.AddPersistentListener(slider, "btnPrevious");
    slider->Next = next;
    slider->Prev = previous;
    home.roomCarousel = slider;
}

// A star for a rewarded video; without a video ready it says so.
void BuildWatchVideo(GameObject* canvas, shell::MenuManager* menuManager, ::classroom::HomeScene& home) {
    // The press goes to the offer component and not to the scene. The scene hears of it only
    // through the reward event, so a press alone gives no star.
    engine::Button* button = classroom_kit::LabelledButton(
        "BtnWatchVideo", canvas, Place::At({1, 1}, {-300, -100}, {200, 110}), "", palette::Purple);
    Picture("Star", button->transform(), cart::Picture("Star", 80), Place::At({0.5f, 0.5f}, {-40, 0}, {80, 80}));
    UiText("Plus", button->transform(), "+1", Place::At({0.5f, 0.5f}, {45, 0}, {90, 90}), 48, Color::white());
    auto* offer = button->gameObject()->AddComponent<shell::VideoRewardButton>();
    offer->menuManager = menuManager;
    // The message is built on the canvas rather than on the button, so it isn't bound to the
    // button's small area.
    offer->messagePopUp = classroom_kit::NoVideoPopUp(canvas, menuManager);
    offer->onRewarded.AddPersistentListener(&home, "EndWatchingVideo");
    button->onClick.AddPersistentListener(offer, "Offer");
    // The scene gets the whole object, so switching it off takes the star and the "+1" along.
    home.BtnWatchVideo = button->gameObject();
}

// Lays out the bar from the canvas's corners inwards, so it keeps to the edges whatever the width.
// Neighbours are spaced by hand: the map button covers 45 to 245 from the left and the back button
// 275 to 475, so widening one means moving the other.
void BuildTopBar(GameObject* canvas, shell::MenuManager* menuManager, ::classroom::HomeScene& home) {
    Picture("StarIcon", canvas->transform(), cart::Picture("Star", 110), Place::At({0.5f, 1}, {-60, -100}, {110, 110}));
    // The "0" is only a starting text; the scene component gets the label to write the count in.
    home.txtStars =
        UiText("TextStars", canvas->transform(), "0", Place::At({0.5f, 1}, {60, -100}, {140, 110}), 64, palette::Ink);
    engine::Button* sound = classroom_kit::LabelledButton(
        "ButtonSound", canvas, Place::At({1, 1}, {-120, -100}, {130, 110}), "", palette::Blue);
    Picture("Speaker", sound->transform(), cart::Picture("Speaker", 90), Place::At({0.5f, 0.5f}, {}, {90, 90}));
    // Lies exactly over the speaker, so showing or hiding this one picture is enough to tell
    // whether the sound is off.
    home.SoundOff =
        Picture("SoundOff", sound->transform(), cart::Picture("Cross", 90), Place::At({0.5f, 0.5f}, {}, {90, 90}));
    sound->onClick.AddPersistentListener(&home, "btnSoundClicked");
    // The back key presses it.
    engine::Button* map = classroom_kit::LabelledButton(
        "ButtonHome", canvas, Place::At({0, 1}, {145, -100}, {200, 110}), "MAP", palette::Orange);
    // The scene's name is bound along with the method and passed on at each press, so the menu
    // manager needs no method of its own for this button.
    map->onClick.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string("MapScene"));
    engine::Button* exit = classroom_kit::LabelledButton("ButtonExit", canvas, Place::At({0, 0}, {135, 95}, {180, 100}),
                                                         "EXIT", palette::Red);
    exit->onClick.AddPersistentListener(&home, "ExitGame");
    engine::Button* back = classroom_kit::LabelledButton("BtnBack", canvas, Place::At({0, 1}, {375, -100}, {200, 110}),
                                                         "BACK", palette::Purple);
    // Goes back within the scene, from the rooms to the children, where the map button leaves the
    // scene altogether.
    back->onClick.AddPersistentListener(&home, "btnShowKidsCarousel");
    home.BtnBack = back->gameObject();
    BuildWatchVideo(canvas, menuManager, home);
    // An empty holder for the place and size. The animator sits on the picture inside, so the
    // scaling leaves the holder's own transform alone.
    GameObject* star = UiObject("BigStar", canvas->transform(), Place::At({0.5f, 0.5f}, {}, {400, 400}));
    engine::Image* shine = Picture("StarShine", star->transform(), cart::Picture("Star", 400), Place::Fill());
    // The star grows for 2 seconds and shrinks for 0.3, so it takes 2.3 seconds from the trigger
    // until it is gone. No transition leads out of Gone, so a further tShow there starts nothing.
    shine->gameObject()->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("BigStar")
                                                            .Trigger("tShow")
                                                            .State("Idle")
                                                            .State("Show", 2)
                                                            .State("Gone", 0.3f)
                                                            .Transition("Idle", "Show")
                                                            .If("tShow")
                                                            .Transition("Show", "Gone")
                                                            .ExitTime(1)
                                                            .Build());
    // Given, the star shrinks away before the rooms come in under it.
    shine->gameObject()->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("Idle", 0, 0),
                                                                AnimatedPose::Scale("Show", 0.2f, 1.2f),
                                                                AnimatedPose::Scale("Gone", 1.2f, 0)};
    home.BigStar = star;
}

}  // namespace

// The scene component has to exist before the three building steps, since they write their
// references into it. The steps add to the canvas in turn, background first and click blocker
// last, and that order of children decides what lies over what.
void BuildClassroomHomeScene() {
    const SceneFrame frame = MenuSceneFrame(palette::Sky);
    frame.camera->orthographic = true;
    frame.camera->orthographicSize = 5;
    classroom_kit::SoundManager();
    GameObject* canvas = frame.canvas;
    shell::MenuManager* menuManager = frame.menuManager;
    Picture("Background", canvas->transform(), cart::Block({1920, 1080}, palette::Sky, 0), Place::Fill());
    auto* home = canvas->AddComponent<::classroom::HomeScene>();
    BuildKids(canvas, *home);
    BuildRooms(canvas, *home);
    BuildTopBar(canvas, menuManager, *home);
    // The event passes on nothing but the scene's name. Which room was chosen has to be stored
    // before it fires, as the one cleaning scene serves all six rooms.
    home->onRoomSelected.AddPersistentListener(menuManager, "LoadSceneWithTransition",
                                               std::string("ClassroomCleanUpScene"));
    // Comes after all the controls, because a blocker added earlier would have the later buttons
    // lying over it.
    BlockAll(canvas->transform());
}

}  // namespace scenes
