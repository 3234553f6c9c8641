#pragma once

#include <string>

namespace engine::ads {

// The advert network as a whole: the application registers once with its id.
class AdvertNetwork {
public:
    static void Initialise(std::string appId);
    static bool IsInitialised();
    static const std::string& AppId();
    static void Reset();
};

}  // namespace engine::ads
