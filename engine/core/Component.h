#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class Behaviour;

// Something attached to a game object. Copyable through `ComponentOf` so that Instantiate can copy it.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    void SendMessage(std::string_view method, const Value& argument = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

    virtual std::unique_ptr<Component> Clone() const = 0;
    // This component as a behaviour, or nullptr: asked of every component attached, without a cast's search.
    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    // Called once the component is attached to its object (before any lifecycle call).
    virtual void OnAttached() {}
    // Called just before the component is freed (after OnDestroy for behaviours).
    virtual void OnDetaching() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Cloner;
    GameObject* gameObject_ = nullptr;
};

// CRTP base that gives a component class its copy for Instantiate.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
