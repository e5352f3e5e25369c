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
    _ccpaApplied = ccpaApplied;
    _limitTracking = limitTracking;
    _ads = _makeWrapper();
    _relay.Listen(*_ads);
    _startedListener = _ads->ConsentInitialized().AddListener([this] {
        _ads->ConsentInitialized().RemoveListener(_startedListener);
        _handlers.started();
    });
    _ads->InitForConsent(ccpaApplied, limitTracking);
}

void AdsSdkStart::EnableAds() {
    if (_adsInited || _ads == nullptr) {
        return;
    }
    _adsInited = true;
    _ads->SetBannerPosition(VexaSdk::BannerPosition::Bottom, 0);
    _rewardedListener = _ads->RewardedComplete().AddListener([this] { _handlers.rewarded(); });
    _ads->EnableAds(VexaSdk::AdShowType::Everything);
    (void)_host.StartRoutine(ConfigRoutine());
}

void AdsSdkStart::Release() {
    if (_ads != nullptr) {
        _relay.Forget(*_ads);
        _ads->ConsentInitialized().RemoveListener(_startedListener);
        _ads->RewardedComplete().RemoveListener(_rewardedListener);
    }
    _ads.reset();
}

Engine::Routine AdsSdkStart::ConfigRoutine() {
    ConfigManager* config = _config();
    if (config == nullptr) {
        co_return;
    }
    co_await config->LoadConfig();
    if (_ads == nullptr) {
        co_return;
    }
    // Handed over even when empty: the SDK then keeps its own defaults.
    _ads->Initialize(config->Config().value_or(""), _limitTracking, _ccpaApplied);
    Engine::Log::Info("ads config loaded. reinitialize vexa");
}

}  // namespace Korvel::Ads
