/*
 * Follows each placement show from request to outcome by a ticket number. Show stores the handler
 * under a new ticket and asks the backend; ReportShowFinished takes the handler out again and
 * posts it to the Adverts queue, so it runs in a pump and not inside the report. All of it shares
 * one static state, which Reset replaces.
 */
#include "engine/ads/AdvertService.h"

#include <map>
#include <utility>

#include "engine/ads/AdvertBackend.h"
#include "engine/ads/Adverts.h"
#include "engine/platform/Debug.h"

namespace engine::ads {

namespace {

struct ServiceState {
    bool initialised = false;
    std::string gameId;
    bool testMode = false;
    int initialiseRequests = 0;
    int lastTicket = 0;
    std::map<int, AdvertService::ResultHandler> pending;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// An empty handler is dropped here, because calling an empty std::function throws. Callers of Show
// may therefore pass none.
void DeliverOutcome(AdvertService::ResultHandler handler, PlacementOutcome outcome) {
    if (!handler) return;
    Adverts::Post([handler = std::move(handler), outcome] { handler(outcome); });
}

}  // namespace

void AdvertService::Initialise(const std::string& gameId, bool testMode) {
    ServiceState& s = State();
    ++s.initialiseRequests;
    if (s.initialised) return;
    // Set before the backend is told, so a backend that asks during the call already sees the
    // service as initialised.
    s.initialised = true;
    s.gameId = gameId;
    s.testMode = testMode;
    Adverts::Backend().ServiceInitialised(gameId, testMode);
}

bool AdvertService::IsInitialised() { return State().initialised; }
const std::string& AdvertService::GameId() { return State().gameId; }
bool AdvertService::TestMode() { return State().testMode; }
int AdvertService::InitialiseRequests() { return State().initialiseRequests; }
int AdvertService::PendingShows() { return static_cast<int>(State().pending.size()); }

bool AdvertService::IsReady(const std::string& placementId) {
    // The backend is not even asked before initialisation, which keeps the promise made to
    // PlacementReady.
    return State().initialised && Adverts::Backend().PlacementReady(placementId);
}

void AdvertService::Show(const std::string& placementId, ResultHandler onResult) {
    if (!IsReady(placementId)) {
        Debug::LogWarning(Concat("Adverts: service placement \"", placementId, "\" shown while not ready"));
        DeliverOutcome(std::move(onResult), PlacementOutcome::Failed);
        return;
    }
    ServiceState& s = State();
    // Tickets run 1, 2, 3 and so on. The handler is stored before the backend hears of the ticket,
    // so a report always finds it waiting.
    const int ticket = ++s.lastTicket;
    s.pending.emplace(ticket, std::move(onResult));
    Adverts::Backend().PlacementShowRequested(ticket, placementId);
}

void AdvertService::ReportShowFinished(int ticket, PlacementOutcome outcome) {
    ServiceState& s = State();
    auto it = s.pending.find(ticket);
    if (it == s.pending.end()) {
        Debug::LogWarning(Concat("Adverts: service show ", ticket, " finished twice or never started; ignored"));
        return;
    }
    // Moved out and erased before delivery, so a second report for the ticket finds nothing and
    // the handler runs at most once.
    ResultHandler handler = std::move(it->second);
    s.pending.erase(it);
    DeliverOutcome(std::move(handler), outcome);
}

// Waiting handlers are dropped without an outcome, and tickets start again at 1.
void AdvertService::Reset() { State() = ServiceState{}; }

}  // namespace engine::ads
