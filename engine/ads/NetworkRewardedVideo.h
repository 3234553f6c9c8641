#pragma once

#include <memory>
#include <string>

#include "engine/ads/NetworkAdvert.h"
#include "engine/ads/VideoReward.h"

namespace engine::ads {

// The advert network's one rewarded video, shared by the whole run; each load names its advert unit.
class NetworkRewardedVideo : public NetworkAdvert {
public:
    static std::shared_ptr<NetworkRewardedVideo> Shared();
    // A new run starts with a fresh shared video; holders of the old one keep a detached object.
    static void ResetShared();

    void Load(const NetworkRequest& request, std::string unitId);

    Signal<> onStarted;
    Signal<VideoReward> onRewarded;

    void ReportStarted();
    void ReportRewarded(VideoReward reward);

private:
    NetworkRewardedVideo();
};

}  // namespace engine::ads
