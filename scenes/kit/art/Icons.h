#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace scenes::art {

class Painter;

// Where an arrow points: the way the thing it moves goes.
enum class ArrowWay { Left, Right, Up, Down };

// Icons that say the same thing in every scene, each drawn within a square of side `size` centred at
// (cx, cy), outlined, on top of what is drawn there.
// Locked: a closed padlock.
void Padlock(Painter& painter, float cx, float cy, float size);
// Chosen: a white tick on a green disc.
void ChosenMark(Painter& painter, float cx, float cy, float size);
// An arrow with a shaft and a head.
void Arrow(Painter& painter, float cx, float cy, float size, ArrowWay way);

// The same icons as square pictures of their own, for scene data to lay over a button.
std::shared_ptr<engine::Sprite> PadlockPicture();
std::shared_ptr<engine::Sprite> ChosenMarkPicture();
std::shared_ptr<engine::Sprite> ArrowPicture(ArrowWay way);

}  // namespace scenes::art
