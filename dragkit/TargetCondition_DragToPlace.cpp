/*
 * Reports the target done at every call, so Start forces the once-per-contact trigger over any
 * configured one.
 */
#include "dragkit/TargetCondition_DragToPlace.h"

namespace dragkit {

void TargetCondition_DragToPlace::Start() { effectTriggerEnum = EEffectTriggerEnum::OnTriggerEnter; }

void TargetCondition_DragToPlace::TargetCondition() { event_TargetDone.Invoke(); }

}  // namespace dragkit
