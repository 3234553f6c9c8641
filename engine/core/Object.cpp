/*
 * Gives each object its id and the shared cell that references read through, so clearing one
 * pointer empties them all at once. The static destroy calls only forward to the current Engine.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {
thread_local const SlotMap* activeSlotMap = nullptr;

void ThrowMissing(const std::type_info& type) {
    throw MissingReference(std::string("The reference to a ") + TypeName(type) +
                           " is empty: the object was destroyed or never assigned");
}
}  // namespace detail

static uint64_t NextInstanceId() {
    static uint64_t next = 0;
    return ++next;
}

Object::Object() : id_(NextInstanceId()), slot_(std::make_shared<ObjectSlot>()) { slot_->object = this; }

Object::Object(const Object&) : Object() {}

Object::~Object() {
    // Once another object has adopted this cell, the cell points there and must not be emptied.
    if (slot_->object == this) slot_->object = nullptr;
}

void Object::AdoptSlot(std::shared_ptr<ObjectSlot> slot) {
    // References made through the old cell read empty from here on; those on the adopted cell now
    // reach this object.
    slot_->object = nullptr;
    slot_ = std::move(slot);
    slot_->object = this;
}

void Object::Destroy(Object* object, float delay) { Engine::Current().Destroy(object, delay); }
void Object::Destroy(GameObject* object, float delay) { Engine::Current().Destroy(object, delay); }
void Object::DestroyImmediate(Object* object) { Engine::Current().DestroyImmediate(object); }
void Object::DontDestroyOnLoad(Object* object) { Engine::Current().DontDestroyOnLoad(object); }

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    // The demangled name is malloc'ed, so it is freed after the copy; free accepts the null left
    // by a failure.
    std::free(name);
    return out;
}

}  // namespace engine
