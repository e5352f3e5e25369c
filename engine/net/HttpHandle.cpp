/*
 * Abort only flags the shared state, and a null state counts as done.
 */
#include "engine/net/HttpHandle.h"

namespace Korvel::Engine {

void HttpHandle::Abort() {
    if (_state && !_state->done) {
        _state->abortRequested = true;
    }
}

bool HttpHandle::IsDone() const {
    return !_state || _state->done;
}

}  // namespace Korvel::Engine
