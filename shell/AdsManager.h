#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/NetworkInterstitial.h"
#include "engine/ads/NetworkRequest.h"
#include "engine/ads/NetworkRewardedVideo.h"
#include "engine/ads/PlacementOutcome.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunStatic.h"
#include "shell/RewardEvent.h"

namespace shell {

// The game's one access point to adverts: interstitials on some scene changes, and rewarded videos from the
// advert network or the advert service with the readiness flag and the reward event. Kept for the whole run.
//
// Consumers refresh `videoReady` with IsVideoRewardAvailable before an item can be tapped; on a tap with a
// video ready they remove every listener of `videoRewarded`, attach their unlock action and call
// ShowVideoReward; the action runs when the reward arrives.
class AdsManager : public engine::BehaviourOf<AdsManager> {
public:
    std::string privacyPolicyLink;
    std::string networkAppId;
    std::string networkInterstitialId;
    std::string networkVideoId;
    std::string serviceGameId;
    std::string serviceVideoPlacementId = "rewardedVideo";

    // Whether a rewarded video can be shown, as of the last availability test.
    static inline engine::RunStatic<bool> videoReady{false};
    // Exists from the start of the run, so consumers can attach before the manager's first frame.
    static inline engine::RunStatic<RewardEvent> videoRewarded{};

    // The kept manager, or the first one among the loaded objects; none when the run has none.
    static AdsManager* Instance();
    // A consumer's tap on a locked offer: with a video ready and a manager, every earlier listener of
    // `videoRewarded` goes, `reward` (belonging to `owner`) is attached and the video shown. False when no
    // video can be shown: the consumer then opens its message.
    static bool OfferVideoReward(engine::Object* owner, RewardEvent::Listener reward);

    void Awake() override;
    void Start() override;

    void ShowInterstitial();
    void IsVideoRewardAvailable();
    void ShowVideoReward();
    // A provider paid a reward.
    void VideoRewarded();

    static void RegisterMethods(engine::MethodRegistrar<AdsManager>& m);

private:
    void SetUpRewardedVideo();
    void SetUpInterstitial();
    // A network video that is neither loaded nor loading (after a failed load) is asked for again.
    void LoadNetworkVideoIfEmpty();
    void HandleShowResult(engine::ads::PlacementOutcome outcome);
    // Wraps a provider handler so that it does nothing once this manager is gone.
    template <class... Args>
    std::function<void(Args...)> WhileAlive(void (AdsManager::*handler)(Args...));

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(std::string message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(engine::ads::VideoReward reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();
    void HandleAdLoaded();
    void HandleFailedToReceiveAd(std::string message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();

    static inline engine::RunStatic<engine::Ref<AdsManager>> kept_{};

    std::shared_ptr<engine::ads::NetworkRewardedVideo> rewardBasedVideo;
    engine::ads::NetworkRequest videoRequest;
    std::shared_ptr<engine::ads::NetworkInterstitial> interstitial;
    engine::ads::NetworkRequest interstitialRequest;
};

}  // namespace shell
