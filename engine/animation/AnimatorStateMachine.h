#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorClipInfo.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

// The running state of one animator: parameter values and, per layer, the current state and its time.
// Nothing changes between two calls of Advance except parameters: Play is recorded and applied by the
// next Advance, so a query in between still sees the old state.
//
// Time is counted in whole microseconds so that a state of 1 s stepped in 0.01 s frames ends after
// exactly 100 frames; state info reports it as floats.
class AnimatorStateMachine {
public:
    using EventHandler = std::function<void(const std::string& methodName, const AnimationEventArgument& argument)>;

    // Play's default time: continue a state that is already playing, start any other from its beginning.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // The played-states record keeps at most this many entries; the oldest go first.
    static constexpr size_t kPlayedLimit = 10000;

    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller = nullptr);

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Takes a new controller and starts it afresh (Rebind).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Parameters back to their defaults, every layer back to the start of its default state, pending
    // plays dropped.
    void Rebind();

    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;  // also reads a trigger
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // layer -1: the first layer that has the state. An unknown state or layer is logged and ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);

    // Applies pending plays, moves every layer's time on, takes at most one transition per layer, then
    // calls the handler for each event passed, in order. The handler runs last, after the machine is
    // settled, so it may call back into the machine (its plays and parameters count from the next
    // Advance).
    void Advance(float deltaSeconds);
    void SetEventHandler(EventHandler handler) { eventHandler_ = std::move(handler); }

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, std::string_view stateName) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    int GetCurrentAnimatorClipInfoCount(int layer) const;

    // Every state entered, in order, on all layers (the default states at the start included).
    const std::deque<std::string>& PlayedStates() const { return played_; }
    bool HasPlayed(std::string_view stateName) const;
    void ClearPlayedStates() { played_.clear(); }

private:
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct PendingPlay {
        int state = -1;
        float normalizedTime = kKeepTime;
    };
    struct LayerRun {
        int state = -1;
        int64_t time = 0;   // microseconds of clip time into the state, counting every pass
        bool fresh = true;  // the next advance is the state's first: its start point counts as passed
        float weight = 0.0f;
        PendingPlay pending;
    };
    struct FiredEvent {
        int64_t at;
        const AnimationEvent* event;
    };

    const AnimatorState* CurrentState(int layer) const;
    bool CheckLayer(int layer, const char* operation) const;
    // The parameter of that name and type (a trigger passes for a bool read); logs and gives -1 otherwise.
    int Parameter(std::string_view name, AnimatorParameterType type, const char* operation) const;
    void Enter(size_t layer, int state, int64_t time);
    void AdvanceLayer(size_t layer, int64_t delta, std::vector<FiredEvent>& fired);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::vector<LayerRun> layers_;
    std::deque<std::string> played_;
    EventHandler eventHandler_;
};

}  // namespace engine
