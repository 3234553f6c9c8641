/*
 * Checks how AdsManager joins two advert providers, a network and a placement service, into one
 * rewarded video and one interstitial. A manual backend counts the requests and reports loads,
 * rewards and closings when a test says so. The usual path is to complete a load, attach a
 * listener and ask for the video, report an outcome, then step a frame so that the callbacks
 * arrive. The ready flag and the reward listeners are reached through the class, not the instance,
 * so tests can set or inspect them directly.
 */
#include "shell/AdsManager.h"

#include "engine/ads/AdvertNetwork.h"
#include "engine/ads/AdvertService.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/ManualAdvertBackend.h"
#include "engine/core/FindObjects.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using engine::ads::AdvertFormat;
using engine::ads::AdvertService;
using engine::ads::PlacementOutcome;
using shell::AdsManager;

// The ids all differ, so a test can tell which one reached which provider. The object starts out
// as "Adverts"; the first test finds it renamed to "AdsManager".
void BuildAdvertScene() {
    auto* ads = Make<AdsManager>("Adverts");
    ads->networkAppId = "app-1";
    ads->networkVideoId = "video-1";
    ads->networkInterstitialId = "inter-1";
    ads->serviceGameId = "game-1";
}

// Has no behaviour of its own. It gives listeners an owner that a test can destroy.
class Consumer : public engine::BehaviourOf<Consumer> {};

class AdsManagerTest : public ShellTest {
protected:
    // The manual backend is chosen in the initialiser list, before the engine starts, so the loads
    // requested in the manager's first frame are counted by it. The manager is fetched only after
    // that frame.
    AdsManagerTest()
        : ShellTest({{"Splash", BuildAdvertScene}, EmptyScene("MapScene")}),
          backend(engine::ads::Adverts::UseManualBackend()) {
        engine_.Start();
        Frames(1);  // the manager's first frame
        ads = AdsManager::Instance();
        consumer = Make<Consumer>("Consumer");
    }

    // Delivers the provider callbacks of the backend's reports.
    void Pump() { Frames(1); }
    void LoadVideo() {
        backend.CompleteLoad(AdvertFormat::RewardedVideo);
        Pump();
    }
    // A consumer's tap on a locked item, as the consumers do it.
    void AskForVideo(engine::Object* owner, int& counter) {
        // Clearing the list first drops the action of an earlier request that never earned its
        // reward. The new listener holds the counter by reference, so the counter must outlive any
        // reward still to come.
        AdsManager::videoRewarded.get().RemoveAllListeners();
        AdsManager::videoRewarded.get().AddListener(owner, [&counter] { ++counter; });
        ads->ShowVideoReward();
    }

    engine::ads::ManualAdvertBackend& backend;
    AdsManager* ads = nullptr;
    Consumer* consumer = nullptr;
};

TEST_F(AdsManagerTest, FirstFrameInitialisesBothProvidersAndLoadsBothAdverts) {
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->gameObject()->name, "AdsManager");
    EXPECT_EQ(engine::ads::AdvertNetwork::AppId(), "app-1");
    EXPECT_EQ(AdvertService::GameId(), "game-1");
    EXPECT_EQ(backend.LoadRequests(AdvertFormat::RewardedVideo), 1);
    EXPECT_EQ(backend.LoadRequests(AdvertFormat::Interstitial), 1);
    EXPECT_EQ(ads->serviceVideoPlacementId, "rewardedVideo");
}

