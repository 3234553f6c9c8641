#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// While a subtree is copied, references into the original subtree are redirected to the copies.
using SlotMap = std::unordered_map<const ObjectSlot*, std::shared_ptr<ObjectSlot>>;
extern thread_local const SlotMap* activeSlotMap;

inline std::shared_ptr<ObjectSlot> Remap(const std::shared_ptr<ObjectSlot>& slot) {
    if (activeSlotMap && slot) {
        auto it = activeSlotMap->find(slot.get());
        if (it != activeSlotMap->end()) return it->second;
    }
    return slot;
}
[[noreturn]] void ThrowMissing(const std::type_info& type);
}  // namespace detail

// A weak handle to an object or component. Reads empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : slot_(target ? static_cast<const Object*>(target)->slot() : nullptr) {}
    Ref(const Ref& other) : slot_(detail::Remap(other.slot_)) {}
    Ref(Ref&&) noexcept = default;
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : slot_(detail::Remap(other.slot())) {}
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    Ref& operator=(T* target) { return *this = Ref(target); }

    T* get() const {
        Object* o = slot_ ? slot_->object : nullptr;
        return o ? static_cast<T*>(o) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) detail::ThrowMissing(typeid(T));
        return p;
    }
    T& operator*() const { return *operator->(); }

    // Cast to a derived type; empty when the target is not of that type.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    const std::shared_ptr<ObjectSlot>& slot() const { return slot_; }

private:
    std::shared_ptr<ObjectSlot> slot_;
};

}  // namespace engine
