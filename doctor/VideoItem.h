#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace doctor {

// Marks a tool locked behind a rewarded video: while it is on the tool, the instruments leave the tool's
// drag script off. Unlocked, the tool works and the marker goes.
class VideoItem : public engine::BehaviourOf<VideoItem>, public engine::IPointerDownHandler {
public:
    static constexpr float kClickGuardSeconds = 1.4f;

    int toolIndex = 0;
    bool canClickOnVideoItem = true;
    engine::Ref<engine::GameObject> videoItemLockedImage;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void UnlockVideoItem();

    static void RegisterMethods(engine::MethodRegistrar<VideoItem>& m);

private:
    engine::Routine ClickGuard();
};

}  // namespace doctor
