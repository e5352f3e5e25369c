#pragma once

#include "engine/signals/Event.h"

namespace VexaSdk {

// An event raised by the SDK wrapper: the engine's event under the wrapper's name. AddListener returns
// the scoped connection that keeps the listener; main thread only.
template <class... Args>
using SdkEvent = Korvel::Engine::Event<Args...>;

}  // namespace VexaSdk
