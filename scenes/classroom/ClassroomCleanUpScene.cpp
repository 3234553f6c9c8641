#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "classroom/AnimationEventsClassroomCleaning.h"
#include "classroom/Clean.h"
#include "classroom/CleaningTool.h"
#include "classroom/DecorationData.h"
#include "classroom/DragToLocation.h"
#include "classroom/GameProgressBar.h"
#include "classroom/Gameplay.h"
#include "classroom/MenuCleaningTools.h"
#include "classroom/MenuDecorations.h"
#include "classroom/MiniGamePainting.h"
#include "classroom/RoomContent.h"
#include "classroom/TutorialCleanClassRoom.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/classroom/ClassroomArt.h"
#include "scenes/classroom/ClassroomKit.h"
#include "scenes/classroom/ClassroomRoomInterface.h"
#include "scenes/classroom/ClassroomRooms.h"
#include "scenes/classroom/ClassroomScenes.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/Teacher.h"
#include "scenes/kit/TransitionCurtain.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/CurtainArt.h"
#include "scenes/kit/art/Icons.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"
#include "scenes/kit/art/StarBurst.h"
#include "shell/BlockClicks.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

using ::classroom::ToolType;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ::scenes::art::AnimatedPose;
namespace cart = ::scenes::art::classroom;
namespace palette = ::scenes::art::palette;
namespace rooms = ::scenes::classroom_rooms;

constexpr int kFirstToolLayer = 9;
constexpr float kToolSize = 1.2f;
// The tool menu at the left edge, slid out of view of the widest screen while hidden.
constexpr Vector3 kMenuShown{0, 0, 0};
constexpr Vector3 kMenuHidden{-7.5f, 0, 0};

// The fittings of the rooms stand on the floor clear of the benches and chairs: the washing machine and the
// drawer against the wall at the right, the trash can in front of the right-hand bench, right of its chair.
constexpr Vector3 kMachinePlace{5.4f, 0, 0};
constexpr Vector3 kMachineDoor{0, -0.3f, 0};
constexpr Vector3 kDrawerPlace{5.4f, -0.2f, 0};
constexpr Vector3 kCanShown{5.6f, -3.8f, 0};
constexpr float kLampSize = 1.6f;

// Sorting orders of the world, back to front.
enum Order {
    kWall = -30,
    kFurniture = -20,
    kDecoration = -10,
    kFittings = 0,
    kDirt = 10,
    kJunk = 20,
    kTools = 40,
    kTeacher = 60
};

GameObject* Sprite(const std::string& name, GameObject* parent, const std::string& picture, Vector3 position,
                   float width, int order) {
    GameObject* object = classroom_kit::WorldObject(name, parent, position);
    WorldSprite(object, cart::Picture(picture, width), order);
    return object;
}

// The same for furniture standing on the floor: over its shadow.
GameObject* StandingSprite(const std::string& name, GameObject* parent, const std::string& picture, Vector3 position,
                           float width, int order) {
    GameObject* object = classroom_kit::WorldObject(name, parent, position);
    WorldSprite(object, cart::StandingOnTheFloor(picture, width), order);
    return object;
}

// A junk piece's picture: lying on the floor, picked up by a child.
GameObject* JunkSprite(const std::string& name, GameObject* parent, const std::string& picture, Vector3 position) {
    GameObject* object = classroom_kit::WorldObject(name, parent, position);
    WorldSprite(object, cart::OnTheFloor(picture, 1.0f), kJunk);
    return object;
}

// The tool menu's panel, and the decoration menu's background, its tab with the tab's icon, and the faces of its
// category buttons with the mark of the open one.
std::shared_ptr<engine::Sprite> ToolPanel() { return cart::Block({1.8f, 8.4f}, {1, 1, 1, 0.75f}); }
std::shared_ptr<engine::Sprite> MenuBackground() { return cart::Block({280, 900}, {1, 1, 1, 0.85f}); }
std::shared_ptr<engine::Sprite> MenuTab() { return cart::Block({90, 180}, palette::Purple, 0.4f); }
std::shared_ptr<engine::Sprite> MenuTabIcon() { return cart::Picture("MenuBars", 70); }
std::shared_ptr<engine::Sprite> CategoryFace() { return cart::Block({100, 100}, palette::White); }
std::shared_ptr<engine::Sprite> CategoryMark() { return cart::Block({112, 112}, palette::Orange, 0.2f); }

// The labelled buttons' faces: the pop-ups' OK, YES and NO, the decoration menu's DONE, and FINISH, AGAIN,
// NEXT and the mini-games' and the painting's buttons.
constexpr std::pair<Vector2, Color> kLabelledFaces[] = {{{240, 110}, palette::Blue},  {{240, 110}, palette::Green},
                                                        {{240, 110}, palette::Red},   {{240, 100}, palette::Green},
                                                        {{220, 110}, palette::Green}, {{220, 110}, palette::Orange},
                                                        {{220, 110}, palette::Blue},  {{220, 110}, palette::Purple}};

void RegisterToolLayers() {
    for (int slot = 1; slot <= ::classroom::MenuCleaningTools::kSlotCount; ++slot)
        engine::LayerMask::SetLayerName(kFirstToolLayer + slot - 1, ::classroom::MenuCleaningTools::SlotLayer(slot));
}

