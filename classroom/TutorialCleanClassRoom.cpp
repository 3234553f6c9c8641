/*
 * Runs the idle countdown and the drag demonstration that follows it. Start arranges the repeated
 * CheckHelp, which counts down, chooses the two ends, places the pointer and hands over to the
 * routine Demonstrate. bHidden is false from that moment until the demonstration ends or
 * HidePointer breaks it off, and the countdown stands still meanwhile. The event methods steer all
 * this through static state: the pause flag, the time left and the period that RestartCountdown
 * goes back to.
 */
#include "classroom/TutorialCleanClassRoom.h"

#include <algorithm>
#include <cmath>

#include "classroom/DragToLocation.h"
#include "classroom/Gameplay.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace classroom {

namespace {
constexpr const char* kDemonstration = "Demonstrate";
constexpr int kChecksPerSecond = 10;

// Being active is not enough: a piece marked as disposed is left out too. A piece without
// DragToLocation counts while it is active.
bool StillInRoom(const engine::Ref<engine::GameObject>& piece) {
    if (!piece || !piece->activeInHierarchy()) return false;
    const DragToLocation* junk = piece->GetComponent<DragToLocation>();
    return !junk || !junk->bDisposed;
}

// Returns null when either level is missing, and ChooseEnds then has no start for phase 2.
engine::GameObject* FirstGrandchild(engine::GameObject* object) {
    engine::Transform* child =
        object && object->transform()->childCount() > 0 ? object->transform()->GetChild(0) : nullptr;
    engine::Transform* grandchild = child && child->childCount() > 0 ? child->GetChild(0) : nullptr;
    return grandchild ? grandchild->gameObject() : nullptr;
}

template <class T>
T* RandomEntry(const std::vector<T*>& entries) {
    return entries.empty() ? nullptr : entries[engine::Random::Range(0, static_cast<int>(entries.size()))];
}
}  // namespace

void TutorialCleanClassRoom::Awake() { instance_ = engine::Ref<TutorialCleanClassRoom>(this); }

void TutorialCleanClassRoom::OnDestroy() {
    // A newer help may have registered itself in Awake already, and clearing the reference then
    // would lose it.
    if (Instance() == this) instance_ = engine::Ref<TutorialCleanClassRoom>();
}

void TutorialCleanClassRoom::Start() {
    // The flag is static, so a pause left by an earlier room would otherwise silence this one.
    bPause = false;
    animTutorial = GetComponent<engine::Animator>();
    if (engine::Transform* item = transform()->Find("DragItem"))
        DragImage = item->gameObject()->GetComponent<engine::Image>();
    if (DragImage) DragImage->SetColor(hiddenCol);
    SetTimers(kPeriod);
    InvokeRepeating("CheckHelp", kFirstCheck, kCheckInterval);
}

void TutorialCleanClassRoom::SetTimers(float seconds) {
    ShowHelpPeriod = seconds;
    timeLeftToShowHelp = seconds;
}

bool TutorialCleanClassRoom::CountDown() {
    // Counted in whole checks, so that float sums decide nothing: 3 s runs out at the check after the thirtieth,
    // 3 to 3.1 s after the countdown was set, whenever the checks fall.
    const long checks = std::lround(timeLeftToShowHelp.get() * kChecksPerSecond) - 1;
    timeLeftToShowHelp = static_cast<float>(checks) / kChecksPerSecond;
    return checks < 0;
}

void TutorialCleanClassRoom::SetTrigger(const char* trigger) {
    if (animTutorial) animTutorial->SetTrigger(trigger);
}

void TutorialCleanClassRoom::CheckHelp() {
    const Gameplay* gameplay = Gameplay::Instance();
    if (bPause || !gameplay || !bHidden) return;
    if (!CountDown()) return;
    tutorialState = bOverrideTutorial ? std::string(kOverride) : std::to_string(gameplay->GamePhase);
    // Restarted before the choice: when there is nothing to show, the next try comes a full period
    // later and not at the very next check.
    RestartCountdown();
    engine::GameObject* start = nullptr;
    engine::GameObject* end = nullptr;
    if (!ChooseEnds(tutorialState.get(), start, end)) return;
    startPos = start->transform()->position();
    endPos = end->transform()->position();
    transform()->SetPosition(startPos);
    CopyPicture(start);
    bHidden = false;
    SetTrigger("moveStart");
    engine::Debug::Log(engine::Concat("Help: ", tutorialState.get(), " from ", start->name, " to ", end->name));
    StartRoutine(kDemonstration, Demonstrate());
}

// Leaves both ends null for a state without a branch, such as "3", and the final test then turns
// the demonstration down; an empty list of candidates ends the same way.
bool TutorialCleanClassRoom::ChooseEnds(const std::string& state, engine::GameObject*& start,
                                        engine::GameObject*& end) const {
    if (state == "1") {
        std::vector<engine::GameObject*> pieces;
        for (const auto& piece : Phase1StartPositions)
            if (StillInRoom(piece)) pieces.push_back(piece.get());
        start = RandomEntry(pieces);
        end = Phase1EndPosition.get();
    } else if (state == "2") {
        std::vector<engine::GameObject*> objects;
        for (const auto& object : Phase2EndPositions)
            if (object && object->activeInHierarchy()) objects.push_back(object.get());
        end = RandomEntry(objects);
        start = FirstGrandchild(Phase2StartPosition.get());
    } else if (state == kOverride) {
        start = OverrideStartPosition.get();
        end = OverrideEndPosition.get();
    }
    return start && end;
}

