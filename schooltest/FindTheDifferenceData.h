#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {
class Sprite;
}

namespace schooltest {

enum class DifferencePicture { LeftPicture = 0, RightPicture = 1 };

// One difference: the picture that holds it and its tap area, as a rectangle in that picture's difference
// layer.
struct DifferenceObject {
    DifferencePicture pictureId = DifferencePicture::LeftPicture;
    engine::Vector3 anchoredPosition3D{};
    engine::Vector2 sizeDelta{};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 anchorMin{0.5f, 0.5f};
};

struct FindTheDifferenceLevel {
    std::shared_ptr<engine::Sprite> picture1;
    std::shared_ptr<engine::Sprite> picture2;
    std::vector<DifferenceObject> differences;
};

// The levels, played in turn (scene data).
struct FindTheDifferenceData {
    std::vector<FindTheDifferenceLevel> levels;
};

}  // namespace schooltest
