#pragma once

#include "engine/signals/Event.h"

namespace Korvel::Ads {

// Static access to the ad operations for code without a scene reference. Each call forwards to the
// AdsManager singleton and does nothing (or answers false) when there is none.
class AdsService {
public:
    // Raised once per completed rewarded video, after the first ShowRewarded has relayed it.
    static Engine::Event<>& RewardedComplete();

    static void ShowBanner();
    static void HideBanner();
    static bool ShowInterstitial();
    static void RequestRewarded();
    // Relays AdsManager's RewardedComplete to RewardedComplete (once, however often it is called).
    static bool ShowRewarded();
};

}  // namespace Korvel::Ads
