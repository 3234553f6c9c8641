/*
 * Plays an animator controller over time: each layer runs one state, and an advance moves its
 * clock, gathers the events passed and may switch state. Parameter setters write values at once,
 * while Play leaves a request that AdvanceLayer applies before it tests transitions against those
 * values. The vectors values_ and layers_ run parallel to the controller's parameters and layers,
 * so Rebind must follow every change of controller. Event handling comes last, once all layers
 * have moved.
 */
#include "engine/animation/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/Debug.h"
#include "engine/platform/Time.h"

namespace engine {

namespace {

// Longer single advances or play positions are not meaningful and would overflow the arithmetic.
constexpr double kMaxSeconds = 1.0e6;
// A huge advance over a very short looping state would otherwise fire an event millions of times.
constexpr int64_t kMaxPassesPerAdvance = 1000;

// At least one microsecond, so a state of zero length cannot cause a division by zero in Passes or
// in the state info.
int64_t LengthOf(const AnimatorState& state) { return std::max<int64_t>(1, SecondsToMicros(state.length)); }

// Turns pass units into microseconds: 2.5 in a state of 1 s gives 2500000, halfway through the
// third pass. Negative input gives 0.
int64_t PointIn(double normalizedTime, int64_t length) {
    return std::llround(std::clamp(normalizedTime, 0.0, kMaxSeconds) * static_cast<double>(length));
}

// Integer division in C++ rounds toward zero, so -1 / 4 is 0 where the floor is -1. The divisor
// must be positive, since only the sign of a is tested.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}

// Negating twice turns the floor into a ceiling: for 5 and 4, the floor of -5/4 is -2, which gives
// 2.
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// The passes k of a point that an advance from `from` to `to` crosses: from < k * length + point <= to
// (from <= ... when the start counts). Only k == 0 exists unless the point repeats every pass.
std::pair<int64_t, int64_t> Passes(int64_t from, int64_t to, bool startCounts, int64_t point, int64_t length,
                                   bool repeats) {
    // With length 100 and point 30, an advance from 50 to 250 gives first = 0 + 1 and last = 2:
    // the point is crossed at 130 and 230. From exactly 30, pass 0 is included only when the start
    // counts.
    int64_t first = startCounts ? CeilDiv(from - point, length) : FloorDiv(from - point, length) + 1;
    int64_t last = FloorDiv(to - point, length);
    // Passes before the state's start do not exist: at time 0 with the start counting, a point at
    // the very end of a pass would give -1.
    first = std::max<int64_t>(first, 0);
    if (!repeats) last = std::min<int64_t>(last, 0);
    // Over the limit, the earliest passes are kept. Callers read first > last as no crossing.
    last = std::min(last, first + kMaxPassesPerAdvance - 1);
    return {first, last};
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

// A null controller is allowed and leaves the machine with no layers and no parameters.
AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    Rebind();
}

void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// The played-states record and the event handler survive; the default states entered here are
// appended to the record.
void AnimatorStateMachine::Rebind() {
    values_.clear();
    // Emptying first makes the resize below build fresh entries; resizing alone would keep old
    // times and pending plays.
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    layers_.resize(controller_->layers.size());
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayer& layer = controller_->layers[l];
        layers_[l].weight = l == 0 ? 1.0f : layer.defaultWeight;
        // Such a layer keeps state -1, so CurrentState gives null and AdvanceLayer leaves it
        // alone.
        if (layer.states.empty()) continue;
        const bool valid = layer.defaultState >= 0 && layer.defaultState < static_cast<int>(layer.states.size());
        Enter(l, valid ? layer.defaultState : 0, 0);
    }
}

// Common lookup behind the getters and setters. The index it returns is valid for both the
// controller's parameters and values_.
int AnimatorStateMachine::Parameter(std::string_view name, AnimatorParameterType type, const char* operation) const {
    if (!controller_) {
        Debug::LogWarning(Concat("Animator: ", operation, "(\"", name, "\") without a controller"));
        return -1;
    }
    const int index = controller_->FindParameter(name);
    if (index >= 0) {
        const AnimatorParameterType actual = controller_->parameters[static_cast<size_t>(index)].type;
        // A trigger keeps its flag in the same field as a bool, so SetBool and GetBool accept one.
        // The reverse is refused: SetTrigger on a plain bool only logs.
        if (actual == type || (type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger))
            return index;
    }
    Debug::LogWarning(Concat("Animator \"", controller_->name, "\": ", operation, " finds no ", TypeName(type),
                             " parameter \"", name, "\""));
    return -1;
}

void AnimatorStateMachine::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0)
        values_[static_cast<size_t>(i)].b = value;
}

