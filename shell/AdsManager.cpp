/*
 * Serves rewarded videos from two providers and interstitials from one. A video is taken from the
 * advert service when it is ready there, otherwise from the advert network; both paths end in
 * VideoRewarded, which invokes the attached listeners and schedules a new availability test. Start
 * must run before the network adverts exist, so the public methods test their pointers for null.
 * The static `videoReady` is a remembered answer, not a live one: the availability test sets it,
 * and failures clear it.
 */
#include "shell/AdsManager.h"

#include "engine/ads/AdvertNetwork.h"
#include "engine/ads/AdvertService.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "shell/KeptInstance.h"
#include "shell/Timer.h"

namespace shell {

using engine::Concat;
using engine::Debug;
using engine::ads::AdvertService;
using engine::ads::PlacementOutcome;

// Searches the loaded objects while nothing is kept, so a call made before this manager's Awake
// can still find it. The two get() calls unwrap the RunStatic and then the Ref.
AdsManager* AdsManager::Instance() {
    if (!kept_.get()) kept_ = engine::FindObjectOfType<AdsManager>();
    return kept_.get().get();
}

void AdsManager::Awake() {
    if (!ClaimKeptInstance(kept_.get(), this)) return;
    gameObject()->name = "AdsManager";
}

// The network is initialised before the two set-up calls, as both load adverts from it.
void AdsManager::Start() {
    engine::ads::AdvertNetwork::Initialise(networkAppId);
    SetUpRewardedVideo();
    AdvertService::Initialise(serviceGameId);
    SetUpInterstitial();
}

// The provider objects hold these callbacks and may outlive the manager, hence a Ref instead of
// `this`. The signature is deduced from the handler: HandleFailedToReceiveAd gives a
// std::function<void(std::string)>. Arguments arrive by value, so they can be moved on into the
// handler.
template <class... Args>
std::function<void(Args...)> AdsManager::WhileAlive(void (AdsManager::*handler)(Args...)) {
    return [self = engine::Ref<AdsManager>(this), handler](Args... args) {
        if (AdsManager* manager = self.get()) (manager->*handler)(std::move(args)...);
    };
}

// Handlers are connected before Load, so the outcome of the first request cannot be missed. The
// request is kept in a field because later reloads send it again.
void AdsManager::SetUpRewardedVideo() {
    rewardBasedVideo = engine::ads::NetworkRewardedVideo::Shared();
    rewardBasedVideo->onLoaded.Connect(WhileAlive(&AdsManager::HandleRewardBasedVideoLoaded));
    rewardBasedVideo->onFailedToLoad.Connect(WhileAlive(&AdsManager::HandleRewardBasedVideoFailedToLoad));
    rewardBasedVideo->onOpened.Connect(WhileAlive(&AdsManager::HandleRewardBasedVideoOpened));
    rewardBasedVideo->onStarted.Connect(WhileAlive(&AdsManager::HandleRewardBasedVideoStarted));
    rewardBasedVideo->onRewarded.Connect(WhileAlive(&AdsManager::HandleRewardBasedVideoRewarded));
    rewardBasedVideo->onClosed.Connect(WhileAlive(&AdsManager::HandleRewardBasedVideoClosed));
    rewardBasedVideo->onLeftApplication.Connect(WhileAlive(&AdsManager::HandleRewardBasedVideoLeftApplication));
    videoRequest = {};
    rewardBasedVideo->Load(videoRequest, networkVideoId);
}

void AdsManager::SetUpInterstitial() {
    interstitial = engine::ads::NetworkInterstitial::Create(networkInterstitialId);
    interstitial->onLoaded.Connect(WhileAlive(&AdsManager::HandleAdLoaded));
    interstitial->onFailedToLoad.Connect(WhileAlive(&AdsManager::HandleFailedToReceiveAd));
    interstitial->onOpened.Connect(WhileAlive(&AdsManager::HandleAdOpened));
    interstitial->onClosed.Connect(WhileAlive(&AdsManager::HandleAdClosed));
    interstitial->onLeftApplication.Connect(WhileAlive(&AdsManager::HandleAdLeftApplication));
    interstitialRequest = {};
    interstitial->Load(interstitialRequest);
}

// A loaded advert is shown. An empty one is only requested, so this call shows nothing and a later
// one may; an advert still loading is left alone, which avoids a second request.
void AdsManager::ShowInterstitial() {
    if (!interstitial) {
        Debug::LogWarning("AdsManager: no interstitial yet (the manager has not started)");
        return;
    }
    if (interstitial->IsLoaded())
        interstitial->Show();
    else if (interstitial->CurrentStatus() == engine::ads::NetworkAdvert::Status::Empty)
        interstitial->Load(interstitialRequest);
}

void AdsManager::LoadNetworkVideoIfEmpty() {
    if (rewardBasedVideo && rewardBasedVideo->CurrentStatus() == engine::ads::NetworkAdvert::Status::Empty)
        rewardBasedVideo->Load(videoRequest, networkVideoId);
}

// The answer goes into `videoReady`, not to the caller. When neither provider has a video, the
// test also asks the network for one, so that a later test can succeed.
void AdsManager::IsVideoRewardAvailable() {
    Debug::Log("Is video reward available?");
    const bool available =
        AdvertService::IsReady(serviceVideoPlacementId) || (rewardBasedVideo && rewardBasedVideo->IsLoaded());
    if (available) {
        Debug::Log("Video reward is available!");
    } else {
        Debug::Log("Video reward is not available!");
        LoadNetworkVideoIfEmpty();
    }
    videoReady = available;
}

// Asks the providers again, because `videoReady` may be out of date by the time of the tap. The
// service reports back through HandleShowResult, the network through the handlers connected in
// SetUpRewardedVideo.
void AdsManager::ShowVideoReward() {
    if (AdvertService::IsReady(serviceVideoPlacementId)) {
        AdvertService::Show(serviceVideoPlacementId, WhileAlive(&AdsManager::HandleShowResult));
    } else if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
        rewardBasedVideo->Show();
    } else {
        videoReady = false;
        LoadNetworkVideoIfEmpty();
    }
}

