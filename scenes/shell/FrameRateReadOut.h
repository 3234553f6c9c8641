#pragma once

namespace scenes {

// The frame-rate read-out "FrameRate": a text in the top right corner over every scene, kept across scene
// loads. No scene builds it; the runner's --fps option adds it to the run.
void AddFrameRateReadOut();

}  // namespace scenes