// The shared room: wall, window, board, shelves, benches and chairs below "CanvasBG/SceneGraphics", with the
// room 6 machine and laundry basket switched off until the room is chosen.
struct SharedRoom {
    GameObject* washingMachine;
    GameObject* laundryCorner;
};

void DecorationSets(GameObject* graphics, const char* holderName, const char* picture, float y, int sets) {
    GameObject* holder =
        classroom_kit::WorldObject("AnimationHolder", classroom_kit::WorldObject(holderName, graphics));
    const bool bench = std::string(picture) == "Bench";
    for (int set = 0; set < sets; ++set) {
        GameObject* group = classroom_kit::WorldObject("Set" + std::to_string(set), holder);
        for (int i = 0; i < 3; ++i) {
            GameObject* piece = classroom_kit::WorldObject(picture, group, {-4.0f + i * 4, y, 0});
            WorldSprite(piece, classroom_kit::SetPiece(set, bench), kFurniture);
        }
        group->SetActive(set == 0);
    }
}

SharedRoom BuildSharedRoom() {
    GameObject* canvasBG = classroom_kit::WorldObject("CanvasBG");
    GameObject* graphics = classroom_kit::WorldObject("SceneGraphics", canvasBG);
    GameObject* decorations = classroom_kit::WorldObject("Decorations", graphics);
    // The wall covers the widest screens; the incoming wall fades in over it during a change.
    GameObject* wall = classroom_kit::WorldObject("P1", decorations);
    WorldSprite(classroom_kit::WorldObject("Decoration1", wall), classroom_kit::WallSprite(0), kWall);
    WorldSprite(classroom_kit::WorldObject("Decoration2", wall), classroom_kit::WallSprite(0), kWall + 1, {1, 1, 1, 0});
    // The floor reaches up to the middle of the screen, under everything that lies on it.
    WorldSprite(classroom_kit::WorldObject("Floor", graphics, {0, -2.8f, 0}), classroom_kit::FloorSprite(), kWall + 2);
    Sprite("Window", graphics, "Window", {3.4f, 2.4f, 0}, 2.2f, kFurniture);
    GameObject* shelves = classroom_kit::WorldObject("P4", decorations);
    WorldSprite(classroom_kit::WorldObject("Decoration1", shelves, {-3.2f, 2.6f, 0}), classroom_kit::ShelfSprite(0),
                kDecoration);
    GameObject* board = classroom_kit::WorldObject("P5", decorations);
    // Low enough on the wall that the progress bar above it leaves it whole on every screen.
    WorldSprite(classroom_kit::WorldObject("Decoration1", board, {0, 2.7f, 0}), classroom_kit::BoardSprite(0),
                kDecoration);
    DecorationSets(graphics, "SchoolBenches", "Bench", -2.4f, 3);
    DecorationSets(graphics, "Chairs", "Chair", -3.2f, 3);
    classroom_kit::WorldObject("DecorationsStatic", graphics);

    // Room 6: the washing machine with its door, lid and the laundry target, and the basket for the washed laundry.
    GameObject* machine = StandingSprite("WashingMachine", graphics, "WashingMachine", kMachinePlace, 2.6f, kFittings);
    machine->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("WashingMachine")
                                                .Bool("bWashing")
                                                .State("Idle")
                                                .State("Washing", 0.4f)
                                                .Loop()
                                                .Event(1.0f, "WashingMachineAnimationFinished")
                                                .Transition("Idle", "Washing")
                                                .If("bWashing")
                                                .Transition("Washing", "Idle")
                                                .IfNot("bWashing")
                                                .Build());
    machine->AddComponent<::classroom::AnimationEventsClassroomCleaning>();
    machine->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("Washing", 1.0f, 1.06f)};
    Sprite("DoorOpened", machine, "DoorOpened", kMachineDoor, 1.6f, kFittings + 1);
    Sprite("DoorClosed", machine, "DoorClosed", kMachineDoor, 1.6f, kFittings + 1)->SetActive(false);
    Sprite("Lid", machine, "Lid", {0, 1.05f, 0}, 1.4f, kFittings + 2)->SetActive(false);
    classroom_kit::WorldObject("WashingMachineTarget", machine, kMachineDoor);
    classroom_kit::Particles("ParticlesWashingMachine", machine, {0, 0.4f, 0});
    machine->SetActive(false);

    GameObject* corner = classroom_kit::WorldObject("P32", decorations);
    StandingSprite("CleanLaundryTarget", corner, "LaundryBasket", {2.6f, -3.6f, 0}, 1.8f, kFittings);
    Sprite("CleanLaundry", corner, "CleanLaundry", kMachinePlace + kMachineDoor, 1.2f, kJunk)->SetActive(false);
    corner->SetActive(false);
    return {machine, corner};
}

// A side menu that slides in while its bool "Show" is set and out again when it is cleared; it starts out.
// A menu that slides in while its bool "Show" is set; `whenShown` names an animation event at the end of
// the slide in, when there is one.
std::shared_ptr<const engine::AnimatorController> SlidingMenu(const std::string& name,
                                                              const char* whenShown = nullptr) {
    engine::AnimatorControllerBuilder builder(name);
    builder.Bool("Show").State("Off").State("Shown", 0.5f);
    if (whenShown) builder.Event(1.0f, whenShown);
    return builder.State("Hidden", 0.5f)
        .Transition("Off", "Shown")
        .If("Show")
        .Transition("Shown", "Hidden")
        .IfNot("Show")
        .Transition("Hidden", "Shown")
        .If("Show")
        .Build();
}

