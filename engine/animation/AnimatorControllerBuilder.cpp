/*
 * Collects parameters, layers, states and transitions through chained calls and turns them into a
 * shared, read-only controller. Each call works on the last layer, and focus_ records whether the
 * latest item was a state or a transition, so that a setting lands on the right one. Transitions
 * and default states are kept by name until Build resolves them to indices, so they may name
 * states declared later. Mistakes are logged and then repaired or left out; the chain goes on and
 * Build still returns a controller.
 */
#include "engine/animation/AnimatorControllerBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Debug.h"

namespace engine {

namespace {

// True when both sides are on/off or both are numeric: If fits a Trigger and Less fits an Int, but
// Greater on a Bool or IfNot on a Float is refused.
bool ModeFitsType(AnimatorConditionMode mode, AnimatorParameterType type) {
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const bool onOff = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    return flag == onOff;
}

const char* ModeName(AnimatorConditionMode mode) {
    switch (mode) {
        case AnimatorConditionMode::If: return "If";
        case AnimatorConditionMode::IfNot: return "IfNot";
        case AnimatorConditionMode::Greater: return "Greater";
        case AnimatorConditionMode::Less: return "Less";
        case AnimatorConditionMode::Equals: return "Equals";
        case AnimatorConditionMode::NotEqual: return "NotEqual";
    }
    return "?";
}

}  // namespace

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string controllerName) : name_(std::move(controllerName)) {}

void AnimatorControllerBuilder::Complain(const std::string& problem) const {
    Debug::LogError(Concat("AnimatorController \"", name_, "\": ", problem));
}

