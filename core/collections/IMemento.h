#pragma once

namespace Korvel::Core {

// Something whose state can be taken out and put back (a saved play, a snapshot for undo).
template <class TState>
class IMemento {
public:
    virtual ~IMemento() = default;
    virtual TState SaveState() = 0;
    // True when the state was restored; false leaves the object as it was.
    virtual bool RestoreState(const TState& state) = 0;
};

}  // namespace Korvel::Core