TEST_F(AdsManagerTest, KeptOnceARevisitedSceneBringsACopyThatStartsNothing) {
    // The reference turns false if its object is destroyed, so it shows that the first manager,
    // not a copy, lived through both scene changes.
    engine::Ref<AdsManager> kept(ads);
    engine::SceneManager::LoadScene("MapScene");
    Frames(1);
    engine::SceneManager::LoadScene("Splash");
    Frames(3);
    EXPECT_TRUE(kept);
    EXPECT_EQ(engine::FindObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(AdsManager::Instance(), kept.get());
    // Splash has now been built twice, yet the counts are still those of the first frame.
    EXPECT_EQ(AdvertService::InitialiseRequests(), 1);
    EXPECT_EQ(backend.LoadRequests(AdvertFormat::Interstitial), 1);
}

TEST_F(AdsManagerTest, VideoReadyFollowsTheLastAvailabilityTest) {
    EXPECT_FALSE(AdsManager::videoReady);
    ads->IsVideoRewardAvailable();
    EXPECT_FALSE(AdsManager::videoReady);
    EXPECT_TRUE(Logged("Is video reward available?"));
    EXPECT_TRUE(Logged("Video reward is not available!"));
    LoadVideo();
    EXPECT_FALSE(AdsManager::videoReady);  // not tested again yet
    ads->IsVideoRewardAvailable();
    EXPECT_TRUE(AdsManager::videoReady);
    EXPECT_TRUE(Logged("Video reward is available!"));
}

TEST_F(AdsManagerTest, ServicePlacementAloneMakesAVideoAvailable) {
    // No network video has been loaded here, so the flag can only come from the service's
    // placement.
    backend.SetPlacementReady("rewardedVideo", true);
    ads->IsVideoRewardAvailable();
    EXPECT_TRUE(AdsManager::videoReady);
}

TEST_F(AdsManagerTest, NetworkRewardRunsTheListenerOnceThenRefreshesOneSecondLater) {
    LoadVideo();
    int unlocked = 0;
    AskForVideo(consumer, unlocked);
    EXPECT_EQ(backend.ShowRequests(AdvertFormat::RewardedVideo), 1);
    backend.WatchVideo({1.0, "coins"});
    Pump();
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(Logged("HandleRewardBasedVideoRewarded event received for 1 coins"));
    // The second request joins the one from the first frame.
    EXPECT_TRUE(Logged("REWARDED "));
    // Closing asked for the next video at once.
    EXPECT_EQ(backend.LoadRequests(AdvertFormat::RewardedVideo), 2);

    // Set by hand so that the delayed refresh leaves a trace. Neither provider has a video ready,
    // so the refresh turns the flag false, and the waits of 0.98 s and 0.02 s place that change at
    // the one-second mark.
    AdsManager::videoReady = true;
    Seconds(0.98);
    EXPECT_TRUE(AdsManager::videoReady);
    Seconds(0.02);
    EXPECT_FALSE(AdsManager::videoReady);  // the next one has not loaded yet
    EXPECT_EQ(unlocked, 1);
}

TEST_F(AdsManagerTest, AConsumerThatReplacesTheListenersRunsOnlyItsOwnAction) {
    LoadVideo();
    int stale = 0, fresh = 0;
    AskForVideo(consumer, stale);
    backend.Close(AdvertFormat::RewardedVideo);  // closed without a reward
    Pump();
    // Closing requested another video, so there is a load to complete for the second attempt.
    LoadVideo();
    AskForVideo(consumer, fresh);
    backend.WatchVideo({5.0, "stars"});
    Pump();
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(fresh, 1);
}

TEST_F(AdsManagerTest, EveryListenerAttachedAtTheRewardRunsOnce) {
    LoadVideo();
    int first = 0, second = 0;
    AskForVideo(consumer, first);
    // Attached after the video was requested but before the reward arrives, which shows that the
    // list is read at the reward and not at the request.
    AdsManager::videoRewarded.get().AddListener(consumer, [&] { ++second; });
    backend.WatchVideo({1.0, "coins"});
    Pump();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsManagerTest, RewardAfterTheConsumerIsGoneSkipsItsListener) {
    LoadVideo();
    int unlocked = 0;
    AskForVideo(consumer, unlocked);
    // The frame after Destroy lets the removal take effect before the reward comes in. The reward
    // itself is still handled and logged; only the listener of the lost owner is passed over.
    engine::Object::Destroy(consumer->gameObject());
    Frames(1);
    backend.WatchVideo({1.0, "coins"});
    Pump();
    EXPECT_EQ(unlocked, 0);
    EXPECT_TRUE(Logged("REWARDED "));
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
}

// Attaches on creation, before the manager's first frame.
class EarlyConsumer : public engine::BehaviourOf<EarlyConsumer> {
public:
    // Static because the scene builder creates the instance and the test keeps no pointer to it.
    // The test sets it back to zero before starting.
    static inline int unlocked = 0;
    void Awake() override {
        AdsManager::videoRewarded.get().AddListener(this, [] { ++unlocked; });
    }
};

// Builds its own engine because the fixture's constructor has already run the manager's first
// frame before a test body begins. The listener is attached in Awake while the scene is built, and
// the reward must still reach it two frames later.
TEST(AdsManagerEarlyListener, ListenerAttachedBeforeTheManagersFirstFrameStays) {
    engine::EngineOptions options;
    options.scenes = {{"Splash", [] {
                           BuildAdvertScene();
                           Make<EarlyConsumer>("Early");
                       }}};
    engine::Engine run(options);
    auto& manual = engine::ads::Adverts::UseManualBackend();
    EarlyConsumer::unlocked = 0;
    run.Start();
    run.Step(0.01f);
    manual.CompleteLoad(AdvertFormat::RewardedVideo);
    run.Step(0.01f);
    AdsManager::Instance()->ShowVideoReward();
    manual.WatchVideo({1.0, "coins"});
    run.Step(0.01f);
    EXPECT_EQ(EarlyConsumer::unlocked, 1);
}

// One way a service video can end: whether the listener runs, what the ready flag holds one frame
// later, and the message logged.
struct ServiceOutcomeCase {
    const char* name;
    PlacementOutcome outcome;
    bool rewarded;
    bool readyAfter;
    const char* log;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ServiceOutcomeCase& c, std::ostream* out) { *out << c.name; }

class ServiceOutcomeTest : public AdsManagerTest, public ::testing::WithParamInterface<ServiceOutcomeCase> {};

TEST_P(ServiceOutcomeTest, ShowResultOfTheServiceDecidesTheReward) {
    const ServiceOutcomeCase& c = GetParam();
    // With no network video loaded, the ready placement makes the request go to the service.
    backend.SetPlacementReady("rewardedVideo", true);
    AdsManager::videoReady = true;
    int unlocked = 0;
    AskForVideo(consumer, unlocked);
    ASSERT_EQ(backend.ServiceShowRequests().size(), 1u);
    // The placement is no longer ready from here on, so a flag that is still true afterwards was
    // left alone and not tested again. Only the failed outcome clears it within this frame.
    backend.SetPlacementReady("rewardedVideo", false);
    backend.FinishShow(c.outcome);
    Pump();
    EXPECT_EQ(unlocked, c.rewarded ? 1 : 0);
    EXPECT_EQ(AdsManager::videoReady.get(), c.readyAfter);
    EXPECT_TRUE(Logged(c.log));
    // A finished video initialises the service a second time, on top of the first frame's request;
    // the other outcomes do not.
    EXPECT_EQ(AdvertService::InitialiseRequests(), c.rewarded ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ServiceOutcomeTest,
                         ::testing::Values(ServiceOutcomeCase{"Finished", PlacementOutcome::Finished, true, true,
                                                              "Video completed - Offer a reward to the player"},
                                           ServiceOutcomeCase{"Skipped", PlacementOutcome::Skipped, false, true,
                                                              "Video was skipped - Do NOT reward the player"},
                                           ServiceOutcomeCase{"Failed", PlacementOutcome::Failed, false, false,
                                                              "Video failed to show"}),
                         CaseName());

TEST_F(AdsManagerTest, ShowWithNothingToShowClearsTheFlagAndShowsNothing) {
    // The flag claims a video although neither provider has one. The request looks at the
    // providers themselves, so it shows nothing and corrects the flag.
    AdsManager::videoReady = true;
    int unlocked = 0;
    AskForVideo(consumer, unlocked);
    EXPECT_FALSE(AdsManager::videoReady);
    EXPECT_EQ(backend.ShowRequests(AdvertFormat::RewardedVideo), 0);
    EXPECT_TRUE(backend.ServiceShowRequests().empty());
}

TEST_F(AdsManagerTest, AFailedVideoLoadIsRetriedWhenAvailabilityIsAskedAgain) {
    AdsManager::videoReady = true;
    backend.FailLoad(AdvertFormat::RewardedVideo, "No fill");
    Pump();
    EXPECT_FALSE(AdsManager::videoReady);
    EXPECT_TRUE(Logged("HandleRewardBasedVideoFailedToLoad event received with message: No fill"));
    ads->IsVideoRewardAvailable();
    // Two loads by now: the failed one from the first frame and the retry.
    EXPECT_EQ(backend.LoadRequests(AdvertFormat::RewardedVideo), 2);
    LoadVideo();
    ads->IsVideoRewardAvailable();
    EXPECT_TRUE(AdsManager::videoReady);
}

TEST_F(AdsManagerTest, InterstitialShowsWhenLoadedAndIsReplacedAfterClosing) {
    // The first load is still pending, so nothing can be shown. The final count of two covers the
    // first frame and the replacement after closing, so this early call did not request another.
    ads->ShowInterstitial();
    EXPECT_EQ(backend.ShowRequests(AdvertFormat::Interstitial), 0);
    backend.CompleteLoad(AdvertFormat::Interstitial);
    Pump();
    EXPECT_TRUE(Logged("HandleAdLoaded event received"));
    ads->ShowInterstitial();
    EXPECT_EQ(backend.ShowRequests(AdvertFormat::Interstitial), 1);
    backend.Open(AdvertFormat::Interstitial);
    backend.Close(AdvertFormat::Interstitial);
    Pump();
    EXPECT_TRUE(Logged("HandleAdClosed event received"));
    EXPECT_EQ(backend.LoadRequests(AdvertFormat::Interstitial), 2);
}

TEST_F(AdsManagerTest, InterstitialNotLoadedStartsANewLoadAndShowsNothing) {
    // Unlike a pending load, a failed one leaves nothing to wait for, so the next request to show
    // starts a new load.
    backend.FailLoad(AdvertFormat::Interstitial, "timeout");
    Pump();
    EXPECT_TRUE(Logged("HandleFailedToReceiveAd event received with message: timeout"));
    ads->ShowInterstitial();
    EXPECT_EQ(backend.ShowRequests(AdvertFormat::Interstitial), 0);
    EXPECT_EQ(backend.LoadRequests(AdvertFormat::Interstitial), 2);
}

TEST_F(AdsManagerTest, ListenersNeedALivingOwner) {
    // The returned id 0 means that nothing was registered.
    EXPECT_EQ(AdsManager::videoRewarded.get().AddListener(nullptr, [] {}), 0u);
    EXPECT_EQ(AdsManager::videoRewarded.get().listenerCount(), 0u);
}

}  // namespace