void SlidePose(GameObject* object, engine::Animator* animator, Vector3 hidden, Vector3 shown) {
    auto* pose = object->AddComponent<AnimatedPose>();
    pose->animator = animator;
    pose->poses = {AnimatedPose::Move("Off", hidden, hidden), AnimatedPose::Move("Shown", hidden, shown),
                   AnimatedPose::Move("Hidden", shown, hidden)};
}

// A junk piece with its collider, counted by its destination.
GameObject* BuildJunk(GameObject* holder, const rooms::JunkPiece& piece) {
    const Vector3 place{piece.position.x, piece.position.y, 0};
    const bool detergent = piece.destination == rooms::Destination::Detergent;
    // The detergent's picture is its child "DetergentBottle", which the idle help carries to the machine.
    GameObject* object = detergent ? classroom_kit::WorldObject(piece.name, holder, place)
                                   : JunkSprite(piece.name, holder, piece.picture, place);
    if (detergent) JunkSprite("DetergentBottle", object, piece.picture, {});
    object->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    auto* junk = object->AddComponent<::classroom::DragToLocation>();
    junk->bLocation2 = piece.destination == rooms::Destination::Commode;
    if (detergent) {
        junk->bPlayAnimation = true;
        // Poured only once the machine is closed; the controller switches it on then.
        junk->SetEnabled(false);
        object->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Detergent")
                                                   .Trigger("tStart")
                                                   .State("Idle")
                                                   .State("Pour", 0.8f)
                                                   .Event(1.0f, "AnimationFinished")
                                                   .Transition("Idle", "Pour")
                                                   .If("tStart")
                                                   .Transition("Pour", "Idle")
                                                   .ExitTime(1)
                                                   .Build());
        // A smaller bottle beside it, standing on the same plank.
        StandingSprite("Detergent2", holder, "Detergent", {piece.position.x + 0.6f, piece.position.y - 0.08f, 0}, 0.8f,
                       kJunk - 1);
    }
    return object;
}

// A dirty object's pictures: outlined, and over their shadow when it stands on the floor.
using DirtPicture = std::shared_ptr<engine::Sprite> (*)(const std::string&, float);
DirtPicture DirtPictureOf(const rooms::DirtyObject& dirt) { return dirt.standing ? cart::OnTheFloor : cart::Touched; }

GameObject* BuildDirt(GameObject* holder, const rooms::DirtyObject& dirt) {
    GameObject* object = classroom_kit::WorldObject(dirt.name, holder, {dirt.position.x, dirt.position.y, 0});
    const DirtPicture picture = DirtPictureOf(dirt);
    // With pictures of its own steps the object's picture is not drawn under them: the help still copies it.
    WorldSprite(object, picture(dirt.picture, dirt.size), kDirt)->SetEnabled(dirt.pictures.empty());
    object->AddComponent<engine::BoxCollider2D>()->SetSize({dirt.size, dirt.size * 0.8f});
    for (size_t i = 0; i < dirt.pictures.size(); ++i) {
        GameObject* step = classroom_kit::WorldObject("Image" + std::to_string(i + 1), object);
        WorldSprite(step, picture(dirt.pictures[i], dirt.size), kDirt + 1);
    }
    // A spot cleaned away shines: stars burst where it was.
    art::StarBurst(*classroom_kit::Particles("ParticlesFinishCleaning", object, {}), dirt.size * 0.8f);
    auto* clean = object->AddComponent<::classroom::Clean>();
    clean->InteractWithTool = dirt.tool;
    clean->InteractWithTool2 = dirt.secondTool;
    clean->CleaningTransitionsAlpha = dirt.fadeSteps;
    clean->CleaningTransitionsScale = dirt.shrinkSteps;
    clean->bFallDown = dirt.fallDown;
    clean->bDestroyOnEnd = dirt.destroyOnEnd;
    return object;
}

// A tool's cleaning animation: its trigger starts one pass that ends with the event the tool counts; the
// watering can waters from the drag start until it is stopped.
std::shared_ptr<const engine::AnimatorController> ToolAnimation(ToolType type, const std::string& trigger) {
    engine::AnimatorControllerBuilder builder("Tool" + std::to_string(static_cast<int>(type)));
    builder.Trigger("tStop");
    if (type == ToolType::watering_can) {
        return builder.Trigger("tWateringCan")
            .State("Idle")
            .State("WateringCanStartMoving", 0.3f)
            .State("WateringCanWatering", 0.6f)
            .Loop()
            .Event(1.0f, "CleaningAnimationFinished")
            .State("WateringCanEnd", 0.3f)
            .Transition("Idle", "WateringCanStartMoving")
            .If("tWateringCan")
            .Transition("WateringCanStartMoving", "WateringCanWatering")
            .ExitTime(1)
            .Transition("WateringCanWatering", "WateringCanEnd")
            .If("tStop")
            .Transition("WateringCanEnd", "Idle")
            .ExitTime(1)
            .Build();
    }
    return builder.Trigger(trigger)
        .State("Idle")
        .State("Clean", 0.6f)
        .Event(1.0f, "CleaningAnimationFinished")
        .Transition("Idle", "Clean")
        .If(trigger)
        .Transition("Clean", "Idle")
        .ExitTime(1)
        .Build();
}

