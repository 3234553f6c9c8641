/*
 * Slides the bar between a hidden and a shown position and animates its filling. ShowProgressBar
 * turns the step total into the share that IncreaseBar adds, so the total must be set before it,
 * and a later change has no effect until the next showing.
 */
#include "classroom/GameProgressBar.h"

#include <algorithm>

#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace classroom {

namespace {
constexpr const char* kSlide = "Slide";
constexpr const char* kFill = "Fill";

engine::RectTransform* RectOf(engine::Component& component) {
    return dynamic_cast<engine::RectTransform*>(component.transform());
}
}  // namespace

void GameProgressBar::Start() {
    SetFill(0);
    if (engine::RectTransform* rect = RectOf(*this)) rect->SetAnchoredPosition(hidePos);
}

void GameProgressBar::SetFill(float amount) {
    if (ProgressFill) ProgressFill->SetFillAmount(amount);
}

void GameProgressBar::ShowProgressBar() {
    SetFill(0);
    StopRoutine(kFill);
    if (TotalSteps > 0) {
        step = 1.0f / static_cast<float>(TotalSteps);
    } else {
        // A phase without steps would divide by zero; its bar stays empty.
        engine::Debug::LogWarning(engine::Concat("GameProgressBar: ", TotalSteps, " steps; the bar stays empty"));
        step = 0;
    }
    if (engine::RectTransform* rect = RectOf(*this)) rect->SetAnchoredPosition(hidePos);
    // Both slides share one routine name and the running one is stopped first; otherwise a show
    // and a hide would pull the bar in opposite directions.
    StopRoutine(kSlide);
    StartRoutine(kSlide, Slide(endPosition));
}

void GameProgressBar::HideProgressBar() {
    StopRoutine(kSlide);
    StartRoutine(kSlide, Slide(hidePos));
}

engine::Routine GameProgressBar::Slide(engine::Vector2 to) {
    engine::RectTransform* rect = RectOf(*this);
    if (!rect) co_return;
    for (float t = 0; t < 1;) {
        t += engine::Time::deltaTime();
        const engine::Vector2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition(at + (to - at) * std::min(t, 1.0f));
        co_await engine::NextFrame();
    }
    rect->SetAnchoredPosition(to);
}

void GameProgressBar::IncreaseBar() {
    // A zero step must not reach Fill: sum would stay 0, 0 <= 0 would hold, and the routine would
    // never end.
    if (step <= 0) return;
    // Overlapping steps fill side by side; only a new showing stops them.
    StartRoutine(kFill, Fill());
}

// Adds one step in about half a second: with 8 steps it is 0.125, added at 0.25 per second. Each
// frame adds to the current fill, so overlapping routines sum up instead of overwriting each
// other.
engine::Routine GameProgressBar::Fill() {
    for (float sum = 0; sum <= step;) {
        const float d = step * 2 * engine::Time::deltaTime();
        if (ProgressFill) ProgressFill->SetFillAmount(ProgressFill->fillAmount() + d);
        sum += d;
        co_await engine::NextFrame();
    }
}

void GameProgressBar::RegisterMethods(engine::MethodRegistrar<GameProgressBar>& m) {
    m.Add("ShowProgressBar", &GameProgressBar::ShowProgressBar)
        .Add("HideProgressBar", &GameProgressBar::HideProgressBar)
        .Add("IncreaseBar", &GameProgressBar::IncreaseBar);
}

}  // namespace classroom
