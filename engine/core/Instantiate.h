#pragma once

#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Copies an object's subtree with its components, last among `parent`'s children (or a root), named as the
// original plus " (Clone)". References inside the copy that point into the copied subtree point to the copies.
// For a component, its object is copied and the matching component of the copy is returned.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is empty");
        return nullptr;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        return Engine::Current().Instantiate(original, parent);
    } else {
        static_assert(std::is_base_of_v<Component, T>);
        const GameObject* source = original->gameObject();
        const auto& list = source->components();
        size_t index = 0;
        while (index < list.size() && list[index].get() != original) ++index;
        GameObject* copy = Engine::Current().Instantiate(source, parent);
        return copy && index < copy->components().size() ? dynamic_cast<T*>(copy->components()[index].get()) : nullptr;
    }
}

template <class T>
T* Instantiate(const T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    T* copy = Instantiate(original, parent);
    if (copy) {
        Transform* t = copy->transform();
        t->SetPosition(position);
        t->SetRotation(rotation);
    }
    return copy;
}

template <class T>
T* Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
    return Instantiate(original.get(), parent);
}

}  // namespace engine
