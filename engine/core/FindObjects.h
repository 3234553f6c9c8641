#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// The first component of type T on an active object, in creation order.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    Engine::Current().ForEachComponent([&](Component* c) {
        if (found || !c->gameObject()->activeInHierarchy()) return;
        found = dynamic_cast<T*>(c);
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    Engine::Current().ForEachComponent([&](Component* c) {
        if (!c->gameObject()->activeInHierarchy()) return;
        if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    });
    return out;
}

}  // namespace engine
