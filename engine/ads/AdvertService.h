#pragma once

#include <functional>
#include <string>

#include "engine/ads/PlacementOutcome.h"

namespace engine::ads {

// The advert service: rewarded videos by placement id, each show ending in one outcome.
class AdvertService {
public:
    using ResultHandler = std::function<void(PlacementOutcome)>;

    // The first call initialises; later ones change nothing (they are counted for tests).
    static void Initialise(const std::string& gameId, bool testMode = false);
    static bool IsInitialised();
    static const std::string& GameId();
    static bool TestMode();
    static int InitialiseRequests();

    static bool IsReady(const std::string& placementId);
    // The outcome reaches the handler at a later pump; a placement that is not ready fails.
    static void Show(const std::string& placementId, ResultHandler onResult);

    // For backends: the end of the show with that ticket.
    static void ReportShowFinished(int ticket, PlacementOutcome outcome);
    static int PendingShows();

    static void Reset();
};

}  // namespace engine::ads