const char* ToolTrigger(ToolType type) {
    switch (type) {
        case ToolType::broom: return "tBroomClean";
        case ToolType::mop: return "tMopClean";
        case ToolType::sponge: return "tUpDownClean";
        case ToolType::roller_brush: return "tRollerBrush";
        case ToolType::duster: return "tDusterClean";
        case ToolType::cloth: return "tCloth";
        case ToolType::brush: return "tLeftRightClean";
        case ToolType::fix_floor: return "tFixFloor";
        case ToolType::garden_shears: return "tGardenShears";
        case ToolType::rake: return "tRake";
        case ToolType::lawn_mower: return "tLawnMower";
        case ToolType::glass_spray: return "tGlassSpary";
        case ToolType::crumbs_cleaner: return "tCrumbsCleaner";
        default: return "tWateringCan";
    }
}

engine::Ref<::classroom::MenuCleaningTools> BuildToolMenu(GameObject* holder, int room) {
    GameObject* menu = classroom_kit::WorldObject("LeftMenuCleaning", holder, {-5.4f, 0, 0});
    auto* component = menu->AddComponent<::classroom::MenuCleaningTools>();
    GameObject* animationHolder = classroom_kit::WorldObject("AnimationHolder", menu, kMenuHidden);
    // In room 5 the tool menu's arrival (phase 2) sends the filled drawer away.
    animationHolder->AddComponent<engine::Animator>(
        SlidingMenu("LeftMenuCleaning", room == 5 ? "HideDrawer" : nullptr));
    if (room == 5) animationHolder->AddComponent<::classroom::AnimationEventsClassroomCleaning>();
    SlidePose(animationHolder, nullptr, kMenuHidden, kMenuShown);
    WorldSprite(classroom_kit::WorldObject("Panel", animationHolder), ToolPanel(), kTools - 2);
    const std::vector<ToolType> tools = ::classroom::MenuCleaningTools::ReturnRoomTools(room);
    GameObject* markers = classroom_kit::WorldObject("Room" + std::to_string(room) + "Positions", animationHolder);
    for (int slot = 1; slot <= static_cast<int>(tools.size()); ++slot) {
        const ToolType type = tools[slot - 1];
        const Vector3 place{0, 3.2f - (slot - 1) * 1.6f, 0};
        classroom_kit::WorldObject("T" + std::to_string(slot), markers, place);
        GameObject* tool =
            classroom_kit::WorldObject(::classroom::MenuCleaningTools::ToolName(type), animationHolder, place);
        tool->AddComponent<engine::BoxCollider2D>()->SetSize({kToolSize, kToolSize});
        GameObject* turning = classroom_kit::WorldObject("AnimationHolder", tool);
        GameObject* picture =
            classroom_kit::WorldObject(std::string(::classroom::MenuCleaningTools::ToolName(type)) + "Anim", turning);
        WorldSprite(picture, cart::Touched(::classroom::MenuCleaningTools::ToolName(type), kToolSize), kTools);
        picture->AddComponent<engine::Animator>(ToolAnimation(type, ToolTrigger(type)));
        picture->AddComponent<::classroom::AnimationEventsClassroomCleaning>();
        picture->AddComponent<AnimatedPose>()->poses = {
            AnimatedPose::Move("Clean", {0, 0.25f, 0}, {0, -0.25f, 0}),
            AnimatedPose::Move("WateringCanWatering", {0, 0, 0}, {0.15f, -0.1f, 0}),
            AnimatedPose::Move("Idle", {}, {})};
        if (type == ToolType::lawn_mower)
            classroom_kit::Particles("SmokeParticles1", picture, {})->material().SetColor(palette::Grey);
        if (type == ToolType::glass_spray)
            classroom_kit::Particles("Particles", picture, {})->material().SetColor(palette::Sky);
        classroom_kit::WorldObject("TestPoint", tool, {0, -0.2f, 0});
        Sprite("Finished", tool, "Star", {0.45f, 0.45f, 0}, 0.5f, kTools + 1)->SetActive(false);
        auto* cleaningTool = tool->AddComponent<::classroom::CleaningTool>();
        cleaningTool->toolType = type;
        cleaningTool->ToolNo = slot;
        if (type == ToolType::watering_can || type == ToolType::lawn_mower)
            cleaningTool->toolBehavior = ::classroom::ToolBehavior::AnimateWhenHoveringOverObject;
    }
    return component;
}

