#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"
#include "engine/signals/Event.h"

namespace Korvel::Ads {

// The ad operations for controls in a scene: its events tell the scene whether a rewarded video paid
// out or could not be shown, and whether an interstitial started.
class AdsMediator final : public Engine::Component {
public:
    void ShowBanner();
    void HideBanner();
    void RequestRewarded();
    void ShowInterstitial();
    void ShowRewarded();
    void AdsManagerOnRewardedComplete();

    Engine::Event<>& ShouldReward() { return _shouldReward; }
    Engine::Event<>& FailReward() { return _failReward; }
    Engine::Event<bool>& ShowInterstitialEvent() { return _showInterstitialEvent; }

private:
    Engine::Event<> _shouldReward;
    Engine::Event<> _failReward;
    Engine::Event<bool> _showInterstitialEvent;
    // The reward handler on the manager, while a video it started plays.
    Engine::Connection _rewarded;
};

}  // namespace Korvel::Ads
