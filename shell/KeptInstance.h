#pragma once

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/platform/Debug.h"

namespace shell {

// For the components of which a run keeps exactly one (the global-state holder, the global sound, the
// advert wrapper). The first one created claims the place and keeps its object across scene loads. A copy
// that a revisited scene brings along switches its object off at once, so that nothing of it (its children's
// sounds included) starts, and destroys it; it returns false and must do nothing more.
template <class T>
bool ClaimKeptInstance(engine::Ref<T>& kept, T* self) {
    if (kept && kept.get() != self) {
        engine::Debug::Log(
            engine::Concat(engine::TypeName(typeid(T)), ": one is kept already, the copy in the scene removes itself"));
        self->gameObject()->SetActive(false);
        engine::Object::Destroy(self->gameObject());
        return false;
    }
    kept = self;
    engine::Object::DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace shell
