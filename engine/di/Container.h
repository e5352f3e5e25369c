#pragma once

#include "engine/di/ConstructorTraits.h"
#include "engine/di/IInjectable.h"
#include "engine/di/InjectionError.h"
#include "engine/di/MemoryPoolSettings.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvel::Engine {

template <class TSignature>
class Factory;
template <class T, class... TArgs>
class MemoryPool;

// Builds an object graph: holds bindings from a type (a class or an interface) to an object, and injects
// objects by calling their Constructor member function with resolved dependencies.
//
// - Parameters of Constructor are resolved by type: `Foo&` is required (an error when unbound), `Foo*` is
//   optional (nullptr when unbound). `Container&` is the container doing the injection.
// - A dependency is fully injected (its own Constructor has returned) before it is handed on; a cycle is
//   an InjectionError naming the chain of types.
// - Singles are keyed by their concrete class: Bind<IFoo, Foo>() and Bind<IBar, Foo>() reach one Foo.
// - A container with a parent (a scene container under the project container) falls back to the
//   parent's bindings; the parent creates and injects what it owns from its own bindings. The parent
//   must outlive the child.
// - Objects the container creates are destroyed with it, dependents before their dependencies.
// Main thread only.
class Container {
public:
    template <class TConcrete>
    class SingleBinding;
    template <class TContract, class TConcrete>
    class BindingBuilder;

    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }

    // Bind<IFoo, Foo>().AsSingle(): one Foo, created and injected on first use, owned by the container.
    template <class TContract, class TConcrete = TContract>
    BindingBuilder<TContract, TConcrete> Bind();

    // Binds an object owned elsewhere under each listed contract (under its own class when none is
    // listed): BindInstance<Timer, ITimer>(timer). It is injected on first resolve or by Initialize.
    template <class... TContracts, class TConcrete>
    void BindInstance(TConcrete& instance);

    // Binds a Factory<R(Args...)>; its Create calls the creator and injects the result.
    template <class TFactory>
    void BindFactory(typename TFactory::Creator creator);

    // Binds a MemoryPool<T, Args...> whose items come from the creator (a function returning T& for
    // objects owned elsewhere, or std::unique_ptr<T> for items the pool owns).
    template <class TPool, class TCreator>
    void BindMemoryPool(TCreator&& creator, MemoryPoolSettings settings = {});

    // The object bound to T here or in a parent; throws InjectionError naming T and the chain.
    template <class T>
    T& Resolve();
    // As Resolve, but nullptr when T is bound nowhere. Errors while making the object still throw.
    template <class T>
    T* TryResolve();

    // Injects an object: an IInjectable hands itself over (so the dynamic type's Constructor runs);
    // otherwise T's Constructor is called when it has one. Extra arguments fill the last parameters of
    // Constructor, in order (a factory's arguments). An object bound here is injected only once.
    template <class T, class... TExtra>
    void Inject(T& object, TExtra&&... extra);
    // Calls T's own Constructor, if any, without dispatching through IInjectable and without the
    // once-only bookkeeping. For IInjectable implementations.
    template <class T, class... TExtra>
    void InjectConstructor(T& object, TExtra&&... extra);

    // Injects the object in Initialize (at once when the container is already initialized).
    template <class T>
    void QueueForInject(T& object);

    // Runs once the bindings are complete: injects the bound instances and queued objects that have not
    // been injected yet and creates the non-lazy singles, in the order they were added, including work
    // added meanwhile. Later additions run at once.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    template <class TConcrete>
    class SingleBinding {
    public:
        explicit SingleBinding(Container& container) : _container(container) {}
        // Create the single in Initialize instead of on first use.
        void NonLazy() {
            Container* container = &_container;
            _container.AddWork([container] { container->GetSingle<TConcrete>(); });
        }

    private:
        Container& _container;
    };

    template <class TContract, class TConcrete>
    class [[nodiscard]] BindingBuilder {
    public:
        explicit BindingBuilder(Container& container) : _container(container) {}
        SingleBinding<TConcrete> AsSingle() {
            static_assert(std::is_default_constructible_v<TConcrete>,
                          "a single is default-constructed; its dependencies come through Constructor");
            _container.AddSingle<TConcrete>([] { return std::make_unique<TConcrete>(); });
            _container.AddSingleBinding<TContract, TConcrete>();
            return SingleBinding<TConcrete>(_container);
        }

    private:
        Container& _container;
    };

