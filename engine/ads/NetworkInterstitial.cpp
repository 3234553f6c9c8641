/*
 * Builds interstitials straight into a shared_ptr, because the base calls shared_from_this;
 * make_shared could not reach the private constructor.
 */
#include "engine/ads/NetworkInterstitial.h"

namespace engine::ads {

NetworkInterstitial::NetworkInterstitial(std::string unitId)
    : NetworkAdvert(AdvertFormat::Interstitial, std::move(unitId)) {}

std::shared_ptr<NetworkInterstitial> NetworkInterstitial::Create(std::string unitId) {
    return std::shared_ptr<NetworkInterstitial>(new NetworkInterstitial(std::move(unitId)));
}

}  // namespace engine::ads
