#pragma once

#include "core/components/ComponentContext.h"
#include "engine/di/Container.h"
#include "engine/di/InjectionError.h"

#include <memory>
#include <utility>

namespace Korvel::Core {

// A ComponentContext that lets its container inject each new state (its concrete class's Constructor)
// before the state is asked to enter.
template <class TState>
class InjectComponentContext : public ComponentContext<TState> {
public:
    Engine::Container* Container() const { return _container; }
    void SetContainer(Engine::Container* container) { _container = container; }

protected:
    using typename ComponentContext<TState>::Injector;

    bool TryChangeStateCore(std::unique_ptr<TState> newState, const Injector& inject) override {
        if (newState) {
            if (!_container) {
                throw Engine::InjectionError("InjectComponentContext has no container to inject its states");
            }
            inject(*_container);
        }
        return ComponentContext<TState>::TryChangeStateCore(std::move(newState), inject);
    }

private:
    Engine::Container* _container = nullptr;
};

}  // namespace Korvel::Core
