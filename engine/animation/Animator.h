#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorStateMachine.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays an animator controller on its object. The engine advances it once per frame after Update and
// the routines (step 7, by game time); its animation events call the named methods of the behaviours on
// its object, as SendMessage does, and a name that nothing on the object has is logged as an error.
// Switched off or on an inactive object it does nothing; switched back on it starts again from its
// default states and parameter defaults unless keepStateOnDisable is set.
class Animator : public BehaviourOf<Animator> {
public:
    static constexpr float kKeepTime = AnimatorStateMachine::kKeepTime;

    bool keepStateOnDisable = false;

    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    // A copy starts afresh with the same controller and settings.
    Animator(const Animator& other);

    const std::shared_ptr<const AnimatorController>& controller() const { return machine_.Controller(); }
    void SetController(std::shared_ptr<const AnimatorController> controller) {
        machine_.SetController(std::move(controller));
    }

    void SetBool(std::string_view name, bool value) { machine_.SetBool(name, value); }
    void SetInteger(std::string_view name, int value) { machine_.SetInteger(name, value); }
    void SetFloat(std::string_view name, float value) { machine_.SetFloat(name, value); }
    void SetTrigger(std::string_view name) { machine_.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { machine_.ResetTrigger(name); }
    bool GetBool(std::string_view name) const { return machine_.GetBool(name); }
    int GetInteger(std::string_view name) const { return machine_.GetInteger(name); }
    float GetFloat(std::string_view name) const { return machine_.GetFloat(name); }

    // Applied at the next animator update; a query before it still sees the old state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime) {
        machine_.Play(stateName, layer, normalizedTime);
    }
    void Rebind() { machine_.Rebind(); }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const {
        return machine_.GetCurrentAnimatorStateInfo(layer);
    }
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const {
        return machine_.GetCurrentAnimatorClipInfo(layer);
    }
    int GetCurrentAnimatorClipInfoCount(int layer) const { return machine_.GetCurrentAnimatorClipInfoCount(layer); }
    bool HasState(int layer, std::string_view stateName) const { return machine_.HasState(layer, stateName); }
    int layerCount() const { return machine_.LayerCount(); }
    float GetLayerWeight(int layer) const { return machine_.GetLayerWeight(layer); }
    void SetLayerWeight(int layer, float weight) { machine_.SetLayerWeight(layer, weight); }

    // Every state this animator entered, in order (for tests).
    const std::deque<std::string>& PlayedStates() const { return machine_.PlayedStates(); }
    bool HasPlayed(std::string_view stateName) const { return machine_.HasPlayed(stateName); }

    // One animator update; the engine calls it each frame.
    void Advance(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAttached() override;
    void OnDetaching() override;

private:
    void ConnectEvents();
    void Dispatch(const std::string& methodName, const AnimationEventArgument& argument);

    AnimatorStateMachine machine_;
    bool restartOnEnable_ = false;
};

}  // namespace engine
