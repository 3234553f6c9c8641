/*
 * Passes the tap on to AdsManager::OfferVideoReward and falls back to the message pop-up when that
 * returns false; without a menu manager or pop-up it only logs a warning.
 */
#include "shell/VideoRewardButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "shell/AdsManager.h"
#include "shell/MenuManager.h"

namespace shell {

void VideoRewardButton::Start() {
    if (AdsManager* ads = AdsManager::Instance()) ads->IsVideoRewardAvailable();
}

void VideoRewardButton::Offer() {
    // The reward callback keeps a Ref and tests it, so a reward that arrives after the button is
    // gone raises nothing.
    const engine::Ref<VideoRewardButton> self(this);
    if (AdsManager::OfferVideoReward(this, [self] {
            if (self) self->onRewarded.Invoke();
        }))
        return;
    if (!menuManager || !messagePopUp) {
        engine::Debug::LogWarning(engine::Concat("VideoRewardButton ", name(), ": no video and no message to show"));
        return;
    }
    menuManager->ShowPopUpMenu(messagePopUp.get());
}

void VideoRewardButton::RegisterMethods(engine::MethodRegistrar<VideoRewardButton>& m) {
    m.Add("Offer", &VideoRewardButton::Offer);
}

}  // namespace shell
