#pragma once

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ads/AdvertBackend.h"
#include "engine/ads/AdvertFormat.h"
#include "engine/ads/PlacementOutcome.h"
#include "engine/ads/VideoReward.h"

namespace engine::ads {

// A backend for tests: nothing happens until the test drives it. Each step returns false, with a log
// line, when nothing of that kind waits for it.
class ManualAdvertBackend : public AdvertBackend {
public:
    void LoadRequested(const std::shared_ptr<NetworkAdvert>& advert) override;
    void ShowRequested(const std::shared_ptr<NetworkAdvert>& advert) override;
    void ServiceInitialised(const std::string& gameId, bool testMode) override;
    bool PlacementReady(const std::string& placementId) override;
    void PlacementShowRequested(int ticket, const std::string& placementId) override;
    void Advance(int64_t) override {}

    // The oldest waiting load of the format.
    bool CompleteLoad(AdvertFormat format);
    bool FailLoad(AdvertFormat format, std::string message);
    // The advert of the format that is showing.
    bool Open(AdvertFormat format);
    bool StartVideo();
    bool Reward(VideoReward reward);
    bool Close(AdvertFormat format);
    bool LeaveApplication(AdvertFormat format);
    // The showing network video opens, starts, pays the reward and closes.
    bool WatchVideo(VideoReward reward);

    void SetPlacementReady(const std::string& placementId, bool ready);
    // The oldest waiting service show ends.
    bool FinishShow(PlacementOutcome outcome);

    int LoadRequests(AdvertFormat format) const { return loadRequests_[Index(format)]; }
    int ShowRequests(AdvertFormat format) const { return showRequests_[Index(format)]; }
    int PendingLoads(AdvertFormat format) const;
    // Placement ids in the order the service was asked to show them.
    const std::vector<std::string>& ServiceShowRequests() const { return serviceShowRequests_; }

private:
    static size_t Index(AdvertFormat format) { return format == AdvertFormat::Interstitial ? 0 : 1; }
    std::shared_ptr<NetworkAdvert> TakeLoad(AdvertFormat format, const char* step);
    std::shared_ptr<NetworkAdvert> Showing(AdvertFormat format, const char* step);

    std::vector<std::weak_ptr<NetworkAdvert>> loads_;
    std::vector<std::weak_ptr<NetworkAdvert>> shows_;
    std::array<int, 2> loadRequests_{};
    std::array<int, 2> showRequests_{};
    std::set<std::string> readyPlacements_;
    std::deque<int> serviceShows_;
    std::vector<std::string> serviceShowRequests_;
};

}  // namespace engine::ads
