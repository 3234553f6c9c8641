/*
 * Builds a dress-up scene from one DressUpSceneData, and can draw its pictures ahead of time. The
 * shared portrait frame comes first, then two characters in the same spot, the second one
 * inactive. Each character carries its own DressUpLogic, whose fields are filled through the
 * member pointers in the data's tab and layer tables. The figure has to be built before the tabs,
 * because the panels copy the image references that the figure stores.
 */
#include "scenes/dressup/DressUpSceneBuilder.h"

#include "dressup/DressUpManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/connectlines/ConnectLinesArt.h"
#include "scenes/dressup/DressUpSceneParts.h"
#include "scenes/dressup/UprightScreen.h"
#include "scenes/dressup/WornMark.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/CurtainArt.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Icons.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"
#include "scenes/shell/ShellArt.h"

namespace scenes::dressup {

namespace {

namespace p = ::scenes::art::palette;
using art::AnimatedPose;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The floor meets the wall this high up the room: high enough that the tabs and panels lie on the floor
// below the child's feet on every screen, the tablet's short one included.
constexpr float kFloorTop = 185;
constexpr Vector2 kFigureSize{450, 900};
// The soles, the lowest of the figure's drawing, this high up its picture (24 units of its frame's 600).
constexpr float kSoles = kFigureSize.y * 24 / art::dressup::kFigureHeight;
// The child stands on the floor: its soles this far below the line where the floor meets the wall.
constexpr float kSolesBelowFloorLine = 20;
// The shadow round the soles: as wide as the figure's shoulders and a little more.
constexpr Vector2 kShadowSize{384, 70};
// Tabs and panels: narrow enough for the narrowest phone held upright.
constexpr float kStripWidth = 940;
constexpr Vector2 kPanelSize{kStripWidth, 220};
constexpr float kPanelCorner = 40;
constexpr Vector2 kButtonSize{132, 132};
// Measured from centre to centre, so neighbouring buttons stand 18 apart. A row of six spans 5 *
// 150 + 132 = 882 and fits the strip's 940; seven would need 1032.
constexpr float kButtonStep = 150;
constexpr Vector3 kPanelShown{0, 0, 0};
// Relative to the shown position. The panel strip reaches up to 360 above the character's lower
// edge, so the panel's top moves to 360 - 700 = -340, out of sight.
constexpr Vector3 kPanelAway{0, -700, 0};

// One controller, built on the first call and shared by every panel. The poses in BuildPanel carry
// the same state names, spelling included, so a state has to be renamed in both places.
std::shared_ptr<const engine::AnimatorController> PanelAnimation() {
    static const auto controller = engine::AnimatorControllerBuilder("ClothesPanel")
                                       .State("Away", 0.1f)
                                       .State("Arive", 0.35f)
                                       .State("Depart", 0.35f)
                                       .Build();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> ChangeItemAnimation() {
    static const auto controller =
        engine::AnimatorControllerBuilder("Garment").State("Worn", 0.1f).State("ChangeItem", 0.3f).Build();
    return controller;
}

void BuildFigure(Transform* character, ::dressup::DressUpLogic& logic, const DressUpSceneData& data, bool second) {
    // The picture is placed by its centre. With a frame height of 600, kSoles is 900 * 24 / 600 =
    // 36 and the centre lies 450 - 36 - 20 = 394 above the floor line. That puts the picture's
    // lower edge at -56 and the soles at -20.
    const Vector2 standing{0, kFigureSize.y / 2 - kSoles - kSolesBelowFloorLine};
    Transform* figure =
        UiObject("Figure", character, Place::At({0.5f, kFloorTop / art::dressup::kRoomHeight}, standing, kFigureSize))
            ->transform();
    // Made before the body, so that the body is drawn over it; its centre lies level with the
    // soles.
    UiImage("Shadow", figure, art::ShadowPicture(), Place::At({0.5f, 0}, {0, kSoles}, kShadowSize))->raycastTarget =
        false;
    UiImage("Body", figure, art::dressup::Body(data.figure, second), Place::Fill())->raycastTarget = false;
    for (const DressUpLayer& layer : data.layers) {
        engine::Image* image = UiImage(layer.name, figure, layer.sprite, Place::Fill());
        image->raycastTarget = false;
        image->gameObject()->AddComponent<engine::Animator>(ChangeItemAnimation());
        // A changed garment starts 6 percent too large and settles to its own size; "Worn" has no
        // pose.
        image->gameObject()->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("ChangeItem", 1.06f, 1.0f)};
        // The member pointer picks the field in this character's own struct. A tab's wearer must
        // be a field that some layer fills here.
        logic.Character.*layer.image = image;
    }
}

void BuildPanel(Transform* panels, ::dressup::DressUpLogic& logic, const DressUpTab& tab) {
    engine::Image* panel =
        UiImage(engine::Concat("Panel", tab.name), panels,
                ::scenes::art::connectlines::RoundedPanel(kPanelSize, kPanelCorner), Place::Fill(), {1, 1, 1, 0.9f});
    // Placed away at once, so that the panel does not depend on its Animator to start out of
    // sight.
    panel->transform()->SetLocalPosition(kPanelAway);
    GameObject* object = panel->gameObject();
    logic.*tab.panel = object->AddComponent<engine::Animator>(PanelAnimation());
    object->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Move("Away", kPanelAway, kPanelAway),
                                                   AnimatedPose::Move("Arive", kPanelAway, kPanelShown),
                                                   AnimatedPose::Move("Depart", kPanelAway, kPanelAway)};
    Transform* holder = UiPath(panel->transform(), ::dressup::DressUpLogic::kItemHolder)->transform();
    const auto padlock = ::scenes::art::PadlockPicture();
    const size_t items = tab.clothes->size();
    // Centres the row on the holder: four items give -150 * 3 / 2 = -225, so the buttons stand at
    // -225, -75, 75 and 225. A single item stands at 0.
    const float first = -kButtonStep * static_cast<float>(items - 1) / 2;
    for (size_t i = 0; i < items; ++i) {
        // The number in the name is the item's index in the catalogue list, the same index that
        // picks the garment below.
        engine::Button* button =
            UiButton(engine::Concat("Item", i), holder, nullptr,
                     Place::At({0.5f, 0.5f}, {first + kButtonStep * static_cast<float>(i), 0}, kButtonSize));
        // Child 0: the lock, over the icon's lower corner.
        engine::Image* lock = UiImage("Lock", button->transform(), ::scenes::art::RoundButton(p::Grey),
                                      Place::At({1, 0}, {-22, 22}, {64, 64}));
        lock->raycastTarget = false;
        UiImage("Padlock", lock->transform(), padlock, Place::At({0.5f, 0.5f}, {}, {44, 44}))->raycastTarget = false;
        // The padlock is a child of the lock, so this one call hides both.
        lock->gameObject()->SetActive(false);
        // Made after the lock, which has to stay child 0.
        engine::Image* worn = UiImage("Worn", button->transform(), ::scenes::art::ChosenMarkPicture(),
                                      Place::At({1, 1}, {-18, -18}, {56, 56}));
        worn->raycastTarget = false;
        auto* mark = button->gameObject()->AddComponent<WornMark>();
        // Copies the reference that BuildFigure stored. Were it still empty, WornMark would keep
        // the mark hidden.
        mark->wearer = logic.Character.*tab.wearer;
        // WornMark compares sprites by pointer, so this must be the very object that the image is
        // given, not an equal picture drawn anew.
        mark->garment = (*tab.clothes)[i].sprite;
        mark->mark = worn->gameObject();
    }
}

// The row of tabs spans 435 to 605 above the character's lower edge and the strip of panels 140 to
// 360, which leaves room for the labels between them. All the panels share that one strip.
void BuildTabs(Transform* character, ::dressup::DressUpLogic& logic, const DressUpSceneData& data) {
    Transform* tabs = UiObject("Tabs", character, Place::At({0.5f, 0}, {0, 520}, {kStripWidth, 170}))->transform();
    Transform* panels = UiObject("Panels", character, Place::At({0.5f, 0}, {0, 250}, {kStripWidth, 220}))->transform();
    const float step = kStripWidth / static_cast<float>(data.tabs.size());
    for (size_t i = 0; i < data.tabs.size(); ++i) {
        const DressUpTab& tab = data.tabs[i];
        // Divides the strip into equal slots and takes the middle of each: four tabs give a step
        // of 235 and centres at -352.5, -117.5, 117.5 and 352.5.
        const float x = -kStripWidth / 2 + step * (static_cast<float>(i) + 0.5f);
        engine::Button* button = UiButton(engine::Concat("Tab", tab.name), tabs, ::scenes::art::RoundButton(p::Cream),
                                          Place::At({0.5f, 0.5f}, {x, 0}, {150, 150}));
        // The tab borrows the first item's icon, so a tab's clothes list must not be empty.
        UiImage("Icon", button->transform(), tab.clothes->front().icon, Place::At({0.5f, 0.5f}, {}, {110, 110}))
            ->raycastTarget = false;
        UiText("Label", button->transform(), tab.name, Place::At({0.5f, 0}, {0, -30}, {240, 56}), 36, p::Ink)
            ->raycastTarget = false;
        // The opener is a method name, bound to this character's own logic, so the two sets of
        // tabs work independently.
        button->onClick.AddPersistentListener(&logic, tab.opener);
        ClickSound(button);
        // Made last, so that the half-transparent highlight lies over the icon; touches pass
        // through it to the button.
        engine::Image* selected = UiImage("Selected", button->transform(), ::scenes::art::RoundButton(p::Yellow),
                                          Place::Fill(), {1, 1, 1, 0.55f});
        selected->raycastTarget = false;
        logic.*tab.selected = selected->gameObject();
        BuildPanel(panels, logic, tab);
    }
}

// The two characters differ only in their name and body; catalogue, layers and tabs come from the
// same data.
GameObject* BuildCharacter(Transform* holder, const char* name, const DressUpSceneData& data, bool second) {
    GameObject* character = UiObject(name, holder, Place::Fill());
    auto* logic = character->AddComponent<::dressup::DressUpLogic>();
    data.catalogue(*logic);
    BuildFigure(character->transform(), *logic, data, second);
    BuildTabs(character->transform(), *logic, data);
    return character;
}

}  // namespace

