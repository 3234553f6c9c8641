/*
 * Builds the cable puzzle in world space: plugs on cables from the left, sockets on cables from
 * the right, an insulation cap for each wire, sparks and a help hand. A cable is a chain of nested
 * bones, and its drawn line ends at the transform of a plug or socket, so that it follows when
 * that object moves. The game component on the camera is handed the cables, the hand's start and
 * end objects and the sparks. Entry k of each list belongs to wire k + 1, so the loop must append
 * to all of them in step.
 */
#include <string>
#include <vector>

#include "classroom/Cable3d.h"
#include "classroom/MiniGameConnectWires.h"
#include "classroom/MoveCable.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/BoneChainRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "scenes/classroom/ClassroomArt.h"
#include "scenes/classroom/ClassroomKit.h"
#include "scenes/classroom/ClassroomRoomInterface.h"
#include "scenes/classroom/ClassroomScenes.h"
#include "scenes/classroom/MiniGameArt.h"
#include "scenes/kit/ClickBlocker.h"
#include "scenes/kit/SceneBuilder.h"
#include "scenes/kit/SceneFrame.h"
#include "scenes/kit/art/AnimatedPose.h"
#include "scenes/kit/art/Outline.h"
#include "scenes/kit/art/Palette.h"
#include "shell/MenuManager.h"

