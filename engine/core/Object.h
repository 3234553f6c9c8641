#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

class Object;
class GameObject;
class Transform;
class Component;

// Readable class name ("shell::MenuManager") for log lines.
std::string TypeName(const std::type_info& type);

// The shared cell that references point at; it empties when its object is destroyed.
struct ObjectSlot {
    Object* object = nullptr;
};

// Base of everything that lives in a scene. Instance ids grow with creation, so they give creation order.
class Object {
public:
    Object();
    // A copy is a new object: fresh id, fresh slot.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t GetInstanceID() const { return id_; }
    const std::shared_ptr<ObjectSlot>& slot() const { return slot_; }
    // False once destruction has taken effect (a pending Destroy still reads as alive).
    bool IsAlive() const { return slot_->object != nullptr; }

    // Destruction takes effect at the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* object, float delay = 0.0f);
    static void Destroy(GameObject* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    // Moves a root object (or the root of the given object) into the kept set that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

private:
    friend class Engine;
    friend class Cloner;
    friend class GameObject;
    void AdoptSlot(std::shared_ptr<ObjectSlot> slot);
    void Vacate() { slot_->object = nullptr; }

    uint64_t id_;
    std::shared_ptr<ObjectSlot> slot_;
};

}  // namespace engine
