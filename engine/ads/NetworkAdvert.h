#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdvertFormat.h"
#include "engine/ads/NetworkRequest.h"
#include "engine/ads/Signal.h"

namespace engine::ads {

// An advert of the advert network: loaded, then shown once, then loaded again for the next show.
// The state changes as soon as the backend reports; the events follow at the next Adverts::Pump.
class NetworkAdvert : public std::enable_shared_from_this<NetworkAdvert> {
public:
    enum class Status { Empty, Loading, Loaded, Showing };

    virtual ~NetworkAdvert() = default;
    NetworkAdvert(const NetworkAdvert&) = delete;
    NetworkAdvert& operator=(const NetworkAdvert&) = delete;

    AdvertFormat Format() const { return format_; }
    const std::string& UnitId() const { return unitId_; }
    Status CurrentStatus() const { return status_; }
    bool IsLoaded() const { return status_ == Status::Loaded; }
    // Shows a loaded advert; anything else is logged and ignored.
    void Show();

    Signal<> onLoaded;
    Signal<std::string> onFailedToLoad;  // the network's message
    Signal<> onOpened;
    Signal<> onClosed;
    Signal<> onLeftApplication;

    // For backends: the outcome of a load or the course of a show.
    void ReportLoaded();
    void ReportLoadFailed(std::string message);
    void ReportOpened();
    void ReportClosed();
    void ReportLeftApplication();

protected:
    NetworkAdvert(AdvertFormat format, std::string unitId);
    // Loading or loaded already: nothing more to do. Showing: logged and ignored.
    void RequestLoad(const NetworkRequest& request);
    void SetUnitId(std::string unitId) { unitId_ = std::move(unitId); }
    std::string Describe() const;
    // Queues an emission of one of this advert's events for the next pump; dropped if the advert is gone.
    void Deliver(std::function<void(NetworkAdvert&)> emit);
    bool Expect(Status expected, const char* report) const;

private:
    AdvertFormat format_;
    std::string unitId_;
    Status status_ = Status::Empty;
};

}  // namespace engine::ads
