#pragma once

#include "engine/routines/Routine.h"

#include <functional>

namespace Korvel::Ads {

// What the ad manager's start-up waits for before it reports an installation: the analytics SDK's
// readiness and the user-IP lookup. Both belong to the analytics layer, which builds on this one, so the
// app connects them here. Unconnected, the start-up does not wait for them.
class AdsStartupWaits {
public:
    // An analytics SDK that never becomes ready (its start-up failed) must not hold the ads back for the
    // whole run: the start-up goes on without it after this much real time.
    static constexpr double ANALYTICS_WAIT_LIMIT_SECONDS = 5.0;

    static void SetAnalyticsReady(std::function<bool()> isReady);
    static void SetUserIpLookup(std::function<Engine::Routine()> lookup);

    static bool IsAnalyticsReady();
    // The lookup routine; an empty one when none is connected.
    static Engine::Routine UserIpLookup();
};

}  // namespace Korvel::Ads
