#pragma once

namespace engine::ads {

// How a video shown by the advert service ended.
enum class PlacementOutcome { Failed, Skipped, Finished };

}  // namespace engine::ads
