/*
 * Carries a piece from its resting place to a target that depends on the room number, and reports
 * its arrival to the room controller. A drag start begins a distance test that repeats five times
 * a second while Update pulls the piece after the finger. Within reach, the test ends the drag and
 * starts either the arc into the can or the glide into place; a release before that sends the
 * piece home. Both arrival routines hold the shared pick-up lock while the piece moves and, except
 * for a pour, lower the count that CountDown checks.
 */
#include "classroom/DragToLocation.h"

#include <cmath>

#include "classroom/Gameplay.h"
#include "classroom/SoundManagerCleaningClassroom.h"
#include "classroom/TutorialCleanClassRoom.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"

namespace classroom {

namespace {
constexpr float kTestPeriod = 0.2f;
constexpr float kFingerDepth = 100;
constexpr float kFollowRate = 10;
constexpr float kTrashReach = 0.3f;
constexpr float kTrashLost = 20;

float Distance2D(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }

engine::Vector3 FingerWorldPoint() {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return camera ? camera->ScreenToWorldPoint({mouse.x, mouse.y, kFingerDepth}) : engine::Vector3{};
}

// The position of a named destination, or none (logged) when the room has no such object.
engine::GameObject* Destination(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    if (!found) engine::Debug::LogWarning(engine::Concat("DragToLocation: no \"", name, "\" in the room"));
    return found;
}
}  // namespace

void DragToLocation::Awake() {
    topLimit = engine::GameObject::Find("TopLimit");
    // A list with a single entry is ignored. The move must come before StartPosition is read
    // below, because a dropped piece glides back to that stored spot.
    if (AlternativeLocations.size() > 1) {
        engine::GameObject* place =
            AlternativeLocations[engine::Random::Range(0, static_cast<int>(AlternativeLocations.size()))].get();
        if (place) transform()->SetPosition(place->transform()->position());
    }
    StartPosition = transform()->localPosition();
    StartScale = transform()->localScale();
    if (transform()->parent()) ParentOld = transform()->parent()->gameObject();
}

void DragToLocation::Start() { SetDestination(); }

// Picks target, reach and way of arrival from the room number and the scene flags; in rooms 1 to 6
// the scene's SnapDistance is overridden. Pieces add themselves to the shared counts here, so the
// counts are complete once the pieces have had their first frame. A room outside 1 to 6 leaves the
// piece uncounted.
void DragToLocation::SetDestination() {
    const int room = Gameplay::roomNo;
    engine::GameObject* destination = nullptr;
    if (room >= 1 && room <= 4) {
        destination = Destination("TrashCanTarget");
        SnapDistance = 4;
        bDispseAtLoaction = true;
        if (engine::GameObject* can = engine::GameObject::Find("TrashCan"))
            trash_can_lead = can->GetComponent<engine::Animator>();
        kind_ = bLocation2 ? Kind::Uncounted : Kind::Trash;
    } else if (room == 5) {
        destination = Destination("Drawer/DrawerTarget");
        EndLocationParent = engine::GameObject::Find("Drawer");
        SnapDistance = 2;
        EndLocationScale = 0.6f;
        bDispseAtLoaction = false;
        kind_ = bLocation2 ? Kind::Uncounted : Kind::Snap;
    } else if (room == 6) {
        bDispseAtLoaction = false;
        if (bPlayAnimation) {
            destination = Destination("DetergentTarget");
            SnapDistance = 1;
            EndLocationScale = 1;
            bMoveBackAfterAnimation = true;
            kind_ = Kind::Pour;
        } else {
            destination = Destination(bLocation2 ? "CommodeTarget" : "WashingMachineTarget");
            SnapDistance = 2;
            EndLocationScale = bLocation2 ? 0.5f : 0.8f;
            kind_ = Kind::Snap;
        }
        EndLocationParent = destination;
    }
    if (destination) target = destination->transform()->position();
    // In room 6 laundry for the commode goes to ToClean_L2 and laundry for the machine to ToClean;
    // the detergent, a Pour, enters neither since it has to come back.
    if (kind_ == Kind::Trash || (kind_ == Kind::Snap && !(room == 6 && bLocation2))) ToClean = ToClean + 1;
    if (kind_ == Kind::Snap && room == 6 && bLocation2) ToClean_L2 = ToClean_L2 + 1;
}

void DragToLocation::OnBeginDrag(engine::PointerEventData&) {
    if (!bEnableDrag || bDrag || bDisposed) return;
    bDrag = true;
    TestDistance();
    InvokeRepeating("TestDistance", kTestPeriod, kTestPeriod);
    TutorialCleanClassRoom::DragStarted();
    if (Gameplay* gameplay = Gameplay::Instance(); gameplay && gameplay->DragItemParent)
        transform()->SetParent(gameplay->DragItemParent->transform(), true);
}

void DragToLocation::Update() {
    if (!bDrag || !bEnableDrag) return;
    engine::Vector3 point = FingerWorldPoint();
    if (topLimit && point.y > topLimit->transform()->position().y) point.y = topLimit->transform()->position().y;
    // Each frame closes a share of the remaining gap: at 0.02 seconds a frame it is 10 * 0.02, a
    // fifth, so the piece trails the finger softly.
    transform()->SetPosition(Lerp(transform()->position(), point, kFollowRate * engine::Time::deltaTime()));
}

void DragToLocation::TestDistance() {
    if (!bDrag || Distance2D(transform()->position(), target) >= SnapDistance) return;
    // Clearing bDrag makes the OnEndDrag that follows return early, and bDisposed, which is not
    // reset in this class, keeps the piece from being picked up again.
    bDrag = false;
    bDisposed = true;
    if (bDispseAtLoaction)
        StartRoutine("Fly", Fly());
    else
        StartRoutine("SnapTo", SnapTo(bMoveBackAfterAnimation));
}

void DragToLocation::OnEndDrag(engine::PointerEventData&) {
    if (!bDrag || bDisposed) return;
    if (bMoveBackAfterAnimation && ParentOld) transform()->SetParent(ParentOld->transform(), true);
    transform()->SetLocalScale({1, 1, 1});
    bDrag = false;
    StopTest();
    StartGlideBack();
}

// A release may be missed while the application is in the background, so regaining focus ends a
// drag still marked as running. Comparing with appFoucs limits this to a real change from
// unfocused to focused.
void DragToLocation::OnApplicationFocus(bool focused) {
    if (focused && !appFoucs && bDrag) {
        bDrag = false;
        StopTest();
        StartGlideBack();
    }
    appFoucs = focused;
}

engine::Routine DragToLocation::Fly() {
    bEnableDrag = false;
    StopTest();
    if (trash_can_lead) trash_can_lead->SetTrigger("tOpenLead");
    const engine::Vector3 start = transform()->position();
    const float dx = target.x - start.x;
    const float slope = dx != 0 ? (target.y - start.y) / dx : 0;
    PlaySound(&SoundManagerCleaningClassroom::Trash);
    // Straight above or below the can there is no arc to follow: the piece drops in at once.
    if (dx == 0) transform()->SetPosition({target.x, target.y, start.z});
    for (;;) {
        const float distance = Distance2D(transform()->position(), target);
        if (distance <= kTrashReach || distance >= kTrashLost) break;
        co_await engine::FixedStep();
        const engine::Vector3 at = transform()->position();
        const float step = engine::Time::fixedDeltaTime();
        // x moves at twice dx per second, so the crossing takes about half a second, and y lays a
        // parabola over the straight line to the target. Halfway, the distance covered and the
        // distance left are both dx / 2, which gives 5 / 4, a lift of 1.25 units however far away
        // the can is.
        const float x = at.x + dx * 2 * step;
        const float along = x - start.x;
        const float y = start.y + along * slope + along * (target.x - x) * 5 / (dx * dx);
        transform()->SetPosition({x, y, at.z});
        transform()->Rotate({0, 0, 360 * step});
    }
    // The lock is shared and outlives this piece, so it must be released before the object is
    // destroyed.
    bEnableDrag = true;
    co_await engine::FixedStep();
    ToClean = ToClean - 1;
    CountDown();
    engine::Object::Destroy(gameObject());
}

engine::Routine DragToLocation::SnapTo(bool pour) {
    bEnableDrag = false;
    if (engine::Collider2D* collider = Collider()) collider->SetEnabled(false);
    StopTest();
    if (!pour) PlaySound(&SoundManagerCleaningClassroom::ElementCompleted);
    const float endScale = pour ? 1 : EndLocationScale;
    const float triggerAt = pour ? 0.9f : 0.5f;
    bool triggered = false;
    // t grows by two per second, so the glide lasts about half a second. Each step interpolates
    // from the current place rather than the start, so the piece is practically on the target
    // before t reaches 1.
    for (float t = 0; t < 1;) {
        co_await engine::FixedStep();
        transform()->SetPosition(Lerp(transform()->position(), target, t));
        transform()->SetLocalScale(Lerp(transform()->localScale(), StartScale * endScale, t));
        t += 2 * engine::Time::fixedDeltaTime();
        if (bPlayAnimation && !triggered && t > triggerAt) {
            triggered = true;
            if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("tStart");
        }
    }
    // A pour stops here without touching the counts; AnimationFinished takes over later and sends
    // the bottle home.
    if (pour) {
        TutorialCleanClassRoom::Silence();
        bEnableDrag = true;
        co_return;
    }
    if (EndLocationParent) transform()->SetParent(EndLocationParent->transform(), true);
    co_await engine::FixedStep();
    if (Gameplay::roomNo == 6 && bLocation2)
        ToClean_L2 = ToClean_L2 - 1;
    else
        ToClean = ToClean - 1;
    TutorialCleanClassRoom::Silence();
    bEnableDrag = true;
    CountDown();
    SetEnabled(false);
}

// Must be called after the count has been lowered: the bar moves on for each arrival, and the zero
// tests below decide whether to report the end of collecting.
void DragToLocation::CountDown() {
    Gameplay* gameplay = Gameplay::Instance();
    if (!gameplay) return;
    gameplay->ChangeProgressBar();
    if (Gameplay::roomNo != 6) {
        if (ToClean == 0) gameplay->CollectingItemsFinished();
        return;
    }
    // Room 6: the last laundry piece closes the machine; the controller ends the phase once both the
    // machine's and the commode's pieces are away and the washed laundry is parked.
    if (!bLocation2 && ToClean == 0 && gameplay->Room6WashingMachineFull) gameplay->SendMessage("CloseWashingMachine");
    if ((!bLocation2 && ToClean == 0) || (bLocation2 && ToClean_L2 == 0)) gameplay->CollectingItemsFinished();
}

// The bottle returns to its old parent before the glide because MoveBack works in local
// coordinates and leaves the name "Detergent" out of its own parent change.
void DragToLocation::AnimationFinished() {
    if (Gameplay* gameplay = Gameplay::Instance()) gameplay->DetergentFinished();
    if (ParentOld) transform()->SetParent(ParentOld->transform(), true);
    if (gameObject()->name == "Detergent" && ParentOld) {
        if (engine::GameObject* second = engine::GameObject::Find("Detergent2")) {
            second->transform()->SetParent(ParentOld->transform(), true);
            second->transform()->SetAsLastSibling();
        }
    }
    StartGlideBack();
    StartRoutine(SwitchOffLater());
}

engine::Routine DragToLocation::SwitchOffLater() {
    // MoveBack needs about one second, so the piece is home before it is switched off.
    co_await engine::Wait(1.2f);
    if (engine::Collider2D* collider = Collider()) collider->SetEnabled(false);
    SetEnabled(false);
}

void DragToLocation::StartGlideBack() { StartRoutine(MoveBack()); }

engine::Routine DragToLocation::MoveBack() {
    bEnableDrag = false;
    co_await engine::EndOfFrame();
    // A second glide requested while one runs skips the movement, so that two routines do not pull
    // the piece at once.
    if (!bMovingBack) {
        bMovingBack = true;
        co_await engine::EndOfFrame();
        for (float t = 0; t < 1;) {
            t += engine::Time::deltaTime();
            transform()->SetLocalPosition(Lerp(transform()->localPosition(), StartPosition, std::min(t, 1.0f)));
            if (t < 1) co_await engine::NextFrame();
        }
        transform()->SetLocalPosition(StartPosition);
        bMovingBack = false;
    }
    if (gameObject()->name != "Detergent" && ParentOld) transform()->SetParent(ParentOld->transform(), true);
    bEnableDrag = true;
    TutorialCleanClassRoom::DragReturned();
}

engine::Collider2D* DragToLocation::Collider() const { return GetComponent<engine::Collider2D>(); }

void DragToLocation::RegisterMethods(engine::MethodRegistrar<DragToLocation>& m) {
    m.Add("TestDistance", &DragToLocation::TestDistance).Add("AnimationFinished", &DragToLocation::AnimationFinished);
}

}  // namespace classroom
