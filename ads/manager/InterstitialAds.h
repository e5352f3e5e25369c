#pragma once

#include <functional>

namespace VexaSdk {
class VexaNetwork;
}

namespace Korvel::Ads {

class AdCounters;
class AdsTimer;

// An interstitial at a scene transition: the pacing state must allow one and the SDK must report one
// ready; then the time is recorded before the ad starts, and the ad counted.
class InterstitialAds {
public:
    static constexpr const char* PLACEMENT_INTERSTITIAL = "main";

    // The wrapper in use and the timer are looked up at each show: neither may exist yet (or any more).
    InterstitialAds(std::function<VexaSdk::VexaNetwork*()> ads, std::function<AdsTimer*()> timer,
                    AdCounters& counters)
        : _ads(std::move(ads)), _timer(std::move(timer)), _counters(counters) {}

    // True only when an interstitial was started now; a refusal changes no stored state.
    bool Show();

private:
    std::function<VexaSdk::VexaNetwork*()> _ads;
    std::function<AdsTimer*()> _timer;
    AdCounters& _counters;
};

}  // namespace Korvel::Ads
