/*
 * Puts an interstitial request through two gates, the timer's pacing and then the wrapper's
 * readiness, and changes state only after both have passed.
 */
#include "ads/manager/InterstitialAds.h"

#include "ads/manager/AdCounters.h"
#include "ads/manager/AdsTimer.h"
#include "ads/sdk/VexaNetwork.h"
#include "engine/log/Log.h"
#include "engine/platform/Clock.h"

namespace Korvel::Ads {

bool InterstitialAds::Show() {
    AdsTimer* timer = _timer();
    if (timer == nullptr || !timer->IsCanShowInterstitial()) {
        Engine::Log::Info("<color=#FF0000>Can't show Interstitial</color>");
        return false;
    }
    // Only the pacing has agreed at this point; the wrapper can still refuse, so this line does
    // not prove that an ad started.
    Engine::Log::Info("<color=#00FF00>Can show Interstitial</color>");
    VexaSdk::VexaNetwork* ads = _ads();
    if (ads == nullptr || !ads->HasInterstitial(true)) {
        return false;
    }
    // Restarts the interval: with the default 60 seconds, a call 30 seconds later is refused
    // before the wrapper is asked.
    timer->SetLastTime(Engine::Clock::Now());
    ads->ShowInterstitial(PLACEMENT_INTERSTITIAL);
    _counters.SetInterstitialCount(_counters.InterstitialCount() + 1);
    return true;
}

}  // namespace Korvel::Ads