// The scene's pictures, drawn together before it is built, each once: the curtain, the shared room with every
// decoration and its icon, the teacher, the fittings of every room and their junk, dirt and tools. The largest
// come first, so that they do not hold up the end.
void DrawScenePictures() {
    std::set<std::string> asked;
    std::vector<std::function<void()>> draws{[] { cart::Picture("Teacher", 3.2f); }, [] { art::CurtainPicture(); },
                                             [] { classroom_kit::FloorSprite(); }, [] { cart::TeacherBubble(3.2f); },
                                             [] { art::PadlockPicture(); }};
    for (int v = 0; v < 4; ++v)
        for (auto* picture : {classroom_kit::WallSprite, classroom_kit::WallIcon, classroom_kit::BoardSprite,
                              classroom_kit::BoardIcon, classroom_kit::ShelfSprite, classroom_kit::ShelfIcon})
            draws.push_back([picture, v] { picture(v); });
    for (int set = 0; set < 3; ++set)
        for (const bool bench : {true, false}) {
            draws.push_back([set, bench] { classroom_kit::SetPiece(set, bench); });
            draws.push_back([set, bench] { classroom_kit::SetIcon(set, bench); });
        }
    auto draw = [&](const std::string& kind, const std::string& name, float width,
                    std::shared_ptr<engine::Sprite> (*picture)(const std::string&, float)) {
        if (asked.insert(engine::Concat(kind, name, "_", width)).second)
            draws.push_back([picture, name, width] { picture(name, width); });
    };
    const std::pair<const char*, float> pictures[] = {{"Window", 2.2f}, {"DoorOpened", 1.6f},   {"DoorClosed", 1.6f},
                                                      {"Lid", 1.4f},    {"CleanLaundry", 1.2f}, {"Commode", 2.2f},
                                                      {"Star", 0.5f}};
    for (const auto& [name, width] : pictures) draw("Picture", name, width, cart::Picture);
    draw("Touched", "Lamp", kLampSize, cart::Touched);
    const std::pair<const char*, float> standing[] = {
        {"WashingMachine", 2.6f}, {"LaundryBasket", 1.8f}, {"TrashCan", 1.8f}, {"Drawer", 2.6f}, {"Detergent", 0.8f}};
    for (const auto& [name, width] : standing) draw("Standing", name, width, cart::StandingOnTheFloor);
    for (int room = 1; room <= ::classroom::Gameplay::kRoomCount; ++room) {
        const rooms::RoomData& data = rooms::Rooms()[room - 1];
        for (const rooms::JunkPiece& piece : data.junk) draw("OnTheFloor", piece.picture, 1.0f, cart::OnTheFloor);
        for (const rooms::DirtyObject& dirt : data.dirt) {
            const char* kind = dirt.standing ? "OnTheFloor" : "Touched";
            draw(kind, dirt.picture, dirt.size, DirtPictureOf(dirt));
            for (const char* picture : dirt.pictures) draw(kind, picture, dirt.size, DirtPictureOf(dirt));
        }
        for (const ToolType type : ::classroom::MenuCleaningTools::ReturnRoomTools(room))
            draw("Touched", ::classroom::MenuCleaningTools::ToolName(type), kToolSize, cart::Touched);
    }
    for (auto* picture :
         {ToolPanel, MenuBackground, MenuTab, MenuTabIcon, CategoryFace, CategoryMark, classroom_kit::PopUpBody})
        draws.push_back([picture] { picture(); });
    for (const auto& face : kLabelledFaces)
        draws.push_back([&face] { classroom_kit::LabelledButtonFace(face.first, face.second); });
    for (std::function<void()>& interfaceDraw : classroom_room::PictureDraws())
        draws.push_back(std::move(interfaceDraw));
    art::DrawTogether(draws);
}

::classroom::RoomContent::Room BuildRoom(int room, const rooms::RoomData& data, const SharedRoom& shared) {
    ::classroom::RoomContent::Room content;
    GameObject* holder = classroom_kit::WorldObject("Room" + std::to_string(room));
    GameObject* destination = nullptr;
    content.objects.push_back(holder);
    if (room <= 4) {
        // Out of sight right of the widest screen until phase 1 brings it in, and again once the junk is in.
        constexpr Vector3 kCanAway{13, kCanShown.y, 0};
        // Built where it is shown, where the junk takes its target from on its first frame.
        GameObject* can = StandingSprite("TrashCan", holder, "TrashCan", kCanShown, 1.8f, kFittings);
        can->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("TrashCan")
                                                .Bool("Show")
                                                .Trigger("tOpenLead")
                                                .State("Away")
                                                .State("ShowIn", 0.5f)
                                                .State("OpenLead", 0.3f)
                                                .State("ShowOut", 0.5f)
                                                .Transition("Away", "ShowIn")
                                                .If("Show")
                                                .Transition("ShowIn", "OpenLead")
                                                .If("tOpenLead")
                                                .Transition("OpenLead", "ShowIn")
                                                .ExitTime(1)
                                                .Transition("ShowIn", "ShowOut")
                                                .IfNot("Show")
                                                .Transition("ShowOut", "Away")
                                                .ExitTime(1)
                                                .Build());
        can->AddComponent<AnimatedPose>()->poses = {
            AnimatedPose::Move("Away", kCanAway, kCanAway), AnimatedPose::Move("ShowIn", kCanAway, kCanShown),
            AnimatedPose::Scale("OpenLead", 1.1f, 1.0f), AnimatedPose::Move("ShowOut", kCanShown, kCanAway)};
        destination = classroom_kit::WorldObject("TrashCanTarget", can, {0, 0.4f, 0});
    } else if (room == 5) {
        GameObject* drawer = StandingSprite("Drawer", holder, "Drawer", kDrawerPlace, 2.6f, kFittings);
        drawer->AddComponent<engine::CanvasGroup>();
        destination = classroom_kit::WorldObject("DrawerTarget", drawer, {0, 0.2f, 0});
        art::StarBurst(*classroom_kit::Particles("ParticlesDrawer", drawer, {}), 1.2f);
    } else {
        content.objects.push_back(shared.washingMachine);
        content.objects.push_back(shared.laundryCorner);
        destination = shared.washingMachine->transform()->Find("WashingMachineTarget")->gameObject();
        WorldSprite(classroom_kit::WorldObject("Lamp", holder, {rooms::kRoom6Lamp.x, rooms::kRoom6Lamp.y, 0}),
                    cart::Touched("Lamp", kLampSize), kFittings);
        // Hung on the wall over the washing machine.
        GameObject* commode = Sprite("Commode", holder, "Commode", {kMachinePlace.x, 2.5f, 0}, 2.2f, kFittings);
        classroom_kit::WorldObject("CommodeTarget", commode, {0, 0, 0});
        classroom_kit::WorldObject("DetergentTarget", holder, kMachinePlace + Vector3{-0.2f, 1.9f, 0});
        content.room6WashingMachineFull = true;
        content.room6CommodeClosed = true;
    }
    content.helpDestination = destination;
    // A room that opens decorated (back from its mini-game) has none of its junk or dirt left.
    for (const rooms::JunkPiece& piece : data.junk) {
        GameObject* junk = BuildJunk(holder, piece);
        content.destroyIfDecorating.push_back(junk);
        if (piece.destination == rooms::Destination::Main) content.helpPieces.push_back(junk);
    }
    const ToolType firstTool = ::classroom::MenuCleaningTools::ReturnRoomTools(room).front();
    for (const rooms::DirtyObject& dirt : data.dirt) {
        GameObject* object = BuildDirt(holder, dirt);
        content.destroyIfDecorating.push_back(object);
        if (dirt.tool == firstTool) content.helpFirstToolWork.push_back(object);
    }
    content.toolMenu = BuildToolMenu(holder, room);
    holder->SetActive(false);
    return content;
}

