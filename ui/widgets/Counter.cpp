/*
 * Keeps the count and raises its events after each change, so a listener reading Count() sees the
 * new value.
 */
#include "ui/widgets/Counter.h"

namespace Korvel::UI::Widgets {

void Counter::Add(std::int32_t count) {
    _count += count;
    UpdateEvent.Invoke(_count);
}

void Counter::Decrement(bool invokeEvent) {
    if (_count <= 0) {
        EmptyEvent.Invoke();
        return;
    }
    --_count;
    UpdateEvent.Invoke(_count);
    if (invokeEvent)
        DecrementEvent.Invoke(_count);
}

}  // namespace Korvel::UI::Widgets
