/*
 * Adds up fixed steps across contacts and reports the target done on the first call that finds the
 * timer at periodOfTime.
 */
#include "dragkit/TargetCondition_FinishAfterPeriodOfTime.h"

#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"

namespace dragkit {

void TargetCondition_FinishAfterPeriodOfTime::Start() { RequireLastingContact(); }

void TargetCondition_FinishAfterPeriodOfTime::TargetCondition() {
    if (done_) return;
    // Tested before adding, so a period of zero finishes on the first call.
    if (timer >= periodOfTime) {
        done_ = true;
        event_TargetDone.Invoke();
        return;
    }
    timer += engine::Time::fixedDeltaTime();
    engine::Debug::Log("Object: ", name(), "Timer: ", timer);
}

}  // namespace dragkit
