/*
 * Lets the player drag a tool over dirt and turns each finished cleaning animation into one
 * cleaning step. While a drag lasts, `TestObjects` looks for an object on the tool's slot layer,
 * remembers it in `trPom` and starts the animation. The end of that animation comes back as
 * `CleaningAnimationFinised`, which sends `Cleaned` if the object is still near and frees the tool
 * for the next test. Every way of ending a drag leads to `MoveBack`, which stops the effects,
 * shows the menu and glides the tool home.
 */
#include "classroom/CleaningTool.h"

#include <algorithm>

#include "classroom/Gameplay.h"
#include "classroom/MenuCleaningTools.h"
#include "classroom/SoundManagerCleaningClassroom.h"
#include "classroom/TutorialCleanClassRoom.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/PointerEventData.h"

namespace classroom {

using Sound = engine::Ref<engine::AudioSource> SoundManagerCleaningClassroom::*;

// What each tool kind does: the trigger of its cleaning animation, the sound it plays meanwhile (stopped at
// the animation's end and when the tool goes back), whether it settles with "tStop" at those moments, and the
// particles below the tool stopped when it goes back.
struct CleaningTool::Kind {
    ToolType type;
    // Null means a find starts no animation; the watering can has its animation started by the
    // drag itself.
    const char* trigger;
    // A pointer to a field of the sound manager, so the table can stay constant; null means the
    // tool is silent.
    Sound sound;
    bool settles;
    const char* particles;
};

namespace {
using S = SoundManagerCleaningClassroom;
using T = ToolType;
constexpr float kTestPeriod = 0.1f;
// The check at the animation's end reaches four times as far as the one that began it, 2.8 instead
// of 0.7, so a tool that drifted meanwhile still counts.
constexpr float kReachFactor = 4;
constexpr float kDraggedScale = 1.7f;
constexpr float kHighestY = 2.5f;

// The `none` row must stay last, because `ThisKind` uses it as the fallback.
const CleaningTool::Kind kKinds[] = {
    {T::broom, "tBroomClean", &S::Sponge, false, nullptr},
    {T::mop, "tMopClean", &S::Mop, false, nullptr},
    {T::sponge, "tUpDownClean", &S::Sponge, true, nullptr},
    {T::roller_brush, "tRollerBrush", &S::RollerBrush, false, nullptr},
    {T::duster, "tDusterClean", &S::Duster, true, nullptr},
    {T::cloth, "tCloth", nullptr, false, nullptr},
    {T::brush, "tLeftRightClean", &S::Sponge, true, nullptr},
    {T::fix_floor, "tFixFloor", &S::FixFlor, false, nullptr},
    {T::watering_can, nullptr, nullptr, false, nullptr},
    {T::garden_shears, "tGardenShears", nullptr, true, nullptr},
    {T::rake, "tRake", nullptr, false, nullptr},
    {T::lawn_mower, "tLawnMower", nullptr, true, "AnimationHolder/LawnMowerAnim/SmokeParticles1"},
    {T::glass_spray, "tGlassSpary", &S::GlassSpray, false, "AnimationHolder/GlassSprayAnim/Particles"},
    {T::crumbs_cleaner, "tCrumbsCleaner", nullptr, true, nullptr},
    {T::none, nullptr, nullptr, false, nullptr},
};
}  // namespace

const CleaningTool::Kind& CleaningTool::ThisKind() const {
    // The search stops before the last row, so an unlisted type yields that row, with its null
    // entries, and never a pointer past the table.
    const auto* end = std::end(kKinds) - 1;
    const auto* kind = std::find_if(std::begin(kKinds), end, [this](const Kind& k) { return k.type == toolType; });
    return *kind;
}

int CleaningTool::Layer() const { return engine::LayerMask::GetMask(MenuCleaningTools::SlotLayer(ToolNo)); }

void CleaningTool::Start() {
    StartPosition = transform()->localPosition();
    if (transform()->childCount() > 0 && transform()->GetChild(0)->childCount() > 0)
        AnimationChild = transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
    if (engine::Transform* point = transform()->Find("TestPoint")) TestPoint = point->gameObject();
    if (transform()->parent()) LeftMenu = transform()->parent()->gameObject()->GetComponent<engine::Animator>();
    // This radius serves the search for dirt and, multiplied, the check at the end of the
    // animation.
    testDistance = toolType == T::crumbs_cleaner || toolType == T::lawn_mower ? 0.5f : 0.7f;
    // At first only the tool of slot 1 may be dragged. The value is shared by all tools, and a
    // negative one lifts the limit.
    OneToolEnabledNo = 1;
}

void CleaningTool::OnBeginDrag(engine::PointerEventData& eventData) {
    // A tool still gliding home is enlarged, and taking its scale now would make that its resting
    // size.
    if (bMovingBack) return;
    // Only a weak pointer is kept, so a test that outlives the event data finds it gone instead of
    // reading freed memory.
    pointerEventData = eventData.weak_from_this();
    bCleaning = false;
    if (OneToolEnabledNo >= 0 && OneToolEnabledNo != ToolNo) return;
    startScale = transform()->localScale();
    if (!bIskoriscen && !bDrag) {
        transform()->SetLocalScale(engine::Vector3{1, 1, 1} * kDraggedScale);
        if (AnimationChild && AnimationChild->transform()->parent())
            AnimationChild->transform()->parent()->SetLocalRotation(engine::Quaternion::identity());
        bDrag = true;
        // The direct call covers the first moment, as the repeating one starts only after a full
        // period.
        TestObjects();
        InvokeRepeating("TestObjects", kTestPeriod, kTestPeriod);
        SetMenuShown(false);
        if (toolType == T::watering_can && AnimationChild) AnimationChild->SetTrigger("tWateringCan");
    }
    TutorialCleanClassRoom::DragStarted();
    ShowIndicators(true);
}

void CleaningTool::Update() {
    if (bDrag) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 mouse = engine::Input::mousePosition();
        if (camera) {
            engine::Vector3 point = camera->ScreenToWorldPoint({mouse.x, mouse.y, 100}) - offPos;
            engine::Vector3 at = transform()->position();
            // Each frame closes a share of the gap to the pointer: at 0.02 seconds a frame, a
            // fifth. The tool therefore trails slightly instead of jumping.
            at = at + (point - at) * (10 * engine::Time::deltaTime());
            at.y = std::min(at.y, kHighestY);
            transform()->SetPosition(at);
        }
    }
    // The back key puts the tools away; outside phase 2 the menu stays where it is.
    const Gameplay* gameplay = Gameplay::Instance();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && gameplay && gameplay->GamePhase == 2) {
        StopDragAndTests();
        StartRoutine(MoveBack());
    }
}

