/*
 * Makes, starts, enables and drops the SDK wrapper. Start subscribes and then initialises the SDK;
 * EnableAds later turns the ads on and starts ConfigRoutine, which initialises the wrapper again
 * with the loaded configuration and the privacy answers that Start stored. Release undoes the
 * subscriptions and leaves ads null, which EnableAds and ConfigRoutine test.
 */
#include "ads/manager/AdsSdkStart.h"

#include "ads/config/ConfigManager.h"
#include "ads/manager/AdsEventRelay.h"
#include "ads/sdk/VexaNetwork.h"
#include "engine/log/Log.h"
#include "engine/objects/Component.h"

#include <utility>

namespace Korvel::Ads {

AdsSdkStart::AdsSdkStart(Engine::Component& host,
                         std::function<std::unique_ptr<VexaSdk::VexaNetwork>()> makeWrapper,
                         std::function<ConfigManager*()> config, AdsEventRelay& relay, Handlers handlers)
    : _host(host),
      _makeWrapper(std::move(makeWrapper)),
      _config(std::move(config)),
      _relay(relay),
      _handlers(std::move(handlers)) {}

void AdsSdkStart::Start(bool ccpaApplied, bool limitTracking) {
    Release();
    this->ccpaApplied = ccpaApplied;
    this->limitTracking = limitTracking;
    ads = _makeWrapper();
    // Both listeners are attached before InitForConsent, so events raised during that call are not
    // lost.
    _relay.Listen(*ads);
    _startedListener = ads->ConsentInitialized().AddListener([this] {
        ads->ConsentInitialized().RemoveListener(_startedListener);
        _handlers.started();
    });
    ads->InitForConsent(ccpaApplied, limitTracking);
}

void AdsSdkStart::EnableAds() {
    if (adsInited || ads == nullptr) {
        return;
    }
    // Set only once a wrapper exists, so a call made too early does not use up the single
    // enabling.
    adsInited = true;
    ads->SetBannerPosition(VexaSdk::BannerPosition::Bottom, 0);
    _rewardedListener = ads->RewardedComplete().AddListener([this] { _handlers.rewarded(); });
    ads->EnableAds(VexaSdk::AdShowType::Everything);
    (void)_host.StartRoutine(ConfigRoutine());
}

void AdsSdkStart::Release() {
    if (ads != nullptr) {
        // The events belong to the wrapper, so the listeners come off before it is destroyed.
        _relay.Forget(*ads);
        ads->ConsentInitialized().RemoveListener(_startedListener);
        ads->RewardedComplete().RemoveListener(_rewardedListener);
    }
    ads.reset();
}

Engine::Routine AdsSdkStart::ConfigRoutine() {
    ConfigManager* config = _config();
    if (config == nullptr) {
        co_return;
    }
    co_await config->LoadConfig();
    // Release may have run while the load was awaited.
    if (ads == nullptr) {
        co_return;
    }
    // Handed over even when empty: the SDK then keeps its own defaults.
    ads->Initialize(config->Config().value_or(""), limitTracking, ccpaApplied);
    Engine::Log::Info("ads config loaded. reinitialize vexa");
}

}  // namespace Korvel::Ads
