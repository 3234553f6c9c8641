/*
 * Checks how advert callbacks fit into the engine's frame loop. A backend call queues a callback,
 * and the next frame runs it after FixedUpdate and before Update, while simulated loading goes on
 * even at a time scale of zero. A new Engine also starts with a fresh shared video in the Empty
 * state.
 */
#include "engine/ads/Adverts.h"
#include "engine/ads/ManualAdvertBackend.h"
#include "engine/ads/NetworkRewardedVideo.h"
#include "engine/ads/SimulatedAdvertBackend.h"
#include "engine/platform/Time.h"
#include "tests/support/EngineTestSupport.h"

using namespace engine;
using namespace engine::ads;
using ::testing::ElementsAre;

namespace {

using AdvertsInFrameTest = EngineTest;

TEST_F(AdvertsInFrameTest, CallbacksArriveInTheFrameAfterTheirCauseBeforeUpdate) {
    MakeRecorder("r");
    Frame();
    ManualAdvertBackend& backend = Adverts::UseManualBackend();
    auto video = NetworkRewardedVideo::Shared();
    video->onLoaded.Connect([this] { journal_.push_back("loaded"); });
    video->Load(NetworkRequest{}, "unit");
    backend.CompleteLoad(AdvertFormat::RewardedVideo);
    journal_.clear();
    Frame();
    EXPECT_THAT(journal_, ElementsAre("r.FixedUpdate", "loaded", "r.Update", "r.LateUpdate"));
    journal_.clear();
    Frame();
    EXPECT_EQ(Calls("loaded").size(), 0u);
}

TEST_F(AdvertsInFrameTest, TheSimulatedBackendRunsOnRealTime) {
    Adverts::UseSimulatedBackend();
    Time::SetTimeScale(0.0f);
    auto video = NetworkRewardedVideo::Shared();
    video->Load(NetworkRequest{}, "unit");
    // At time scale zero the game clock stands still, so a load timed by it would still be
    // unfinished after these frames.
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_TRUE(video->IsLoaded());
}

TEST(AdvertsRunTest, EachEngineStartsWithoutAdverts) {
    std::shared_ptr<NetworkRewardedVideo> first;
    {
        Engine engine;
        Adverts::UseManualBackend();
        first = NetworkRewardedVideo::Shared();
        first->Load(NetworkRequest{}, "unit");
    }
    Engine engine;
    // Holding the old video in first keeps its address in use, so a new video cannot compare equal
    // by accident.
    EXPECT_NE(NetworkRewardedVideo::Shared(), first);
    EXPECT_EQ(NetworkRewardedVideo::Shared()->CurrentStatus(), NetworkAdvert::Status::Empty);
}

}  // namespace
