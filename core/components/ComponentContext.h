#pragma once

#include "core/components/IContext.h"
#include "core/components/IState.h"
#include "core/extensions/ArgumentNullError.h"
#include "engine/objects/Component.h"

#include <memory>
#include <utility>
#include <vector>

namespace Korvel::Core {

// A generic state machine component holding at most one current state. A change asks the new state (HasEnter)
// and the current one (HasExit); a refused new state is disposed and the current one kept; an accepted
// change exits and disposes the old state before the new one enters. On an empty context the new state
// enters without being asked.
//
// A state may change the state from its own Enter or Exit: the state it replaces is then disposed when
// the outermost change returns, so no state is destroyed while one of its own calls is running. From
// other methods of a state, do not touch the state after the change.
//
// It has no life-cycle hook of its own; the current state is disposed with the component.
template <class TState>
class ComponentContext : public Engine::Component, public IContext<TState> {
public:
    TState* CurrentState() const override { return _currentState.get(); }

protected:
    using typename IContext<TState>::Injector;

    bool TryChangeStateCore(std::unique_ptr<TState> newState, const Injector&) override {
        if (!newState) {
            throw ArgumentNullError("newState");
        }
        ChangeScope scope(*this);
        if (_currentState) {
            if (!newState->HasEnter(*_currentState) || !_currentState->HasExit(*newState)) {
                Dispose(std::move(newState));
                return false;
            }
            std::unique_ptr<TState> previous = std::move(_currentState);
            previous->Exit();
            Dispose(std::move(previous));
        }
        Dispose(std::move(_currentState));  // set meanwhile only when the old state's Exit changed state
        _currentState = std::move(newState);
        _currentState->Enter();
        return true;
    }

private:
    struct ChangeScope {
        ComponentContext& context;
        explicit ChangeScope(ComponentContext& c) : context(c) { ++context._depth; }
        ~ChangeScope() {
            if (--context._depth == 0) {
                context._retired.clear();
            }
        }
    };

    void Dispose(std::unique_ptr<TState> state) {
        if (state && _depth > 1) {
            _retired.push_back(std::move(state));
        }
    }

    std::unique_ptr<TState> _currentState;
    std::vector<std::unique_ptr<TState>> _retired;  // disposed during a nested change
    int _depth = 0;
};

}  // namespace Korvel::Core