void AnimatorStateMachine::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
        values_[static_cast<size_t>(i)].i = value;
}

void AnimatorStateMachine::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0)
        values_[static_cast<size_t>(i)].f = value;
}

// The flag stays raised over any number of advances until a transition that tests it is taken, or
// something lowers it.
void AnimatorStateMachine::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
        values_[static_cast<size_t>(i)].b = true;
}

void AnimatorStateMachine::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
        values_[static_cast<size_t>(i)].b = false;
}

// A failed lookup reads as false, just as the numeric getters give 0, so callers cannot tell it
// from a real value.
bool AnimatorStateMachine::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

int AnimatorStateMachine::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}

float AnimatorStateMachine::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}

// Accepts a parameter of any type and logs no warning, unlike the getters.
bool AnimatorStateMachine::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// Without a controller there are no layers, so this fails for every index. Callers may therefore
// use controller_ freely once it passes.
bool AnimatorStateMachine::CheckLayer(int layer, const char* operation) const {
    if (layer >= 0 && layer < LayerCount()) return true;
    Debug::LogWarning(Concat("Animator \"", controller_ ? controller_->name : std::string(), "\": ", operation,
                             " on layer ", layer, ", which does not exist"));
    return false;
}

void AnimatorStateMachine::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer == -1) {
        for (int l = 0; l < LayerCount(); ++l)
            if (HasState(l, stateName)) {
                layer = l;
                break;
            }
    }
    // If the search above found nothing, layer is still -1 here. The lookup has to give a negative
    // result for a layer that does not exist, because layers_ is indexed with it below.
    const int state = controller_ ? controller_->FindState(layer, stateName) : -1;
    if (state < 0) {
        Debug::LogWarning(Concat("Animator \"", controller_ ? controller_->name : std::string(),
                                 "\": Play finds no state \"", stateName, "\" on layer ", layer));
        return;
    }
    // A second Play on the same layer before the next Advance replaces the first.
    layers_[static_cast<size_t>(layer)].pending = {state, normalizedTime};
}

// Needs a controller and a valid state index, as the name is read without a check. Entering the
// current state again restarts it and adds another record entry.
void AnimatorStateMachine::Enter(size_t layer, int state, int64_t time) {
    LayerRun& run = layers_[layer];
    run.state = state;
    run.time = time;
    // Lets a point exactly at the entry time count, so an event at 0 fires in the first advance
    // after entry.
    run.fresh = true;
    if (played_.size() >= kPlayedLimit) played_.pop_front();
    played_.push_back(controller_->layers[layer].states[static_cast<size_t>(state)].name);
}

void AnimatorStateMachine::Advance(float deltaSeconds) {
    if (!controller_) return;
    // The fired events point into the controller; a handler that swaps controllers must not free it.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    const int64_t delta = SecondsToMicros(deltaSeconds);
    std::vector<FiredEvent> fired;
    // Events are sorted within a layer only: those of layer 0 reach the handler before those of
    // layer 1, even if they lie later in time.
    for (size_t l = 0; l < layers_.size(); ++l) AdvanceLayer(l, delta, fired);
    if (fired.empty() || !eventHandler_) return;
    // From here on only locals: a handler may destroy the animator that owns this machine.
    const EventHandler handler = eventHandler_;
    for (const FiredEvent& f : fired) handler(f.event->methodName, f.event->argument);
}

