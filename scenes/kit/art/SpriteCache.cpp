#include "scenes/kit/art/SpriteCache.h"

#include <map>
#include <mutex>

#include "engine/render/Sprite.h"
#include "engine/render/software/DrawWorkers.h"

namespace scenes::art {

std::shared_ptr<engine::Sprite> Cached(const std::string& key,
                                       const std::function<std::shared_ptr<engine::Sprite>()>& draw) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<engine::Sprite>> drawn;
    {
        std::lock_guard lock(mutex);
        auto it = drawn.find(key);
        if (it != drawn.end()) return it->second;
    }
    // Drawn unlocked, so that pictures drawn together and pictures drawn of others wait for nobody; a
    // picture that two threads draw at once comes out the same on both, and the first one stays.
    std::shared_ptr<engine::Sprite> sprite = draw();
    std::lock_guard lock(mutex);
    return drawn.emplace(key, std::move(sprite)).first->second;
}

void DrawTogether(const std::vector<std::function<void()>>& draws) {
    // The pool runs one set at a time: pictures that draw others together are drawn one after another.
    thread_local bool drawingTogether = false;
    if (drawingTogether) {
        for (const auto& draw : draws) draw();
        return;
    }
    engine::DrawWorkers::Shared().Run(engine::DrawWorkers::UsableCores(), static_cast<int>(draws.size()),
                                      [&draws](int i) {
                                          drawingTogether = true;
                                          draws[static_cast<size_t>(i)]();
                                          drawingTogether = false;
                                      });
}

}  // namespace scenes::art
