#pragma once

#include "engine/objects/Component.h"

namespace Korvel::Core {

// Keeps its object while the development tools are on (Debug builds, or a run with them asked for):
// otherwise the whole object goes when it is created. Either way the component removes itself, so that
// it costs nothing afterwards.
class OnlyForDebugBuild : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Korvel::Core