// A repeated name is refused whatever its type, since conditions find their parameter by name
// alone and a second entry could not be reached.
AnimatorControllerBuilder& AnimatorControllerBuilder::AddParameter(AnimatorParameter parameter) {
    const bool taken = std::any_of(parameters_.begin(), parameters_.end(),
                                   [&](const AnimatorParameter& p) { return p.name == parameter.name; });
    if (taken)
        Complain(Concat("parameter \"", parameter.name, "\" is declared twice; the first one stays"));
    else
        parameters_.push_back(std::move(parameter));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool defaultValue) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Bool};
    p.defaultBool = defaultValue;
    return AddParameter(std::move(p));
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int defaultValue) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Int};
    p.defaultInt = defaultValue;
    return AddParameter(std::move(p));
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string name, float defaultValue) {
    AnimatorParameter p{std::move(name), AnimatorParameterType::Float};
    p.defaultFloat = defaultValue;
    return AddParameter(std::move(p));
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name) {
    return AddParameter({std::move(name), AnimatorParameterType::Trigger});
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Layer(std::string name, float weight) {
    PendingLayer layer;
    layer.layer.name = std::move(name);
    layer.layer.defaultWeight = weight;
    layers_.push_back(std::move(layer));
    // Without this, a Loop or ExitTime called right after Layer would find a focus left over from
    // the previous layer.
    focus_ = Focus::None;
    return *this;
}

// A chain may start with State or Transition without calling Layer; the layer is then made here.
// The reference points into layers_, so it must not be kept across another Layer call.
AnimatorControllerBuilder::PendingLayer& AnimatorControllerBuilder::CurrentLayer() {
    if (layers_.empty()) Layer("Base Layer", 1.0f);
    return layers_.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::DefaultState(std::string name) {
    // Kept as a name and looked up in Build; the last call for a layer wins.
    CurrentLayer().defaultState = std::move(name);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name, float lengthSeconds) {
    PendingLayer& layer = CurrentLayer();
    // Dropped before the duplicate check, so settings that follow a refused state are reported
    // instead of changing the state declared before it.
    focus_ = Focus::None;
    const bool taken = std::any_of(layer.layer.states.begin(), layer.layer.states.end(),
                                   [&](const AnimatorState& s) { return s.name == name; });
    if (taken) {
        Complain(
            Concat("state \"", name, "\" is declared twice in layer \"", layer.layer.name, "\"; the first one stays"));
        return *this;
    }
    // Written as a negated comparison so that NaN fails it too; infinity is caught by isfinite.
    if (!(lengthSeconds > 0.0f) || !std::isfinite(lengthSeconds)) {
        Complain(Concat("state \"", name, "\" has length ", lengthSeconds, "; it is 1 s long instead"));
        lengthSeconds = 1.0f;
    }
    AnimatorState state;
    state.name = std::move(name);
    state.length = lengthSeconds;
    // Until Clips replaces it, the state has one clip with its own name and length. It reads
    // state.name because name has been moved from.
    state.clips.push_back({state.name, lengthSeconds});
    layer.layer.states.push_back(std::move(state));
    focus_ = Focus::State;
    return *this;
}

// Gives the state that the latest State call added, or null after logging which setting was
// misplaced. The back() calls cannot meet an empty list, as the focus is State only after a push
// and any new layer clears it. The pointer holds until the next state or layer is added.
AnimatorState* AnimatorControllerBuilder::FocusedState(const char* setting) {
    if (focus_ != Focus::State) {
        Complain(Concat(setting, " must follow State"));
        return nullptr;
    }
    return &layers_.back().layer.states.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Loop(bool on) {
    if (AnimatorState* s = FocusedState("Loop")) s->loop = on;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Speed(float speed) {
    AnimatorState* s = FocusedState("Speed");
    if (!s) return *this;
    // Zero is allowed and NaN is not; a speed of -1 becomes 0 instead of 1, so the mistake shows
    // as a state that stands still.
    if (!(speed >= 0.0f) || !std::isfinite(speed)) {
        Complain(
            Concat("state \"", s->name, "\" has speed ", speed, "; states cannot play backwards, speed 0 instead"));
        speed = 0.0f;
    }
    s->speed = speed;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Event(float normalizedTime, std::string methodName,
                                                            AnimationEventArgument argument) {
    AnimatorState* s = FocusedState("Event");
    if (!s) return *this;
    // NaN fails this test as well. An event at 1.3 moves to 1, while one at -0.2 or NaN moves to
    // 0.
    if (!(normalizedTime >= 0.0f && normalizedTime <= 1.0f)) {
        Complain(Concat("event \"", methodName, "\" of state \"", s->name, "\" is at ", normalizedTime,
                        ", outside the animation; moved to its nearest end"));
        normalizedTime = normalizedTime > 1.0f ? 1.0f : 0.0f;
    }
    AnimationEvent e{normalizedTime, std::move(methodName), std::move(argument)};
    // Keeps the events sorted by time, with equal times in the order they were declared: with
    // events at 0.2, 0.5 and 0.8, a new one at 0.5 goes in third, behind the first 0.5.
    auto at = std::upper_bound(s->events.begin(), s->events.end(), normalizedTime,
                               [](float t, const AnimationEvent& other) { return t < other.normalizedTime; });
    s->events.insert(at, std::move(e));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Clips(std::vector<AnimatorClipInfo> clips) {
    // Replaces the whole list, the default clip included; the state's length stays as State set
    // it, whatever the clips' lengths.
    if (AnimatorState* s = FocusedState("Clips")) s->clips = std::move(clips);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AddTransition(PendingTransition transition) {
    CurrentLayer().transitions.push_back(std::move(transition));
    // From here on Loop, Speed, Event and Clips are refused until the next State, so a state's
    // settings must come before its transitions.
    focus_ = Focus::Transition;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Transition(std::string from, std::string to) {
    PendingTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    return AddTransition(std::move(t));
}

AnimatorControllerBuilder& AnimatorControllerBuilder::FromAnyState(std::string to) {
    PendingTransition t;
    t.fromAnyState = true;
    t.to = std::move(to);
    return AddTransition(std::move(t));
}

// The counterpart of FocusedState for conditions and transition settings: it gives the transition
// added last, or null after logging the misplaced call.
AnimatorControllerBuilder::PendingTransition* AnimatorControllerBuilder::FocusedTransition(const char* setting) {
    if (focus_ != Focus::Transition) {
        Complain(Concat(setting, " must follow Transition or FromAnyState"));
        return nullptr;
    }
    return &layers_.back().transitions.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AddCondition(AnimatorConditionMode mode, std::string parameter,
                                                                   float threshold) {
    // The mode's name doubles as the name of the builder method, so a misplaced Greater is logged
    // as "Greater must follow Transition or FromAnyState". The parameter is not looked up until
    // Build and may be declared later in the chain.
    if (PendingTransition* t = FocusedTransition(ModeName(mode)))
        t->conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
}

// If and IfNot pass a threshold of 0 as a filler, since those modes test a flag and compare with
// no number.
AnimatorControllerBuilder& AnimatorControllerBuilder::If(std::string parameter) {
    return AddCondition(AnimatorConditionMode::If, std::move(parameter), 0.0f);
}
AnimatorControllerBuilder& AnimatorControllerBuilder::IfNot(std::string parameter) {
    return AddCondition(AnimatorConditionMode::IfNot, std::move(parameter), 0.0f);
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Greater(std::string parameter, float threshold) {
    return AddCondition(AnimatorConditionMode::Greater, std::move(parameter), threshold);
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Less(std::string parameter, float threshold) {
    return AddCondition(AnimatorConditionMode::Less, std::move(parameter), threshold);
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Equals(std::string parameter, float threshold) {
    return AddCondition(AnimatorConditionMode::Equals, std::move(parameter), threshold);
}
AnimatorControllerBuilder& AnimatorControllerBuilder::NotEqual(std::string parameter, float threshold) {
    return AddCondition(AnimatorConditionMode::NotEqual, std::move(parameter), threshold);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::ExitTime(float normalizedTime) {
    PendingTransition* t = FocusedTransition("ExitTime");
    if (!t) return *this;
    // Unlike an event's time, an exit time may lie above 1, so 2.5 is kept; negative, NaN and
    // infinite values become 1, the end of the animation.
    if (!(normalizedTime >= 0.0f) || !std::isfinite(normalizedTime)) {
        Complain(Concat("exit time ", normalizedTime, " towards \"", t->to, "\" is not a time; 1 instead"));
        normalizedTime = 1.0f;
    }
    t->hasExitTime = true;
    t->exitTime = normalizedTime;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Duration(float seconds) {
    if (PendingTransition* t = FocusedTransition("Duration")) t->duration = seconds;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::NoSelfTransition() {
    if (PendingTransition* t = FocusedTransition("NoSelfTransition")) t->canTransitionToSelf = false;
    return *this;
}

// Turns the names of one pending transition into indices. On false the transition is dropped as a
// whole, and out may be half filled, so the caller must discard it. The controller needs its
// parameters before this is called, since conditions are looked up there.
bool AnimatorControllerBuilder::Resolve(const PendingLayer& source, const PendingTransition& pending,
                                        const AnimatorController& controller, AnimatorTransition& out) const {
    const std::string from = pending.fromAnyState ? std::string("any state") : Concat("\"", pending.from, "\"");
    const std::string where =
        Concat("transition from ", from, " to \"", pending.to, "\" in layer \"", source.layer.name, "\"");
    // Compares plain state names within this layer, so a transition cannot lead to another layer
    // and "Layer.State" is not split as in AnimatorController::FindState.
    auto findState = [&](const std::string& name) {
        for (size_t i = 0; i < source.layer.states.size(); ++i)
            if (source.layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    };
    out.source = pending.fromAnyState ? AnimatorTransition::kAnyState : findState(pending.from);
    out.destination = findState(pending.to);
    // The source is checked only for named states, so that kAnyState is not taken for a failed
    // lookup.
    if ((!pending.fromAnyState && out.source < 0) || out.destination < 0) {
        Complain(Concat(where, " names a state the layer does not have; left out"));
        return false;
    }
    for (const PendingCondition& c : pending.conditions) {
        const int index = controller.FindParameter(c.parameter);
        if (index < 0) {
            Complain(Concat(where, " tests the unknown parameter \"", c.parameter, "\"; left out"));
            return false;
        }
        // One bad condition drops the whole transition; leaving out just the condition would give
        // a transition that asks for less than was declared.
        if (!ModeFitsType(c.mode, controller.parameters[static_cast<size_t>(index)].type)) {
            Complain(
                Concat(where, ": ", ModeName(c.mode), " does not fit the parameter \"", c.parameter, "\"; left out"));
            return false;
        }
        out.conditions.push_back({c.mode, index, c.threshold});
    }
    // An exit time alone is enough, and so is a single condition.
    if (out.conditions.empty() && !pending.hasExitTime) {
        Complain(Concat(where, " has neither conditions nor an exit time and could never be taken; left out"));
        return false;
    }
    out.hasExitTime = pending.hasExitTime;
    out.exitTime = pending.exitTime;
    out.duration = pending.duration;
    out.canTransitionToSelf = pending.canTransitionToSelf;
    return true;
}

// Works on copies and leaves the builder as it was, so it can be called again, also after more
// calls in the chain; each call logs the problems it finds anew and returns a separate controller.
std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::Build() const {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name_;
    // Must come before the layers, because Resolve stores positions in this list. Parameters keep
    // their order of declaration, so the first has index 0.
    controller->parameters = parameters_;
    for (const PendingLayer& pending : layers_) {
        AnimatorLayer layer = pending.layer;
        // The first layer has full weight whatever was asked: Layer("Base", 0.5f) as the first
        // call still gives 1, while a second layer keeps its 0.5.
        if (controller->layers.empty()) layer.defaultWeight = 1.0f;
        // The layer is kept even so, since leaving it out would shift the indices of the layers
        // after it.
        if (layer.states.empty()) Complain(Concat("layer \"", layer.name, "\" has no states"));
        // With no default named, or one that is not found, layer.defaultState keeps its initial
        // value. A found one becomes its position, so naming the third state gives 2.
        if (!pending.defaultState.empty()) {
            auto it = std::find_if(layer.states.begin(), layer.states.end(),
                                   [&](const AnimatorState& s) { return s.name == pending.defaultState; });
            if (it == layer.states.end())
                Complain(Concat("default state \"", pending.defaultState, "\" of layer \"", layer.name,
                                "\" does not exist; the first state is the default"));
            else
                layer.defaultState = static_cast<int>(it - layer.states.begin());
        }
        for (const PendingTransition& t : pending.transitions) {
            AnimatorTransition resolved;
            // Indices found in the pending layer hold for the copy, as both list the states in the
            // same order. Transitions that resolve keep their order of declaration.
            if (Resolve(pending, t, *controller, resolved)) layer.transitions.push_back(std::move(resolved));
        }
        controller->layers.push_back(std::move(layer));
    }
    return controller;
}

}  // namespace engine
