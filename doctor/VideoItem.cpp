/*
 * Guards presses on a locked tool and carries out its unlocking. UnlockVideoItem switches the
 * tool's scripts on, stores the result under the tool's index and removes this component.
 */
#include "doctor/VideoItem.h"

#include "doctor/HoldItemOverItem.h"
#include "doctor/ItemDragScript.h"
#include "doctor/TapingItem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/platform/Settings.h"

namespace doctor {

void VideoItem::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    // Presses within the guard time are ignored and do not extend it.
    if (canClickOnVideoItem) StartRoutine(ClickGuard());
}

engine::Routine VideoItem::ClickGuard() {
    canClickOnVideoItem = false;
    co_await engine::Wait(kClickGuardSeconds);
    canClickOnVideoItem = true;
}

void VideoItem::UnlockVideoItem() {
    if (videoItemLockedImage) videoItemLockedImage->SetActive(false);
    // The tape script is looked for only when there is no HoldItemOverItem.
    if (auto* instrument = GetComponent<HoldItemOverItem>())
        instrument->SetEnabled(true);
    else if (auto* tape = GetComponent<TapingItem>())
        tape->SetEnabled(true);
    if (auto* drag = GetComponent<ItemDragScript>()) drag->SetEnabled(true);
    // The key joins the prefix and the index: toolIndex 3 writes "Tool3".
    engine::Settings::SetString(engine::Concat("Tool", toolIndex), "Raspakovka");
    engine::Object::Destroy(this);
}

void VideoItem::RegisterMethods(engine::MethodRegistrar<VideoItem>& m) {
    m.Add("UnlockVideoItem", &VideoItem::UnlockVideoItem);
}

}  // namespace doctor
