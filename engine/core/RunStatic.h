#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Every game static with a value at program start registers here; each new Engine (a new run, a new test)
// puts them all back to those values.
class RunReset {
public:
    static void Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
    static void ResetAll() {
        for (auto& r : Resets()) r();
    }

private:
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

// A static field that starts each run from its initial value:
//   static inline engine::RunStatic<bool> justStarted{true};
template <class T>
class RunStatic {
public:
    RunStatic() : RunStatic(T{}) {}
    RunStatic(T initial) : initial_(initial), value_(std::move(initial)) {
        RunReset::Register([this] { value_ = initial_; });
    }
    RunStatic(const RunStatic&) = delete;
    // One static taking another's value: only the value moves, each keeps its own start value.
    RunStatic& operator=(const RunStatic& other) {
        value_ = other.value_;
        return *this;
    }
    RunStatic& operator=(T v) {
        value_ = std::move(v);
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }
    // For class types (references, containers): `Instance->Method()`.
    T& operator->() { return value_; }
    const T& operator->() const { return value_; }
    template <class I>
    decltype(auto) operator[](I i) {
        return value_[i];
    }

private:
    T initial_;
    T value_;
};

}  // namespace engine
