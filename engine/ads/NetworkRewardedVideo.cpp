/*
 * Holds one rewarded video in a function-local static that Shared fills on first use and again
 * after ResetShared, and adds the started and rewarded reports to the base's cycle.
 */
#include "engine/ads/NetworkRewardedVideo.h"

namespace engine::ads {

namespace {
std::shared_ptr<NetworkRewardedVideo>& SharedSlot() {
    static std::shared_ptr<NetworkRewardedVideo> video;
    return video;
}
}  // namespace

NetworkRewardedVideo::NetworkRewardedVideo() : NetworkAdvert(AdvertFormat::RewardedVideo, std::string()) {}

std::shared_ptr<NetworkRewardedVideo> NetworkRewardedVideo::Shared() {
    std::shared_ptr<NetworkRewardedVideo>& video = SharedSlot();
    if (!video) video.reset(new NetworkRewardedVideo());
    return video;
}

void NetworkRewardedVideo::ResetShared() { SharedSlot().reset(); }

void NetworkRewardedVideo::Load(const NetworkRequest& request, std::string unitId) {
    // A video that is loading, loaded or showing keeps the unit it was loaded with, as RequestLoad
    // starts nothing for it.
    if (CurrentStatus() == Status::Empty) SetUnitId(std::move(unitId));
    RequestLoad(request);
}

void NetworkRewardedVideo::ReportStarted() {
    // The cast holds because Deliver hands back this same object.
    if (Expect(Status::Showing, "started"))
        Deliver([](NetworkAdvert& a) { static_cast<NetworkRewardedVideo&>(a).onStarted.Emit(); });
}

void NetworkRewardedVideo::ReportRewarded(VideoReward reward) {
    if (Expect(Status::Showing, "rewarded"))
        Deliver([reward = std::move(reward)](NetworkAdvert& a) {
            static_cast<NetworkRewardedVideo&>(a).onRewarded.Emit(reward);
        });
}

}  // namespace engine::ads
