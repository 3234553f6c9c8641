#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Sprite;
}

// The pictures of the eye examination: the doctor's room, the four children, the glasses and the sight
// board, the quiz pictures, and the aiming marks.
namespace scenes::art::eyeexam {

// The shapes the picture quizzes ask for.
enum class Shape { Circle, Square, Triangle, Star, Heart };
inline constexpr int kShapeCount = 5;

std::shared_ptr<engine::Sprite> RoomBackground();
// Child 0 to 3: the children who can be examined, from the waist up on a picture of 3 : 4, their eyes
// `kChildEyesAboveMiddle` of its height above its middle and `kChildEyesBesideMiddle` of it to either side.
std::shared_ptr<engine::Sprite> Child(int index);
inline constexpr float kChildEyesAboveMiddle = 0.147f;
inline constexpr float kChildEyesBesideMiddle = 0.076f;
std::shared_ptr<engine::Sprite> Glasses(engine::Color frame);
// The sight board at blur 0 (sharp) and up, more blurred with every step.
std::shared_ptr<engine::Sprite> SightBoard(int blur);
// The sight boards at blur 0 to `blurs` (the scenes draw them together first: TestPictureDraws).
std::vector<std::shared_ptr<engine::Sprite>> SightBoards(int blurs);
std::shared_ptr<engine::Sprite> ShapePicture(Shape shape, engine::Color color);
// A plate of coloured dots with a shape hidden in dots of another colour.
std::shared_ptr<engine::Sprite> ColourPlate(Shape shape, engine::Color background, engine::Color figure);
std::shared_ptr<engine::Sprite> AimLine(bool vertical);
std::shared_ptr<engine::Sprite> AimTarget();
std::shared_ptr<engine::Sprite> ProgressStar();
// A hand pointing up and to the right, its fingertip in the picture's top right corner.
std::shared_ptr<engine::Sprite> Hand();

}  // namespace scenes::art::eyeexam