std::shared_ptr<const ::classroom::DecorationData> Catalogue() {
    static const auto catalogue = [] {
        auto data = std::make_shared<::classroom::DecorationData>();
        for (int i = 0; i < 4; ++i) {
            const bool locked = i >= 2;
            data->walls.push_back({locked, classroom_kit::WallIcon(i), classroom_kit::WallSprite(i), i});
            data->boards.push_back({locked, classroom_kit::BoardIcon(i), classroom_kit::BoardSprite(i), i});
            data->shelves.push_back({locked, classroom_kit::ShelfIcon(i), classroom_kit::ShelfSprite(i), i});
        }
        for (int i = 0; i < 3; ++i) {
            data->benches.push_back({i == 2, classroom_kit::SetIcon(i, true), nullptr, i});
            data->chairs.push_back({i == 2, classroom_kit::SetIcon(i, false), nullptr, i});
        }
        return data;
    }();
    return catalogue;
}

// The teacher stands at the left of the room; on a screen too narrow for her place there she stands further in,
// her whole figure and shadow clear of the screen's left edge.
GameObject* Teacher(const engine::Camera& camera) {
    constexpr Vector3 kAway{-11, -2.2f, 0};
    constexpr Vector3 kPlace{-6.2f, -2.2f, 0};
    // From her middle to the left end of her shadow, and the room left between it and the edge.
    constexpr float kReach = 0.75f, kMargin = 0.15f;
    const Vector3 shown{std::max(kPlace.x, kReach + kMargin - camera.HalfExtentAt(0).x), kPlace.y, 0};
    GameObject* teacher = WalkingTeacher("Stewardess", kAway, shown);
    GameObject* body = Sprite("AnimationHolder", teacher, "Teacher", {}, 3.2f, kTeacher);
    TeacherBubble(teacher, cart::TeacherBubble(3.2f), {2.4f, 2.6f, 0}, kTeacher);
    body->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("Teacher")
                                             .State("CharacterIdle", 1)
                                             .Loop()
                                             .State("CharacterIdle_Pointing", 1)
                                             .Loop()
                                             .Build());
    return teacher;
}

// The marks of the decoration menu's categories, in the menu's order; the open one is shown.
using CategoryMarks = std::vector<GameObject*>;

// A button that opens category `open` (the menu opens walls, 0, by itself) shows its mark alone.
void MarksOpenCategory(engine::Button* button, const CategoryMarks& marks, size_t open, shell::MenuManager* menus) {
    for (size_t i = 0; i < marks.size(); ++i)
        button->onClick.AddPersistentListener(menus, i == open ? "EnableObject" : "DisableObject",
                                              engine::Ref<engine::Object>(marks[i]));
}

