#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

// The art school's flat pictures: the outline drawings of the colouring book, the brush tips, the
// stickers and the menu icons.
namespace scenes::art::artschool {

// The colouring book's drawings: drawing `i` (0 <= i < kDrawings) is a square picture of `size` pixels,
// black outlines on a clear ground, drawn on its first use. Each costs a frame's worth of drawing, so the
// scene hands them over one a frame (DrawingsInTurn) rather than drawing them with the other pictures.
constexpr size_t kDrawings = 4;
std::shared_ptr<engine::Texture2D> Drawing(size_t i, int size);

// The ten brush sets, five tips each from the largest to the smallest. Sets 0 to 5 are stamp shapes,
// 6 to 9 round tips of different softness; white with alpha, so that the paint colour shows.
std::vector<std::vector<std::shared_ptr<engine::Sprite>>> BrushSets();
// One tip of each set, for the brush buttons.
std::shared_ptr<engine::Sprite> BrushIcon(int set);

std::vector<std::shared_ptr<engine::Sprite>> StickerPictures();
std::shared_ptr<engine::Sprite> StickerFrame();

enum class Icon {
    Stickers,
    Bucket,
    Brush,
    Undo,
    Clear,
    Next,
    Home,
    Finish,
    Bigger,
    Smaller,
    TurnLeft,
    TurnRight,
    Done,
    Bin,
    Left,
    Right
};
std::shared_ptr<engine::Sprite> IconPicture(Icon icon);
// A round swatch with a dark rim for the shade buttons (tinted by the button's colour), its mark ring and
// overlay.
std::shared_ptr<engine::Sprite> Swatch();
std::shared_ptr<engine::Sprite> SwatchMark();
std::shared_ptr<engine::Sprite> EaselBackground();
// The easel whose board holds the page, its legs reaching down behind the menus.
std::shared_ptr<engine::Sprite> Easel();
// The art teacher: a smiling face under a beret, a smock with paint spots, a brush held up.
std::shared_ptr<engine::Sprite> Teacher();
// A speech bubble with its tail at the lower left.
std::shared_ptr<engine::Sprite> SpeechBubble();

// The drawing of each picture above but the drawings, one picture each, for the scene to draw together
// (art::DrawTogether) before it builds.
std::vector<std::function<void()>> PictureDraws();

}  // namespace scenes::art::artschool
