#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorClipInfo.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

// Fluent construction of animator controllers for scene data:
//
//   AnimatorControllerBuilder("PopUp")
//       .Bool("IsOpen")
//       .State("Closed", 0.5f)
//       .State("Open", 0.5f).Event(1.0f, "OpenFinished")
//       .Transition("Closed", "Open").If("IsOpen")
//       .Transition("Open", "Closed").IfNot("IsOpen")
//       .Build();
//
// State settings (Loop, Speed, Event, Clips) apply to the last State; conditions and exit times to the
// last Transition or FromAnyState. States and transitions go into the last Layer ("Base Layer" when
// none was opened). Transitions may name states declared after them: names are resolved by Build,
// which logs every mistake and leaves the faulty piece out.
class AnimatorControllerBuilder {
public:
    explicit AnimatorControllerBuilder(std::string controllerName);

    AnimatorControllerBuilder& Bool(std::string name, bool defaultValue = false);
    AnimatorControllerBuilder& Int(std::string name, int defaultValue = 0);
    AnimatorControllerBuilder& Float(std::string name, float defaultValue = 0.0f);
    AnimatorControllerBuilder& Trigger(std::string name);

    AnimatorControllerBuilder& Layer(std::string name, float weight = 0.0f);
    // The state a layer starts in; the layer's first state when not given.
    AnimatorControllerBuilder& DefaultState(std::string name);

    // One clip of the state's name and length unless Clips says otherwise.
    AnimatorControllerBuilder& State(std::string name, float lengthSeconds = 1.0f);
    AnimatorControllerBuilder& Loop(bool on = true);
    AnimatorControllerBuilder& Speed(float speed);
    AnimatorControllerBuilder& Event(float normalizedTime, std::string methodName,
                                     AnimationEventArgument argument = {});
    AnimatorControllerBuilder& Clips(std::vector<AnimatorClipInfo> clips);

    AnimatorControllerBuilder& Transition(std::string from, std::string to);
    AnimatorControllerBuilder& FromAnyState(std::string to);
    AnimatorControllerBuilder& If(std::string parameter);
    AnimatorControllerBuilder& IfNot(std::string parameter);
    AnimatorControllerBuilder& Greater(std::string parameter, float threshold);
    AnimatorControllerBuilder& Less(std::string parameter, float threshold);
    AnimatorControllerBuilder& Equals(std::string parameter, float threshold);
    AnimatorControllerBuilder& NotEqual(std::string parameter, float threshold);
    AnimatorControllerBuilder& ExitTime(float normalizedTime);
    AnimatorControllerBuilder& Duration(float seconds);
    AnimatorControllerBuilder& NoSelfTransition();

    std::shared_ptr<const AnimatorController> Build() const;

private:
    struct PendingCondition {
        AnimatorConditionMode mode;
        std::string parameter;
        float threshold;
    };
    struct PendingTransition {
        bool fromAnyState = false;
        std::string from;
        std::string to;
        std::vector<PendingCondition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        bool canTransitionToSelf = true;
    };
    struct PendingLayer {
        AnimatorLayer layer;
        std::string defaultState;
        std::vector<PendingTransition> transitions;
    };
    enum class Focus { None, State, Transition };

    AnimatorControllerBuilder& AddParameter(AnimatorParameter parameter);
    AnimatorControllerBuilder& AddTransition(PendingTransition transition);
    AnimatorControllerBuilder& AddCondition(AnimatorConditionMode mode, std::string parameter, float threshold);
    PendingLayer& CurrentLayer();
    AnimatorState* FocusedState(const char* setting);
    PendingTransition* FocusedTransition(const char* setting);
    void Complain(const std::string& problem) const;
    bool Resolve(const PendingLayer& source, const PendingTransition& pending, const AnimatorController& controller,
                 AnimatorTransition& out) const;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<PendingLayer> layers_;
    Focus focus_ = Focus::None;
};

}  // namespace engine