CategoryMarks BuildDecorationMenu(GameObject* canvas, shell::MenuManager* menus, ::classroom::Gameplay& gameplay) {
    GameObject* menu = UiObject("LeftMenuDecorations", canvas->transform(), Place::At({0, 0.5f}, {150, 0}, {280, 900}));
    auto* decorations = menu->AddComponent<::classroom::MenuDecorations>();
    decorations->asset = Catalogue();
    auto* animator = menu->AddComponent<engine::Animator>(SlidingMenu("LeftMenuDecorations"));
    decorations->AnimLeftMenuDecorations = animator;
    GameObject* holder = UiObject("AnimationHolder", menu->transform(), Place::Fill());
    // A user-interface pose moves in the menu's own units, reference pixels. Hidden, only the tab at its right
    // edge stays on the screen, to bring it back.
    SlidePose(holder, animator, {-290, 0, 0}, {});
    UiImage("Background", holder->transform(), MenuBackground(), Place::Fill());
    engine::Button* tab =
        UiButton("ButtonShowHideDecorations", holder->transform(), MenuTab(), Place::At({1, 0.5f}, {45, 0}, {90, 180}));
    UiImage("Icon", tab->transform(), MenuTabIcon(), Place::At({0.5f, 0.5f}, {}, {70, 70}))->raycastTarget = false;
    tab->onClick.AddPersistentListener(decorations, "ShowHideDecorationsMenu");
    ClickSound(tab);
    // Each category button shows what it decorates, on a white face; a frame marks the open one.
    const char* categories[][2] = {{"ButtonWalls", "OpenWallsCategory"},
                                   {"ButtonBenches", "OpenBenchesCategory"},
                                   {"ButtonShelves", "OpenShelvesCategory"},
                                   {"ButtonBoards", "OpenBoardsCategory"},
                                   {"ButtonChairs", "OpenChairsCategory"}};
    const std::shared_ptr<engine::Sprite> icons[] = {classroom_kit::WallIcon(0), classroom_kit::SetIcon(0, true),
                                                     classroom_kit::ShelfIcon(0), classroom_kit::BoardIcon(0),
                                                     classroom_kit::SetIcon(0, false)};
    std::vector<engine::Button*> buttons;
    CategoryMarks marks;
    for (int i = 0; i < 5; ++i) {
        engine::Button* button = UiButton(categories[i][0], holder->transform(), CategoryFace(),
                                          Place::At({0, 1}, {60, -70.0f - i * 115}, {100, 100}));
        engine::Image* mark =
            UiImage("Open", button->transform(), CategoryMark(), Place::At({0.5f, 0.5f}, {}, {112, 112}));
        mark->raycastTarget = false;
        mark->transform()->SetSiblingIndex(0);
        UiImage("Icon", button->transform(), icons[i], Place::At({0.5f, 0.5f}, {}, {80, 80}))->raycastTarget = false;
        button->onClick.AddPersistentListener(decorations, categories[i][1]);
        ClickSound(button);
        mark->gameObject()->SetActive(i == 0);
        marks.push_back(mark->gameObject());
        buttons.push_back(button);
    }
    for (size_t i = 0; i < buttons.size(); ++i) MarksOpenCategory(buttons[i], marks, i, menus);
    GameObject* scroll = UiPath(holder->transform(), "SubMenu/BG/ScrollButtons");
    auto* rect = static_cast<engine::RectTransform*>(scroll->transform());
    rect->SetAnchorMin({0.45f, 0});
    rect->SetAnchorMax({1, 1});
    GameObject* strip = UiObject("Holder", scroll->transform(), Place::Fill());
    scroll->AddComponent<engine::ScrollRect>()->content = static_cast<engine::RectTransform*>(strip->transform());
    engine::Button* item =
        UiButton("ItemButton", strip->transform(), nullptr, Place::At({0.5f, 1}, {0, -90}, {130, 130}));
    UiImage("Lock", item->transform(), ::scenes::art::PadlockPicture(), Place::At({1, 0}, {-25, 25}, {60, 60}))
        ->raycastTarget = false;
    // Below the longest strip of items.
    classroom_kit::LabelledButton("ButtonCloseDecorations", holder, Place::At({0.5f, 0}, {0, 70}, {240, 100}), "DONE",
                                  palette::Green)
        ->onClick.AddPersistentListener(decorations, "HideDecorationsMenuAndTestEnd");
    gameplay.LeftMenuDecorations = decorations;
    menu->SetActive(false);
    return marks;
}

void BuildButtons(GameObject* canvas, shell::MenuManager* menuManager, ::classroom::Gameplay& gameplay) {
    GameObject* right = UiObject("RightMenuButtons", canvas->transform(), Place::Fill());
    classroom_room::RightMenu(right, menuManager, gameplay);
    gameplay.RightMenuButtons = right;
    engine::Button* finish = classroom_kit::LabelledButton(
        "ButtonFinish", canvas, Place::At({1, 0}, {-130, 90}, {220, 110}), "FINISH", palette::Green);
    finish->onClick.AddPersistentListener(&gameplay, "FinishLevel");
    finish->onClick.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string("HomeScene"));
    gameplay.ButtonFinish = finish->gameObject();
}

