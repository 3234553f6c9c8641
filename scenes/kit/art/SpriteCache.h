#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace scenes::art {

// Pictures are drawn once per program and shared by every build of a scene that shows them; they are
// assets and never change after drawing. Safe to call from several threads at once.
std::shared_ptr<engine::Sprite> Cached(const std::string& key,
                                       const std::function<std::shared_ptr<engine::Sprite>()>& draw);

// Calls each of `draws` once, as many at a time as there are cores, on the renderer's worker threads, and
// returns when all have returned: for pictures that need nothing of each other, drawn through Cached, so
// that a scene that shows many finds them drawn. Each picture is the same as drawn alone.
void DrawTogether(const std::vector<std::function<void()>>& draws);

}  // namespace scenes::art
