#pragma once

#include "engine/routines/Routine.h"

namespace Korvel::Ads {

// The connectivity probe: asks the probe address whether the internet answers, logs the answer and keeps
// it. Nothing in the game decides on it; the platform's own network report does that.
class NetworkProbe {
public:
    // The pause of the loop, in game time.
    static constexpr float INTERVAL_SECONDS = 10;

    // One probe, waited for.
    Engine::Routine Check();
    // A probe after every pause, for ever.
    Engine::Routine CheckLoop();
    // The last probe's answer; false before the first.
    bool IsReachable() const { return _isNetworkReachable; }

private:
    bool _isNetworkReachable = false;
};

}  // namespace Korvel::Ads