// The order matters: a pending play picks the state, its time moves on, its events are collected,
// and only then may a transition leave it. Events passed in the final advance therefore still
// fire.
void AnimatorStateMachine::AdvanceLayer(size_t l, int64_t delta, std::vector<FiredEvent>& fired) {
    LayerRun& run = layers_[l];
    const AnimatorLayer& layer = controller_->layers[l];
    if (run.pending.state >= 0) {
        // Clears the request as it is taken, so it is applied once.
        const PendingPlay play = std::exchange(run.pending, PendingPlay{});
        // The default time with the state already playing falls through and lets it run on; any
        // other request enters the state, even the same one.
        if (play.normalizedTime != kKeepTime || play.state != run.state) {
            // The default time is minus infinity, so a newly entered state starts at 0.
            const float t = std::isfinite(play.normalizedTime) ? play.normalizedTime : 0.0f;
            Enter(l, play.state, PointIn(t, LengthOf(layer.states[static_cast<size_t>(play.state)])));
        }
    }
    const AnimatorState* state = CurrentState(static_cast<int>(l));
    if (!state) return;

    const int64_t length = LengthOf(*state);
    const int64_t from = run.time;
    // A negative speed counts as 0, which holds the state still instead of running it backwards.
    const int64_t to = from + std::llround(static_cast<double>(delta) * std::max(0.0f, state->speed));
    // Read before the flag is cleared, since the exit times below need it as well as the events.
    const bool startCounts = run.fresh;
    run.fresh = false;
    run.time = to;

    const size_t firstFired = fired.size();
    for (const AnimationEvent& e : state->events) {
        const int64_t point = PointIn(std::clamp(e.normalizedTime, 0.0f, 1.0f), length);
        // In a looping state of 1 s, an event at 0.25 fires three times in an advance from 0 to
        // 2.5 s: at 0.25, 1.25 and 2.25. Without looping, time still grows past the length but the
        // event fires once.
        const auto [first, last] = Passes(from, to, startCounts, point, length, state->loop);
        for (int64_t k = first; k <= last; ++k) fired.push_back({k * length + point, &e});
    }
    // Events were gathered one by one with all their passes, giving for instance 0.25, 1.25, 0.75,
    // 1.75. Only this layer's part is sorted, and ties keep the state's own event order.
    std::stable_sort(fired.begin() + static_cast<std::ptrdiff_t>(firstFired), fired.end(),
                     [](const FiredEvent& a, const FiredEvent& b) { return a.at < b.at; });

    // An exit time must be crossed in this very advance; having passed it earlier does not count.
    // Below 1 it comes round in each pass, looping or not, so 0.75 also matches at 1.75. From 1
    // upward it is crossed once, and conditions that come true later miss it.
    auto exitPassed = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        const auto [first, last] =
            Passes(from, to, startCounts, PointIn(t.exitTime, length), length, t.exitTime < 1.0f);
        return first <= last;
    };
    const int states = static_cast<int>(layer.states.size());
    // Transitions from any state go before those of the current state; within each group the first
    // one that qualifies wins.
    for (const bool anyState : {true, false}) {
        for (const AnimatorTransition& t : layer.transitions) {
            if (anyState != (t.source == AnimatorTransition::kAnyState)) continue;
            if (!anyState && t.source != run.state) continue;
            if (t.destination < 0 || t.destination >= states) continue;
            if (anyState && !t.canTransitionToSelf && t.destination == run.state) continue;
            if (!exitPassed(t) || !ConditionsHold(t)) continue;
            // Only the transition taken uses up its triggers. Values are shared by all layers, so
            // a later layer in the same Advance no longer sees them raised.
            ConsumeTriggers(t);
            // The new state starts at 0 and time left over from this advance is dropped. Returning
            // here keeps it to one transition per layer.
            Enter(l, t.destination, 0);
            return;
        }
    }
}