void CleaningTool::OnEndDrag(engine::PointerEventData&) {
    // `bDrag` is already false if the tool was sent home before the release, so no second return
    // starts; the indicators are hidden either way.
    if (!bIskoriscen && bDrag) {
        StopDragAndTests();
        StartRoutine(MoveBack());
    }
    ShowIndicators(false);
}

void CleaningTool::OnApplicationFocus(bool focused) {
    // The release may have happened while the application was out of focus, so a drag that is
    // still open on return is ended here. `appFoucs` is updated last because the test needs its
    // previous value.
    if (focused && !appFoucs && bDrag && !bIskoriscen) {
        StopDragAndTests();
        StartRoutine(MoveBack());
    }
    appFoucs = focused;
}

void CleaningTool::StopDragAndTests() {
    bDrag = false;
    CancelInvoke("TestObjects");
}

void CleaningTool::TestObjects() {
    // One animation runs at a time: `bCleaning` holds off further finds until the animation
    // reports its end or the tool is home.
    if (bCleaning || !TestPoint) return;
    if (toolBehavior == ToolBehavior::AnimateOnlyWhenMovingOverObject) {
        const auto pointer = pointerEventData.lock();
        if (!pointer || !pointer->IsPointerMoving()) return;
    }
    const engine::Vector3 at = TestPoint->transform()->position();
    const std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapCircleAll({at.x, at.y}, testDistance, Layer());
    if (found.empty()) return;
    // If several objects are in reach, the first one found is taken, and only that one can receive
    // the step.
    trPom = found.front()->gameObject();
    bCleaning = true;
    const Kind& kind = ThisKind();
    if (AnimationChild) {
        // A stop trigger left over from an earlier stroke would otherwise cut the new animation
        // short.
        AnimationChild->ResetTrigger("tStop");
        if (kind.trigger) AnimationChild->SetTrigger(kind.trigger);
    }
    if (kind.sound) StopAndPlaySound(kind.sound);
    // The particles are looked up now, through the dirt's parent, because the dirt itself may be
    // destroyed by the time `AllCleaned` plays them.
    if ((toolType == T::rake || toolType == T::lawn_mower) && trPom->transform()->parent()) {
        if (engine::Transform* all = trPom->transform()->parent()->Find("ParticlesFinishCleaningAll"))
            psFinishCleaningAll = all->gameObject()->GetComponent<engine::ParticleSystem>();
    }
}

void CleaningTool::CleaningAnimationFinised() {
    bCleaning = false;
    if (trPom && TestPoint) {
        const engine::Vector3 at = TestPoint->transform()->position();
        for (engine::Collider2D* collider :
             engine::Physics2D::OverlapCircleAll({at.x, at.y}, kReachFactor * testDistance, Layer())) {
            // Only the object chosen at the start counts, even if other dirt is closer by now.
            // Stopping at the first match gives an object with several colliders a single step.
            if (collider->gameObject() != trPom.get()) continue;
            trPom->SendMessage("Cleaned", ToolNo, engine::SendMessageOptions::DontRequireReceiver);
            break;
        }
    }
    const Kind& kind = ThisKind();
    if (kind.settles && AnimationChild) AnimationChild->SetTrigger("tStop");
    if (kind.sound) StopSound(kind.sound);
}

