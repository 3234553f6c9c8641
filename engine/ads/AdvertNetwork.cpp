/*
 * Keeps the application id in one static optional, whose having a value is what counts as
 * initialised. A second Initialise replaces the id, and Reset empties the optional.
 */
#include "engine/ads/AdvertNetwork.h"

#include <optional>

namespace engine::ads {

namespace {
std::optional<std::string>& Registered() {
    static std::optional<std::string> appId;
    return appId;
}
}  // namespace

void AdvertNetwork::Initialise(std::string appId) { Registered() = std::move(appId); }

bool AdvertNetwork::IsInitialised() { return Registered().has_value(); }

const std::string& AdvertNetwork::AppId() {
    static const std::string none;
    return Registered() ? *Registered() : none;
}

void AdvertNetwork::Reset() { Registered().reset(); }

}  // namespace engine::ads
