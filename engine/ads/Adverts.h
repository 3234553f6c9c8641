#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace engine::ads {

class AdvertBackend;
class ManualAdvertBackend;
class SimulatedAdvertBackend;

// The hub of the adverts stand-in: the backend in use and the queue of provider callbacks. Callbacks
// never run inside the call that caused them; they wait for Update, which the running engine calls
// once per frame before the behaviours' Update (AdvertsSystem, installed at the first advert request).
// Each new engine resets the hub.
class Adverts {
public:
    // Once per frame: game time reaches the backend, then the queued callbacks run.
    static void Update(float deltaSeconds);
    // Runs the callbacks queued so far; those they queue in turn wait for the next pump.
    static void Pump();
    static void Post(std::function<void()> callback);
    static size_t PendingCallbacks();

    // The simulated backend unless another was installed. Install backends before any advert is asked
    // for: requests in flight stay with the backend that took them.
    static AdvertBackend& Backend();
    static void SetBackend(std::unique_ptr<AdvertBackend> backend);
    static ManualAdvertBackend& UseManualBackend();
    static SimulatedAdvertBackend& UseSimulatedBackend();

    // A new run: a fresh simulated backend, no queued callbacks, providers uninitialised, a new shared
    // video.
    static void Reset();
};

}  // namespace engine::ads
