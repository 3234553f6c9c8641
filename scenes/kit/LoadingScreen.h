#pragma once

#include <memory>

namespace engine {
class Sprite;
class Transform;
}  // namespace engine
namespace shell {
class MenuManager;
}

namespace scenes {

// The loading screen of a scene that changes scenes behind it: "LoadingHolder", a panel group that lets
// touches through until a change begins, whose first child (showing `picture`) slides in from above and out
// again with the states "LoadingArriving" and "LoadingDeparting". Hand it to the scene's menu manager.
void LoadingHolder(shell::MenuManager* manager, engine::Transform* canvas, std::shared_ptr<engine::Sprite> picture);

}  // namespace scenes
