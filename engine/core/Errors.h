#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown by `->` on a reference whose target is gone (or was never set).
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by a scene load request naming a scene that is not in the scene list.
class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when scene data binds an event or a call to a method name that the target class lacks.
class BindingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace engine
