#pragma once

#include "engine/routines/Routine.h"

#include <functional>

namespace Korvel::Engine {
class Component;
}

namespace Korvel::Ads {

// The ad start-up's first wait: for the analytics SDK to be ready and for the user-IP lookup, which runs
// meanwhile. An analytics SDK that never becomes ready (its start-up failed) must not hold ads back for
// the whole run, so its wait ends after a limit of real time, with a warning.
class AdsStartUpWait {
public:
    // The host runs the lookup beside the wait.
    AdsStartUpWait(Engine::Component& host, std::function<bool()> analyticsReady,
                   std::function<Engine::Routine()> lookUpUserIp, double analyticsLimitSeconds);

    // Over once the analytics SDK is ready (or its limit ran out) and the lookup has ended.
    Engine::Routine Run();

private:
    Engine::Component& _host;
    std::function<bool()> _analyticsReady;
    std::function<Engine::Routine()> _lookUpUserIp;
    double _analyticsLimitSeconds;
};

}  // namespace Korvel::Ads
