#pragma once

#include "engine/di/Container.h"
#include "engine/di/InjectionError.h"
#include "engine/di/MemoryPoolSettings.h"
#include "engine/di/TypeName.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Korvel::Engine {

// Keeps made objects for reuse so that a busy effect allocates nothing after warm-up. Items are made by a
// creator and injected once, when made. Spawn(args...) hands out an inactive item and calls its
// OnSpawned(args...) when it has one; Despawn(item) takes it back and calls its OnDespawned() when it has
// one. With spawn arguments the item type must have OnSpawned taking them. Bind it with
// Container::BindMemoryPool<MemoryPool<T, Args...>>(creator, settings); the initial items are made when
// the container first hands the pool out.
template <class T, class... TArgs>
class MemoryPool {
public:
    // Items owned elsewhere (scene objects parented under a placeholder) or owned by the pool.
    using SharedCreator = std::function<T&()>;
    using OwningCreator = std::function<std::unique_ptr<T>()>;

    MemoryPool(SharedCreator creator, MemoryPoolSettings settings) : _settings(settings) {
        _creator = std::move(creator);
    }
    MemoryPool(OwningCreator creator, MemoryPoolSettings settings) : _settings(settings) {
        _creator = [this, creator = std::move(creator)]() -> T& {
            std::unique_ptr<T> item = creator();
            if (!item) {
                throw InjectionError("The creator of '" + TypeName<MemoryPool>() + "' returned no object");
            }
            _ownedItems.push_back(std::move(item));
            return *_ownedItems.back();
        };
    }
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // Called by the container that binds the pool: it injects the items, so the initial ones are made now.
    void Constructor(Container& container) {
        _container = &container;
        Expand(static_cast<std::size_t>(std::max(0, _settings.initialSize)));
    }

    T& Spawn(TArgs... args) {
        if (_inactive.empty()) {
            ExpandWhenEmpty();
        }
        T* item = _inactive.back();
        _inactive.pop_back();
        _active.insert(item);
        if constexpr (requires(T & t, TArgs && ... a) { t.OnSpawned(std::forward<TArgs>(a)...); }) {
            item->OnSpawned(std::forward<TArgs>(args)...);
        } else {
            static_assert(sizeof...(TArgs) == 0, "pool items with spawn arguments need OnSpawned(args...)");
        }
        return *item;
    }

    void Despawn(T& item) {
        if (_active.erase(&item) == 0) {
            throw InjectionError("Despawned an item that is not active in '" + TypeName<MemoryPool>() +
                                 "' (returned twice or never spawned from it)");
        }
        if constexpr (requires(T & t) { t.OnDespawned(); }) {
            item.OnDespawned();
        }
        _inactive.push_back(&item);
    }

    std::size_t NumActive() const { return _active.size(); }
    std::size_t NumInactive() const { return _inactive.size(); }
    std::size_t NumTotal() const { return NumActive() + NumInactive(); }

private:
    void ExpandWhenEmpty() {
        switch (_settings.expandMethod) {
            case PoolExpandMethod::OneAtATime:
                Expand(1);
                break;
            case PoolExpandMethod::Double:
                Expand(std::max<std::size_t>(1, NumTotal()));
                break;
            case PoolExpandMethod::Disabled:
                throw InjectionError("'" + TypeName<MemoryPool>() + "' is exhausted: all " +
                                     std::to_string(NumTotal()) + " items are active and it may not grow");
        }
    }

    void Expand(std::size_t count) {
        if (!_container) {
            throw InjectionError("'" + TypeName<MemoryPool>() + "' was used before a container injected it");
        }
        _inactive.reserve(_inactive.size() + count);
        for (std::size_t i = 0; i < count; ++i) {
            T& item = _creator();
            _container->Inject(item);
            _inactive.push_back(&item);
        }
    }

    MemoryPoolSettings _settings;
    std::function<T&()> _creator;
    Container* _container = nullptr;
    std::vector<std::unique_ptr<T>> _ownedItems;
    std::vector<T*> _inactive;
    std::unordered_set<T*> _active;
};

}  // namespace Korvel::Engine