private:
    using OwnedObject = std::unique_ptr<void, void (*)(void*)>;
    using Resolver = std::function<void*(Container& owner)>;  // returns a TContract* as void*
    enum class InjectState { Pending, InProgress, Done };

    struct Single {
        std::function<OwnedObject()> make;
        void* object = nullptr;  // the TConcrete*, once made
    };

    // An object is its complete object's address and type: a first member shares its owner's address.
    struct ObjectKey {
        const void* address;
        std::type_index type;
        bool operator==(const ObjectKey&) const = default;
    };
    struct ObjectKeyHash {
        std::size_t operator()(const ObjectKey& key) const noexcept {
            return std::hash<const void*>()(key.address) ^ (key.type.hash_code() << 1);
        }
    };
    template <class T>
    static ObjectKey KeyOf(T& object) {
        return {Detail::MostDerivedAddress(object), typeid(object)};
    }

    struct InjectionGuard {
        Container& container;
        ObjectKey key;
        bool succeeded = false;
        ~InjectionGuard() { container.EndInjection(key, succeeded); }
    };

    template <class TConcrete, class TMake>
    void AddSingle(TMake make);
    template <class TContract, class TConcrete>
    void AddSingleBinding();
    template <class TConcrete>
    TConcrete& GetSingle();

    template <class TParams, std::size_t... I>
    auto ResolveParameters(std::index_sequence<I...>);
    template <class TParam>
    TParam ResolveParameter();

    void AddBinding(const std::type_info& contract, Resolver resolver);
    std::pair<const Resolver*, Container*> FindBinding(const std::type_info& contract);
    Container* FindTracker(const ObjectKey& key);
    void Track(const ObjectKey& key);
    void Untrack(const ObjectKey& key);
    void AddWork(std::function<void()> work);
    // False when the object is already injected; throws on a cycle.
    bool BeginInjection(const ObjectKey& key);
    void EndInjection(const ObjectKey& key, bool succeeded);
    [[noreturn]] static void ThrowUnresolved(const std::type_info& type);

    Container* _parent;
    std::unordered_map<std::type_index, Resolver> _bindings;
    std::unordered_map<std::type_index, Single> _singles;
    std::unordered_map<ObjectKey, InjectState, ObjectKeyHash> _states;  // bound instances and made singles
    std::vector<OwnedObject> _owned;                                    // in order of completed injection
    std::vector<std::function<void()>> _work;                           // for Initialize
    bool _initialized = false;
};

template <class TContract, class TConcrete>
Container::BindingBuilder<TContract, TConcrete> Container::Bind() {
    static_assert(std::is_base_of_v<TContract, TConcrete>, "the concrete class must implement the contract");
    return BindingBuilder<TContract, TConcrete>(*this);
}

template <class... TContracts, class TConcrete>
void Container::BindInstance(TConcrete& instance) {
    static_assert((std::is_base_of_v<TContracts, TConcrete> && ...),
                  "the instance must implement every contract it is bound to");
    auto bindAs = [&]<class TContract>() {
        AddBinding(typeid(TContract), [&instance](Container& owner) -> void* {
            owner.Inject(instance);
            return static_cast<TContract*>(&instance);
        });
    };
    if constexpr (sizeof...(TContracts) == 0) {
        bindAs.template operator()<TConcrete>();
    } else {
        (bindAs.template operator()<TContracts>(), ...);
    }
    if (const ObjectKey key = KeyOf(instance); !_states.contains(key)) {
        Track(key);
        AddWork([this, &instance] { Inject(instance); });
    }
}

template <class TFactory>
void Container::BindFactory(typename TFactory::Creator creator) {
    AddSingle<TFactory>(
        [creator = std::move(creator)]() mutable { return std::make_unique<TFactory>(std::move(creator)); });
    AddSingleBinding<TFactory, TFactory>();
}

template <class TPool, class TCreator>
void Container::BindMemoryPool(TCreator&& creator, MemoryPoolSettings settings) {
    AddSingle<TPool>([creator = std::forward<TCreator>(creator), settings]() mutable {
        return std::make_unique<TPool>(std::move(creator), settings);
    });
    AddSingleBinding<TPool, TPool>();
}

template <class T>
T& Container::Resolve() {
    if (T* found = TryResolve<T>()) {
        return *found;
    }
    ThrowUnresolved(typeid(T));
}