namespace scenes {

namespace {

using ::classroom::Cable3d;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ::scenes::art::AnimatedPose;
namespace cart = ::scenes::art::classroom;
namespace mart = ::scenes::art::classroom_minigames;
namespace palette = ::scenes::art::palette;

// The camera sees 7.2 units from bottom to top around (0.4, -1): the sockets up to x = 4.8 stay on a 4:3
// screen (4.8 units either side), and the cables come in from beyond the widest (8 units).
constexpr Vector3 kCameraPosition{0.4f, -1, -10};
constexpr float kCameraHalfHeight = 3.6f;
// At 20:9 the view reaches 8 units either side of x = 0.4, from -7.6 to 8.4, so roots at -9.9 and
// 9.9 are out of sight on both sides.
constexpr float kCableEnd = 9.9f;
// Gives the bones Bone0 to Bone5. Cable3d::kBendingBones must not exceed this, since BuildCable
// indexes the bones up to it.
constexpr int kSegments = 5;
constexpr float kCableWidth = 0.25f;

// Where the plugs start, from the top, and the four sockets, from the top (socket k takes colour k), each just
// right of where a connected plug comes to rest.
const Vector2 kPlugs[] = {{-3.0f, 0.9f}, {-3.0f, -0.3f}, {-3.0f, -1.5f}, {-3.0f, -2.7f}};
const Vector2 kSockets[] = {{4.4f, -0.15f}, {4.1f, -0.95f}, {3.8f, -1.7f}, {3.65f, -2.6f}};
// The caps hang below a holder turned half round, where their fitted positions lie on the plugs' prongs.
constexpr Vector3 kCapHolder{6.8f, -1.9f, 0};
constexpr Vector3 kCapHolderScale{1.21f, 0.866f, 1};
// In the holder's space, which is scaled, then turned by 180 degrees, then moved. Cap 1 comes out
// at (6.8 - 1.21 * 2.23, -1.9 + 0.866 * 2.02), about (4.10, -0.15), a little left of socket 1 at
// (4.4, -0.15).
const Vector2 kCapStart[] = {{2.23f, -2.02f}, {2.34f, -1.12f}, {2.8f, -0.16f}, {2.85f, 0.81f}};

// Sorting orders, higher in front: a plug covers the socket it enters, a cap covers the plug's
// prongs, and the hand covers them all.
enum Order { kPanel = -10, kCable = 0, kSocket = 4, kPlug = 5, kCap = 6, kHand = 30 };

// A cable from `root` to `end` as a bone chain whose first segments bend towards the end; drawn as a line
// through the bending bones and the end (the last bone runs ahead of the end while the cable stretches).
Cable3d* BuildCable(const std::string& name, Vector2 root, engine::Transform* end, GameObject* anchorTemplate) {
    // The end must already stand at its starting place, since the bones are spaced from its
    // position now. Left cable 1 runs from x = -9.9 to -3, so each segment is 6.9 / 5 = 1.38 long;
    // Bone2 stands one segment from the root and Bone5 four, at x = -4.38, with the end one
    // segment further.
    GameObject* object = classroom_kit::WorldObject(name);
    auto* cable = object->AddComponent<Cable3d>();
    cable->bonePosPref = anchorTemplate;
    cable->P1 = end;
    const Vector2 span{(end->position().x - root.x) / kSegments, (end->position().y - root.y) / kSegments};
    GameObject* rig = classroom_kit::WorldObject("Rig", object);
    GameObject* parent = classroom_kit::WorldObject("Bone0", rig, {root.x, root.y, 0});
    cable->Bones.emplace_back(parent->transform());
    GameObject* bone = classroom_kit::WorldObject("Bone1", parent);
    cable->Bones.emplace_back(bone->transform());
    const float angle = Cable3d::PlaneAngle({}, {span.x, span.y, 0});
    // Only Bone1 is turned towards the end. The later bones are nested in it with no turn of their
    // own, so each offset along the local x axis continues the same straight line.
    bone->transform()->SetLocalEulerAngles({0, 0, angle});
    const float length = std::hypot(span.x, span.y);
    for (int i = 2; i <= kSegments; ++i) {
        GameObject* next = classroom_kit::WorldObject("Bone" + std::to_string(i), bone, {length, 0, 0});
        next->transform()->SetLocalEulerAngles({});
        cable->Bones.emplace_back(next->transform());
        bone = next;
    }
    GameObject* line = classroom_kit::WorldObject("Cable", object);
    auto* renderer = line->AddComponent<engine::BoneChainRenderer>();
    // Bone0 is left out because Bone1 starts from the same point.
    for (int i = 1; i <= Cable3d::kBendingBones; ++i) renderer->bones.push_back(cable->Bones[static_cast<size_t>(i)]);
    renderer->bones.emplace_back(end);
    renderer->width = kCableWidth;
    // 0.875 is the middle of the top quarter of the texture, (3 + 0.5) / 4, so the coordinate
    // stays well clear of the next band.
    renderer->textureCoord = {0.5f, mart::kCableBandCoord};
    renderer->sortingOrder = kCable;
    renderer->material().SetMainTexture(mart::CableBands());
    cable->Cable = line;
    return cable;
}

// The pointer state sends its two events in order, first that the move is complete and then that
// the hand should hide, and afterwards passes to Hidden by itself. The event names are text and
// must match the methods that receive them.
std::shared_ptr<const engine::AnimatorController> HandAnimation() {
    return engine::AnimatorControllerBuilder("HandPointer")
        .State("Hidden")
        .State("ShowPointer", 1.2f)
        .Event(0.8f, "PointerCompleteMoving")
        .Event(1.0f, "HidePointer")
        .Transition("ShowPointer", "Hidden")
        .ExitTime(1)
        .Build();
}

// One animator on the camera, beside the game component, drives both poses. Three nested objects
// keep the movements apart: the outermost is the one the game is given to place, the next scales
// between shown and hidden, and the picture slides within it.
void BuildHand(GameObject* camera, ::classroom::MiniGameConnectWires& game) {
    auto* animator = camera->AddComponent<engine::Animator>(HandAnimation());
    GameObject* hand = classroom_kit::WorldObject("HandPointer");
    // The outer part shows and hides the hand, the inner one taps.
    GameObject* shown = classroom_kit::WorldObject("Hand", hand);
    auto* showing = shown->AddComponent<AnimatedPose>();
    showing->animator = animator;
    showing->poses = {AnimatedPose::Scale("ShowPointer", 1, 1), AnimatedPose::Scale("Hidden", 0, 0)};
    // Starts at zero scale, so the hand is not seen before a pose has been applied.
    shown->transform()->SetLocalScale({0, 0, 0});
    GameObject* picture = classroom_kit::WorldObject("Picture", shown);
    WorldSprite(picture, mart::Hand(), kHand);
    auto* tapping = picture->AddComponent<AnimatedPose>();
    tapping->animator = animator;
    // The slide is relative to the parent, from (0.3, -0.7) to (0.1, -0.35), so the tap looks the
    // same wherever the hand is placed.
    tapping->poses = {AnimatedPose::Move("ShowPointer", {0.3f, -0.7f, 0}, {0.1f, -0.35f, 0})};
    game.HandPointer = hand;
    game.animHandPointer = animator;
}

void BuildBoard() {
    // At 24 by 9 around (0, -1) the wall covers more than the widest view, and one order below the
    // panels it stays behind them.
    WorldSprite(classroom_kit::WorldObject("Wall", nullptr, {0, -1, 0}), cart::Block({24, 9}, palette::Cream),
                kPanel - 1);
    WorldSprite(classroom_kit::WorldObject("SocketPanel", nullptr, {4.6f, -1.3f, 0}),
                cart::Block({2.6f, 4.2f}, palette::Grey), kPanel);
    WorldSprite(classroom_kit::WorldObject("PlugShelf", nullptr, {-3.6f, -0.9f, 0}),
                cart::Block({1.6f, 4.8f}, palette::Wood), kPanel);
}

// Both lead back to the room: the finish, and the home button the room has, which the back key presses.
void BuildButtons(GameObject* canvas, ::classroom::MiniGameConnectWires& game) {
    // Anchored to the corners, with offsets pointing inwards, so both buttons keep their distance
    // from the edges on a screen of whatever shape.
    engine::Button* finish = classroom_kit::LabelledButton(
        "ButtonFinish", canvas, Place::At({1, 0}, {-150, 90}, {220, 100}), "FINISH", palette::Green);
    finish->onClick.AddPersistentListener(&game, "ButtonFinishClicked");
    engine::Button* home = classroom_room::HomeButton(canvas, {1, 1}, {-130, -100});
    home->onClick.AddPersistentListener(&game, "ButtonFinishClicked");
}

}  // namespace

void BuildClassroomWiresScene() {
    const SceneFrame frame = MenuSceneFrame(palette::Cream);
    frame.camera->orthographic = true;
    frame.camera->orthographicSize = kCameraHalfHeight;
    GameObject* camera = frame.camera->gameObject();
    camera->transform()->SetPosition(kCameraPosition);
    auto* game = camera->AddComponent<::classroom::MiniGameConnectWires>();
    game->menuManager = frame.menuManager;
    classroom_kit::SoundManager();
    BuildBoard();

    GameObject* anchorTemplate = classroom_kit::WorldObject("BonePosTemplate");
    // The cables share this one template, which stays inactive itself.
    anchorTemplate->SetActive(false);
    GameObject* caps = classroom_kit::WorldObject("Isolations", nullptr, kCapHolder);
    caps->transform()->SetLocalEulerAngles({0, 0, 180});
    caps->transform()->SetLocalScale(kCapHolderScale);
    // kPlugs, kSockets and kCapStart hold four entries each, so kWireCount must not exceed four.
    for (int k = 0; k < ::classroom::MiniGameConnectWires::kWireCount; ++k) {
        const std::string number = std::to_string(k + 1);
        // Name and tag come from MoveCable's own constants, with the 1-based wire number at the
        // end, so the scene and the dragging code cannot drift apart.
        GameObject* socket = classroom_kit::WorldObject(::classroom::MoveCable::kSocketName + number, nullptr,
                                                        {kSockets[k].x, kSockets[k].y, 0});
        socket->tag = ::classroom::MoveCable::kSocketTag;
        socket->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
        WorldSprite(socket, ::scenes::art::Outlined(mart::Socket()), kSocket);
        // The root has the socket's height, so the cable starts out level.
        Cable3d* right =
            BuildCable("RightCable" + number, {kCableEnd, kSockets[k].y}, socket->transform(), anchorTemplate);
        // The socket has to exist before its cable, which is measured to it, so it is attached
        // afterwards; passing true keeps its world position.
        socket->transform()->SetParent(right->transform(), true);
        game->kabloviDesno.emplace_back(right);
        game->HelpPointerEndPositions.emplace_back(socket);

        GameObject* cap =
            classroom_kit::WorldObject("Isolation0" + number, caps, {kCapStart[k].x, kCapStart[k].y, -3.6f});
        // Cancels the holder's half turn, so the cap stands upright in the world.
        cap->transform()->SetLocalEulerAngles({0, 0, 180});
        cap->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
        // Only the renderer is switched off: the cap is invisible at the start, but its object
        // stays active.
        WorldSprite(cap, mart::Cap(), kCap)->SetEnabled(false);

        GameObject* plug = classroom_kit::WorldObject(::classroom::MoveCable::kPlugName + number, nullptr,
                                                      {kPlugs[k].x, kPlugs[k].y, 0});
        WorldSprite(plug, ::scenes::art::Outlined(mart::Plug()), kPlug);
        // Larger than the picture, which is 128 / 160 = 0.8 units wide with a body of about 0.48
        // by 0.38, so the plug is easy to grab.
        plug->AddComponent<engine::BoxCollider2D>()->SetSize({0.9f, 0.7f});
        Cable3d* left = BuildCable("LeftCable" + number, {-kCableEnd, kPlugs[k].y}, plug->transform(), anchorTemplate);
        auto* move = plug->AddComponent<::classroom::MoveCable>();
        // The plug's drag component needs the cable, and the cable needs the plug's transform, so
        // the order is plug, cable, then component. Unlike the socket, the plug is not attached to
        // its cable.
        move->cable = left;
        move->bLeft = true;
        game->kabloviLevo.emplace_back(left);
        game->HelpPointerStartPositions.emplace_back(plug);
    }
    // A wrong pair of plugs sparks in orange and yellow.
    classroom_kit::Particles("ShortCircuitSparks", nullptr, {})->material().SetColor(palette::Orange);
    // Found by name because its object is needed as the parent of the other two systems; the text
    // must equal the name used just above.
    GameObject* sparks = engine::GameObject::Find("ShortCircuitSparks");
    classroom_kit::Particles("Sparks1", sparks, {})->material().SetColor(palette::Yellow);
    classroom_kit::Particles("Sparks2", sparks, {})->material().SetColor(palette::Orange);
    // The game holds the parent system alone; the other two hang below it.
    game->psShortCircut = sparks->GetComponent<engine::ParticleSystem>();
    BuildHand(camera, *game);

    GameObject* canvas = frame.canvas;
    BuildButtons(canvas, *game);
    BlockAll(canvas->transform());
}

}  // namespace scenes
