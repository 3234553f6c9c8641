#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace shell {

// An animated menu or pop-up panel: its opening and closing animations follow the bool parameter "IsOpen"
// of the animation state machine on its own object.
class Menu : public engine::BehaviourOf<Menu> {
public:
    void Awake() override;

    bool IsOpen() const;
    void SetIsOpen(bool open);

    // Bound in scene data, for example at the end of a closing animation.
    void ResetObject();
    void DisableObject(const std::string& name);

    static void RegisterMethods(engine::MethodRegistrar<Menu>& m);

private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace shell
