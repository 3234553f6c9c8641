#include "scenes/SceneList.h"

#include "engine/Debug.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace scenes {

namespace {
class Greeter : public engine::BehaviourOf<Greeter> {
public:
    void Start() override { engine::Debug::Log("Scene list opened"); }
};

void BuildPlaceholderScene() { engine::GameObject::Create("Greeter")->AddComponent<Greeter>(); }
}  // namespace

std::vector<engine::SceneInfo> GameSceneList() { return {{"Placeholder", BuildPlaceholderScene}}; }

}  // namespace scenes
