/*
 * Checks scene-data bindings when they are added and carries them out when the event is invoked. A
 * bad name is logged and thrown at binding time, so the invoke path does not check names again.
 */
#include "engine/core/Event.h"

#include "engine/core/GameObject.h"

namespace engine::detail {

void ThrowBadBinding(const std::string& what) {
    Debug::LogError(what);
    throw BindingError(what);
}

namespace {
// What scene data can call on a game object itself.
constexpr const char* kGameObjectMethod = "SetActive";
}  // namespace

void CheckBinding(const Object* target, const std::string& method) {
    if (!target) ThrowBadBinding(Concat("Binding of \"", method, "\" has no target"));
    if (auto* b = dynamic_cast<const Behaviour*>(target)) {
        // The table comes from the object itself, while `typeid(*b)` only names its runtime class
        // in the error text.
        CheckBinding(typeid(*b), b->Methods(), method);
    } else if (dynamic_cast<const GameObject*>(target)) {
        if (method != kGameObjectMethod)
            ThrowBadBinding(Concat("Binding: a game object has no method named \"", method, "\""));
    } else {
        ThrowBadBinding(Concat("Binding of \"", method, "\": the target is neither a behaviour nor a game object"));
    }
}

void CheckBinding(const std::type_info& type, const MethodTable& methods, const std::string& method) {
    if (!methods.Has(method))
        ThrowBadBinding(Concat("Binding: ", TypeName(type), " has no method named \"", method, "\""));
}

void InvokePersistent(const PersistentCall& call, const Value& dynamicArgument) {
    Object* target = call.findTarget ? call.findTarget() : call.target.get();
    if (!target) return;  // its object is gone, or the kept one does not exist (yet)
    // An empty stored argument means none was fixed, so the event's own is passed. With a fixed
    // `false`, an event invoked with `true` still passes `false`.
    const Value& argument = std::holds_alternative<std::monostate>(call.argument) ? dynamicArgument : call.argument;
    if (auto* b = dynamic_cast<Behaviour*>(target))
        b->CallMethod(call.method, argument, "Event");
    else if (auto* go = dynamic_cast<GameObject*>(target))
        go->SetActive(ArgumentAs<bool>(argument));
}

}  // namespace engine::detail
