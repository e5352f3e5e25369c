#pragma once

#include "engine/routines/Routine.h"

#include <functional>

namespace Korvel::Ads {

class AdCounters;
class ConsentManager;

// The first launch's report of a new installation to the consent server, made on the first start that
// has a network; a start without one leaves it due for the next.
class InstallReport {
public:
    // The consent manager is looked up when the report is sent, as it may not exist before.
    InstallReport(AdCounters& counters, std::function<ConsentManager*()> consent,
                  std::function<bool()> isNetworkReachable);

    bool IsDue() const;
    // With a network: the report, waited for, and then not due any more whatever the answer.
    Engine::Routine Send();

private:
    AdCounters& _counters;
    std::function<ConsentManager*()> _consent;
    std::function<bool()> _isNetworkReachable;
};

}  // namespace Korvel::Ads
