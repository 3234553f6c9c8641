/*
 * Draws the classroom's decorations in code and builds the small pieces its scenes are put
 * together from: world objects, particle systems, sound sources, labelled buttons and pop-ups.
 * Wall, board, shelf and seat pictures share one path: a number wrapped to 0 to 3 picks the
 * colours, then Drawn paints the picture under a cache key and makes a sprite of a given world
 * width. The pop-up functions hang their pop-ups under one "PopUps" object of the canvas and bind
 * the buttons to the menu manager.
 */
#include "scenes/classroom/ClassroomKit.h"

#include "classroom/SoundManagerCleaningClassroom.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/classroom/ClassroomArt.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/MenuPopUp.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SoundSource.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Painter.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"
#include "shell/BlockClicks.h"
#include "shell/Menu.h"
#include "shell/MenuManager.h"

namespace scenes::classroom_kit {

namespace {
using engine::Color;
using engine::GameObject;
namespace palette = ::scenes::art::palette;

// Each of these tables needs four entries, because Variant yields 0 to 3 and the result is used as
// an index without a further check. A decoration and its menu icon read the same table, so a
// colour changed here changes both.
const Color kWallColours[] = {palette::Cream, palette::Sky, palette::Pink, palette::Grass};
const Color kBoardColours[] = {palette::Board, palette::Ink, palette::Blue, palette::Purple};
const Color kShelfColours[] = {palette::Wood, palette::Brown, palette::Red, palette::Yellow};

// Paints a w by h pixel picture with `draw` and wraps it as a sprite with its pivot in the centre.
// The key names the picture in the cache, so whatever changes the drawing, such as the variant,
// has to be part of the key.
std::shared_ptr<engine::Sprite> Drawn(const std::string& key, int w, int h, float worldWidth,
                                      const std::function<void(::scenes::art::Painter&)>& draw) {
    // The lambda captures the parameters by reference, so it is valid only while this call is
    // running.
    return ::scenes::art::Cached(key, [&] {
        ::scenes::art::Painter painter(w, h);
        draw(painter);
        // The last argument is pixels per unit. The wall is 240 pixels for 24 units, which gives
        // 10, so its 100 pixels of height become 10 units; the height follows from the width and
        // is not set separately.
        return engine::Sprite::Create(painter.ToTexture(key), {0, 0, static_cast<float>(w), static_cast<float>(h)},
                                      {0.5f, 0.5f}, w / worldWidth);
    });
}

// Wraps any number to 0 to 3. In C++ the remainder of a negative number is negative or zero, hence
// the added 4: -1 gives -1, then 3, while 5 gives 1, then 5, then 1 again.
int Variant(int v) { return ((v % 4) + 4) % 4; }
}  // namespace

// Without a parent the object is created at the root of the scene. The position is local, so under
// a parent it is an offset from that parent.
GameObject* WorldObject(const std::string& name, GameObject* parent, engine::Vector3 position) {
    GameObject* object = GameObject::Create(name, parent ? parent->transform() : nullptr);
    object->transform()->SetLocalPosition(position);
    return object;
}

engine::ParticleSystem* Particles(const std::string& name, GameObject* parent, engine::Vector3 position) {
    auto* particles = WorldObject(name, parent, position)->AddComponent<engine::ParticleSystem>();
    // The effect waits for a call to play it and then runs once. A particle born at the end of the
    // one second run lives another 0.6 seconds, so the effect can be visible for about 1.6
    // seconds.
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 1;
    particles->startLifetime = 0.6f;
    return particles;
}

void SoundManager() {
    GameObject* holder = WorldObject("SoundManagerCleaningClassroom");
    auto* manager = holder->AddComponent<::classroom::SoundManagerCleaningClassroom>();
    using S = ::classroom::SoundManagerCleaningClassroom;
    // Pairs the name of each child sound object with the manager's field that receives it, through
    // a pointer to member. A new sound needs a row here, or its field is left unassigned by this
    // function.
    const std::pair<const char*, engine::Ref<engine::AudioSource> S::*> sounds[] = {
        {"CleaningFinished", &S::CleaningFinished},
        {"Trash", &S::Trash},
        {"ShowMenu", &S::ShowMenu},
        {"MenuHide", &S::MenuHide},
        {"ElementCompleted", &S::ElementCompleted},
        {"Sponge", &S::Sponge},
        {"RollerBrush", &S::RollerBrush},
        {"Duster", &S::Duster},
        {"Mop", &S::Mop},
        {"FixFlor", &S::FixFlor},
        {"Draw", &S::Draw},
        {"Eraser", &S::Eraser},
        {"GlassSpray", &S::GlassSpray},
        {"Coins", &S::Coins},
        {"Star", &S::Star}};
    for (const auto& [name, field] : sounds) manager->*field = SoundSource(holder->transform(), name, 0.6f);
}

std::shared_ptr<engine::Sprite> LabelledButtonFace(engine::Vector2 size, Color color) {
    return ::scenes::art::Outlined(::scenes::art::classroom::Block(size, color, 0.25f));
}

engine::Button* LabelledButton(const std::string& name, GameObject* parent, const Place& place,
                               const std::string& label, Color color) {
    // The face is drawn at the size the button takes on screen, so corners and outline are not
    // stretched.
    engine::Button* button =
        ::scenes::LabelledButton(name, parent->transform(), LabelledButtonFace(place.size, color), place, {label});
    ClickSound(button);
    return button;
}

std::shared_ptr<engine::Sprite> PopUpBody() { return ::scenes::art::classroom::Block({900, 500}, palette::Cream); }

namespace {
// A pop-up of the canvas's "PopUps" holder (made when there is none) with a text and a holder for buttons.
std::pair<GameObject*, GameObject*> TextPopUp(GameObject* canvas, const char* name, const char* text) {
    // The holder is looked up first so that several pop-ups on one canvas share it, as the two
    // made by VideoPopUps do.
    engine::Transform* popUps = canvas->transform()->Find("PopUps");
    if (!popUps) popUps = UiObject("PopUps", canvas->transform(), Place::Fill())->transform();
    PopUpLook look;
    look.body = PopUpBody();
    // Must match the size drawn in PopUpBody, since the look carries the sprite and its size
    // separately.
    look.bodySize = {900, 500};
    const PopUp made = MenuPopUp(popUps, name, look);
    UiText("Text", made.body, text, Place::At({0.5f, 0.5f}, {0, 90}, {820, 160}), 44, palette::Ink);
    // The first object is the whole pop-up, the one to pass to "ClosePopUpMenu"; the second lies
    // inside its body and takes the buttons.
    return {made.popUp, UiObject("ButtonsHolder", made.body, Place::Fill())};
}
}  // namespace

GameObject* NoVideoPopUp(GameObject* canvas, shell::MenuManager* menuManager) {
    auto [message, messageButtons] = TextPopUp(canvas, "PopUpMessage", "NO VIDEO RIGHT NOW");
    // The handler is given as text, so renaming the menu manager's method means changing this
    // string too.
    LabelledButton("ButtonOk", messageButtons, Place::At({0.5f, 0.5f}, {0, -120}, {240, 110}), "OK", palette::Blue)
        ->onClick.AddPersistentListener(menuManager, "ClosePopUpMenu", message);
    return message;
}

void VideoPopUps(GameObject* canvas, shell::MenuManager* menuManager) {
    auto [dialog, dialogButtons] = TextPopUp(canvas, "PopUpDialogWatchVideo", "WATCH A VIDEO TO OPEN IT?");
    LabelledButton("ButtonYes", dialogButtons, Place::At({0.5f, 0.5f}, {-160, -120}, {240, 110}), "YES", palette::Green)
        ->onClick.AddPersistentListener(menuManager, "ClosePopUpMenu", dialog);
    // The button centres are 320 apart and each button is 240 wide, which leaves a gap of 80
    // between YES and NO.
    LabelledButton("ButtonNo", dialogButtons, Place::At({0.5f, 0.5f}, {160, -120}, {240, 110}), "NO", palette::Red)
        ->onClick.AddPersistentListener(menuManager, "ClosePopUpMenu", dialog);
    NoVideoPopUp(canvas, menuManager);
}

std::shared_ptr<engine::Sprite> WallSprite(int variant) {
    const int v = Variant(variant);
    return Drawn(engine::Concat("ClassroomWall", v), 240, 100, 24, [v](::scenes::art::Painter& d) {
        d.FillRect(0, 0, 240, 100, kWallColours[v]);
        // Twelve pale stripes, one every 20 pixels. Odd variants get narrow ones of 4 pixels, even
        // variants wide ones of 10, so walls differ in pattern as well as colour.
        for (int x = 0; x < 240; x += 20) d.FillRect(x, 0, x + (v % 2 ? 4 : 10), 100, {1, 1, 1, 0.25f});
        // Painted after the stripes so that it covers their lower ends; y counts upward from the
        // bottom edge in these pictures.
        d.FillRect(0, 0, 240, 14, palette::Brown);
    });
}
std::shared_ptr<engine::Sprite> WallIcon(int variant) {
    const int v = Variant(variant);
    // The menu icons are 64 pixels square and pass 130 as their width, so they come out 130 by 130
    // units.
    return Drawn(engine::Concat("ClassroomWallIcon", v), 64, 64, 130, [v](::scenes::art::Painter& d) {
        d.FillRoundedRect(0, 0, 64, 64, 10, kWallColours[v]);
        d.FillRect(0, 0, 64, 12, palette::Brown);
    });
}
std::shared_ptr<engine::Sprite> BoardSprite(int variant) {
    const int v = Variant(variant);
    return Drawn(engine::Concat("ClassroomBoard", v), 160, 80, 4, [v](::scenes::art::Painter& d) {
        d.FillRoundedRect(0, 0, 160, 80, 6, palette::Wood);
        // Leaves 8 pixels of the wooden block showing on each side as the frame. At 160 pixels for
        // 4 units that is 0.2 units.
        d.FillRect(8, 8, 152, 72, kBoardColours[v]);
        d.Line(24, 50, 70, 50, 3, palette::White);
        d.Line(24, 34, 100, 34, 3, palette::White);
    });
}
std::shared_ptr<engine::Sprite> BoardIcon(int variant) {
    const int v = Variant(variant);
    return Drawn(engine::Concat("ClassroomBoardIcon", v), 64, 64, 130, [v](::scenes::art::Painter& d) {
        d.FillRoundedRect(0, 8, 64, 56, 6, palette::Wood);
        d.FillRect(6, 14, 58, 50, kBoardColours[v]);
    });
}
std::shared_ptr<engine::Sprite> ShelfSprite(int variant) {
    const int v = Variant(variant);
    return Drawn(engine::Concat("ClassroomShelf", v), 120, 60, 2.6f, [v](::scenes::art::Painter& d) {
        d.FillRect(0, 0, 120, 8, kShelfColours[v]);
        d.FillRect(0, 30, 120, 38, kShelfColours[v]);
        d.FillRect(10, 38, 22, 58, palette::Red);
        d.FillRect(24, 38, 34, 54, palette::Blue);
        // A ball lying on the lower shelf, over its shadow.
        ::scenes::art::SoftShadow(d, 90, 8, 10, 3);
        // The centre at 15 less the radius of 7 puts the ball's underside at 8, exactly the top of
        // the lower shelf.
        d.FillCircle(90, 15, 7, palette::Green);
    });
}
std::shared_ptr<engine::Sprite> ShelfIcon(int variant) {
    const int v = Variant(variant);
    return Drawn(engine::Concat("ClassroomShelfIcon", v), 64, 64, 130, [v](::scenes::art::Painter& d) {
        d.FillRect(0, 10, 64, 18, kShelfColours[v]);
        d.FillRect(0, 40, 64, 48, kShelfColours[v]);
    });
}
namespace {
// Bench and chair sets, in colours that stand out on the wooden floor; a set's benches differ from its chairs.
Color SetColour(int set) {
    const Color colours[] = {palette::Blue, palette::Red, palette::Green, palette::Purple};
    // The index is wrapped here as well, so callers may pass a set number plus one without
    // checking the range.
    return colours[Variant(set)];
}
Color Darker(Color c) { return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}; }
}  // namespace