// Collects the drawing calls and runs them in one go, dropping the pictures they return. The
// arguments repeat those the builders use, so a new button colour or panel size has to be entered
// here as well.
void DrawDressUpPictures(art::dressup::Figure figure, engine::Color wall, std::vector<std::function<void()>> draws) {
    // The largest first, so that none of them is left to draw alone at the end.
    std::vector<std::function<void()>> all;
    // Captured by copy, because the calls run only in DrawTogether, when the loop variable is
    // gone.
    for (const bool second : {false, true}) all.push_back([figure, second] { art::dressup::Body(figure, second); });
    all.push_back([wall] { art::dressup::RoomBackground(wall, kFloorTop, false); });
    all.push_back([] { art::CurtainPicture(); });
    all.insert(all.end(), draws.begin(), draws.end());
    all.push_back([] { ::scenes::art::connectlines::RoundedPanel(kPanelSize, kPanelCorner); });
    // Cream is for the tabs, yellow for their highlight, grey for locks, orange for home, green
    // for finish and yes, red for close and no.
    for (const engine::Color color : {p::Cream, p::Yellow, p::Grey, p::Orange, p::Green, p::Red})
        all.push_back([color] { ::scenes::art::RoundButton(color); });
    for (auto* picture : {art::LogoPicture, ::scenes::art::PanelPicture, art::ShadowPicture, art::PadlockPicture,
                          art::ChosenMarkPicture, ::scenes::art::TickIcon, ::scenes::art::CloseIcon})
        all.push_back([picture] { picture(); });
    art::DrawTogether(all);
}

