#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ads/AdvertBackend.h"
#include "engine/ads/PlacementOutcome.h"
#include "engine/ads/VideoReward.h"

namespace engine::ads {

// The runner's backend: loads succeed a moment of game time after they are asked for, the service has
// its video ready that long after it starts, and a shown video plays for a few seconds and ends as
// videoOutcome says. The switches may change at any time; they count from the next request.
class SimulatedAdvertBackend : public AdvertBackend {
public:
    float loadSeconds = 0.5f;
    float interstitialSeconds = 2.0f;
    float videoSeconds = 3.0f;
    // Off: network videos fail to load ("No fill") and the service has no video ready.
    bool videosAvailable = true;
    // Finished pays the reward; Skipped closes half-way without one; Failed closes at once.
    PlacementOutcome videoOutcome = PlacementOutcome::Finished;
    VideoReward reward{1.0, "coins"};

    void LoadRequested(const std::shared_ptr<NetworkAdvert>& advert) override;
    void ShowRequested(const std::shared_ptr<NetworkAdvert>& advert) override;
    void ServiceInitialised(const std::string& gameId, bool testMode) override;
    bool PlacementReady(const std::string& placementId) override;
    void PlacementShowRequested(int ticket, const std::string& placementId) override;
    void Advance(int64_t microseconds) override;

private:
    void After(float seconds, std::function<void()> step);
    // Runs the step on the advert if it still exists.
    void After(float seconds, const std::shared_ptr<NetworkAdvert>& advert, std::function<void(NetworkAdvert&)> step);

    int64_t now_ = 0;
    int64_t serviceReadyAt_ = -1;
    bool serviceShowing_ = false;
    std::multimap<int64_t, std::function<void()>> timeline_;
};

}  // namespace engine::ads
