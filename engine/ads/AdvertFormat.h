/*
 * Tells the two advert formats apart and words them for messages.
 */
#pragma once

namespace engine::ads {

enum class AdvertFormat { Interstitial, RewardedVideo };

inline const char* AdvertFormatName(AdvertFormat format) {
    return format == AdvertFormat::Interstitial ? "interstitial" : "rewarded video";
}

}  // namespace engine::ads
