#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace scenes::art {

// Pictures are drawn once per program and shared by every build of a scene that shows them; they are
// assets and never change after drawing.
std::shared_ptr<engine::Sprite> Cached(const std::string& key,
                                       const std::function<std::shared_ptr<engine::Sprite>()>& draw);

}  // namespace scenes::art