// All conditions must hold, so a transition without conditions passes. A parameter index out of
// range fails the whole transition.
bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        if (c.parameter < 0 || c.parameter >= static_cast<int>(values_.size())) return false;
        const ParameterValue& v = values_[static_cast<size_t>(c.parameter)];
        const bool isInt = controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Int;
        // A double holds every int exactly, whereas 16777217 as a float would become 16777216 and
        // could wrongly equal a threshold.
        const double number = isInt ? static_cast<double>(v.i) : static_cast<double>(v.f);
        const double threshold = c.threshold;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater: holds = number > threshold; break;
            case AnimatorConditionMode::Less: holds = number < threshold; break;
            case AnimatorConditionMode::Equals: holds = number == threshold; break;
            case AnimatorConditionMode::NotEqual: holds = number != threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Plain bools tested by the transition keep their value; only triggers are lowered.
void AnimatorStateMachine::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions) {
        if (c.parameter < 0 || c.parameter >= static_cast<int>(values_.size())) continue;
        if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)].b = false;
    }
}

// Null for a missing layer or one without a state. The pointer leads into the controller and lasts
// only as long as that does.
const AnimatorState* AnimatorStateMachine::CurrentState(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return nullptr;
    const int state = layers_[static_cast<size_t>(layer)].state;
    const auto& states = controller_->layers[static_cast<size_t>(layer)].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[static_cast<size_t>(state)];
}

std::string AnimatorStateMachine::GetLayerName(int layer) const {
    if (!CheckLayer(layer, "GetLayerName")) return {};
    return controller_->layers[static_cast<size_t>(layer)].name;
}

float AnimatorStateMachine::GetLayerWeight(int layer) const {
    if (!CheckLayer(layer, "GetLayerWeight")) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

// The weight is only stored and reported: Advance moves a layer on and fires its events whatever
// it weighs.
void AnimatorStateMachine::SetLayerWeight(int layer, float weight) {
    if (CheckLayer(layer, "SetLayerWeight")) layers_[static_cast<size_t>(layer)].weight = weight;
}

bool AnimatorStateMachine::HasState(int layer, std::string_view stateName) const {
    return controller_ && controller_->FindState(layer, stateName) >= 0;
}

AnimatorStateInfo AnimatorStateMachine::GetCurrentAnimatorStateInfo(int layer) const {
    if (!CheckLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    const AnimatorState* state = CurrentState(layer);
    // The empty info has no name, so its IsName matches nothing.
    if (!state) return {};
    AnimatorStateInfo info;
    info.name = state->name;
    info.fullPath = Concat(controller_->layers[static_cast<size_t>(layer)].name, ".", state->name);
    info.normalizedTime = static_cast<float>(static_cast<double>(layers_[static_cast<size_t>(layer)].time) /
                                             static_cast<double>(LengthOf(*state)));
    // At speed 2 a state of 1 s takes 0.5 s. A speed of 0 or less reports the plain length and
    // avoids dividing by zero.
    info.length = state->speed > 0.0f ? state->length / state->speed : state->length;
    info.speed = state->speed;
    info.loop = state->loop;
    return info;
}

std::vector<AnimatorClipInfo> AnimatorStateMachine::GetCurrentAnimatorClipInfo(int layer) const {
    if (!CheckLayer(layer, "GetCurrentAnimatorClipInfo")) return {};
    const AnimatorState* state = CurrentState(layer);
    return state ? state->clips : std::vector<AnimatorClipInfo>{};
}

int AnimatorStateMachine::GetCurrentAnimatorClipInfoCount(int layer) const {
    if (!CheckLayer(layer, "GetCurrentAnimatorClipInfoCount")) return 0;
    const AnimatorState* state = CurrentState(layer);
    return state ? static_cast<int>(state->clips.size()) : 0;
}

// Compares bare state names on all layers, so "Layer.State" does not match. States pushed out by
// the record's limit are no longer found.
bool AnimatorStateMachine::HasPlayed(std::string_view stateName) const {
    return std::find(played_.begin(), played_.end(), stateName) != played_.end();
}

}  // namespace engine
