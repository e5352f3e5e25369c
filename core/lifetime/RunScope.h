#pragma once

#include "engine/signals/Connection.h"

namespace Korvel::Core {

// Ties state kept in statics to one run of the frame loop. A process runs one Runtime (tests make one per
// test), and a type's singleton flags must start afresh with the next runtime instead of carrying the
// previous one's shutdown over. Not thread-safe: call it under the owner's lock.
class RunScope {
public:
    // False the first time it is asked under a new runtime, which it then binds to; true afterwards for as
    // long as that runtime lives.
    bool Continue();

private:
    // Expires with the runtime's scene set, which owns the listener list it is registered in.
    Engine::Connection _token;
};

}  // namespace Korvel::Core
