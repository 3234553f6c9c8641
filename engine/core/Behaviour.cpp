/*
 * Gives behaviours their enabled switch, routines, delayed calls and calls by name, mostly by
 * passing requests to the current engine and its scheduler with this behaviour as the owner.
 * Starting a routine or a delayed call requires an active object, though not an enabled behaviour.
 * Calls by name go through the class's method table, and an argument of the wrong kind is reported
 * but does not block the call.
 */
#include "engine/core/Behaviour.h"

#include <iterator>
#include <set>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunStatic.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Set before the engine is told, because BehaviourEnabledChanged reads it to choose between
    // enabling and disabling.
    enabled_ = on;
    Engine::Current().BehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError(
            Concat("Routine ", name, " couldn't be started because the game object '", this->name(), "' is inactive!"));
        return {};
    }
    return Engine::Current().scheduler().Start(this, std::move(name), std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (handle) Engine::Current().scheduler().Stop(handle);
}

void Behaviour::StopRoutine(std::string_view name) { Engine::Current().scheduler().Stop(this, name); }

void Behaviour::StopAllRoutines() { Engine::Current().scheduler().StopAll(this); }

// A single call is a repeating one with rate 0.
void Behaviour::Invoke(std::string method, float delay) { InvokeRepeating(std::move(method), delay, 0.0f); }

void Behaviour::InvokeRepeating(std::string method, float delay, float repeatRate) {
    if (!HasMethod(method)) {
        Debug::LogError(
            Concat("Trying to Invoke method: ", TypeName(typeid(*this)), ".", method, " couldn't be called."));
        return;
    }
    // Deactivation has already ended this behaviour's calls (also when asked from OnDisable): a call
    // accepted now would run on the inactive object.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError(
            Concat("Invoke ", method, " couldn't be called because the game object '", this->name(), "' is inactive!"));
        return;
    }
    Engine::Current().scheduler().Invoke(this, std::move(method), delay, repeatRate);
}

void Behaviour::CancelInvoke() { Engine::Current().scheduler().CancelInvoke(this); }
void Behaviour::CancelInvoke(std::string_view method) { Engine::Current().scheduler().CancelInvoke(this, method); }
bool Behaviour::IsInvoking() const { return Engine::Current().scheduler().IsInvoking(this); }
bool Behaviour::IsInvoking(std::string_view method) const {
    return Engine::Current().scheduler().IsInvoking(this, method);
}

const MethodTable& Behaviour::Methods() const {
    // Static because a reference is returned; a class without its own table finds no method here.
    static const MethodTable none;
    return none;
}

namespace {
// Each method and kind of wrong argument is reported once a run: a binding in a button or an animation
// event would otherwise log the same line every time it fires.
RunStatic<std::set<std::pair<const MethodTable::Method*, size_t>>> reportedWrongArguments;

// The names stand in the order of Value's alternatives, as index() picks one; the assertion checks
// their number but not their order.
const char* KindOf(const Value& v) {
    static constexpr const char* kKinds[] = {"nothing", "bool", "int", "float", "text", "object", "Vector2", "Vector3"};
    static_assert(std::size(kKinds) == std::variant_size_v<Value>);
    return kKinds[v.index()];
}
}  // namespace

bool Behaviour::CallMethod(std::string_view method, const Value& argument, std::string_view context) {
    const MethodTable::Method* found = Methods().Find(method);
    if (!found) {
        Debug::LogError(Concat(context, ": ", TypeName(typeid(*this)), " has no method named \"", method, "\""));
        return false;
    }
    // The insert runs only for a refused argument and succeeds once per method and kind: text
    // passed twice to one method logs once, and a refused int passed later logs again.
    if (!found->accepts(argument) && reportedWrongArguments.get().insert({found, argument.index()}).second)
        Debug::LogError(Concat("Binding error: ", TypeName(typeid(*this)), ".", method, " takes ", found->parameter,
                               " but ", context, " passes ", KindOf(argument), "; it gets the default value"));
    // The view need not end in a null character, so a temporary string supplies one and lives
    // until Guard returns.
    return Engine::Current().Guard(this, std::string(method).c_str(), [&] { found->call(*this, argument); });
}

}  // namespace engine
