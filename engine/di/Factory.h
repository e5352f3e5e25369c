#pragma once

#include "engine/di/Container.h"
#include "engine/di/TypeName.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Korvel::Engine {

namespace Detail {

template <class TResult>
struct FactoryProduct {
    static_assert(Detail::ALWAYS_FALSE<TResult>,
                  "a factory makes T& (owned elsewhere) or std::unique_ptr<T>");
};
template <class T>
struct FactoryProduct<T&> {
    using Type = T;
};
template <class T>
struct FactoryProduct<std::unique_ptr<T>> {
    using Type = T;
};

}  // namespace Detail

template <class TSignature>
class Factory;

// Makes injected objects: Create(args...) calls the creator (which copies a template, instantiates a
// prefab, or builds an object), then injects the result with the arguments as the last parameters of
// its Constructor, and returns it. R is T& for objects owned elsewhere (a scene) or std::unique_ptr<T>
// when the caller takes ownership. Bind it with Container::BindFactory<Factory<R(Args...)>>(creator).
template <class R, class... TArgs>
class Factory<R(TArgs...)> {
public:
    using Creator = std::function<R()>;
    using Product = typename Detail::FactoryProduct<R>::Type;

    explicit Factory(Creator creator) : _creator(std::move(creator)) {}

    // The container that binds the factory injects its products.
    void Constructor(Container& container) { _container = &container; }

    R Create(TArgs... args) {
        if (!_container) {
            throw InjectionError("'" + TypeName<Factory>() + "' was used before a container injected it");
        }
        R product = _creator();
        Product* object = nullptr;
        if constexpr (std::is_reference_v<R>) {
            object = &product;
        } else {
            object = product.get();
            if (!object) {
                throw InjectionError("The creator of '" + TypeName<Factory>() + "' returned no object");
            }
        }
        _container->Inject(*object, std::forward<TArgs>(args)...);
        return product;
    }

private:
    Creator _creator;
    Container* _container = nullptr;
};

// A creator that copies a template object. The template is copied once here, so later changes to the
// original do not leak into the products.
template <class T>
std::function<std::unique_ptr<T>()> CopyOf(const T& prototype) {
    return [prototype]() { return std::make_unique<T>(prototype); };
}

}  // namespace Korvel::Engine