std::shared_ptr<engine::Sprite> FloorSprite() {
    return Drawn("ClassroomFloor", 480, 112, 24, [](::scenes::art::Painter& d) {
        d.FillRect(0, 0, 480, 112, palette::Wood);
        // Long boards, their ends staggered from row to row.
        for (int y = 0; y < 112; y += 16) d.FillRect(0, y, 480, y + 1, palette::Brown);
        // There are 112 / 16 = 7 rows. Joints are 210 pixels apart and start at 0, 70 or 140 in
        // turn, so row 1 has them at 70 and 280, and row 3 repeats row 0.
        for (int row = 0; row < 7; ++row)
            for (int x = (row % 3) * 70; x < 480; x += 210)
                d.FillRect(x, row * 16, x + 1, row * 16 + 16, palette::Brown);
        // The skirting where it meets the wall, with a dark line along its foot.
        d.FillRect(0, 106, 480, 112, palette::Brown);
        // Drawn last, so it lies over the lower edge of the skirting and over the joints of the
        // top row.
        d.FillRect(0, 105, 480, 107, palette::Outline);
    });
}

std::shared_ptr<engine::Sprite> SetPiece(int set, bool bench) {
    // A bench takes the colour after its chairs' colour. Set 0 has blue chairs and a red bench;
    // set 3 has purple chairs, and its bench wraps round to blue.
    const Color colour = SetColour(set + (bench ? 1 : 0));
    const Color edge = Darker(colour);
    if (bench) {
        // At 260 pixels for 2.6 units, and 100 pixels for 1 unit in the chair below, both pieces
        // have 100 pixels per unit and so the same level of detail side by side.
        return Drawn(engine::Concat("ClassroomBench", Variant(set)), 260, 90, 2.6f,
                     [colour, edge](::scenes::art::Painter& d) {
                         ::scenes::art::SoftShadow(d, 130, 2, 126, 8);
                         d.FillRect(22, 0, 36, 70, edge);
                         d.FillRect(224, 0, 238, 70, edge);
                         d.FillRoundedRect(0, 58, 260, 90, 8, edge);
                         // Inset by 4 pixels in the darker block beneath, which stays visible as a
                         // rim.
                         d.FillRoundedRect(4, 62, 256, 86, 6, colour);
                         d.FillRect(40, 40, 220, 58, colour);
                     });
    }
    return Drawn(engine::Concat("ClassroomChair", Variant(set)), 100, 130, 1.0f,
                 [colour, edge](::scenes::art::Painter& d) {
                     ::scenes::art::SoftShadow(d, 50, 2, 48, 8);
                     d.FillRect(14, 0, 26, 56, edge);
                     d.FillRect(74, 0, 86, 56, edge);
                     d.FillRoundedRect(6, 50, 94, 66, 5, edge);
                     d.FillRoundedRect(8, 52, 92, 64, 4, colour);
                     // The back posts start just inside the seat's upper edge and end behind the
                     // backrest, which is painted after them and hides their tops.
                     d.FillRect(14, 64, 24, 120, edge);
                     d.FillRect(76, 64, 86, 120, edge);
                     d.FillRoundedRect(8, 90, 92, 128, 8, edge);
                     d.FillRoundedRect(12, 94, 88, 124, 6, colour);
                 });
}

std::shared_ptr<engine::Sprite> SetIcon(int set, bool bench) {
    // Uses the same colour rule as SetPiece, so the icon shows the colour of the piece it stands
    // for.
    const Color tint = SetColour(set + (bench ? 1 : 0));
    return Drawn(engine::Concat("ClassroomSetIcon", set, bench), 64, 64, 130, [tint, bench](::scenes::art::Painter& d) {
        if (bench) {
            d.FillRoundedRect(4, 26, 60, 40, 4, tint);
            d.FillRect(8, 6, 14, 26, tint);
            d.FillRect(50, 6, 56, 26, tint);
        } else {
            d.FillRoundedRect(14, 24, 50, 32, 3, tint);
            d.FillRect(14, 32, 20, 60, tint);
            d.FillRect(14, 4, 20, 24, tint);
            d.FillRect(44, 4, 50, 24, tint);
        }
    });
}

}  // namespace scenes::classroom_kit
