#pragma once

#include "engine/objects/Component.h"

namespace Korvel::Core {

// Keeps its object in debug builds only (KORVEL_DEBUG_BUILD): elsewhere the whole object goes when it is
// created. In every build the component removes itself, so that it costs nothing afterwards.
class OnlyForDebugBuild : public Engine::Component {
public:
    static constexpr bool IS_DEBUG_BUILD =
#ifdef KORVEL_DEBUG_BUILD
        true;
#else
        false;
#endif

protected:
    void Awake() override;
};

}  // namespace Korvel::Core