// The decorating phase's other ways on: the room again from its start, and the next room (rooms 1 to 5; a
// locked one is shown on the home scene's carousel).
void BuildReplayAndNextButtons(GameObject* canvas, shell::MenuManager* menuManager, ::classroom::Gameplay& gameplay,
                               std::vector<::classroom::RoomContent::Room>& rooms) {
    engine::Button* replay = classroom_kit::LabelledButton(
        "ButtonReplay", canvas, Place::At({1, 0}, {-610, 90}, {220, 110}), "AGAIN", palette::Orange);
    replay->onClick.AddPersistentListener(&gameplay, "ButtonReplayClicked");
    replay->onClick.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string("ClassroomCleanUpScene"));
    gameplay.ShowIfDecorating.emplace_back(replay->gameObject());
    gameplay.HideWhenMiniGame.emplace_back(replay->gameObject());
    for (int room = 1; room < ::classroom::Gameplay::kRoomCount; ++room) {
        engine::Button* next = classroom_kit::LabelledButton(
            "ButtonNextRoom", canvas, Place::At({1, 0}, {-370, 90}, {220, 110}), "NEXT", palette::Blue);
        next->onClick.AddPersistentListener(&gameplay, "ChildClickNextLevel");
        rooms[static_cast<size_t>(room - 1)].objects.emplace_back(next->gameObject());
        gameplay.ShowIfDecorating.emplace_back(next->gameObject());
        gameplay.HideWhenMiniGame.emplace_back(next->gameObject());
    }
    gameplay.onNextRoomOpen.AddPersistentListener(menuManager, "LoadSceneWithTransition",
                                                  std::string("ClassroomCleanUpScene"));
    gameplay.onNextRoomLocked.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string("HomeScene"));
}

// The rooms whose mini-game is a scene of its own, with the button that opens it in the decoration phase.
struct MiniGameScene {
    int room;
    const char* scene;
    const char* label;
};
constexpr MiniGameScene kMiniGameScenes[] = {{2, "ClassroomShapeGridScene", "SHAPES"},
                                             {4, "ClassroomWiresScene", "WIRES"}};

void BuildMiniGameButtons(GameObject* canvas, shell::MenuManager* menuManager,
                          std::vector<::classroom::RoomContent::Room>& rooms) {
    for (const MiniGameScene& game : kMiniGameScenes) {
        engine::Button* button =
            classroom_kit::LabelledButton("ButtonMiniGame" + std::to_string(game.room), canvas,
                                          Place::At({1, 0}, {-130, 230}, {220, 110}), game.label, palette::Purple);
        button->onClick.AddPersistentListener(menuManager, "LoadSceneWithTransition", std::string(game.scene));
        rooms[static_cast<size_t>(game.room - 1)].miniGameButtons.emplace_back(button->gameObject());
    }
}

// Rooms 1 and 5 paint in a panel of the room scene; the objects of the room's interface give way to it.
void BuildPainting(GameObject* canvas, shell::MenuManager* menus, ::classroom::Gameplay& gameplay,
                   ::classroom::RoomContent& content, const CategoryMarks& marks) {
    for (int room : {1, ::classroom::MiniGamePainting::kColouringRoom}) {
        GameObject* button = classroom_room::PaintingButton(canvas, gameplay);
        content.rooms[room - 1].objects.push_back(button);
        content.rooms[room - 1].miniGameButtons.push_back(button);
        gameplay.HideWhenMiniGame.push_back(button);
    }
    gameplay.HideWhenMiniGame.push_back(gameplay.LeftMenuDecorations->gameObject());
    gameplay.HideWhenMiniGame.push_back(gameplay.RightMenuButtons);
    gameplay.HideWhenMiniGame.push_back(gameplay.ButtonFinish);
    // Closing the panel opens the decoration menu on its walls again.
    classroom::MiniGamePainting* panel = classroom_room::PaintingPanel(canvas, gameplay);
    if (engine::Transform* close = panel->transform()->Find("ButtonHome"))
        MarksOpenCategory(close->gameObject()->GetComponent<engine::Button>(), marks, 0, menus);
}

}  // namespace

void BuildClassroomCleanUpScene() {
    DrawScenePictures();
    RegisterToolLayers();
    const SceneFrame frame = MenuSceneFrame(palette::Cream);
    frame.camera->orthographic = true;
    frame.camera->orthographicSize = 5;
    auto* gameplay = frame.camera->gameObject()->AddComponent<::classroom::Gameplay>();
    classroom_kit::SoundManager();
    const SharedRoom shared = BuildSharedRoom();
    gameplay->DragItemParent = classroom_kit::WorldObject("DragItemParent");
    classroom_kit::WorldObject("TopLimit", nullptr, {0, 4.2f, 0});
    gameplay->teacher = Teacher(*frame.camera);

    auto* content = classroom_kit::WorldObject("RoomContent")->AddComponent<::classroom::RoomContent>();
    content->gameplay = gameplay;
    for (int room = 1; room <= ::classroom::Gameplay::kRoomCount; ++room)
        content->rooms.push_back(BuildRoom(room, rooms::Rooms()[room - 1], shared));

    GameObject* canvas = frame.canvas;
    // Over the room's world pictures.
    canvas->GetComponent<engine::Canvas>()->sortingOrder = 100;
    shell::MenuManager* menuManager = frame.menuManager;
    gameplay->gameProgressBar = classroom_room::ProgressBar(canvas);
    const CategoryMarks marks = BuildDecorationMenu(canvas, menuManager, *gameplay);
    BuildButtons(canvas, menuManager, *gameplay);
    BuildReplayAndNextButtons(canvas, menuManager, *gameplay, content->rooms);
    BuildMiniGameButtons(canvas, menuManager, content->rooms);
    content->help = classroom_room::Help(canvas);
    BuildPainting(canvas, menuManager, *gameplay, *content, marks);
    classroom_kit::VideoPopUps(canvas, menuManager);
    BlockAll(canvas->transform());
}

}  // namespace scenes
