#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Event.h"

#include <cstdint>

namespace Korvel::UI::Widgets {

// A whole-number counter for the HUD (hint and shuffle charges, lives). It raises UpdateEvent with every
// new value, so a label bound to it always shows the count; spending from an empty counter raises
// EmptyEvent instead, which the screen turns into an offer or a shake.
class Counter : public Engine::Component {
public:
    Engine::Event<> EmptyEvent;
    Engine::Event<std::int32_t> UpdateEvent;
    Engine::Event<std::int32_t> DecrementEvent;

    std::int32_t Count() const { return _count; }

    virtual void Add(std::int32_t count);
    // Takes one away, or raises only EmptyEvent when nothing is left. DecrementEvent follows UpdateEvent
    // when invokeEvent is set.
    virtual void Decrement(bool invokeEvent);

protected:
    std::int32_t _count = 0;
};

}  // namespace Korvel::UI::Widgets
