#pragma once

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace doctor {

// The picture variants of one answer of the picture quiz.
struct SpriteArray {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

// A question set of the picture quiz: one entry per answer, in the order of the answer buttons.
struct QuestionContainer {
    std::vector<SpriteArray> questions;
};

}  // namespace doctor
