#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider2D;
struct Scene;

// A component with an enabled switch that the engine drives through the lifecycle callbacks.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    ~Behaviour() override;

    Behaviour* AsBehaviour() override { return this; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Lower runs first within each phase; ties go by creation order.
    virtual int ExecutionOrder() const { return 0; }

    // Which of FixedUpdate, Update and LateUpdate the class overrides (bits 0, 1, 2); the engine calls only
    // those, so the many behaviours without per-frame work cost nothing per frame.
    enum FramePhase : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kEveryPhase = 7 };
    virtual uint8_t FramePhases() const { return kEveryPhase; }

    // Lifecycle, called by the engine when overridden.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnPostRender() {}
    virtual void OnSceneLoaded(const Scene& /*scene*/) {}

    // Routines belong to this behaviour: they end when it is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Delayed calls by method name.
    void Invoke(std::string method, float delay);
    void InvokeRepeating(std::string method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // The operations of this behaviour's class reachable by name.
    virtual const MethodTable& Methods() const;
    bool HasMethod(std::string_view method) const { return Methods().Has(method); }
    // Calls a named method; logs an error naming `context` and returns false when the class lacks it.
    bool CallMethod(std::string_view method, const Value& argument = {}, std::string_view context = "Call");

private:
    friend class Engine;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool pendingStart_ = false;
    bool destroyed_ = false;
    size_t updateSlot_[4] = {SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};  // indexes in the engine's call lists
};

namespace detail {
// True when `Derived` (or a base between it and Behaviour) overrides the frame callback.
template <class Derived>
constexpr uint8_t OverriddenPhases() {
    using Plain = void (Behaviour::*)();
    uint8_t phases = 0;
    if constexpr (!std::is_same_v<decltype(&Derived::FixedUpdate), Plain>) phases |= Behaviour::kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&Derived::Update), Plain>) phases |= Behaviour::kUpdate;
    if constexpr (!std::is_same_v<decltype(&Derived::LateUpdate), Plain>) phases |= Behaviour::kLateUpdate;
    return phases;
}

template <class Self>
concept HasOwnMethods = requires(MethodRegistrar<Self>& r) {
    Self::RegisterMethods(r);
};

template <class Derived, class Base>
const MethodTable& MethodsOf() {
    static const MethodTable table = [] {
        MethodTable t;
        if constexpr (!std::is_same_v<Base, Behaviour>) t = Base::OwnMethods();
        if constexpr (HasOwnMethods<Derived>) {
            MethodRegistrar<Derived> registrar(t);
            Derived::RegisterMethods(registrar);
        }
        return t;
    }();
    return table;
}
}  // namespace detail

// CRTP base of every behaviour class: gives it its copy for Instantiate and its named-method table.
// A class lists its named methods in `static void RegisterMethods(engine::MethodRegistrar<Self>& m)`;
// those of its base classes are included.
template <class Derived, class Base = Behaviour>
class BehaviourOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    const MethodTable& Methods() const override { return detail::MethodsOf<Derived, Base>(); }
    uint8_t FramePhases() const override { return detail::OverriddenPhases<Derived>(); }

    static const MethodTable& OwnMethods() { return detail::MethodsOf<Derived, Base>(); }
};

}  // namespace engine
