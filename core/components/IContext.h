#pragma once

#include "engine/di/Container.h"

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace Korvel::Core {

// A holder of one current state that changes state on request.
template <class TState>
class IContext {
public:
    virtual ~IContext() = default;

    // The current state, nullptr before the first change.
    virtual TState* CurrentState() const = 0;

    // Takes ownership of the new state; true when it became the current state. Generic in the concrete
    // state class so that a context that injects its states reaches the concrete class's Constructor.
    template <std::derived_from<TState> TConcrete>
    bool TryChangeState(std::unique_ptr<TConcrete> newState) {
        TConcrete* concrete = newState.get();
        return TryChangeStateCore(std::unique_ptr<TState>(std::move(newState)),
                                  [concrete](Engine::Container& container) { container.Inject(*concrete); });
    }

    template <std::derived_from<TState> TConcrete>
    void ChangeState(std::unique_ptr<TConcrete> newState) {
        TryChangeState(std::move(newState));
    }

protected:
    // Injects the new state as its concrete class.
    using Injector = std::function<void(Engine::Container&)>;

    virtual bool TryChangeStateCore(std::unique_ptr<TState> newState, const Injector& inject) = 0;
};

}  // namespace Korvel::Core
