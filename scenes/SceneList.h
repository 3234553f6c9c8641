#pragma once

#include <vector>

#include "engine/core/Scene.h"

namespace scenes {

// Every scene of the game, the splash scene first.
std::vector<engine::SceneInfo> GameSceneList();

}  // namespace scenes
