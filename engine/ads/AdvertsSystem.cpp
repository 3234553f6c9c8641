/*
 * Drives the adverts hub each frame with unscaled time, once in use.
 */
#include "engine/ads/AdvertsSystem.h"

#include "engine/ads/Adverts.h"
#include "engine/platform/Time.h"

namespace engine::ads {

void AdvertsSystem::Input() {
    if (inUse_) Adverts::Update(Time::unscaledDeltaTime());
}

}  // namespace engine::ads
