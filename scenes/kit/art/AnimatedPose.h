#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Animator;
}

namespace scenes::art {

// Stands in for the motion of animation clips: moves, scales or fades (the panel group on its object) its
// object with the state that an animator plays (first layer), from a state's start pose to its end pose over
// the state's length. States without a pose leave the object as it is.
class AnimatedPose : public engine::BehaviourOf<AnimatedPose> {
public:
    struct Pose {
        std::string state;
        enum class Kind { Scale, Move, Fade };
        Kind kind = Kind::Scale;
        engine::Vector3 from;
        engine::Vector3 to;
    };
    std::vector<Pose> poses;
    // The animator it follows; the one on its own object when empty.
    engine::Ref<engine::Animator> animator;

    // From one local position to another.
    static Pose Move(std::string state, engine::Vector3 from, engine::Vector3 to);
    // From one uniform local scale to another.
    static Pose Scale(std::string state, float from, float to);
    // From one opacity of the object's panel group to another; at full opacity the group takes input again,
    // and faded out wholly it lets touches through to what lies under it.
    static Pose Fade(std::string state, float from, float to);

    void LateUpdate() override;
};

}  // namespace scenes::art
