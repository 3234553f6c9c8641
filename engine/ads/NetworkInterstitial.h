#pragma once

#include <memory>
#include <string>

#include "engine/ads/NetworkAdvert.h"

namespace engine::ads {

// A full-screen advert of the advert network for one advert unit.
class NetworkInterstitial : public NetworkAdvert {
public:
    static std::shared_ptr<NetworkInterstitial> Create(std::string unitId);

    void Load(const NetworkRequest& request) { RequestLoad(request); }

private:
    explicit NetworkInterstitial(std::string unitId);
};

}  // namespace engine::ads
