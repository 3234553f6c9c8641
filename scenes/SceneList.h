#pragma once

#include <vector>

#include "engine/Scene.h"

namespace scenes {

// Every scene of the game, the splash scene first.
std::vector<engine::SceneInfo> GameSceneList();

}  // namespace scenes
