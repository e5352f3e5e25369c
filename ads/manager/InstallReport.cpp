/*
 * Makes the first-launch report, with the first-launch flag in the counters as the only record of
 * whether it is still due.
 */
#include "ads/manager/InstallReport.h"

#include "ads/consent/ConsentManager.h"
#include "ads/manager/AdCounters.h"

#include <utility>

namespace Korvel::Ads {

InstallReport::InstallReport(AdCounters& counters, std::function<ConsentManager*()> consent,
                             std::function<bool()> isNetworkReachable)
    : _counters(counters), _consent(std::move(consent)), _isNetworkReachable(std::move(isNetworkReachable)) {}

bool InstallReport::IsDue() const {
    return _counters.IsFirstLaunch();
}

Engine::Routine InstallReport::Send() {
    if (!_isNetworkReachable()) {
        co_return;
    }
    if (ConsentManager* consent = _consent()) {
        co_await consent->SendNewInstall();
    }
    // Cleared only after the awaited send has ended, so a routine dropped during that wait leaves
    // the report due.
    _counters.SetIsFirstLaunch(false);
}

}  // namespace Korvel::Ads
