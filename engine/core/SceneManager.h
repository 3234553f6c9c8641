#pragma once

#include <memory>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

// Scene loads take effect at the end of the current frame; the last request of a frame wins.
class SceneManager {
public:
    // Throws SceneLoadError for a name or index that is not in the scene list.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    // Completes one frame later than a plain load.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene GetActiveScene();
    static int sceneCountInBuildSettings();
};

}  // namespace engine
