#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Errors.h"
#include "engine/core/ListenerList.h"
#include "engine/platform/Debug.h"

namespace engine {

// A call bound in scene data: a target (a behaviour, or a game object for "SetActive"), a method name and
// an optional fixed argument. A target that lives outside the scene (a manager kept across scene loads) is
// found by `findTarget` each time the call is invoked instead.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    Value argument;
    Object* (*findTarget)() = nullptr;
};

namespace detail {
void InvokePersistent(const PersistentCall& call, const Value& dynamicArgument);
void CheckBinding(const Object* target, const std::string& method);
void CheckBinding(const std::type_info& type, const MethodTable& methods, const std::string& method);
[[noreturn]] void ThrowBadBinding(const std::string& what);

inline Value FirstAsValue() { return Value(); }
template <class A>
Value FirstAsValue(const A& a) {
    using P = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<P, bool> || std::is_same_v<P, int> || std::is_same_v<P, float> ||
                  std::is_same_v<P, std::string>)
        return Value(a);
    else
        return Value();
}
template <class A, class B, class... Rest>
Value FirstAsValue(const A&, const B&, const Rest&...) {
    return Value();
}
}  // namespace detail

// An event with listeners added by code and calls bound by scene data. Invoking calls every bound call,
// then every code listener, once each, in order (a listener removed during the call is skipped, see
// ListenerList). Copies (Instantiate) keep only the bound calls.
template <class... Args>
class Event {
public:
    using Listener = typename ListenerList<Args...>::Listener;
    using ListenerId = typename ListenerList<Args...>::Id;

    Event() = default;
    Event(const Event& o) : persistent_(o.persistent_) {}
    Event& operator=(const Event& o) {
        persistent_ = o.persistent_;
        listeners_.Clear();
        return *this;
    }

    ListenerId AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(ListenerId id) { listeners_.Remove(id); }
    // Removes the listeners added by code; the calls bound in scene data stay.
    void RemoveAllListeners() { listeners_.Clear(); }

    // Scene data: binds `method` of `target`, optionally with a fixed argument. A name the target's class
    // lacks throws BindingError, so a misspelt binding fails as the scene is built.
    void AddPersistentListener(Object* target, std::string method, Value argument = {}) {
        detail::CheckBinding(target, method);
        persistent_.push_back({Ref<Object>(target), std::move(method), std::move(argument)});
    }
    // Scene data: binds `method` of whatever `T::Instance()` names when the event is invoked, so the binding
    // works whether or not that object exists yet while the scene is built; nothing is called while there is
    // none. A name T lacks throws BindingError, as above.
    template <class T>
    void AddPersistentInstanceListener(std::string method, Value argument = {}) {
        detail::CheckBinding(typeid(T), T::OwnMethods(), method);
        persistent_.push_back({{}, std::move(method), std::move(argument), []() -> Object* { return T::Instance(); }});
    }

    void Invoke(Args... args) {
        const Value dynamic = detail::FirstAsValue(args...);
        std::vector<PersistentCall> bound = persistent_;
        for (const PersistentCall& call : bound) detail::InvokePersistent(call, dynamic);
        listeners_.Emit("Exception in an event listener: ", args...);
    }

    size_t GetPersistentEventCount() const { return persistent_.size(); }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    size_t listenerCount() const { return listeners_.size(); }

private:
    std::vector<PersistentCall> persistent_;
    ListenerList<Args...> listeners_;
};

}  // namespace engine
