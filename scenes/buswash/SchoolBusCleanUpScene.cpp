/*
 * Assembles the whole wash scene in code: pictures, camera, sounds, vehicles, tools, hoses,
 * buttons, pointer and teacher. BuildSchoolBusCleanUpScene draws the pictures first, then creates
 * the level manager and the vehicle mover, and the Build functions hang objects under the canvases
 * and store them in those two. Objects, animator states, triggers and click handlers are tied
 * together by name, so a string here must match the code that uses it. Canvas things are measured
 * in 1920 by 1080 units, hoses and water tools in world units, 108 canvas units to one.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "buswash/Branch.h"
#include "buswash/ButtonSelectTool.h"
#include "buswash/CarWashLevelManager.h"
#include "buswash/CarWashSoundManager.h"
#include "buswash/CleaningCloth.h"
#include "buswash/GasPump.h"
#include "buswash/LeafBlower.h"
#include "buswash/LimitRotation.h"
#include "buswash/MoveVehicle.h"
#include "buswash/Polisher.h"
#include "buswash/SegmentDistanceScale.h"
#include "buswash/Shears.h"
#include "buswash/Sponge.h"
#include "buswash/TirePump.h"
#include "buswash/TutorialBusCleaning.h"
#include "buswash/WaterGun.h"
#include "buswash/WaterHose.h"
#include "buswash/WheelBrush.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/buswash/BusWashArt.h"
#include "scenes/buswash/BusWashScenes.h"
#include "scenes/buswash/BusWashToolArt.h"
#include "scenes/buswash/HelpPointer.h"
#include "scenes/buswash/Vehicles.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/Teacher.h"
#include "scenes/kit/TransitionCurtain.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/AnimatedSwitch.h"
#include "scenes/kit/art/CurtainArt.h"
#include "scenes/kit/art/Depth.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Palette.h"
#include "scenes/kit/art/SpriteCache.h"
#include "scenes/kit/art/StarBurst.h"
#include "shell/BlockClicks.h"
#include "shell/DynamicContentSize.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ::scenes::art::AnimatedPose;
using ::scenes::art::AnimatedSwitch;
using ::scenes::art::buswash::Sign;
using ::scenes::art::buswash::Tool;
using ::scenes::bus_wash::kVehicleSize;
namespace wash_art = ::scenes::art::buswash;
namespace pal = ::scenes::art::palette;

// The camera shows 10 world units from top to bottom, so at this height one world unit is 1080 /
// 10 = 108 canvas units.
constexpr Vector2 kReference{1920, 1080};
// clang-format off
// The fuel pump, its nozzle on the pump (from the pump's centre), and the nozzle's tip on the nozzle.
constexpr Vector2 kPumpSize{150, 220};
// With kNozzleTip this also places PumpStand beside the tank: -(-150, 60) = (150, -60) from the
// tank at (300, 20), so (450, -40). A pump standing there has its nozzle's tip at (300, 20), in
// the tank.
constexpr Vector2 kNozzleAt{-110, 60};
// The left end of the nozzle's picture, which is 80 wide, measured from its middle.
constexpr Vector2 kNozzleTip{-40, 0};
// clang-format on

engine::Image* Picture(const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
                       Vector2 position, Vector2 size, Color color = Color::white()) {
    // Anchored to the parent's middle, so the positions passed to Picture are offsets from the
    // centre of the parent, not from a corner.
    return UiImage(name, parent, std::move(sprite), Place::At({0.5f, 0.5f}, position, size), color);
}

// A particle effect that stays quiet until something plays it. Looping effects go on until
// stopped, the others run for one second. It is returned so that the caller can still shape it,
// for instance with StarBurst or BurstReach.
engine::ParticleSystem* Effect(GameObject* object, Color color, bool loop = false) {
    auto* effect = object->AddComponent<engine::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = loop;
    effect->duration = 1;
    effect->startLifetime = 0.5f;
    effect->sortingOrder = 1;
    effect->material().SetColor(color);
    return effect;
}

// Flags the tools and buttons read, so that their animators know them.
std::shared_ptr<const engine::AnimatorController> ToolAnimation() {
    // Built on the first call and then shared by every drag tool. The parameters lead to no other
    // state; they are here so that a script can set them on the tool's animator.
    static const auto controller = engine::AnimatorControllerBuilder("BusWashTool")
                                       .Bool("clean")
                                       .Bool("bPolish")
                                       .Bool("active")
                                       .Trigger("Cut")
                                       .State("Idle")
                                       .Loop()
                                       .Build();
    return controller;
}

// A water tool's flags, and its spraying while "clean" is on.
std::shared_ptr<const engine::AnimatorController> WaterToolAnimation() {
    // One controller for both water tools. "Idle" and "Spraying" are also the names of the poses
    // on the tool's jet in BuildWaterTools, so they have to be renamed together.
    static const auto controller = engine::AnimatorControllerBuilder("BusWashWaterTool")
                                       .Bool("clean")
                                       .State("Idle")
                                       .Loop()
                                       .State("Spraying")
                                       .Loop()
                                       .Transition("Idle", "Spraying")
                                       .If("clean")
                                       .Transition("Spraying", "Idle")
                                       .IfNot("clean")
                                       .Build();
    return controller;
}

// "Glow" plays for 0.6 seconds from whichever state the button is in and then falls back to
// "Normal" by itself. The other parameters move no state.
std::shared_ptr<const engine::AnimatorController> ButtonAnimation() {
    static const auto controller = engine::AnimatorControllerBuilder("BusWashButton")
                                       .Bool("bPointerIn")
                                       .Trigger("Glow")
                                       .Trigger("ActionComplete")
                                       .Trigger("Highlighted")
                                       .State("Normal")
                                       .Loop()
                                       .State("Glow", 0.6f)
                                       .FromAnyState("Glow")
                                       .If("Glow")
                                       .Transition("Glow", "Normal")
                                       .ExitTime(1)
                                       .Build();
    return controller;
}

// The flag works both ways: switching it off empties the star again. TaskButton gives each star a
// pose for "Empty" and "Achieved", found by these names.
std::shared_ptr<const engine::AnimatorController> StarAnimation() {
    static const auto controller = engine::AnimatorControllerBuilder("BusWashStar")
                                       .Bool("starAchieved")
                                       .State("Empty")
                                       .Loop()
                                       .State("Achieved", 0.3f)
                                       .Loop()
                                       .Transition("Empty", "Achieved")
                                       .If("starAchieved")
                                       .Transition("Achieved", "Empty")
                                       .IfNot("starAchieved")
                                       .Build();
    return controller;
}

// A bubble point: not raised ("Idle", hidden, the sponge's test finds it), raised once ("Shown", out of the
// sponge's test), wiped by the brush ("Gone", hidden, out of both tests) until the sponge is chosen again.
std::shared_ptr<const engine::AnimatorController> BubbleAnimation() {
    // The three triggers lead round in a circle, each out of one state only, so a point that is
    // still "Idle" cannot be wiped. The pose and the switches on each bubble point use these state
    // names.
    static const auto controller = engine::AnimatorControllerBuilder("BusWashBubble")
                                       .Trigger("show")
                                       .Trigger("disable")
                                       .Trigger("activate")
                                       .State("Idle")
                                       .Loop()
                                       .State("Shown", 0.3f)
                                       .State("Gone", 0.3f)
                                       .Transition("Idle", "Shown")
                                       .If("show")
                                       .Transition("Shown", "Gone")
                                       .If("disable")
                                       .Transition("Gone", "Idle")
                                       .If("activate")
                                       .Build();
    return controller;
}

// One wheel with its loose dirt, tyre, flat tyre and valve. `index` is the vehicle, from 0; `n` is
// the wheel on it, from 1, and becomes part of the object names, as in "Wheel1" and "WheelDirt01".
void Wheel(engine::Transform* vehicle, int index, int n) {
    GameObject* wheel = UiObject(engine::Concat("Wheel", n), vehicle,
                                 Place::At({0.5f, 0.5f}, ::scenes::bus_wash::WheelPosition(index, n),
                                           {::scenes::bus_wash::kWheelSize, ::scenes::bus_wash::kWheelSize}));
    ::scenes::art::BurstReach(
        *Effect(UiObject("psDirt", wheel->transform(), Place::At({0.5f, 0.5f}, {0, -40}, {10, 10})), pal::Brown, true),
        70);
    GameObject* holder = UiObject("AnimationHolder", wheel->transform(), Place::Fill());
    GameObject* mask = UiObject("Mask", holder->transform(), Place::Fill());
    engine::Image* tyre = Picture("Wheel", mask->transform(), wash_art::Tyre(), {0, -4}, {130, 130});
    tyre->raycastTarget = false;
    // The dirt hangs on the tyre, so it goes along when the tyre moves or turns. It is the one
    // picture of the wheel that is not taken out of raycasts.
    Picture(engine::Concat("WheelDirt0", n), tyre->transform(), wash_art::Blot(), {0, 0}, {120, 120}, pal::Brown);
    // A disc squashed to 150 by 30 near the tyre's foot makes the bulge of a flat tyre.
    Picture("FlatTire", holder->transform(), wash_art::Disc(), {0, -60}, {150, 30}, pal::Ink)->raycastTarget = false;
    Picture("Valwe", wheel->transform(), wash_art::Disc(), {38, 38}, {22, 22}, pal::Red)->raycastTarget = false;
}

// Lays five equal pictures on the five given spots. The parameter is a reference to an array of
// exactly five, so a list of another length does not compile. Names count from 1 and the array
// from 0, hence n - 1.
void Pieces(engine::Transform* parent, const char* prefix, const Vector2 (&at)[5],
            std::shared_ptr<engine::Sprite> sprite, Vector2 size, Color color, bool raycast = true) {
    for (int n = 1; n <= 5; ++n)
        Picture(engine::Concat(prefix, n), parent, sprite, at[n - 1], size, color)->raycastTarget = raycast;
}

// Builds one vehicle with everything that can be cleaned on it. The order of the parts is their
// order of drawing, from the shadow at the back to the bubbles in front, so a part moved up or
// down in this function also changes what covers what.
GameObject* VehicleTemplate(engine::Transform* holder, int index) {
    GameObject* vehicle =
        UiObject(engine::Concat("Vehicle", index + 1), holder, Place::At({0.5f, 0.5f}, {}, kVehicleSize));
    vehicle->AddComponent<engine::Animator>(
        engine::AnimatorControllerBuilder("Vehicle").Bool("bDrive").State("Idle").Loop().Build());
    // The vehicle stands on the floor of the wash: its soft shadow lies under its wheels.
    Picture("Shadow", vehicle->transform(), ::scenes::art::ShadowPicture(), {0, -205}, {980, 80})->raycastTarget =
        false;
    ::scenes::bus_wash::VehicleBodyPicture(vehicle->transform(), index, 1);
    // The number of wheels comes from MoveVehicle's own table, so the vehicle has as many as the
    // game code counts on.
    const int wheels = buswash::MoveVehicle::VehicleWheelsCount[index];
    for (int n = 1; n <= wheels; ++n) Wheel(vehicle->transform(), index, n);

    // The spots belong to the vehicle's kind, not to the single vehicle: two vehicles of one kind
    // get dirt, leaves and branches at the same places.
    const ::scenes::bus_wash::WorkSpots& spots = ::scenes::bus_wash::SpotsOn(::scenes::bus_wash::kVehicles[index].kind);
    engine::Transform* mask = UiObject("Mask", vehicle->transform(), Place::Fill())->transform();
    Pieces(UiObject("Dirt", mask, Place::Fill())->transform(), "Dirt", spots.dirt, wash_art::Blot(), {120, 110},
           pal::Brown);
    // Stains take no raycasts, unlike the dirt and the wax, which keep Pieces' default.
    Pieces(UiObject("Stains", mask, Place::Fill())->transform(), "stain", spots.stains, wash_art::Stain(), {86, 86},
           {0.28f, 0.30f, 0.42f, 1}, false);
    // The wax lies on the same five spots as the dirt. Its colour has alpha 0, so it starts out
    // invisible.
    Pieces(UiObject("Wax", mask, Place::Fill())->transform(), "Wax", spots.dirt, wash_art::Blot(), {130, 120},
           {1, 0.95f, 0.6f, 0});
    engine::Transform* sparkles = UiObject("Sparkles", vehicle->transform(), Place::Fill())->transform();
    for (int n = 1; n <= 5; ++n)
        // A clean spot shines with twinkling stars.
        ::scenes::art::StarBurst(
            *Effect(UiObject(engine::Concat("sp", n), sparkles, Place::At({0.5f, 0.5f}, spots.dirt[n - 1], {10, 10})),
                    pal::Yellow, true),
            60);
    // The water also starts with alpha 0, 350 above the vehicle's middle.
    engine::Transform* water = UiObject("MaskWater", vehicle->transform(), Place::Fill())->transform();
    Picture("Water", water, wash_art::WaterSheet(), {0, 350}, {600, 180}, {1, 1, 1, 0})->raycastTarget = false;

    // The particles sit on the cluster and the pile is a child of it, so the picture can be hidden
    // while the cluster's leaves still fly.
    engine::Transform* leaves = UiObject("Leaves", vehicle->transform(), Place::Fill())->transform();
    for (int n = 1; n <= 5; ++n) {
        GameObject* cluster =
            UiObject(engine::Concat("Leaves", n), leaves, Place::At({0.5f, 0.5f}, spots.leaves[n - 1], {100, 70}));
        Effect(cluster, pal::Orange);
        Picture("Pile", cluster->transform(), wash_art::LeafPile(), {}, {100, 70})->raycastTarget = false;
    }
    // Branches are met by physics, not by the pointer: raycasts are off and each gets a collider
    // of the same 110 by 66 as its picture, which the shears' trigger can touch.
    engine::Transform* branches = UiObject("Branches", vehicle->transform(), Place::Fill())->transform();
    for (int n = 1; n <= 5; ++n) {
        engine::Image* branch = Picture(engine::Concat("branch", n), branches, art::Outlined(wash_art::BranchTwig()),
                                        spots.branches[n - 1], {110, 66});
        branch->raycastTarget = false;
        branch->gameObject()->AddComponent<buswash::Branch>();
        branch->gameObject()->AddComponent<engine::BoxCollider2D>()->SetSize({110, 66});
    }
    engine::Transform* bubbles = UiObject("Bubbles", vehicle->transform(), Place::Fill())->transform();
    // Two rows of ten. The remainder gives the column and the quotient the row: i = 13 lands in
    // column 3 of the second row, three steps from bubbleLeft.
    for (int i = 0; i < 20; ++i) {
        const Vector2 at{spots.bubbleLeft + static_cast<float>(i % 10) * spots.bubbleStep, spots.bubbleRows[i / 10]};
        engine::Image* point = Picture("BP", bubbles, wash_art::Foam(), at, {90, 80});
        point->raycastTarget = false;
        GameObject* object = point->gameObject();
        object->tag = "ANCHOR";
        // Smaller than the 90 by 80 picture, so a tool has to come close to the middle of the foam
        // to meet it.
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(35);
        object->AddComponent<engine::Animator>(BubbleAnimation());
        object->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("Shown", 0.2f, 1)};
        // For each state, first whether the picture shows, then whether the collider is on. "Idle"
        // is hidden but can be found, "Shown" is seen but no longer found, and "Gone" is neither.
        object->AddComponent<AnimatedSwitch>()->switches = {
            {"Idle", false, true}, {"Shown", true, false}, {"Gone", false, false}};
    }
    return vehicle;
}

// Creates one audio source for each sound and stores it in the manager's field for it.
void Sounds() {
    GameObject* holder = GameObject::Create("CarWashSoundManager");
    auto* manager = holder->AddComponent<buswash::CarWashSoundManager>();
    using M = buswash::CarWashSoundManager;
    // Each row pairs a name with a pointer to a member of the manager. The name serves the child
    // object and the clip alike, so a further sound takes one more row and no other change.
    const std::pair<const char*, engine::Ref<engine::AudioSource> M::*> sources[] = {
        {"Correct", &M::Correct},
        {"Error", &M::Error},
        {"Error2", &M::Error2},
        {"Fuel", &M::Fuel},
        {"TirePump", &M::TirePump},
        {"Sponge", &M::Sponge},
        {"WaterHose", &M::WaterHose},
        {"Compressor", &M::Compressor},
        {"Shears", &M::Shears},
        {"Leaves", &M::Leaves},
        {"Air", &M::Air},
        {"RotatingBrush", &M::RotatingBrush},
        {"Star", &M::Star}};
    for (const auto& [name, field] : sources) {
        auto* source = GameObject::Create(name, holder->transform())->AddComponent<engine::AudioSource>();
        // Otherwise all the sounds would start together when the scene opens.
        source->playOnAwake = false;
        source->clip = engine::AudioClip::Create(name, 0.6f);
        manager->*field = source;
    }
}

// Makes a tool the finger drags: picture, animator, then the tool's component, which is returned
// for further wiring. Inside this template `Tool` means that component's type, which is why the
// picture's enum is written out as wash_art::Tool.
template <class Tool>
Tool* DragToolObject(engine::Transform* tools, const std::string& name, wash_art::Tool picture,
                     Vector2 size = {170, 130}) {
    engine::Image* image = Picture(name, tools, wash_art::ToolPicture(picture), {}, size);
    image->gameObject()->AddComponent<engine::Animator>(ToolAnimation());
    return image->gameObject()->AddComponent<Tool>();
}

// Puts the drag tools on a canvas of their own with order 5, above the vehicle's canvas (0) and
// below the buttons (10). Tools that the level manager starts by reference are stored in it here.
void BuildTools(buswash::CarWashLevelManager& wash) {
    GameObject* canvas = UiCanvas("ToolsCanvas", kReference, 5);
    engine::Transform* tools = UiObject("Tools", canvas->transform(), Place::Fill())->transform();
    // The blower's picture is 170 wide, so its nozzle lies at x = -85. The air picture, 140 wide
    // about -150, covers -220 to -80 and so starts at the nozzle; Target lies within that stretch.
    auto* blower = DragToolObject<buswash::LeafBlower>(tools, "LeafBlower", Tool::LeafBlower);
    Picture("Air", blower->transform(), wash_art::SignPicture(Sign::Air), {-150, 0}, {140, 40}, {0.8f, 0.95f, 1, 0.8f})
        ->raycastTarget = false;
    UiObject("Target", blower->transform(), Place::At({0.5f, 0.5f}, {-160, 0}, {10, 10}));
    auto* shears = DragToolObject<buswash::Shears>(tools, "Shears", Tool::Shears);
    // The collider is a trigger: it reports the branches it meets without pushing them. The body
    // that goes with it is kinematic, so the shears go where they are put, and neither gravity nor
    // contacts move them.
    shears->gameObject()->AddComponent<engine::BoxCollider2D>()->SetSize({120, 100});
    shears->gameObject()->GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    auto* body = shears->gameObject()->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // The cut waits on contact steps: the body must never sleep.
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    wash.wheelBrush = DragToolObject<buswash::WheelBrush>(tools, "WheelBrush", Tool::WheelBrush)->gameObject();
    auto* pump = DragToolObject<buswash::TirePump>(tools, "TirePump", Tool::TirePump);
    // The tip of the pump's hose, on its picture: the finger can take the pump by it.
    UiObject("PumpTip", pump->transform(), Place::At({0.5f, 0.5f}, {-76, -51}, {10, 10}));
    wash.TirePump = pump->gameObject();
    DragToolObject<buswash::Sponge>(tools, "Sponge", Tool::Sponge, {160, 110});
    auto* cloth = DragToolObject<buswash::CleaningCloth>(tools, "CleaningCloth", Tool::WaxCloth);
    auto* polisher = DragToolObject<buswash::Polisher>(tools, "Polisher", Tool::Polisher);
    // Linked only now, because both tools have to exist first.
    cloth->polisher = polisher;

    // The pump hangs on the canvas itself, beside "Tools" and not under it.
    auto* gas = DragToolObject<buswash::GasPump>(canvas->transform(), "GasPump", Tool::GasPump, kPumpSize);
    // The pump slides its nozzle window from (0, 0) and puts it back there: the window's anchor is where it
    // rests on the pump.
    const Vector2 nozzleAnchor{0.5f + kNozzleAt.x / kPumpSize.x, 0.5f + kNozzleAt.y / kPumpSize.y};
    // The anchor works out at about (-0.23, 0.77). The negative x lies left of the pump's own
    // edge, so with its position at zero the window rests 110 left of and 60 above the pump's
    // centre.
    GameObject* nozzleMask = UiObject("NozzleMask", gas->transform(), Place::At(nozzleAnchor, {}, {80, 30}));
    // The nozzle takes the finger for the pump as well.
    UiObject("NozzleTip", nozzleMask->transform(), Place::At({0.5f, 0.5f}, kNozzleTip, {8, 8}));
    Picture("Nozzle", nozzleMask->transform(), wash_art::ToolPicture(Tool::FuelNozzle), {}, {80, 24});
    // The nozzle's right end, measured from the pump: 40 to the right of the nozzle's middle at
    // -110.
    UiObject("NozzleEnd", gas->transform(), Place::At({0.5f, 0.5f}, {-70, 60}, {8, 8}));
}

engine::Rigidbody2D* Body(GameObject* object, engine::RigidbodyType2D type) {
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(type);
    return body;
}

// Pins `object` to the body `to`. Each anchor is given in the frame of its own body, so
// `connectedAnchor` turns along with `to`.
engine::HingeJoint2D* Hinge(GameObject* object, engine::Rigidbody2D* to, Vector2 anchor, Vector2 connectedAnchor) {
    auto* joint = object->AddComponent<engine::HingeJoint2D>();
    joint->SetConnectedBody(to);
    joint->SetAnchor(anchor);
    joint->SetConnectedAnchor(connectedAnchor);
    return joint;
}

// The hose from a compressor outlet to a water tool: a chain of links, each hinged by its front to the back
// of the one before and bending at most kBend from it; the first leaves the outlet pointing left, and the
// tool's socket hangs on the last. The links start hidden: the tool shows them while it is out.
constexpr int kHoseLinks = 34;
// The same spacing that the link picture is drawn for; at this stretch its ends are round.
constexpr float kLinkSpacing = wash_art::kHoseLinkSpacing;
constexpr float kBend = 15;

// Builds one hose as a chain of bodies and fastens the tool to its far end. From outlet to socket
// there are 33 gaps between the 34 links, so a straight hose measures 33 x 0.25 = 8.25 world
// units.
void Hose(engine::Transform* tools2, const char* name, const char* tag, Color color, engine::Rigidbody2D* outlet,
          GameObject* tool, Vector2 socket) {
    engine::Transform* chain = GameObject::Create(name, tools2)->transform();
    engine::Rigidbody2D* previous = outlet;
    const Vector3 start = outlet->transform()->position();
    for (int i = 0; i < kHoseLinks; ++i) {
        GameObject* link = GameObject::Create(engine::Concat("Link", i + 1), chain);
        // The tag tells the two chains apart: "T2" for the hose, "T1" for the gun.
        link->tag = tag;
        // The links start where their joints want them, each 0.25 further left (the third at 0.5),
        // so the chain has nothing to snap together at the first physics step.
        link->transform()->SetPosition(start + Vector3{-kLinkSpacing * i, 0, 0});
        // The half turn makes a link's own x axis point left. The next joint's anchor at (0.25, 0)
        // therefore falls to the left of this link, in the direction in which the chain is laid
        // out.
        link->transform()->SetEulerAngles({0, 0, 180});
        // Order 19 puts the links behind the compressor (20), the tools (21) and the jet (22), so
        // the ends of the hose disappear behind what they are plugged into.
        WorldSprite(link, wash_art::HoseLink(), 19, color)->SetEnabled(false);
        engine::Rigidbody2D* body = Body(link, engine::RigidbodyType2D::Dynamic);
        // A thin tube turns easily about its front; a heavy drag calms the swing when the tool first pulls
        // it up.
        body->SetInertia(0.02f);
        body->SetDrag(8);
        body->SetAngularDrag(8);
        // The first link is pinned to the outlet's own origin, each later one a full spacing along
        // the link before it.
        engine::HingeJoint2D* joint = Hinge(link, previous, {}, i == 0 ? Vector2{} : Vector2{kLinkSpacing, 0});
        // The first link has no joint limits and gets LimitRotation instead. All later links can
        // bend at most 15 degrees against their predecessor, which keeps the hose from folding at
        // a point.
        if (i == 0) {
            link->AddComponent<buswash::LimitRotation>();
        } else {
            joint->SetUseLimits(true);
            joint->SetLimits({-kBend, kBend});
        }
        link->AddComponent<buswash::SegmentDistanceScale>();
        previous = body;
    }
    // The tool is kinematic: it is moved from outside and the chain has to follow, while the pull
    // of the joints cannot drag it back.
    Body(tool, engine::RigidbodyType2D::Kinematic);
    Hinge(tool, previous, socket, {});
}

// Builds the compressor, the two water tools and their hoses as world objects rather than canvas
// pictures, because the hoses are physics chains. The lambda `outlet` makes a fixed point on the
// compressor, `tool` a water tool with its grip and jet.
void BuildWaterTools(buswash::CarWashLevelManager& wash) {
    GameObject* tools2 = GameObject::Create("Tools2");
    GameObject* compressor = GameObject::Create("Compressor", tools2->transform());
    compressor->transform()->SetPosition({3.6f, -3.9f, 0});
    WorldSprite(compressor, wash_art::ToolPicture(Tool::Compressor), 20);
    const auto outlet = [&](const char* name, float y) {
        GameObject* object = GameObject::Create(name, compressor->transform());
        object->transform()->SetLocalPosition({-0.78f, y, 0});
        // A static body holds its place, so the chain has one end that does not give.
        return Body(object, engine::RigidbodyType2D::Static);
    };
    // A water tool takes the finger on its picture and where its water hits (`jet`, in its own frame), so
    // that a finger put down on the jet steers the water itself.
    const auto tool = [&](const char* name, Tool picture, Vector3 rest, Vector2 jet) {
        GameObject* object = GameObject::Create(name, tools2->transform());
        object->transform()->SetPosition(rest);
        WorldSprite(object, wash_art::ToolPicture(picture), 21);
        auto* grip = object->AddComponent<engine::CircleCollider2D>();
        // The circle reaches from the picture to 0.15 past the jet's point. For the hose, with its
        // jet 0.9 to the left, the centre is at -0.36 and the radius 0.69, so it covers x from
        // -1.05 to 0.33.
        grip->SetOffset(jet * 0.4f);
        grip->SetRadius(jet.magnitude() * 0.6f + 0.15f);
        auto* animator = object->AddComponent<engine::Animator>(WaterToolAnimation());
        // The spray, from the nozzle's tip to a little past where the water hits, while the tool sprays.
        const auto& sprite = *wash_art::ToolPicture(picture);
        // Pixels over pixels per unit is the picture's width in world units; half of it to the
        // left of the centre is the nozzle's edge.
        const float tip = -sprite.rect().width / sprite.pixelsPerUnit() / 2;
        // Two objects on purpose: the pose sets the scale of the outer one to 0 or 1, and the
        // inner one keeps the stretch to the spray's length. On a single object the pose would
        // overwrite that length.
        GameObject* spray = GameObject::Create("Jet", object->transform());
        spray->transform()->SetLocalPosition({tip, jet.y, 0});
        GameObject* water = GameObject::Create("Water", spray->transform());
        // The jet picture is one unit long, so the x scale is its length. Measured from the tip,
        // it ends 0.45 beyond the hit point: for the hose at -0.9 - 0.45 = -1.35.
        water->transform()->SetLocalScale({tip - jet.x + 0.45f, 0.9f, 1});
        WorldSprite(water, wash_art::WaterJet(), 22);
        auto* shows = spray->AddComponent<AnimatedPose>();
        // The pose sits on a child, while the animator is on the tool, so it is handed over here.
        shows->animator = animator;
        shows->poses = {AnimatedPose::Scale("Idle", 0, 0), AnimatedPose::Scale("Spraying", 1, 1)};
        return object;
    };
    constexpr Vector2 kHoseJet{-0.9f, 0};
    GameObject* hose = tool("WaterHose", Tool::HoseNozzle, {3.5f, 0.5f, -90}, kHoseJet);
    // Aimed down at the vehicle from the start, as it turns when moved, so a finger on its jet stays there.
    hose->transform()->SetEulerAngles({0, 0, 90});
    GameObject* splash = GameObject::Create("splash", hose->transform());
    // Marks where the water hits. It takes the same kHoseJet as the grip and the spray, so all
    // three agree when the value is changed.
    GameObject::Create("testPos", splash->transform())->transform()->SetLocalPosition({kHoseJet.x, kHoseJet.y, 0});
    Hose(tools2->transform(), "HoseOfWaterHose", "T2", pal::Green, outlet("OutletHose", 0.08f), hose, {0.33f, -0.2f});
    // Added when the jet, the splash point and the hose are already in place. The gun below
    // follows the same order.
    wash.waterHose = hose->AddComponent<buswash::WaterHose>();
    constexpr Vector2 kGunJet{-0.7f, 0.2f};
    GameObject* gun = tool("WaterGun", Tool::WaterGun, {0, 0, -90}, kGunJet);
    GameObject::Create("splash2", gun->transform())->transform()->SetLocalPosition({kGunJet.x, kGunJet.y, 0});
    Hose(tools2->transform(), "HoseOfWaterGun", "T1", pal::Ink, outlet("OutletGun", -0.14f), gun, {0.42f, -0.33f});
    wash.waterGun = gun->AddComponent<buswash::WaterGun>();
}

// The picture at its own shape, as large as fits in `box`.
Vector2 Fitted(const engine::Sprite& sprite, Vector2 box) {
    const engine::Rect rect = sprite.rect();
    // The tighter side decides, so nothing sticks out and the shape is kept. A picture of 170 by
    // 130 in a box of 190 by 72 gets the scale 72 / 130, about 0.55, and becomes about 94 by 72.
    // The picture's width and height must not be zero.
    const float scale = std::min(box.x / rect.width, box.y / rect.height);
    return {rect.width * scale, rect.height * scale};
}

constexpr Vector2 kTaskButton{220, 112};

// A button with its tool's picture and a row of five stars. `handler` is the name of a
// CarWashLevelManager method, looked up by text, so renaming that method means changing the tables
// in BuildButtons as well.
buswash::ButtonSelectTool* TaskButton(engine::Transform* panel, const char* name, std::shared_ptr<engine::Sprite> icon,
                                      const char* handler, buswash::CarWashLevelManager& wash, const Place& place) {
    engine::Button* button = UiButton(name, panel, art::Outlined(wash_art::Panel()), place);
    button->GetComponent<engine::Image>()->SetColor(pal::Blue);
    // The tool fills the button above its row of stars.
    const std::shared_ptr<engine::Sprite> picture = wash_art::Trimmed(icon);
    // The picture is dereferenced here, so the icon passed in must not be null.
    const Vector2 iconSize = Fitted(*picture, {190, 72});
    // At 17 above the middle and up to 72 high, the icon covers -19 to 53. The stars in the row
    // below cover -51 to -19, so the two just meet, inside the button's half height of 56.
    Picture("Icon", button->transform(), picture, {0, 17}, iconSize)->raycastTarget = false;
    button->gameObject()->AddComponent<engine::Animator>(ButtonAnimation());
    engine::Transform* stars =
        UiObject("HolderStars", button->transform(), Place::At({0.5f, 0.5f}, {0, -35}, {200, 36}))->transform();
    // Counting from 1, star 3 stands in the middle: the x positions are -76, -38, 0, 38 and 76.
    for (int n = 1; n <= 5; ++n) {
        engine::Image* star = Picture(engine::Concat("Star", n), stars, wash_art::SignPicture(Sign::Star),
                                      {(n - 3) * 38.0f, 0}, {32, 32}, pal::Yellow);
        star->raycastTarget = false;
        star->gameObject()->AddComponent<engine::Animator>(StarAnimation());
        // An empty star stays visible, but small, at 0.4 of its size; once achieved it shows in
        // full.
        star->gameObject()->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Scale("Empty", 0.4f, 0.4f),
                                                                   AnimatedPose::Scale("Achieved", 1, 1)};
    }
    button->onClick.AddPersistentListener(&wash, handler);
    return button->gameObject()->AddComponent<buswash::ButtonSelectTool>();
}

// Builds the two sets of task buttons, the large buttons and the gas pedal, and stores those that
// the level manager or the vehicle switches on and off. The holders keep the two sets apart, so
// each can be shown as a whole.
void BuildButtons(GameObject* canvas, buswash::CarWashLevelManager& wash, buswash::MoveVehicle& vehicle,
                  shell::MenuManager* menu) {
    // Each button shows the tool it picks.
    struct Task {
        const char* button;
        std::shared_ptr<engine::Sprite> icon;
        const char* handler;
    };
    const auto tool = wash_art::ToolPicture;
    // The order is the order in the column from top to bottom, and it is also the order of `made`,
    // from which the removable buttons are picked by index further down. Inserting a row shifts
    // those indices.
    const Task set1[] = {{"btnCleanLeaves", tool(Tool::LeafBlower), "CleanLeaves"},
                         {"btnCutBranches", tool(Tool::Shears), "CutBranches"},
                         {"btnCleanDirt", wash_art::SignPicture(Sign::Hose), "CleanDirt"},
                         {"btnCleanStains", tool(Tool::WaterGun), "CleanStains"},
                         {"btnWheelBrush", tool(Tool::WheelBrush), "WheelBrush"},
                         {"btnBubbles", tool(Tool::Sponge), "Bubbles"},
                         {"btnRotatingBrush", wash_art::SignPicture(Sign::Roller), "ClearBubbles"}};
    const Task set2[] = {{"btnWaxCar", tool(Tool::WaxCloth), "WaxCar"},
                         {"btnPolishCar", tool(Tool::Polisher), "PolishCar"},
                         {"btnInflateTires", tool(Tool::TirePump), "InflateTyres"},
                         {"btnFuel", tool(Tool::GasPump), "Fuel"}};
    // The set-1 buttons stand in a column that closes up, evenly, over the buttons the removal takes away, each
    // time it shows. The help hand points at a button from one world unit (108 canvas units) above it: the
    // top button of the full column leaves it room below the screen's top edge.
    constexpr float kSpacing = 8;
    // High enough for seven buttons and eight gaps, six between them and one at each end: 7 x 112
    // + 8 x 8 = 848.
    GameObject* holder1 = UiObject("ToolsButtonsHolder1", canvas->transform(),
                                   Place::At({0, 0.5f}, {155, -15}, {kTaskButton.x, 7 * kTaskButton.y + 8 * kSpacing}));
    auto* column = holder1->AddComponent<shell::DynamicContentSize>();
    column->itemSpacing = kSpacing;
    // A state of 0.05 seconds that calls SetSizeAndChildern, by name, at its end. The layout thus
    // follows shortly after the column appears instead of in the same moment.
    holder1->AddComponent<engine::Animator>(
        engine::AnimatorControllerBuilder("ToolsColumn").State("LayOut", 0.05f).Event(1, "SetSizeAndChildern").Build());
    GameObject* holder2 = UiObject("ToolsButtonsHolder2", canvas->transform(), Place::Fill());
    std::vector<GameObject*> made;
    // The first positions, 120 apart from 360 down to -360: the button's 112 and the gap of 8.
    // With the full column the later layout therefore finds the same spacing.
    for (int i = 0; i < 7; ++i)
        made.push_back(TaskButton(holder1->transform(), set1[i].button, set1[i].icon, set1[i].handler, wash,
                                  Place::At({0.5f, 0.5f}, {0, 360 - i * 120.0f}, kTaskButton))
                           ->gameObject());
    // The second set has no layout of its own: its four buttons keep these fixed places, 150
    // apart.
    for (int i = 0; i < 4; ++i)
        TaskButton(holder2->transform(), set2[i].button, set2[i].icon, set2[i].handler, wash,
                   Place::At({0, 0.5f}, {155, 300 - i * 150.0f}, kTaskButton));
    // The buttons that the removal takes away: leaves, branches, dirt (never removed), stains, and the soap,
    // whose bubble points go with code 05.
    vehicle.buttons = {made[0], made[1], made[2], made[3], made[5]};
    wash.ToolsButtonsHolder1 = holder1;
    wash.ToolsButtonsHolder2 = holder2;

    const auto bigButton = [&](const char* name, Sign sign, Place place) {
        return UiButton(name, canvas->transform(), art::Outlined(wash_art::SignPicture(sign)), place);
    };
    engine::Button* next = bigButton("btnNext", Sign::Next, Place::At({1, 0}, {-160, 300}, {240, 120}));
    // Two listeners on one click, added in the order in which they are to run: first
    // btnNextClicked, then NextGarage.
    next->onClick.AddPersistentListener(&wash, "btnNextClicked");
    next->onClick.AddPersistentListener(&wash, "NextGarage");
    wash.ButtonNext = next->gameObject();
    engine::Button* finish = bigButton("ButtonFinish", Sign::Done, Place::At({0.5f, 0.5f}, {0, 300}, {360, 160}));
    finish->onClick.AddPersistentListener(menu, "LoadSceneWithTransition", std::string("MapScene"));
    // Starts switched off; the level manager holds it as ButtonFinish.
    finish->gameObject()->SetActive(false);
    wash.ButtonFinish = finish->gameObject();
    engine::Button* home = bigButton("ButtonHome", Sign::Home, Place::At({1, 1}, {-150, -100}, {200, 110}));
    // Added before the scene change, so that the level manager hears of the click before the load
    // begins.
    home->onClick.AddPersistentListener(&wash, "btnHomeClicked");
    home->onClick.AddPersistentListener(menu, "LoadSceneWithTransition", std::string("MapScene"));

    engine::Image* pedal =
        Picture("GasPedal", canvas->transform(), wash_art::ToolPicture(Tool::GasPedal), {}, {150, 150});
    // Picture anchors to the parent's middle, so the pedal is moved to the lower right corner
    // afterwards. The position has to come after the anchors, because it is measured from them:
    // 140 in from the right edge and 120 up.
    static_cast<engine::RectTransform*>(pedal->transform())->SetAnchorMin({1, 0});
    static_cast<engine::RectTransform*>(pedal->transform())->SetAnchorMax({1, 0});
    static_cast<engine::RectTransform*>(pedal->transform())->SetAnchoredPosition({-140, 120});
    auto* trigger = pedal->gameObject()->AddComponent<engine::EventTrigger>();
    // The pedal is held, not clicked: pressing and letting go are two separate calls to
    // MoveVehicle.
    trigger->pointerDown.AddPersistentListener(&vehicle, "btnGasPedalPressed");
    trigger->pointerUp.AddPersistentListener(&vehicle, "btnGasPedalReleased");
    engine::Image* needle =
        Picture("IndicatorArrow", pedal->transform(), wash_art::Panel(), {0, 90}, {12, 70}, pal::Red);
    // The needle lies partly over the pedal and must not take the press from it.
    needle->raycastTarget = false;
    vehicle.IndicatorArrow = needle->gameObject();
}

void BuildPointer(GameObject* canvas) {
    // The demonstrations start at the tools' side of the screen.
    const char* states[] = {"clean_leaves", "cut_branches", "clean_dirt", "clean_stains",  "wheel_brush",
                            "bubbles",      "wax_car",      "polisher",   "inflate_tires", "fuel"};
    // One start point for each demonstration, named after it. All ten lie on the same spot, but
    // because each has its own object, one can be moved without the others.
    for (const char* state : states)
        UiObject(std::string("TutPosStart_") + state, canvas->transform(),
                 Place::At({0.5f, 0.5f}, {650, -300}, {10, 10}));
    ::scenes::bus_wash::HelpPointer(canvas->transform());
}

void BuildTeacher(buswash::CarWashLevelManager& wash) {
    // At 16:9 the camera sees about 8.9 units to each side, so x = -11 is outside the picture on
    // the left and -6.5 well inside.
    constexpr Vector3 kAway{-11, -4.8f, -5};
    constexpr Vector3 kShown{-6.5f, -4.8f, -5};
    GameObject* teacher = WalkingTeacher("Teacher", kAway, kShown);
    // The figure is a child of the walking object: the walk moves the parent, and an animation of
    // the figure does not get in its way.
    GameObject* figure = GameObject::Create("AnimationHolder", teacher->transform());
    auto* sprite = figure->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = wash_art::Teacher();
    sprite->sortingOrder = 30;
    TeacherBubble(teacher, wash_art::TeacherBubble(), {3.0f, 5.6f, 0}, 30);
    // No transition joins the two states, so the change to pointing has to be made from code by
    // the state's name.
    figure->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("TeacherFigure")
                                               .State("CharacterIdle")
                                               .Loop()
                                               .State("CharacterIdle_Pointing")
                                               .Loop()
                                               .Build());
    wash.teacher = teacher;
}

// The scene's pictures, drawn together before it is built: the curtain, the hall and the garage, every
// vehicle, tool and sign, the outlined buttons, the dirt, the water and the teacher. The largest come first,
// so that they do not hold up the end.
void DrawScenePictures() {
    // The sprites returned are dropped; what counts is that they are in the cache when the scene
    // asks for them by the same calls.
    std::vector<std::function<void()>> draws{[] { art::CurtainPicture(); }, [] { wash_art::WashHall(); },
                                             [] { wash_art::Teacher(); }, [] { wash_art::TeacherBubble(); }};
    // Runs up to the last enumerator. A kind added after Hovercraft would be left out here until
    // the bound is changed; the same goes for GasPedal in the loop over the tools.
    for (int kind = 0; kind <= static_cast<int>(wash_art::VehicleKind::Hovercraft); ++kind)
        draws.push_back([kind] { wash_art::VehicleBody(static_cast<wash_art::VehicleKind>(kind)); });
    // Each tool and sign, and the trimmed copy of it that a task button shows.
    for (int tool = 0; tool <= static_cast<int>(Tool::GasPedal); ++tool)
        draws.push_back([tool] { wash_art::Trimmed(wash_art::ToolPicture(static_cast<Tool>(tool))); });
    // The two signs that serve as icons on task buttons, so they are needed trimmed. The inner
    // call draws the sign and the outer one cuts it within the same entry, so no entry waits for
    // another.
    for (const Sign sign : {Sign::Roller, Sign::Hose})
        draws.push_back([sign] { wash_art::Trimmed(wash_art::SignPicture(sign)); });
    // A sign that a button shows outlined is drawn by its outlined copy, and only there.
    for (const Sign sign : {Sign::Star, Sign::Air, Sign::FuelCap})
        draws.push_back([sign] { wash_art::SignPicture(sign); });
    for (const Sign sign : {Sign::Next, Sign::Done, Sign::Home})
        draws.push_back([sign] { art::Outlined(wash_art::SignPicture(sign)); });
    // These functions have the same form, no argument and a sprite returned, so a list of pointers
    // to them is enough.
    for (auto* picture :
         {wash_art::Garage, wash_art::Tyre, wash_art::Blot, wash_art::Stain, wash_art::WaterSheet, wash_art::LeafPile,
          wash_art::Foam, wash_art::WaterJet, wash_art::HoseLink, wash_art::Disc, wash_art::Hand, art::ShadowPicture})
        draws.push_back([picture] { picture(); });
    draws.push_back([] { art::Outlined(wash_art::BranchTwig()); });
    draws.push_back([] { art::Outlined(wash_art::Panel()); });
    art::DrawTogether(draws);
}

}  // namespace

// The order counts: the pictures before anything that shows them, the two managers before the
// functions that fill their fields, and the menu before the buttons that call it.
void BuildSchoolBusCleanUpScene() {
    DrawScenePictures();
    engine::SortingLayer::SetLayers({"Default", "UI"});
    auto* camera = MainCamera(pal::Sky)->GetComponent<engine::Camera>();
    // Half of the visible height in world units. The 108 canvas units per world unit used in this
    // scene depend on it.
    camera->orthographic = true;
    camera->orthographicSize = 5;
    // Far enough back that the water tools, which rest at z = -90, are still in front of the
    // camera.
    camera->transform()->SetPosition({0, 0, -100});
    TransitionCurtain();
    EventSystem();
    Sounds();

    // Both managers exist from here on, because the canvas, the tools and the buttons below are
    // stored in them or call them.
    auto* wash = GameObject::Create("CarWashLevelManager")->AddComponent<buswash::CarWashLevelManager>();
    auto* vehicle = GameObject::Create("MoveVehicle")->AddComponent<buswash::MoveVehicle>();

    GameObject* canvas = UiCanvas("Canvas", kReference, 0);
    // Hall and garage both fill the canvas, one over the other. The garage is switched off further
    // down, so the scene opens in the hall.
    vehicle->SalonBG = UiImage("SalonBG", canvas->transform(), wash_art::WashHall(), Place::Fill());
    vehicle->GarargeBG = UiImage("GarargeBG", canvas->transform(), wash_art::Garage(), Place::Fill());
    GameObject* platform =
        UiObject("NextLevelPlatform", canvas->transform(), Place::At({0.5f, 0.5f}, {0, -60}, {1200, 600}));
    vehicle->NextLevelPlatform = platform;
    // The platform's place in world units: it stands 60 canvas units below the middle, and -60 /
    // 108 is about -0.56. The two numbers must be changed together.
    vehicle->platformStartPos = {0, -60.0f / 108, 0};
    engine::Image* bar = Picture("bar", platform->transform(), wash_art::Panel(), {0, -270}, {1100, 40}, pal::Grey);
    bar->raycastTarget = false;
    GameObject* holder =
        UiObject("VehicleHolder", platform->transform(), Place::At({0.5f, 0.5f}, {0, 0}, kVehicleSize));
    // Starts empty, at the same size and centre as a vehicle template.
    vehicle->CAR = UiObject("CAR", holder->transform(), Place::At({0.5f, 0.5f}, {}, kVehicleSize));
    ::scenes::art::BurstReach(
        *Effect(UiObject("psExhaustSmoke", holder->transform(), Place::At({0.5f, 0.5f}, {-470, -130}, {10, 10})),
                pal::Grey, true),
        60);
    // The templates are only copied, never shown: built switched off, none of their parts wakes up.
    GameObject* templates = UiObject("VehicleTemplates", canvas->transform(), Place::Fill());
    templates->SetActive(false);
    // The place in VEHICLES is the vehicle's index, the same one that picks its wheels and its
    // body in VehicleTemplate.
    for (int i = 0; i < buswash::MoveVehicle::kVehicles; ++i)
        vehicle->VEHICLES.emplace_back(VehicleTemplate(templates->transform(), i));
    // Three pictures for the parts of the garage that the vehicle mover refers to. They are
    // switched off but present, so its fields are not empty.
    for (auto* image : {&vehicle->GarargeBGTop, &vehicle->GarargeBarMask, &vehicle->GarargeDoor}) {
        *image = UiImage("Garage", canvas->transform(), wash_art::Panel(), Place::At({0.5f, 1}, {0, -40}, {1920, 80}),
                         pal::Ink);
        (*image)->raycastTarget = false;
        (*image)->SetEnabled(false);
    }
    vehicle->GarargeBG->SetEnabled(false);
    vehicle->GarargeBG->raycastTarget = false;
    vehicle->SalonBG->raycastTarget = false;
    // PumpStand below hangs on the tank, so moving the tank takes the pump's place along with it.
    engine::Image* tank =
        Picture("FuelTank", canvas->transform(), wash_art::SignPicture(Sign::FuelCap), {300, 20}, {60, 60});
    // Where the pump stands while its nozzle's tip is in the tank: the pump follows the finger there.
    UiObject("PumpStand", tank->transform(), Place::At({0.5f, 0.5f}, -(kNozzleAt + kNozzleTip), {8, 8}));
    tank->raycastTarget = false;

    GameObject* brush = UiObject("RotatingBrush2", canvas->transform(), Place::At({0.5f, 0.5f}, {0, 0}, {100, 600}));
    GameObject* rod =
        Picture("rod1", brush->transform(), wash_art::ToolPicture(Tool::RollerBrush), {}, {90, 560})->gameObject();
    rod->GetComponent<engine::Image>()->raycastTarget = false;
    // The pass takes 12 seconds. "Clean" does not loop, and clearing bClean sends the brush back
    // to "Idle".
    rod->AddComponent<engine::Animator>(engine::AnimatorControllerBuilder("RotatingBrush")
                                            .Bool("bClean")
                                            .State("Idle")
                                            .Loop()
                                            .State("Clean", 12)
                                            .Transition("Idle", "Clean")
                                            .If("bClean")
                                            .Transition("Clean", "Idle")
                                            .IfNot("bClean")
                                            .Build());
    // "Idle" keeps the brush at the left, where the pass begins, so it starts without a jump. From
    // -900 to 900 in 12 seconds makes 150 canvas units a second.
    rod->AddComponent<AnimatedPose>()->poses = {AnimatedPose::Move("Idle", {-900, 0, 0}, {-900, 0, 0}),
                                                AnimatedPose::Move("Clean", {-900, 0, 0}, {900, 0, 0})};
    // These nested objects have no picture. They fill the rod and travel with it, so
    // CleaningPosition tells where the brush is at the moment.
    GameObject* rod2 = UiObject("rod2", rod->transform(), Place::Fill());
    UiObject("CleaningPosition", UiObject("part1Holder", rod2->transform(), Place::Fill())->transform(), Place::Fill());
    // Switched off as a whole until the level manager, which holds it, brings it on.
    brush->SetActive(false);
    wash->RotatingBrush = brush;

    BuildTools(*wash);
    BuildWaterTools(*wash);
    auto* disable = UiObject("psDisableTool", canvas->transform(), Place::At({0.5f, 0.5f}, {}, {10, 10}));
    wash->psDisableTool = Effect(disable, pal::Yellow);
    // A task done bursts into stars where its tool was.
    ::scenes::art::StarBurst(*wash->psDisableTool, 180);
    disable->transform()->SetLocalScale({200, 200, 200});

    // Order 10 puts the buttons and the pointer above the vehicle (0) and the drag tools (5).
    GameObject* ui = UiCanvas("CanvasUI", kReference, 10);
    auto* menu = ui->AddComponent<shell::MenuManager>();
    BuildButtons(ui, *wash, *vehicle, menu);
    BuildPointer(ui);
    BuildTeacher(*wash);
    // A clear image over the whole canvas, made after the buttons and the pointer so that it lies
    // on top of them. As long as blocksRaycasts is off, touches pass through; switched on, it
    // shuts off everything below at once.
    engine::Image* blockAll = UiImage("BlockAll", ui->transform(), nullptr, Place::Fill(), Color::clear());
    blockAll->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    ui->AddComponent<shell::BlockClicks>();
}

}  // namespace scenes