// A SpriteRenderer is preferred to an Image, and either size is multiplied by the object's overall
// scale. With neither, the sprite is null and Demonstrate leaves the copy invisible.
void TutorialCleanClassRoom::CopyPicture(engine::GameObject* from) {
    if (!DragImage) return;
    engine::Vector3 size;
    std::shared_ptr<engine::Sprite> sprite;
    if (const auto* renderer = from->GetComponent<engine::SpriteRenderer>()) {
        sprite = renderer->sprite;
        if (sprite) size = engine::Vector3::Scale(sprite->bounds().size(), from->transform()->lossyScale());
    } else if (const auto* image = from->GetComponent<engine::Image>()) {
        sprite = image->sprite();
        if (const auto* rect = dynamic_cast<const engine::RectTransform*>(from->transform()))
            size =
                engine::Vector3::Scale({rect->rect().width, rect->rect().height, 0}, from->transform()->lossyScale());
    }
    DragImage->SetSprite(sprite);
    // The pointer itself stands on the start object, and the copy rides on it at its centre. The pointer's
    // own scale is animated (nothing while hidden), so the copy is sized in the units of the pointer's
    // parent, which its shown scale of 1 keeps.
    DragImage->transform()->SetLocalPosition({});
    engine::Transform* frame = transform()->parent();
    const engine::Vector3 unit = frame ? frame->lossyScale() : engine::Vector3{1, 1, 1};
    // A size of 3 under a parent scale of 0.01 becomes 300; a zero scale is skipped because it
    // cannot be divided by.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(DragImage->transform()); rect && unit.x != 0 && unit.y != 0)
        rect->SetSizeDelta({size.x / unit.x, size.y / unit.y});
}

engine::Routine TutorialCleanClassRoom::Demonstrate() {
    transform()->SetPosition(startPos);
    co_await engine::Wait(0.8f);
    // Without a picture the copy would show as a bare square.
    if (DragImage && DragImage->sprite()) DragImage->SetColor(visibleCol);
    SetTrigger("move");
    co_await engine::Wait(0.8f);
    // Adding twice the frame time makes the glide last about half a second. With frames of 0.3 s,
    // t goes to 0.6 and is then cut from 1.2 to 1, so the pointer does not overshoot endPos.
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + 2 * engine::Time::deltaTime());
        transform()->SetPosition(startPos + (endPos - startPos) * t);
        if (t < 1) co_await engine::NextFrame();
    }
    co_await engine::Wait(0.2f);
    if (DragImage) DragImage->SetColor(hiddenCol);
    SetTrigger("moveEnd");
    bHidden = true;
    RestartCountdown();
}

void TutorialCleanClassRoom::HidePointer() {
    if (!bHidden) {
        bHidden = true;
        SetTrigger("Hide");
    }
    if (DragImage) {
        DragImage->SetSprite(nullptr);
        DragImage->SetColor(hiddenCol);
    }
    // Ends Demonstrate wherever it waits, so its closing lines do not run; that is why bHidden,
    // the copy and the countdown are reset here.
    StopAllRoutines();
    RestartCountdown();
}

void TutorialCleanClassRoom::SwapTutorialTool() {
    Phase2StartPosition = Phase2bStartPosition;
    Phase2EndPositions = Phase2bEndPositions;
    phase2BTool = -2;
}

void TutorialCleanClassRoom::StartOverrideTutorial(engine::GameObject* start, engine::GameObject* end) {
    OverrideStartPosition = start;
    OverrideEndPosition = end;
    bOverrideTutorial = true;
    bPause = false;
    // The period may still be kSilenced from an earlier call, so it is put back for the repeats;
    // the first showing comes sooner, at the eleventh check.
    ShowHelpPeriod = kPeriod;
    timeLeftToShowHelp = 1;
}

void TutorialCleanClassRoom::StopOverridingTutorial() {
    bOverrideTutorial = false;
    bPause = true;
    SetTimers(kSilenced);
}

void TutorialCleanClassRoom::DragStarted() {
    if (TutorialCleanClassRoom* help = Instance()) help->HidePointer();
    bPause = true;
}

// Lifts the pause alone; the time left is not touched, so after Silence it is still the long one.
void TutorialCleanClassRoom::DragReturned() { bPause = false; }

// The pause alone would not last, since the next DragReturned lifts it; with the long period a
// restart of the countdown stays far off as well, until PhaseStarted or an override sets 3 s
// again.
void TutorialCleanClassRoom::Silence() {
    bPause = true;
    SetTimers(kSilenced);
}

void TutorialCleanClassRoom::PhaseStarted() {
    bPause = false;
    SetTimers(kPeriod);
}

// CheckHelp must keep the name that Start passes to InvokeRepeating.
void TutorialCleanClassRoom::RegisterMethods(engine::MethodRegistrar<TutorialCleanClassRoom>& m) {
    using Self = TutorialCleanClassRoom;
    m.Add("HidePointer", &Self::HidePointer)
        .Add("SwapTutorialTool", &Self::SwapTutorialTool)
        .Add("StopOverridingTutorial", &Self::StopOverridingTutorial)
        .Add("AnimEventMoveEnd", &Self::AnimEventMoveEnd)
        .Add("CheckHelp", &Self::CheckHelp);
}

}  // namespace classroom
