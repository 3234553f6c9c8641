/*
 * Holds the advert backend and the queue of callbacks waiting to run. Asking for the backend or
 * posting a callback marks the running engine's AdvertsSystem as in use, which from then on calls
 * Update each frame. Update advances the backend and then pumps the queue.
 */
#include "engine/ads/Adverts.h"

#include <cmath>
#include <deque>
#include <exception>

#include "engine/ads/AdvertNetwork.h"
#include "engine/ads/AdvertService.h"
#include "engine/ads/AdvertsSystem.h"
#include "engine/ads/ManualAdvertBackend.h"
#include "engine/ads/NetworkRewardedVideo.h"
#include "engine/ads/SimulatedAdvertBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/RunStatic.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"

namespace engine::ads {

namespace {

struct HubState {
    std::unique_ptr<AdvertBackend> backend;
    std::deque<std::function<void()>> queue;
};

HubState& State() {
    static HubState state;
    return state;
}

// Every run starts without adverts.
const bool resetEachRun = (RunReset::Register(&Adverts::Reset), true);

// The running engine delivers the callbacks once adverts are in use.
void JoinTheFrame() {
    // Without a running engine nothing is marked, and the queue moves only when Update or Pump is
    // called directly.
    if (Engine* engine = Engine::CurrentOrNull()) engine->System<AdvertsSystem>().InUse();
}

}  // namespace

void Adverts::Update(float deltaSeconds) {
    // Time goes first, so callbacks that the backend posts while advancing run in the same frame.
    Backend().Advance(SecondsToMicros(deltaSeconds));
    Pump();
}

void Adverts::Pump() {
    std::deque<std::function<void()>> due;
    // The swap lets callbacks post while the loop runs without disturbing it: with A and B queued
    // and A posting C, this pump runs A and B and leaves C. A Reset from a callback does not stop
    // those already taken out.
    due.swap(State().queue);
    for (std::function<void()>& callback : due) {
        // Caught per callback, so that one failing with a std::exception does not keep the rest
        // from running.
        try {
            callback();
        } catch (const std::exception& e) {
            Debug::LogError(Concat("Advert callback failed: ", e.what()));
        }
    }
}

void Adverts::Post(std::function<void()> callback) {
    JoinTheFrame();
    State().queue.push_back(std::move(callback));
}

size_t Adverts::PendingCallbacks() { return State().queue.size(); }

AdvertBackend& Adverts::Backend() {
    JoinTheFrame();
    HubState& s = State();
    // Made on demand, so the first request after a Reset gets a new simulated backend.
    if (!s.backend) s.backend = std::make_unique<SimulatedAdvertBackend>();
    return *s.backend;
}

void Adverts::SetBackend(std::unique_ptr<AdvertBackend> backend) { State().backend = std::move(backend); }

ManualAdvertBackend& Adverts::UseManualBackend() {
    auto backend = std::make_unique<ManualAdvertBackend>();
    // Taken before the pointer is moved away. The object itself stays put, so the reference holds
    // until the backend is replaced or reset.
    ManualAdvertBackend& manual = *backend;
    SetBackend(std::move(backend));
    return manual;
}

SimulatedAdvertBackend& Adverts::UseSimulatedBackend() {
    auto backend = std::make_unique<SimulatedAdvertBackend>();
    SimulatedAdvertBackend& simulated = *backend;
    SetBackend(std::move(backend));
    return simulated;
}

void Adverts::Reset() {
    State().queue.clear();
    State().backend.reset();
    AdvertNetwork::Reset();
    AdvertService::Reset();
    NetworkRewardedVideo::ResetShared();
}

}  // namespace engine::ads