void BuildDressUpScene(const DressUpSceneData& data) {
    const PortraitScene scene = PortraitSceneFrame(data.wall, kFloorTop);
    auto* manager = GameObject::Create("DressUpManager")->AddComponent<::dressup::DressUpManager>();
    // Sits on the manager's object rather than on a character's, as the second character starts
    // inactive.
    manager->gameObject()->AddComponent<UprightScreen>();
    Transform* canvas = scene.canvas->transform();
    // Clear of the MAP and finish buttons on the narrowest canvas, the tall phone's.
    UiText("Title", canvas, data.title, Place::At({0.5f, 1}, {0, -120}, {640, 110}), 56, p::Ink)->raycastTarget = false;
    Transform* holder = UiPath(canvas, "Gameplay/AnimationHolder")->transform();
    BuildCharacter(holder, data.characters[0], data, false);
    // Both characters fill the same holder, so the second is built complete, listeners included,
    // and then hidden.
    BuildCharacter(holder, data.characters[1], data, true)->SetActive(false);

    HomeButton(scene);
    engine::Button* finish = IconButton(canvas, "ButtonFinish", p::Green, ::scenes::art::TickIcon(),
                                        Place::At({1, 1}, {-120, -120}, {150, 150}));
    finish->onClick.AddPersistentListener(manager, "DressUpFinished");
    VideoPopUps(scene);
    // Has to follow the home and finish buttons, which would otherwise lie above the pop-ups.
    FinishCanvas(scene);
}

}  // namespace scenes::dressup
