#include "scenes/kit/art/SpriteCache.h"

#include <map>

#include "engine/render/Sprite.h"

namespace scenes::art {

std::shared_ptr<engine::Sprite> Cached(const std::string& key,
                                       const std::function<std::shared_ptr<engine::Sprite>()>& draw) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> drawn;
    auto it = drawn.find(key);
    if (it != drawn.end()) return it->second;
    return drawn[key] = draw();
}

}  // namespace scenes::art