void CleaningTool::AllCleaned() {
    // Set before the return starts, since `MoveBack` reads it at its end to show the finished
    // mark, and `OnBeginDrag` refuses to pick the tool up again.
    bIskoriscen = true;
    StopDragAndTests();
    if (psFinishCleaningAll) psFinishCleaningAll->Play();
    StartRoutine(MoveBack());
}

void CleaningTool::StartMoveBack() {
    StopDragAndTests();
    StartRoutine(MoveBack());
}

void CleaningTool::StopToolEffects() {
    const Kind& kind = ThisKind();
    if (toolType == T::watering_can) {
        if (!AnimationChild) return;
        const engine::AnimatorStateInfo state = AnimationChild->GetCurrentAnimatorStateInfo(0);
        // Early in its opening animation the can has little to undo, so the pending trigger is
        // cleared and the closing animation entered near its end; from 80 percent on it stops
        // through `tStop`.
        if (state.IsName("WateringCanStartMoving") && state.normalizedTime < 0.8f) {
            AnimationChild->ResetTrigger("tWateringCan");
            AnimationChild->Play("WateringCanEnd", 0, 0.9f);
        } else {
            AnimationChild->SetTrigger("tStop");
        }
        return;
    }
    if (kind.settles && AnimationChild) AnimationChild->SetTrigger("tStop");
    if (kind.sound) StopSound(kind.sound);
    if (kind.particles)
        if (engine::Transform* particles = transform()->Find(kind.particles))
            if (auto* system = particles->gameObject()->GetComponent<engine::ParticleSystem>()) system->Stop();
}

void CleaningTool::SetMenuShown(bool shown) {
    if (LeftMenu) LeftMenu->SetBool("Show", shown);
    if (shown)
        StopAndPlaySound(&SoundManagerCleaningClassroom::ShowMenu);
    else
        StopAndPlaySound(&SoundManagerCleaningClassroom::MenuHide);
}

void CleaningTool::ShowIndicators(bool shown) {
    for (const auto& indicator : Indicators)
        if (indicator) indicator->SetActive(shown);
}

engine::Routine CleaningTool::MoveBack() {
    // Several events can ask for a return at once. A second request only informs the tutorial and
    // leaves the running glide alone.
    if (bMovingBack) {
        TutorialCleanClassRoom::DragReturned();
        co_return;
    }
    bMovingBack = true;
    StopToolEffects();
    SetMenuShown(true);
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    engine::Transform* turning = AnimationChild ? AnimationChild->transform()->parent() : nullptr;
    // The glide lasts about a second. Each frame covers the share t of what remains, so it starts
    // gently and closes in fast; the rotation uses 2 * t and reaches its full share halfway.
    for (float t = 0; t < 1;) {
        t += engine::Time::deltaTime();
        transform()->SetLocalPosition(transform()->localPosition() +
                                      (StartPosition - transform()->localPosition()) * std::min(t, 1.0f));
        if (turning && toolType != T::watering_can)
            turning->SetRotation(engine::Quaternion::Slerp(turning->rotation(), StartRotation, std::min(2 * t, 1.0f)));
        if (t < 1) co_await engine::NextFrame();
    }
    transform()->SetLocalPosition(StartPosition);
    transform()->SetLocalScale(startScale);
    // Cleared only once position and scale are restored, as `OnBeginDrag` relies on it to refuse a
    // tool in motion.
    bMovingBack = false;
    bCleaning = false;
    if (bIskoriscen) {
        if (engine::Transform* finished = transform()->Find("Finished")) finished->gameObject()->SetActive(true);
        PlaySound(&SoundManagerCleaningClassroom::CleaningFinished);
    }
    TutorialCleanClassRoom::DragReturned();
}

void CleaningTool::RegisterMethods(engine::MethodRegistrar<CleaningTool>& m) {
    // `InvokeRepeating` and `CancelInvoke` find `TestObjects` by this name, and the animation
    // relay finds `CleaningAnimationFinised` by its exact spelling, so a renamed entry must change
    // at its callers too.
    m.Add("TestObjects", &CleaningTool::TestObjects)
        .Add("CleaningAnimationFinised", &CleaningTool::CleaningAnimationFinised)
        .Add("AllCleaned", &CleaningTool::AllCleaned)
        .Add("StartMoveBack", &CleaningTool::StartMoveBack);
}

}  // namespace classroom
