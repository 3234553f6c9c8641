/*
 * Checks bindings to methods by name and calls them. A bad binding is logged and thrown by the
 * check, while a call whose target is gone does nothing.
 */
#include "engine/Event.h"

namespace engine::detail {

void ThrowBadBinding(const std::string& what) {
    Debug::LogError(what);
    throw BindingError(what);
}

void CheckBinding(const Behaviour* target, const std::string& method) {
    if (!target) ThrowBadBinding(Concat("Binding of \"", method, "\" has no target"));
    if (!target->HasMethod(method))
        ThrowBadBinding(Concat("Binding: ", TypeName(typeid(*target)), " has no method named \"", method, "\""));
}

void InvokePersistent(const PersistentCall& call, const Value& dynamicArgument) {
    Behaviour* target = call.target.get();
    if (!target) return;  // its object is gone
    // A stored argument wins over the event's own, which is passed only when none was stored.
    const bool fixed = !std::holds_alternative<std::monostate>(call.argument);
    target->CallMethod(call.method, fixed ? call.argument : dynamicArgument, "Event");
}

}  // namespace engine::detail
