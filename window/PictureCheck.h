#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/software/FrameBuffer.h"
#include "window/Letterbox.h"

namespace window {

// How a picture the window showed differs from the engine's frame scaled into its letterbox (bilinear,
// the filter the window scales with; black bands).
struct PictureDifference {
    double meanError = 0;  // the mean over all pixels of the largest channel difference, 0..255
    double farShare = 0;   // the share of pixels whose largest channel difference is over kFar
    static constexpr int kFar = 64;
};

// `shown`: `width` x `height` RGBA pixels, the top row first.
PictureDifference CompareShown(const engine::FrameBuffer& frame, const Letterbox& box,
                               const std::vector<uint8_t>& shown, int width, int height);

// What is wrong with the shown picture, if anything: a difference beyond what scaling filters leave
// (edges sampled a little apart), such as a wrong place, size, orientation, colour order or frame.
std::optional<std::string> ShownWrongly(const PictureDifference& difference);

}  // namespace window
