/*
 * Records what the adverts and the service ask for, and answers only when told to. Load and show
 * requests wait in lists; the step operations pick the oldest live advert of a format and report
 * to it. A load leaves its list when completed or failed, a show when closed. Service shows wait
 * as tickets in a queue that FinishShow empties from the front.
 */
#include "engine/ads/ManualAdvertBackend.h"

#include <algorithm>

#include "engine/ads/AdvertService.h"
#include "engine/ads/NetworkAdvert.h"
#include "engine/ads/NetworkRewardedVideo.h"
#include "engine/platform/Debug.h"

namespace engine::ads {

namespace {

// The first live advert of the format in the list, with expired entries dropped on the way.
std::shared_ptr<NetworkAdvert> Find(std::vector<std::weak_ptr<NetworkAdvert>>& list, AdvertFormat format, bool remove) {
    // Expired entries must go first, since the search below uses the result of lock() without a
    // check.
    std::erase_if(list, [](const std::weak_ptr<NetworkAdvert>& w) { return w.expired(); });
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::weak_ptr<NetworkAdvert>& w) { return w.lock()->Format() == format; });
    if (it == list.end()) return nullptr;
    // Locked before the erase, which invalidates the iterator.
    std::shared_ptr<NetworkAdvert> advert = it->lock();
    if (remove) list.erase(it);
    return advert;
}

}  // namespace

void ManualAdvertBackend::LoadRequested(const std::shared_ptr<NetworkAdvert>& advert) {
    ++loadRequests_[Index(advert->Format())];
    // The list holds weak pointers, so a waiting request does not keep an advert alive; one that
    // its owner drops vanishes from the list at the next search.
    loads_.push_back(advert);
}

void ManualAdvertBackend::ShowRequested(const std::shared_ptr<NetworkAdvert>& advert) {
    ++showRequests_[Index(advert->Format())];
    shows_.push_back(advert);
}

// Nothing to do, as AdvertService keeps the id and the test mode itself.
void ManualAdvertBackend::ServiceInitialised(const std::string&, bool) {}

// Readiness is set by hand through SetPlacementReady, and a show does not use it up.
bool ManualAdvertBackend::PlacementReady(const std::string& placementId) {
    return readyPlacements_.contains(placementId);
}

void ManualAdvertBackend::PlacementShowRequested(int ticket, const std::string& placementId) {
    // The ticket is consumed by FinishShow, while the placement id stays behind as a record of
    // what was asked.
    serviceShows_.push_back(ticket);
    serviceShowRequests_.push_back(placementId);
}

// Removes the load it returns, so each request is answered once, by either success or failure. The
// step name only serves the warning.
std::shared_ptr<NetworkAdvert> ManualAdvertBackend::TakeLoad(AdvertFormat format, const char* step) {
    std::shared_ptr<NetworkAdvert> advert = Find(loads_, format, true);
    if (!advert)
        Debug::LogWarning(Concat("ManualAdvertBackend: ", step, " with no ", AdvertFormatName(format), " loading"));
    return advert;
}

// Leaves the advert in the list, so that opening, starting and rewarding can follow one another on
// the same show.
std::shared_ptr<NetworkAdvert> ManualAdvertBackend::Showing(AdvertFormat format, const char* step) {
    std::shared_ptr<NetworkAdvert> advert = Find(shows_, format, false);
    if (!advert)
        Debug::LogWarning(Concat("ManualAdvertBackend: ", step, " with no ", AdvertFormatName(format), " showing"));
    return advert;
}

bool ManualAdvertBackend::CompleteLoad(AdvertFormat format) {
    std::shared_ptr<NetworkAdvert> advert = TakeLoad(format, "CompleteLoad");
    if (advert) advert->ReportLoaded();
    return advert != nullptr;
}

bool ManualAdvertBackend::FailLoad(AdvertFormat format, std::string message) {
    std::shared_ptr<NetworkAdvert> advert = TakeLoad(format, "FailLoad");
    if (advert) advert->ReportLoadFailed(std::move(message));
    return advert != nullptr;
}

int ManualAdvertBackend::PendingLoads(AdvertFormat format) const {
    // Being const, this cannot drop expired entries as Find does, so it skips them while counting.
    return static_cast<int>(std::count_if(loads_.begin(), loads_.end(), [&](const std::weak_ptr<NetworkAdvert>& w) {
        std::shared_ptr<NetworkAdvert> advert = w.lock();
        return advert && advert->Format() == format;
    }));
}

bool ManualAdvertBackend::Open(AdvertFormat format) {
    std::shared_ptr<NetworkAdvert> advert = Showing(format, "Open");
    if (advert) advert->ReportOpened();
    return advert != nullptr;
}

bool ManualAdvertBackend::StartVideo() {
    std::shared_ptr<NetworkAdvert> advert = Showing(AdvertFormat::RewardedVideo, "StartVideo");
    // The cast relies on the search above, which returns only adverts whose format is
    // RewardedVideo, and on such adverts being NetworkRewardedVideo objects.
    if (advert) static_cast<NetworkRewardedVideo&>(*advert).ReportStarted();
    return advert != nullptr;
}

bool ManualAdvertBackend::Reward(VideoReward reward) {
    std::shared_ptr<NetworkAdvert> advert = Showing(AdvertFormat::RewardedVideo, "Reward");
    if (advert) static_cast<NetworkRewardedVideo&>(*advert).ReportRewarded(std::move(reward));
    return advert != nullptr;
}

bool ManualAdvertBackend::Close(AdvertFormat format) {
    // Searches directly to remove the entry, as closing ends the show. With interstitials A and B
    // showing, the steps act on A until it is closed and then on B.
    std::shared_ptr<NetworkAdvert> advert = Find(shows_, format, true);
    if (!advert) {
        Debug::LogWarning(Concat("ManualAdvertBackend: Close with no ", AdvertFormatName(format), " showing"));
        return false;
    }
    advert->ReportClosed();
    return true;
}

bool ManualAdvertBackend::LeaveApplication(AdvertFormat format) {
    std::shared_ptr<NetworkAdvert> advert = Showing(format, "LeaveApplication");
    if (advert) advert->ReportLeftApplication();
    return advert != nullptr;
}

// Plays a whole view in the order a player would cause it. Only a missing advert at Open stops it
// early; Close comes last because it takes the advert out of the list that the other steps search.
bool ManualAdvertBackend::WatchVideo(VideoReward reward) {
    if (!Open(AdvertFormat::RewardedVideo)) return false;
    StartVideo();
    Reward(std::move(reward));
    return Close(AdvertFormat::RewardedVideo);
}

void ManualAdvertBackend::SetPlacementReady(const std::string& placementId, bool ready) {
    if (ready)
        readyPlacements_.insert(placementId);
    else
        readyPlacements_.erase(placementId);
}

// Shows finish in the order they were asked for: with tickets 1 and 2 waiting, the first call ends
// 1.
bool ManualAdvertBackend::FinishShow(PlacementOutcome outcome) {
    if (serviceShows_.empty()) {
        Debug::LogWarning("ManualAdvertBackend: FinishShow with no service show waiting");
        return false;
    }
    const int ticket = serviceShows_.front();
    // Taken off before the report, so the ticket cannot be finished twice from here. The result
    // says that a ticket was waiting, not that the service still knew it.
    serviceShows_.pop_front();
    AdvertService::ReportShowFinished(ticket, outcome);
    return true;
}

}  // namespace engine::ads
