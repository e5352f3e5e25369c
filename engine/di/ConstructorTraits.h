#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

// Compile-time facts about a type's injection method, the member function named Constructor.
namespace Korvel::Engine::Detail {

template <class TMember>
struct MemberFunctionTraits {
    static constexpr bool IS_SUPPORTED = false;
};

template <class TClass, class TResult, class... TParams>
struct MemberFunctionTraits<TResult (TClass::*)(TParams...)> {
    static constexpr bool IS_SUPPORTED = true;
    static constexpr std::size_t ARITY = sizeof...(TParams);
    using Parameters = std::tuple<TParams...>;
};

template <class TClass, class TResult, class... TParams>
struct MemberFunctionTraits<TResult (TClass::*)(TParams...) noexcept>
    : MemberFunctionTraits<TResult (TClass::*)(TParams...)> {};

// True when T has exactly one accessible, non-template Constructor member function.
template <class T>
concept HasInjectionMethod = requires {
    &T::Constructor;
}
&&MemberFunctionTraits<decltype(&T::Constructor)>::IS_SUPPORTED;

// A member named Constructor of any kind makes the lookup of ProbeDerived<T>::Constructor ambiguous.
// This tells "no Constructor" apart from "a Constructor the container cannot call" (overloaded,
// a template, private), which would otherwise be skipped silently.
struct ConstructorProbe {
    void Constructor();
};
template <class T>
struct ConstructorProbeDerived : T, ConstructorProbe {};

template <class T>
constexpr bool NamesConstructor() {
    if constexpr (!std::is_class_v<T> || std::is_final_v<T>) {
        return HasInjectionMethod<T>;
    } else {
        return !requires {
            &ConstructorProbeDerived<T>::Constructor;
        };
    }
}

// The address of the complete object, so that an object reached through different bases is one object.
template <class T>
const void* MostDerivedAddress(T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(&object);
    } else {
        return static_cast<const void*>(&object);
    }
}

template <class>
inline constexpr bool ALWAYS_FALSE = false;

}  // namespace Korvel::Engine::Detail
