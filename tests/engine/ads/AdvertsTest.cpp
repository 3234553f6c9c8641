/*
 * Tests the advert code through two interchangeable backends: a manual one, where the test itself
 * triggers each load, opening, reward and closing, and a simulated one that moves with the time
 * passed to Adverts::Update. Backend calls change an advert's state at once but only queue its
 * events. Adverts::Pump, or Update in the simulated tests, delivers them to handlers that append
 * text to the fixture's events list, which is then compared in order. The advert state outlives a
 * test body, so the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ads/AdvertNetwork.h"
#include "engine/ads/AdvertService.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/ManualAdvertBackend.h"
#include "engine/ads/NetworkInterstitial.h"
#include "engine/ads/NetworkRewardedVideo.h"
#include "engine/ads/SimulatedAdvertBackend.h"
#include "engine/platform/Debug.h"

namespace engine::ads {
namespace {

constexpr AdvertFormat kVideo = AdvertFormat::RewardedVideo;
constexpr AdvertFormat kInterstitial = AdvertFormat::Interstitial;

// Gives the words that the expected event lists use; a value that is neither Failed nor Skipped
// reads as finished.
const char* OutcomeName(PlacementOutcome o) {
    return o == PlacementOutcome::Failed ? "failed" : o == PlacementOutcome::Skipped ? "skipped" : "finished";
}

// The handlers connected here capture the fixture, so the reset in TearDown matters: it puts a new
// shared video in place of the one they hang on before the fixture goes away.
class AdvertsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Adverts::Reset();
        Debug::ClearRecord();
    }
    void TearDown() override { Adverts::Reset(); }

    // Records every event of the advert as "<prefix> <event>".
    void Watch(NetworkAdvert& advert, const std::string& prefix) {
        // The prefix is captured by value because the handlers run long after Watch has returned,
        // when a reference to the caller's string could dangle.
        advert.onLoaded.Connect([=, this] { events.push_back(prefix + " loaded"); });
        advert.onFailedToLoad.Connect([=, this](const std::string& m) { events.push_back(prefix + " failed: " + m); });
        advert.onOpened.Connect([=, this] { events.push_back(prefix + " opened"); });
        advert.onClosed.Connect([=, this] { events.push_back(prefix + " closed"); });
        advert.onLeftApplication.Connect([=, this] { events.push_back(prefix + " left"); });
    }
    std::shared_ptr<NetworkRewardedVideo> WatchedVideo() {
        auto video = NetworkRewardedVideo::Shared();
        Watch(*video, "video");
        video->onStarted.Connect([this] { events.push_back("video started"); });
        // Writes the amount before the type, so a reward of {5, "coins"} is recorded as "video
        // rewarded 5 coins".
        video->onRewarded.Connect(
            [this](const VideoReward& r) { events.push_back(Concat("video rewarded ", r.amount, " ", r.type)); });
        return video;
    }
    // The "service" prefix keeps placement results apart from the network video's events, since
    // both land in the same list.
    AdvertService::ResultHandler RecordOutcome() {
        return [this](PlacementOutcome o) { events.push_back(std::string("service ") + OutcomeName(o)); };
    }
    // With the default step of 0.01 s, 50 frames are half a second and 300 frames are three
    // seconds.
    void Frames(int count, float dt = 0.01f) {
        for (int i = 0; i < count; ++i) Adverts::Update(dt);
    }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(AdvertsTest, ManualNetworkVideoRaisesItsEventsInOrderOnlyWhenPumped) {
    ManualAdvertBackend& backend = Adverts::UseManualBackend();
    auto video = WatchedVideo();
    video->Load(NetworkRequest{}, "video-unit");
    EXPECT_EQ(video->UnitId(), "video-unit");
    // Load only registers a request with the manual backend; it stays pending until the test
    // completes or fails it.
    EXPECT_EQ(backend.PendingLoads(kVideo), 1);

    ASSERT_TRUE(backend.CompleteLoad(kVideo));
    EXPECT_TRUE(video->IsLoaded());  // the state is current at once; its event waits for the pump
    EXPECT_TRUE(events.empty());
    Adverts::Pump();
    EXPECT_EQ(events, Events{"video loaded"});

    video->Show();
    // Show is only a request too. The advert opens when the backend says so, which lets the test
    // place each later event by hand.
    ASSERT_TRUE(backend.Open(kVideo));
    backend.StartVideo();
    backend.LeaveApplication(kVideo);
    backend.Reward({5, "coins"});
    backend.Close(kVideo);
    // The five backend calls above have only queued their events, so the list still holds just the
    // first entry.
    EXPECT_EQ(events.size(), 1u);
    // Showing uses the advert up, and the state says so before the pump has delivered a single
    // event of the show.
    EXPECT_FALSE(video->IsLoaded());
    Adverts::Pump();
    EXPECT_EQ(events, (Events{"video loaded", "video opened", "video started", "video left", "video rewarded 5 coins",
                              "video closed"}));
    EXPECT_EQ(backend.ShowRequests(kVideo), 1);
}

TEST_F(AdvertsTest, CallbacksQueuedByACallbackWaitForTheNextPump) {
    ManualAdvertBackend& backend = Adverts::UseManualBackend();
    AdvertService::Initialise("game", true);
    auto video = NetworkRewardedVideo::Shared();
    video->onFailedToLoad.Connect([this](const std::string& message) {
        events.push_back("failed: " + message);
        AdvertService::Show("rewardedVideo", RecordOutcome());  // not ready: fails, but not from inside here
    });
    video->Load(NetworkRequest{}, "unit");
    backend.FailLoad(kVideo, "No fill");
    // A failed load puts the status back to Empty at once, ahead of its event.
    EXPECT_EQ(video->CurrentStatus(), NetworkAdvert::Status::Empty);
    Adverts::Pump();
    EXPECT_EQ(events, Events{"failed: No fill"});
    // The failed show's result was queued while the pump was running and is left for the next one.
    // A callback that queues another each time therefore cannot keep a single pump going for ever.
    EXPECT_EQ(Adverts::PendingCallbacks(), 1u);
    Adverts::Pump();
    EXPECT_EQ(events, (Events{"failed: No fill", "service failed"}));
}

TEST_F(AdvertsTest, InterstitialsLoadOnceShowOnlyWhenLoadedAndLoadAgainAfterClosing) {
    ManualAdvertBackend& backend = Adverts::UseManualBackend();
    auto interstitial = NetworkInterstitial::Create("interstitial-unit");
    Watch(*interstitial, "ad");
    interstitial->Show();
    // The early Show is logged and has no later effect: the event list below holds one opening
    // only.
    EXPECT_TRUE(Debug::Contains("asked to show before it loaded"));
    interstitial->Load(NetworkRequest{});
    interstitial->Load(NetworkRequest{});
    // The second Load finds the first still pending and makes no new request.
    EXPECT_EQ(backend.LoadRequests(kInterstitial), 1);
    // Requests are kept by format, so completing a video load finds nothing here and returns
    // false.
    EXPECT_FALSE(backend.CompleteLoad(kVideo));

    backend.CompleteLoad(kInterstitial);
    interstitial->Show();
    interstitial->Load(NetworkRequest{});  // while showing: ignored
    backend.Open(kInterstitial);
    backend.Close(kInterstitial);
    // The status allows a new load as soon as the backend closes the advert, although the closed
    // event is still queued. This is the second request counted below; the repeated Load and the
    // one made while showing were ignored.
    interstitial->Load(NetworkRequest{});
    Adverts::Pump();
    EXPECT_EQ(events, (Events{"ad loaded", "ad opened", "ad closed"}));
    EXPECT_EQ(backend.LoadRequests(kInterstitial), 2);
    EXPECT_EQ(interstitial->CurrentStatus(), NetworkAdvert::Status::Loading);
}

TEST_F(AdvertsTest, EventsOfADestroyedAdvertAreDropped) {
    ManualAdvertBackend& backend = Adverts::UseManualBackend();
    auto interstitial = NetworkInterstitial::Create("unit");
    Watch(*interstitial, "ad");
    interstitial->Load(NetworkRequest{});
    backend.CompleteLoad(kInterstitial);
    // Releases the test's only reference while the loaded event is still queued. The pump must
    // drop that event rather than call into a destroyed advert, and the backend must no longer
    // find an interstitial to open.
    interstitial.reset();
    Adverts::Pump();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(backend.Open(kInterstitial));
}

TEST_F(AdvertsTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    ManualAdvertBackend& backend = Adverts::UseManualBackend();
    auto video = NetworkRewardedVideo::Shared();
    // Connected first on purpose: the exception has to be caught around each handler, not around
    // the whole event, for the second one to run.
    video->onLoaded.Connect([] { throw std::runtime_error("boom"); });
    video->onLoaded.Connect([this] { events.push_back("second"); });
    video->Load(NetworkRequest{}, "unit");
    backend.CompleteLoad(kVideo);
    Adverts::Pump();
    EXPECT_EQ(events, Events{"second"});
    EXPECT_TRUE(Debug::Contains("boom"));
}

TEST_F(AdvertsTest, ManualServiceShowsEndWithTheOutcomeGivenAtTheNextPump) {
    ManualAdvertBackend& backend = Adverts::UseManualBackend();
    backend.SetPlacementReady("rewardedVideo", true);
    // Readiness needs both a ready placement and an initialised service; here only the first
    // holds.
    EXPECT_FALSE(AdvertService::IsReady("rewardedVideo"));  // not initialised yet
    AdvertService::Initialise("1234", true);
    // A second Initialise is counted as a request but replaces neither the game id nor the test
    // mode.
    AdvertService::Initialise("5678", false);
    EXPECT_EQ(AdvertService::GameId(), "1234");
    EXPECT_TRUE(AdvertService::TestMode());
    EXPECT_EQ(AdvertService::InitialiseRequests(), 2);
    EXPECT_TRUE(AdvertService::IsReady("rewardedVideo"));
    EXPECT_FALSE(AdvertService::IsReady("other"));

    for (PlacementOutcome outcome : {PlacementOutcome::Skipped, PlacementOutcome::Finished, PlacementOutcome::Failed}) {
        AdvertService::Show("rewardedVideo", RecordOutcome());
        EXPECT_EQ(AdvertService::PendingShows(), 1);
        // Delivers nothing: a show stays pending through any number of pumps until FinishShow
        // gives its outcome.
        Adverts::Pump();
        EXPECT_TRUE(backend.FinishShow(outcome));
        // The count covers earlier rounds only, 0, 1 and then 2, because the present outcome is
        // queued until the pump below.
        EXPECT_EQ(events.size(), outcome == PlacementOutcome::Skipped    ? 0u
                                 : outcome == PlacementOutcome::Finished ? 1u
                                                                         : 2u);
        Adverts::Pump();
    }
    EXPECT_EQ(events, (Events{"service skipped", "service finished", "service failed"}));
    // The third show has already ended, so there is nothing left to finish and the call returns
    // false.
    EXPECT_FALSE(backend.FinishShow(PlacementOutcome::Finished));
    EXPECT_EQ(backend.ServiceShowRequests().size(), 3u);
}

TEST_F(AdvertsTest, SimulatedLoadsCompleteAfterTheirGameTime) {
    SimulatedAdvertBackend& backend = Adverts::UseSimulatedBackend();
    auto video = WatchedVideo();
    AdvertNetwork::Initialise("app");
    AdvertService::Initialise("game");
    video->Load(NetworkRequest{}, "unit");
    // A simulated load and the service's preparation each end on the 50th step of 0.01 s, so 0.49
    // s leaves both unready.
    Frames(49);
    EXPECT_FALSE(video->IsLoaded());
    EXPECT_FALSE(AdvertService::IsReady("rewardedVideo"));
    Frames(1);
    EXPECT_TRUE(video->IsLoaded());
    EXPECT_TRUE(AdvertService::IsReady("rewardedVideo"));
    EXPECT_EQ(events, Events{"video loaded"});

    video->Show();
    // One step both opens and starts the video and already counts towards its length. 1 + 298
    // steps make 2.99 s, and one more reaches the 3 s of videoSeconds, where the reward and the
    // closing arrive together.
    Frames(1);
    EXPECT_EQ(events.size(), 3u);  // opened, started
    Frames(298);
    EXPECT_EQ(events.size(), 3u);
    Frames(1);
    EXPECT_EQ(events,
              (Events{"video loaded", "video opened", "video started", "video rewarded 1 coins", "video closed"}));
    EXPECT_FLOAT_EQ(backend.videoSeconds, 3.0f);
}

TEST_F(AdvertsTest, SimulatedSwitchesMakeVideosUnavailableOrSkipped) {
    SimulatedAdvertBackend& backend = Adverts::UseSimulatedBackend();
    backend.videosAvailable = false;
    auto video = WatchedVideo();
    AdvertService::Initialise("game");
    video->Load(NetworkRequest{}, "unit");
    // Twice the 50 steps a load takes, so an unwanted second event would show up as well.
    Frames(100);
    EXPECT_EQ(events, Events{"video failed: No fill"});
    EXPECT_FALSE(AdvertService::IsReady("rewardedVideo"));

    events.clear();
    backend.videosAvailable = true;
    // Set before the shows begin; it decides the result of the service show and also whether the
    // network video gives a reward.
    backend.videoOutcome = PlacementOutcome::Skipped;
    video->Load(NetworkRequest{}, "unit");
    Frames(50);
    ASSERT_TRUE(AdvertService::IsReady("rewardedVideo"));
    AdvertService::Show("rewardedVideo", RecordOutcome());
    EXPECT_FALSE(AdvertService::IsReady("rewardedVideo"));  // busy while it shows
    // The network video and the service placement run side by side from here. A skipped outcome
    // closes the video with no reward event, and the placement is ready again once its show has
    // ended.
    video->Show();
    Frames(300);
    EXPECT_EQ(events, (Events{"video loaded", "video opened", "video started", "service skipped", "video closed"}));
    EXPECT_TRUE(AdvertService::IsReady("rewardedVideo"));
}

TEST_F(AdvertsTest, ResetStartsARunAfresh) {
    ManualAdvertBackend& backend = Adverts::UseManualBackend();
    AdvertNetwork::Initialise("app");
    AdvertService::Initialise("game");
    auto old = NetworkRewardedVideo::Shared();
    old->Load(NetworkRequest{}, "unit");
    backend.CompleteLoad(kVideo);
    // The completed load has left an event in the queue, and Reset must discard it along with the
    // initialised flags. Keeping old alive makes the pointer comparison below meaningful.
    Adverts::Reset();
    EXPECT_EQ(Adverts::PendingCallbacks(), 0u);
    EXPECT_FALSE(AdvertNetwork::IsInitialised());
    EXPECT_FALSE(AdvertService::IsInitialised());
    EXPECT_NE(NetworkRewardedVideo::Shared(), old);
    EXPECT_FALSE(NetworkRewardedVideo::Shared()->IsLoaded());
}

}  // namespace
}  // namespace engine::ads
