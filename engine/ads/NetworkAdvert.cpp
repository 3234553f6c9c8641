/*
 * Keeps the load and show cycle of one advert: Empty, Loading, Loaded, Showing, and back to Empty
 * after a close or a failed load. Requests change the status and go to the backend; the backend
 * answers through the Report methods, which check the status, change it where needed and queue the
 * event through Adverts::Post. Handlers therefore run later than the change and may find that the
 * status has moved on.
 */
#include "engine/ads/NetworkAdvert.h"

#include "engine/ads/AdvertBackend.h"
#include "engine/ads/Adverts.h"
#include "engine/platform/Debug.h"

namespace engine::ads {

NetworkAdvert::NetworkAdvert(AdvertFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

std::string NetworkAdvert::Describe() const { return Concat(AdvertFormatName(format_), " \"", unitId_, "\""); }

void NetworkAdvert::RequestLoad(const NetworkRequest&) {
    if (status_ == Status::Showing) {
        Debug::LogWarning(Concat("Adverts: ", Describe(), " asked to load while it shows; ignored"));
        return;
    }
    if (status_ != Status::Empty) return;
    // Set before the backend is told, so a backend that reports from within the call still passes
    // Expect.
    status_ = Status::Loading;
    Adverts::Backend().LoadRequested(shared_from_this());
}

void NetworkAdvert::Show() {
    if (status_ != Status::Loaded) {
        Debug::LogWarning(Concat("Adverts: ", Describe(), " asked to show before it loaded; ignored"));
        return;
    }
    status_ = Status::Showing;
    Adverts::Backend().ShowRequested(shared_from_this());
}

bool NetworkAdvert::Expect(Status expected, const char* report) const {
    if (status_ == expected) return true;
    Debug::LogWarning(Concat("Adverts: ", report, " for ", Describe(), " that is not ",
                             expected == Status::Loading ? "loading" : "showing", "; ignored"));
    return false;
}

void NetworkAdvert::ReportLoaded() {
    if (!Expect(Status::Loading, "load completed")) return;
    status_ = Status::Loaded;
    Deliver([](NetworkAdvert& a) { a.onLoaded.Emit(); });
}

void NetworkAdvert::ReportLoadFailed(std::string message) {
    if (!Expect(Status::Loading, "load failed")) return;
    status_ = Status::Empty;
    Deliver([message = std::move(message)](NetworkAdvert& a) { a.onFailedToLoad.Emit(message); });
}

void NetworkAdvert::ReportOpened() {
    if (Expect(Status::Showing, "opened")) Deliver([](NetworkAdvert& a) { a.onOpened.Emit(); });
}

void NetworkAdvert::ReportClosed() {
    if (!Expect(Status::Showing, "closed")) return;
    // Empty before the event goes out, so an onClosed handler can ask for the next load at once.
    status_ = Status::Empty;
    Deliver([](NetworkAdvert& a) { a.onClosed.Emit(); });
}

void NetworkAdvert::ReportLeftApplication() {
    if (Expect(Status::Showing, "left the application")) Deliver([](NetworkAdvert& a) { a.onLeftApplication.Emit(); });
}

void NetworkAdvert::Deliver(std::function<void(NetworkAdvert&)> emit) {
    // Weak, so a queued event does not keep the advert alive; the lock in the callback holds it
    // while its handlers run.
    std::weak_ptr<NetworkAdvert> self = weak_from_this();
    Adverts::Post([self, emit = std::move(emit)] {
        if (std::shared_ptr<NetworkAdvert> advert = self.lock()) emit(*advert);
    });
}

}  // namespace engine::ads
