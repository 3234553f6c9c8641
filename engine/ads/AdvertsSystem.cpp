#include "engine/ads/AdvertsSystem.h"

#include "engine/ads/Adverts.h"
#include "engine/platform/Time.h"

namespace engine::ads {

void AdvertsSystem::Input() { Adverts::Update(Time::unscaledDeltaTime()); }

}  // namespace engine::ads
