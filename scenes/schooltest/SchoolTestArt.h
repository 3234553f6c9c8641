#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Sprite;
}

// The flat pictures of the school test scene.
namespace scenes::art::schooltest {

std::shared_ptr<engine::Sprite> Classroom();
// The writing on the board, and the sponge that wipes it off.
std::shared_ptr<engine::Sprite> Chalk();
std::shared_ptr<engine::Sprite> Sponge();
// The teacher, standing, with her shadow at her feet; kTeacherSize pixels.
inline constexpr engine::Vector2 kTeacherSize{240, 496};
std::shared_ptr<engine::Sprite> Teacher();
// One of the four children (0..3) at a desk, each with a skin, hair and clothes of their own; kChildSize pixels.
inline constexpr engine::Vector2 kChildSize{200, 360};
std::shared_ptr<engine::Sprite> Child(int which);
std::shared_ptr<engine::Sprite> SpeechCloud();
// What the teacher says, kBubbleSize pixels: a finger tapping the child with a cloud, over room for her words.
inline constexpr engine::Vector2 kBubbleSize{600, 400};
std::shared_ptr<engine::Sprite> TeacherBubble();
// A page to lay a game on, and a rounded button face.
std::shared_ptr<engine::Sprite> BookPage();
std::shared_ptr<engine::Sprite> ButtonFace();
// What the buttons on that face show: a house for the way home, a question mark for help.
std::shared_ptr<engine::Sprite> HomeIcon();
std::shared_ptr<engine::Sprite> HelpIcon();
std::shared_ptr<engine::Sprite> HandPointer();

// The puzzle pictures, and the nine parts of one in slot order (rows from the top, left to right).
inline constexpr int kPuzzleCount = 3;
std::shared_ptr<engine::Sprite> PuzzlePicture(int which);
std::vector<std::shared_ptr<engine::Sprite>> PuzzleParts(int which);
std::shared_ptr<engine::Sprite> PuzzleSlotFrame();

// Match the colour: a fruit and the shape of its colour share an index.
inline constexpr int kColourPairCount = 4;
engine::Color PairColour(int index);
std::shared_ptr<engine::Sprite> Fruit(int index);
std::shared_ptr<engine::Sprite> ColourShape(int index);

// Find the difference: the pictures of a level and where they differ, in the picture's own layout units
// (kDifferencePictureSize, origin at its centre).
inline constexpr engine::Vector2 kDifferencePictureSize{720, 540};
struct DifferenceSpot {
    bool onRight;
    engine::Vector2 centre;
    engine::Vector2 size;
};
inline constexpr int kDifferenceLevelCount = 3;
std::shared_ptr<engine::Sprite> DifferencePicture(int level, bool right);
std::vector<DifferenceSpot> DifferenceSpots(int level);
std::shared_ptr<engine::Sprite> SelectorCircle();

}  // namespace scenes::art::schooltest
