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

// Stands in for the motion of animation clips: moves, scales, turns or fades (the panel group on its object)
// its object with the state that an animator plays (first layer), from a state's start pose to its end pose
// over the state's length, or shakes it. States without a pose leave the object as it is, except that an object
// being shaken is put back in its place as soon as its shake is no longer played.
class AnimatedPose : public engine::BehaviourOf<AnimatedPose> {
public:
    struct Pose {
        std::string state;
        enum class Kind { Scale, Move, Fade, Shake, Turn };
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
    // Round its middle in the screen's plane, from one angle to another (degrees, anticlockwise), evenly, so
    // that a looped state spins it.
    static Pose Turn(std::string state, float from, float to);
    // From one opacity of the object's panel group to another; at full opacity the group takes input again,
    // and faded out wholly it lets touches through to what lies under it.
    static Pose Fade(std::string state, float from, float to);
    // Side to side about where the object stands as the shake begins, at most `reach` units, in swings that
    // die away over the state's length, so that it ends back in its place: what a wrong answer does.
    static constexpr float kShakeReach = 24;
    static Pose Shake(std::string state, float reach = kShakeReach);

    void LateUpdate() override;

private:
    void Settle();

    // Where the object being shaken rests, while a shake has it out of that place.
    bool shaken_ = false;
    engine::Vector3 rest_;
};

}  // namespace scenes::art
