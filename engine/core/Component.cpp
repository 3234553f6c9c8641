/*
 * Answers through the game object, and gives null, empty text or false while there is none, as on
 * a fresh copy that is not yet attached; a message is then dropped.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static, as the caller gets a reference.
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}

bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->tag == t; }

void Component::SendMessage(std::string_view method, const Value& argument, SendMessageOptions options) const {
    if (gameObject_) gameObject_->SendMessage(method, argument, options);
}

}  // namespace engine
