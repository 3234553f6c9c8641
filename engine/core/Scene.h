#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A loaded scene as the game sees it.
struct Scene {
    int handle = -1;
    std::string name;
    int buildIndex = -1;

    bool IsValid() const { return handle >= 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

// One entry of the scene list: its name and the builder that creates its objects.
struct SceneInfo {
    std::string name;
    std::function<void()> build;
};

}  // namespace engine
