/*
 * Lets the player drag a plug and settles what happens when it is dropped. Pointer events pass
 * through CanMove, and a release runs TestConnection, which leads to Connect, ShortCircuit or
 * SpringBack. Whether a cable is used up is kept in bIskoriscen on the cable itself, on both the
 * plug's and the socket's side, so that flag locks a finished plug and hides a taken socket. The
 * tally in MiniGameConnectWires is updated before the controller is told to test for the end of
 * the game.
 */
#include "classroom/MoveCable.h"

#include <algorithm>
#include <array>

#include "classroom/Cable3d.h"
#include "classroom/MiniGameConnectWires.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"

namespace classroom {

namespace {
// GlideTo adds this to its blend factor once per frame, so a glide lasts about twenty frames
// whatever the frame rate.
constexpr float kGlideStep = 0.05f;
constexpr float kColorDelay = 0.1f;
constexpr float kSpringBackDelay = 0.1f;
// The plug's depth in front of the camera while it follows the finger.
constexpr float kDragDepth = 10;
constexpr float kConnectedDepth = 3;
constexpr float kCapDepth = -3.6f;

constexpr engine::Vector3 kScale08{0.8f, 0.8f, 0.8f};

// The key's first digit is the plug and its second the socket; the cap's number follows the
// socket. An empty {} leaves that property of the cap untouched, so "1-3" only turns its cap to
// 180 degrees.
const std::array<MoveCable::Connection, 16> kConnections{{
    {"1-1", {3.7f, -0.1f}, "Isolation01", 180, kScale08, engine::Vector2{2.23f, -2.02f}},
    {"1-2", {3.6f, -0.84f}, "Isolation02", 180, kScale08, engine::Vector2{2.34f, -1.12f}},
    {"1-3", {3.32f, -1.57f}, "Isolation03", 180, {}, {}},
    {"1-4", {3.38f, -2.45f}, "Isolation04", {}, {}, {}},
    {"2-1", {3.76f, -0.3f}, "Isolation01", 181, kScale08, {}},
    {"2-2", {3.34f, -1.2f}, "Isolation02", 182, kScale08, engine::Vector2{2.55f, -1.15f}},
    {"2-3", {2.98f, -2.05f}, "Isolation03", 180, {}, {}},
    {"2-4", {2.78f, -3.05f}, "Isolation04", 179, kScale08, engine::Vector2{2.81f, 0.8f}},
    {"3-1", {3.92f, -0.02f}, "Isolation01", 182, kScale08, {}},
    {"3-2", {3.5f, -0.83f}, "Isolation02", 185, kScale08, engine::Vector2{2.54f, -1.13f}},
    {"3-3", {3.24f, -1.6f}, "Isolation03", 183, {}, {}},
    {"3-4", {3.12f, -2.49f}, "Isolation04", 181, kScale08, engine::Vector2{2.85f, 0.81f}},
    {"4-1", {3.81f, -0.19f}, "Isolation01", 189, kScale08, engine::Vector2{2.17f, -1.94f}},
    {"4-2", {3.39f, -0.91f}, "Isolation02", 188, kScale08, engine::Vector2{2.53f, -1.05f}},
    {"4-3", {3.1f, -1.6f}, "Isolation03", 190, kScale08, engine::Vector2{2.8f, -0.16f}},
    {"4-4", {3.05f, -2.42f}, "Isolation04", 190, engine::Vector3{0.78f, 0.8f, 0.8f}, engine::Vector2{2.85f, 0.86f}},
}};

// Ignores z, since a dragged plug and a socket may lie at different depths.
float PlaneDistance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

// A name that lacks the prefix comes back whole.
std::string WithoutPrefix(const std::string& name, const std::string& prefix) {
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

// Without a main camera the raw screen coordinates are returned, with z at 0.
engine::Vector3 ScreenToWorld(float x, float y, float depth) {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint({x, y, depth}) : engine::Vector3{x, y, 0};
}

void SendToController(const char* method, const engine::Value& argument = {}) {
    if (engine::Camera* camera = engine::Camera::main())
        camera->gameObject()->SendMessage(method, argument, engine::SendMessageOptions::DontRequireReceiver);
}

// The right cable a socket belongs to, when it is a free one.
Cable3d* FreeSocketCable(const engine::Collider2D& collider) {
    if (!collider.CompareTag(MoveCable::kSocketTag)) return nullptr;
    Cable3d* cable = collider.GetComponentInParent<Cable3d>();
    return cable && !cable->bIskoriscen ? cable : nullptr;
}
}  // namespace

// Null when no row has exactly this key; the caller must check.
const MoveCable::Connection* MoveCable::FindConnection(const std::string& key) {
    auto it = std::find_if(kConnections.begin(), kConnections.end(), [&](const Connection& c) { return key == c.key; });
    return it == kConnections.end() ? nullptr : &*it;
}

void MoveCable::Start() {
    StartPosition = transform()->position();
    posConnect = StartPosition;
    // The flag is static and shared by all plugs, so none can be picked up until it is switched on
    // again.
    bEnableMove = false;
    StartRoutine("ReadColor", ReadColor());
}

engine::Routine MoveCable::ReadColor() {
    // The colour is read late, so one given to the cable within this delay still counts.
    // TestConnection compares sockets against the IDBoje stored here.
    co_await engine::Wait(kColorDelay);
    if (cable) IDBoje = static_cast<int>(cable->CableCol);
}

// Both a connection and a short circuit mark the cable as used, so either one ends dragging for
// this plug.
bool MoveCable::CanMove() const { return cable && !cable->bIskoriscen && bEnableMove && !MiniGameConnectWires::bPause; }

// FollowFinger works from the x and y stored here, not from the position in the drag or release
// event.
void MoveCable::Update() {
    if (!bDrag) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    x = pointer.x;
    y = pointer.y;
}

// With the default offset of (2, -1, 0), a finger at world (1, 1) holds the plug at (3, 0), so the
// plug is not right under the finger.
void MoveCable::FollowFinger() { transform()->SetPosition(ScreenToWorld(x, y, kDragDepth) + fingerOffset); }

void MoveCable::OnPointerDown(engine::PointerEventData& eventData) {
    if (!CanMove() || bDrag) return;
    // A plug caught on its way back stays in the finger.
    StopRoutine("SpringBack");
    bDrag = true;
    x = eventData.position.x;
    y = eventData.position.y;
    transform()->SetPosition(ScreenToWorld(x, y, 0));
    SendToController("ShowHelpRightWire", static_cast<int>(cable->CableCol));
}

void MoveCable::OnDrag(engine::PointerEventData&) {
    if (bDrag && CanMove()) FollowFinger();
}

void MoveCable::OnPointerUp(engine::PointerEventData&) {
    if (!bDrag) return;
    // If movement was disabled or paused during the drag, the release only ends the drag and tests
    // no socket.
    if (CanMove()) {
        FollowFinger();
        TestConnection();
    }
    bDrag = false;
}

// A matching socket wins over a nearer wrong one: the loop passes over wrong colours and calls
// ShortCircuit only once no free socket in reach has matched. Taken sockets are ignored, so a plug
// dropped beside nothing but those springs back.
void MoveCable::TestConnection() {
    const engine::Vector3 here = transform()->position();
    const std::vector<engine::Collider2D*> near = engine::Physics2D::OverlapCircleAll({here.x, here.y}, kReach);
    const bool anyFree = std::any_of(near.begin(), near.end(), [](auto* c) { return c && FreeSocketCable(*c); });
    if (!anyFree) {
        StartRoutine("SpringBack", SpringBack());
        return;
    }
    // A far-off starting point that the first free socket in reach replaces. The result only tells
    // ShortCircuit where to report the fault.
    engine::Vector3 nearest{1000, 1000, 1000};
    for (engine::Collider2D* collider : near) {
        Cable3d* socketCable = collider ? FreeSocketCable(*collider) : nullptr;
        if (!socketCable) continue;
        const engine::Vector3 at = collider->transform()->position();
        if (PlaneDistance(here, at) < PlaneDistance(here, nearest)) nearest = at;
        if (static_cast<int>(socketCable->CableCol) == IDBoje) {
            Connect(*collider);
            return;
        }
    }
    ShortCircuit(nearest);
}

void MoveCable::ShortCircuit(engine::Vector3 at) {
    cable->bIskoriscen = true;
    // Replaces the count of connected wires with -1 before TestEndGame is sent.
    MiniGameConnectWires::ConnectedWires = -1;
    engine::Debug::Log("KRATAK SPOJ!!!");
    SendToController("ShortCircut", at);
    SendToController("TestEndGame");
}

void MoveCable::Connect(engine::Collider2D& socket) {
    cable->bIskoriscen = true;
    engine::Debug::Log("POVEZANO");
    // "ColliderWireStart3" dropped on "ColliderWireEnd4" gives "3-4".
    const std::string key =
        WithoutPrefix(gameObject()->name, kPlugName) + "-" + WithoutPrefix(socket.gameObject()->name, kSocketName);
    engine::Ref<engine::SpriteRenderer> capRenderer;
    // Without a row, posConnect keeps the start position from Start and no cap is shown.
    if (const Connection* connection = FindConnection(key)) {
        posConnect = {connection->plug.x, connection->plug.y, kConnectedDepth};
        if (engine::GameObject* cap = engine::GameObject::Find(connection->cap)) {
            engine::Transform* t = cap->transform();
            if (connection->capTurn) t->SetLocalEulerAngles({0, 0, *connection->capTurn});
            if (connection->capScale) t->SetLocalScale(*connection->capScale);
            if (connection->capPosition)
                t->SetLocalPosition({connection->capPosition->x, connection->capPosition->y, kCapDepth});
            capRenderer = cap->GetComponent<engine::SpriteRenderer>();
        } else {
            engine::Debug::LogWarning(engine::Concat("MoveCable: no cap \"", connection->cap, "\""));
        }
    }
    // From here on FreeSocketCable rejects this socket, so no other plug can connect to it.
    if (Cable3d* socketCable = socket.GetComponentInParent<Cable3d>()) socketCable->bIskoriscen = true;
    StartRoutine("GlideTo", GlideTo(posConnect, capRenderer));
    MiniGameConnectWires::ConnectedWires = MiniGameConnectWires::ConnectedWires + 1;
    MiniGameConnectWires::ClickedIdBoje = -1;
    SendToController("TestEndGame");
}

engine::Routine MoveCable::SpringBack() {
    co_await engine::Wait(kSpringBackDelay);
    // Checked again after the delay, because the cable may have been used up meanwhile.
    if (!cable || cable->bIskoriscen) co_return;
    SendToController("ShowLeftHelpAgain");
    co_await GlideTo(StartPosition, {});
}

// Each step starts from the current position, not the first one, so t is a share of the distance
// still left: 95% remains after t = 0.05, 85.5% after 0.10, about 73% after 0.15. The plug
// therefore starts gently and closes in fast.
engine::Routine MoveCable::GlideTo(engine::Vector3 goal, engine::Ref<engine::SpriteRenderer> cap) {
    for (float t = kGlideStep; t < 1; t += kGlideStep) {
        transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), goal, t));
        co_await engine::NextFrame();
    }
    // The cap appears only on arrival; setting the goal afterwards removes whatever distance the
    // loop left.
    if (cap) cap->SetEnabled(true);
    transform()->SetPosition(goal);
}

void MoveCable::RegisterMethods(engine::MethodRegistrar<MoveCable>&) {}

}  // namespace classroom
