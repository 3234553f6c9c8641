#pragma once

namespace scenes {

// The curtain and its camera sit on their own layer, drawn over the scene's user interface; the scene's
// main camera leaves that layer out.
inline constexpr int kCurtainLayer = 8;

// The curtain "Transition" with its "Logo" and the camera that draws it, for the menu manager's scene
// changes behind the curtain.
void TransitionCurtain();

}  // namespace scenes
