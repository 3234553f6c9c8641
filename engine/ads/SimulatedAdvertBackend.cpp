/*
 * Plays out loads, shows and service videos on a timeline of game time. Requests put steps on it
 * through After; Advance moves the clock and runs the steps that have come due, which report back
 * to the advert or to AdvertService. Nothing is reported from inside a request, so results appear
 * once Advance is called.
 */
#include "engine/ads/SimulatedAdvertBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/AdvertService.h"
#include "engine/ads/NetworkAdvert.h"
#include "engine/ads/NetworkRewardedVideo.h"
#include "engine/platform/Time.h"

namespace engine::ads {

namespace {

NetworkRewardedVideo& AsVideo(NetworkAdvert& advert) { return static_cast<NetworkRewardedVideo&>(advert); }

}  // namespace

void SimulatedAdvertBackend::After(float seconds, std::function<void()> step) {
    // Steps with equal times run in the order they were added, which a multimap keeps;
    // ShowRequested relies on it to open a video before starting it.
    timeline_.emplace(now_ + SecondsToMicros(seconds), std::move(step));
}

void SimulatedAdvertBackend::After(float seconds, const std::shared_ptr<NetworkAdvert>& advert,
                                   std::function<void(NetworkAdvert&)> step) {
    std::weak_ptr<NetworkAdvert> target = advert;
    After(seconds, [target, step = std::move(step)] {
        if (std::shared_ptr<NetworkAdvert> a = target.lock()) step(*a);
    });
}

void SimulatedAdvertBackend::Advance(int64_t microseconds) {
    now_ += std::max<int64_t>(0, microseconds);
    while (!timeline_.empty() && timeline_.begin()->first <= now_) {
        std::function<void()> step = std::move(timeline_.begin()->second);
        // Taken off before it runs, since a step may add to the timeline; one added with zero
        // delay runs in this same loop.
        timeline_.erase(timeline_.begin());
        step();
    }
}

void SimulatedAdvertBackend::LoadRequested(const std::shared_ptr<NetworkAdvert>& advert) {
    if (advert->Format() == AdvertFormat::RewardedVideo && !videosAvailable)
        After(loadSeconds, advert, [](NetworkAdvert& a) { a.ReportLoadFailed("No fill"); });
    else
        After(loadSeconds, advert, [](NetworkAdvert& a) { a.ReportLoaded(); });
}

void SimulatedAdvertBackend::ShowRequested(const std::shared_ptr<NetworkAdvert>& advert) {
    After(0.0f, advert, [](NetworkAdvert& a) { a.ReportOpened(); });
    if (advert->Format() == AdvertFormat::Interstitial) {
        After(interstitialSeconds, advert, [](NetworkAdvert& a) { a.ReportClosed(); });
        return;
    }
    switch (videoOutcome) {
        case PlacementOutcome::Failed: After(0.0f, advert, [](NetworkAdvert& a) { a.ReportClosed(); }); break;
        case PlacementOutcome::Skipped:
            After(0.0f, advert, [](NetworkAdvert& a) { AsVideo(a).ReportStarted(); });
            // With the default 3 s video, a skip closes it after 1.5 s.
            After(videoSeconds / 2.0f, advert, [](NetworkAdvert& a) { a.ReportClosed(); });
            break;
        case PlacementOutcome::Finished:
            After(0.0f, advert, [](NetworkAdvert& a) { AsVideo(a).ReportStarted(); });
            // The reward is copied now, so a later change counts from the next show. It is
            // reported before the close, because Expect refuses it once the status is Empty.
            After(videoSeconds, advert, [paid = reward](NetworkAdvert& a) {
                AsVideo(a).ReportRewarded(paid);
                a.ReportClosed();
            });
            break;
    }
}

void SimulatedAdvertBackend::ServiceInitialised(const std::string&, bool) {
    serviceReadyAt_ = now_ + SecondsToMicros(loadSeconds);
}

bool SimulatedAdvertBackend::PlacementReady(const std::string& placementId) {
    // Without the >= 0 test, the -1 from before the service starts would pass as a time long past.
    return videosAvailable && !placementId.empty() && serviceReadyAt_ >= 0 && now_ >= serviceReadyAt_ &&
           !serviceShowing_;
}

void SimulatedAdvertBackend::PlacementShowRequested(int ticket, const std::string&) {
    serviceShowing_ = true;
    // Fixed now, so the length and the reported outcome agree even if videoOutcome changes
    // meanwhile.
    const PlacementOutcome outcome = videoOutcome;
    const float seconds = outcome == PlacementOutcome::Failed    ? 0.0f
                          : outcome == PlacementOutcome::Skipped ? videoSeconds / 2.0f
                                                                 : videoSeconds;
    After(seconds, [this, ticket, outcome] {
        // Cleared first, so code run by the report no longer finds the service busy.
        serviceShowing_ = false;
        AdvertService::ReportShowFinished(ticket, outcome);
    });
}

}  // namespace engine::ads
