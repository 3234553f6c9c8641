#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The eye tests as pop-ups, each with its ItemGame: the examination scene opens them one after another on its
// upright canvas (1080 x 1920), and the treatment scene "Level" opens two of them on its landscape one.
namespace scenes::eyeexam {

// The canvas a test is laid out for. On the landscape canvas the patient stands in the middle: the visual
// acuity test keeps to the left of it.
enum class Orientation { Upright, Landscape };

// The visual acuity test "CheckVisualAcuity": five pairs of glasses to drag onto the eyes of a child drawn
// at `eyes` (canvas position, from its middle), and a sight board that each pair shows sharp or blurred.
engine::GameObject* VisualAcuityPopUp(engine::Transform* popUps, engine::Vector2 eyes, Orientation orientation);

// A picture quiz: the short-vision quiz shows small pictures of five shapes, three answers at a time; the
// colour quiz hides one of four shapes in a plate of coloured dots, all four answers shown.
enum class QuizKind { ShortVision, ColourBlindness };
engine::GameObject* PictureQuizPopUp(engine::Transform* popUps, const std::string& name, QuizKind kind);

// The axis aiming test "CalibrateDevice": two targets across, then two up and down; a tap anywhere on its
// panel stops the aim.
engine::GameObject* AxisAimingPopUp(engine::Transform* popUps, Orientation orientation);

// The drawing of each picture the tests show (the picture quizzes' only `withQuizzes`), one picture or a
// few each, for a scene to draw together (art::DrawTogether) before it builds the tests.
std::vector<std::function<void()>> TestPictureDraws(bool withQuizzes);

}  // namespace scenes::eyeexam
