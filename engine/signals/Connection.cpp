/*
 * Ends or queries a subscription through a weak pointer, so a slot that is already destroyed
 * counts as disconnected.
 */
#include "engine/signals/Connection.h"

namespace Korvel::Engine {

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        // Without this the replaced subscription would stay active with no handle to end it.
        Disconnect();
        _slot = std::move(other._slot);
    }
    return *this;
}

void Connection::Disconnect() {
    if (auto slot = _slot.lock()) {
        slot->Disconnect();
    }
    _slot.reset();
}

bool Connection::IsConnected() const {
    auto slot = _slot.lock();
    return slot && slot->IsConnected();
}

}  // namespace Korvel::Engine
