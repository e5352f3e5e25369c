/*
 * Keeps the two start-up hooks that the app connects and supplies neutral answers in their
 * absence.
 */
#include "ads/manager/AdsStartupWaits.h"

namespace Korvel::Ads {
namespace {

std::function<bool()> _isAnalyticsReady;
std::function<Engine::Routine()> _userIpLookup;

}  // namespace

void AdsStartupWaits::SetAnalyticsReady(std::function<bool()> isReady) {
    _isAnalyticsReady = std::move(isReady);
}

void AdsStartupWaits::SetUserIpLookup(std::function<Engine::Routine()> lookup) {
    _userIpLookup = std::move(lookup);
}

bool AdsStartupWaits::IsAnalyticsReady() {
    // An unset hook counts as ready; calling an empty std::function would throw, hence the test
    // first.
    return !_isAnalyticsReady || _isAnalyticsReady();
}

Engine::Routine AdsStartupWaits::UserIpLookup() {
    return _userIpLookup ? _userIpLookup() : Engine::Routine();
}

}  // namespace Korvel::Ads
