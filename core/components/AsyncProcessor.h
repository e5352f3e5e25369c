#pragma once

#include "engine/objects/Component.h"

namespace Korvel::Core {

// An empty component that only hosts routines for code that is not a component itself.
class AsyncProcessor : public Engine::Component {};

}  // namespace Korvel::Core
