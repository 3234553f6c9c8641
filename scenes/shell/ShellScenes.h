#pragma once

namespace scenes {

// "SplashScene", first in the scene list: the splash, and the holders that the run keeps (global state,
// global sound, adverts).
void BuildSplashScene();
// "MapScene": the hub, with one button per mini-game.
void BuildMapScene();

}  // namespace scenes
