#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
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

void Behaviour::Invoke(std::string method, float delay) { InvokeRepeating(std::move(method), delay, 0.0f); }

void Behaviour::InvokeRepeating(std::string method, float delay, float repeatRate) {
    if (!HasMethod(method)) {
        Debug::LogError(
            Concat("Trying to Invoke method: ", TypeName(typeid(*this)), ".", method, " couldn't be called."));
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
    static const MethodTable none;
    return none;
}

bool Behaviour::CallMethod(std::string_view method, const Value& argument, std::string_view context) {
    const MethodTable::Call* call = Methods().Find(method);
    if (!call) {
        Debug::LogError(Concat(context, ": ", TypeName(typeid(*this)), " has no method named \"", method, "\""));
        return false;
    }
    return Engine::Current().Guard(this, std::string(method).c_str(), [&] { (*call)(*this, argument); });
}

}  // namespace engine
