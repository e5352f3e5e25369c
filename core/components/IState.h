#pragma once

namespace Korvel::Core {

// One state of a ComponentContext. TState is the states' common base (class MyState : IState<MyState>).
// A state is disposed by destroying it: the context owns it and destroys it when it is refused or left,
// so release what it holds in the destructor.
template <class TState>
class IState {
public:
    virtual ~IState() = default;
    // Asked of a new state before it replaces previousState.
    virtual bool HasEnter(TState& previousState) = 0;
    virtual void Enter() = 0;
    // Asked of the current state before nextState replaces it.
    virtual bool HasExit(TState& nextState) = 0;
    virtual void Exit() = 0;
};

}  // namespace Korvel::Core
