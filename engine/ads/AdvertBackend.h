#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine::ads {

class NetworkAdvert;

// What answers the providers' requests: the simulated backend in the runner, the manual one in tests.
// A backend answers later, never from inside a request, through NetworkAdvert's Report* operations
// and AdvertService::ReportShowFinished; their events reach the game at the next Adverts::Pump.
class AdvertBackend {
public:
    virtual ~AdvertBackend() = default;

    virtual void LoadRequested(const std::shared_ptr<NetworkAdvert>& advert) = 0;
    virtual void ShowRequested(const std::shared_ptr<NetworkAdvert>& advert) = 0;
    // Once per run, at the service's first initialisation.
    virtual void ServiceInitialised(const std::string& gameId, bool testMode) = 0;
    // Asked only once the service is initialised.
    virtual bool PlacementReady(const std::string& placementId) = 0;
    virtual void PlacementShowRequested(int ticket, const std::string& placementId) = 0;
    // Game time passing, once per frame.
    virtual void Advance(int64_t microseconds) = 0;
};

}  // namespace engine::ads