template <class T>
T* Container::TryResolve() {
    if constexpr (std::is_same_v<T, Container>) {
        return this;
    } else {
        auto [resolver, owner] = FindBinding(typeid(T));
        return resolver ? static_cast<T*>((*resolver)(*owner)) : nullptr;
    }
}

template <class T, class... TExtra>
void Container::Inject(T& object, TExtra&&... extra) {
    const ObjectKey key = KeyOf(object);
    if (Container* tracker = FindTracker(key); tracker && tracker != this) {
        tracker->Inject(object, std::forward<TExtra>(extra)...);
        return;
    }
    if (!BeginInjection(key)) {
        return;
    }
    InjectionGuard guard{*this, key};
    if constexpr (sizeof...(TExtra) == 0 && std::is_base_of_v<IInjectable, T>) {
        static_cast<IInjectable&>(object).InjectDependencies(*this);
    } else {
        InjectConstructor(object, std::forward<TExtra>(extra)...);
    }
    guard.succeeded = true;
}

template <class T, class... TExtra>
void Container::InjectConstructor(T& object, TExtra&&... extra) {
    static_assert(Detail::HasInjectionMethod<T> || !Detail::NamesConstructor<T>(),
                  "Constructor must be a single public, non-template member function");
    if constexpr (Detail::HasInjectionMethod<T>) {
        using Traits = Detail::MemberFunctionTraits<decltype(&T::Constructor)>;
        static_assert(sizeof...(TExtra) <= Traits::ARITY, "more arguments than Constructor parameters");
        auto resolved = ResolveParameters<typename Traits::Parameters>(
            std::make_index_sequence<Traits::ARITY - sizeof...(TExtra)>{});
        std::apply(
            [&object](auto&&... args) { (object.*(&T::Constructor))(std::forward<decltype(args)>(args)...); },
            std::tuple_cat(std::move(resolved), std::forward_as_tuple(std::forward<TExtra>(extra)...)));
    } else {
        static_assert(sizeof...(TExtra) == 0, "arguments given for a type without Constructor");
    }
}

template <class T>
void Container::QueueForInject(T& object) {
    AddWork([this, &object] { Inject(object); });
}

template <class TConcrete, class TMake>
void Container::AddSingle(TMake make) {
    _singles.try_emplace(typeid(TConcrete), Single{[make = std::move(make)]() mutable {
                             return OwnedObject(make().release(),
                                                [](void* object) { delete static_cast<TConcrete*>(object); });
                         }});
}

template <class TContract, class TConcrete>
void Container::AddSingleBinding() {
    AddBinding(typeid(TContract), [](Container& owner) -> void* {
        return static_cast<TContract*>(&owner.GetSingle<TConcrete>());
    });
}

template <class TConcrete>
TConcrete& Container::GetSingle() {
    Single& single = _singles.at(typeid(TConcrete));
    if (single.object) {
        auto& existing = *static_cast<TConcrete*>(single.object);
        Inject(existing);  // nothing when done, a cycle error while it is still being injected
        return existing;
    }
    OwnedObject owned = single.make();
    auto& created = *static_cast<TConcrete*>(owned.get());
    const ObjectKey key = KeyOf(created);
    single.object = owned.get();
    Track(key);
    try {
        Inject(created);
    } catch (...) {
        Untrack(key);
        single.object = nullptr;
        throw;
    }
    _owned.push_back(std::move(owned));
    return created;
}

template <class TParams, std::size_t... I>
auto Container::ResolveParameters(std::index_sequence<I...>) {
    // Braced initialisation resolves the parameters left to right.
    return std::tuple<std::tuple_element_t<I, TParams>...>{
        ResolveParameter<std::tuple_element_t<I, TParams>>()...};
}

template <class TParam>
TParam Container::ResolveParameter() {
    if constexpr (std::is_lvalue_reference_v<TParam>) {
        return Resolve<std::remove_cvref_t<TParam>>();
    } else if constexpr (std::is_pointer_v<TParam>) {
        return TryResolve<std::remove_cv_t<std::remove_pointer_t<TParam>>>();
    } else {
        static_assert(Detail::ALWAYS_FALSE<TParam>,
                      "a resolved Constructor parameter is a reference (required) or a pointer (optional)");
    }
}

}  // namespace Korvel::Engine
