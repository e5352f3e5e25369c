#pragma once

#include "engine/objects/Component.h"

namespace Korvel::Core {

// A control's target that wipes the stored settings: progress, flags and every other stored value.
class PrefsCleaner : public Engine::Component {
public:
    void Clear();
};

}  // namespace Korvel::Core
