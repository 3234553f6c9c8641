/*
 * Lets methods of a behaviour class be called by name with a loosely typed Value. MethodRegistrar
 * wraps each member function in a closure that casts the behaviour to its class and converts the
 * argument, and stores it in the class's MethodTable beside a check and a type name for error
 * messages. Calling does not run the check: a caller that wants mismatches reported has to ask
 * accepts first.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Value.h"

namespace engine {

// Declarations are enough here, as the bodies that need the full types are templates, compiled
// where a class registers its methods.
class Behaviour;
class Routine;

// The operations of one behaviour class that can be reached by name. Built once per class.
class MethodTable {
public:
    using Call = std::function<void(Behaviour&, const Value&)>;
    struct Method {
        Call call;
        // Whether a by-name argument suits the parameter (no argument always does: it gives zero).
        bool (*accepts)(const Value&) = nullptr;
        const char* parameter = "nothing";  // what it takes, as a binding error names it
    };

    // The pointer leads into the map and stays valid while other names are added.
    const Method* Find(std::string_view name) const {
        auto it = methods_.find(name);
        return it == methods_.end() ? nullptr : &it->second;
    }
    bool Has(std::string_view name) const { return methods_.find(name) != methods_.end(); }
    // A name set twice keeps the later method.
    void Set(std::string name, Method method) { methods_[std::move(name)] = std::move(method); }

private:
    // std::less<> allows lookup by string_view without building a std::string.
    std::map<std::string, Method, std::less<>> methods_;
};

namespace detail {
template <class A>
using Plain = std::remove_cvref_t<A>;

// Converts a by-name argument to a parameter; an absent argument gives the type's zero value.
template <class P>
constexpr bool kIsVector = std::is_same_v<P, Vector2> || std::is_same_v<P, Vector3>;

// A value of the wrong type also gives zero or null, not an error. An int widens to float, so 3
// arrives as 3.0, but a float is not cut to int: 2.5 for an int parameter arrives as 0.
template <class A>
Plain<A> ArgumentAs(const Value& v) {
    using P = Plain<A>;
    if constexpr (std::is_same_v<P, bool> || std::is_same_v<P, int> || std::is_same_v<P, float> ||
                  std::is_same_v<P, std::string>) {
        if (auto* p = std::get_if<P>(&v)) return *p;
        if constexpr (std::is_same_v<P, float>) {
            if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
        }
        return P{};
    } else if constexpr (std::is_pointer_v<P>) {
        // An object of another class becomes null through the dynamic_cast.
        if (auto* r = std::get_if<Ref<Object>>(&v)) return dynamic_cast<P>(r->get());
        return nullptr;
    } else if constexpr (kIsVector<P>) {
        // Going by way of Vector3 lets one line serve both vector types as the parameter.
        if (auto* p = std::get_if<Vector2>(&v)) return P(Vector3(*p));
        if (auto* p = std::get_if<Vector3>(&v)) return P(*p);
        return P{};
    } else {
        // The condition depends on P, so it fails only when a method with an unsupported parameter
        // is registered.
        static_assert(sizeof(P) == 0,
                      "named methods take no argument or one bool, int, float, text, object, Vector2 or Vector3");
    }
}

// Mirrors the conversions of ArgumentAs and must change with them, or a value could be accepted
// and then arrive as zero.
template <class A>
bool Accepts(const Value& v) {
    using P = Plain<A>;
    if (std::holds_alternative<std::monostate>(v)) return true;
    if constexpr (std::is_pointer_v<P>) {
        const auto* r = std::get_if<Ref<Object>>(&v);
        // An empty reference suits any object parameter; one to an object of the wrong class does
        // not.
        return r && (!r->get() || dynamic_cast<P>(r->get()));
    } else if constexpr (std::is_same_v<P, float>) {
        return std::holds_alternative<float>(v) || std::holds_alternative<int>(v);
    } else if constexpr (kIsVector<P>) {
        return std::holds_alternative<Vector2>(v) || std::holds_alternative<Vector3>(v);
    } else {
        return std::holds_alternative<P>(v);
    }
}

template <class A>
constexpr const char* ParameterName() {
    using P = Plain<A>;
    if constexpr (std::is_same_v<P, bool>) return "bool";
    if constexpr (std::is_same_v<P, int>) return "int";
    if constexpr (std::is_same_v<P, float>) return "float";
    if constexpr (std::is_same_v<P, std::string>) return "text";
    if constexpr (std::is_same_v<P, Vector2>) return "Vector2";
    if constexpr (std::is_same_v<P, Vector3>) return "Vector3";
    return "object";
}

// For methods without a parameter, whose closures ignore the value.
inline bool AcceptsAnything(const Value&) { return true; }

void StartNamedRoutine(Behaviour& owner, const std::string& name, Routine routine);
}  // namespace detail

// Handed to a class's `static void RegisterMethods(MethodRegistrar<Self>&)`.
template <class Self>
class MethodRegistrar {
public:
    // Only a reference to the table is kept, so the table must outlive the registrar.
    explicit MethodRegistrar(MethodTable& table) : table_(table) {}

    // C is deduced apart from Self because a pointer to an inherited method names the base class.
    // The cast to Self is unchecked, so the table may only be used with behaviours of that class.
    template <class C>
    MethodRegistrar& Add(std::string name, void (C::*method)()) {
        table_.Set(std::move(name), {[method](Behaviour& b, const Value&) { (static_cast<Self&>(b).*method)(); },
                                     detail::AcceptsAnything});
        return *this;
    }
    template <class C, class A>
    MethodRegistrar& Add(std::string name, void (C::*method)(A)) {
        // The conversion runs at each call; its result lives until the method returns, so a const
        // reference parameter works too.
        table_.Set(std::move(name), {[method](Behaviour& b, const Value& v) {
                                         (static_cast<Self&>(b).*method)(detail::ArgumentAs<A>(v));
                                     },
                                     detail::Accepts<A>, detail::ParameterName<A>()});
        return *this;
    }
    // A routine reached by name is started on the behaviour under that name.
    template <class C>
    MethodRegistrar& Add(std::string name, Routine (C::*method)()) {
        // The closure needs the name as well, so it is copied here rather than moved.
        table_.Set(name, {[method, name](Behaviour& b, const Value&) {
                              detail::StartNamedRoutine(b, name, (static_cast<Self&>(b).*method)());
                          },
                          detail::AcceptsAnything});
        return *this;
    }
    template <class C, class A>
    MethodRegistrar& Add(std::string name, Routine (C::*method)(A)) {
        table_.Set(name, {[method, name](Behaviour& b, const Value& v) {
                              // Calling the method only yields the Routine; StartNamedRoutine
                              // receives it together with its owner and name.
                              detail::StartNamedRoutine(b, name,
                                                        (static_cast<Self&>(b).*method)(detail::ArgumentAs<A>(v)));
                          },
                          detail::Accepts<A>, detail::ParameterName<A>()});
        return *this;
    }

private:
    MethodTable& table_;
};

}  // namespace engine