bool AdsManager::OfferVideoReward(engine::Object* owner, RewardEvent::Listener reward) {
    AdsManager* ads = Instance();
    if (!videoReady || !ads) return false;
    // Earlier listeners go first, so one reward pays only the offer tapped last. Otherwise an
    // offer whose video was skipped would be unlocked by the next offer's video.
    videoRewarded.get().RemoveAllListeners();
    videoRewarded.get().AddListener(owner, std::move(reward));
    ads->ShowVideoReward();
    return true;
}

void AdsManager::VideoRewarded() {
    Debug::Log("REWARDED ");
    videoRewarded.get().Invoke();
    // The flag keeps its old value until this test refreshes it one second later.
    Timer::Schedule(this, 1.0f, [this] { IsVideoRewardAvailable(); });
}

// Only Finished pays. Failed clears the flag, while Skipped leaves it as it was, so the offer can
// be tapped again.
void AdsManager::HandleShowResult(PlacementOutcome outcome) {
    switch (outcome) {
        case PlacementOutcome::Failed:
            Debug::LogError("Video failed to show");
            videoReady = false;
            break;
        case PlacementOutcome::Skipped: Debug::LogWarning("Video was skipped - Do NOT reward the player"); break;
        case PlacementOutcome::Finished:
            Debug::Log("Video completed - Offer a reward to the player");
            VideoRewarded();
            AdvertService::Initialise(serviceGameId);
            break;
    }
}

void AdsManager::HandleRewardBasedVideoLoaded() { Debug::Log("HandleRewardBasedVideoLoaded event received"); }

void AdsManager::HandleRewardBasedVideoFailedToLoad(std::string message) {
    Debug::Log(Concat("HandleRewardBasedVideoFailedToLoad event received with message: ", message));
    // No reload starts here: LoadNetworkVideoIfEmpty asks again on the next test or show that
    // finds neither provider ready.
    videoReady = false;
}

void AdsManager::HandleRewardBasedVideoOpened() { Debug::Log("HandleRewardBasedVideoOpened event received"); }

void AdsManager::HandleRewardBasedVideoStarted() { Debug::Log("HandleRewardBasedVideoStarted event received"); }

// The amount and type are only logged; what the player gets is decided by the listeners of
// `videoRewarded`.
void AdsManager::HandleRewardBasedVideoRewarded(engine::ads::VideoReward reward) {
    Debug::Log(Concat("HandleRewardBasedVideoRewarded event received for ", reward.amount, " ", reward.type));
    VideoRewarded();
}

void AdsManager::HandleRewardBasedVideoClosed() {
    Debug::Log("HandleRewardBasedVideoClosed event received");
    // Requests the next video as soon as this one closes, so it has time to load before the next
    // offer.
    rewardBasedVideo->Load(videoRequest, networkVideoId);
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {
    Debug::Log("HandleRewardBasedVideoLeftApplication event received");
}

void AdsManager::HandleAdLoaded() { Debug::Log("HandleAdLoaded event received"); }

void AdsManager::HandleFailedToReceiveAd(std::string message) {
    Debug::Log(Concat("HandleFailedToReceiveAd event received with message: ", message));
}

void AdsManager::HandleAdOpened() { Debug::Log("HandleAdOpened event received"); }

void AdsManager::HandleAdClosed() {
    Debug::Log("HandleAdClosed event received");
    // The same interstitial object is loaded again; it is set by now, since this handler is
    // connected only after its creation.
    interstitial->Load(interstitialRequest);
}

void AdsManager::HandleAdLeftApplication() { Debug::Log("HandleAdLeftApplication event received"); }

void AdsManager::RegisterMethods(engine::MethodRegistrar<AdsManager>& m) {
    m.Add("ShowInterstitial", &AdsManager::ShowInterstitial)
        .Add("IsVideoRewardAvailable", &AdsManager::IsVideoRewardAvailable)
        .Add("ShowVideoReward", &AdsManager::ShowVideoReward);
}

}  // namespace shell
