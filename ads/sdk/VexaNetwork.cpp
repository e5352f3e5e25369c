/*
 * Passes game calls down to the bridge and turns the SDK's messages into the events the game
 * listens to. Both ways of starting, InitForConsent and Initialize, run InternalInit, which does
 * its work on the first call only, and then hand a configuration to the bridge. From there
 * messages travel from the manager's events through the lambdas set up in InternalInit, which
 * unpack or reshape them before raising this object's own events. The readiness queries read a
 * state number from the bridge and can raise analytics events on the way.
 */
#include "ads/sdk/VexaNetwork.h"

#include "ads/sdk/VexaBase.h"
#include "ads/sdk/VexaManager.h"
#include "engine/log/Log.h"

#include <exception>
#include <stdexcept>

namespace VexaSdk {

using Korvel::Engine::Log;

VexaNetwork::VexaNetwork(VexaBase& bridge, VexaManager& manager) : _bridge(bridge), _manager(manager) {}

// Members are destroyed in reverse order of declaration, so the subscriptions end before the
// events and addresses their lambdas use.
VexaNetwork::~VexaNetwork() = default;

void VexaNetwork::InitForConsent(bool ccpaApplied, bool limitTracking) {
    // The flags change places here: InternalInit takes limitTracking first, and as both are bool,
    // a mix-up would still compile.
    InternalInit(limitTracking, ccpaApplied);
    // Everything is -1, all bits set, so it covers each kind. Initialize does not enable them
    // again; that takes EnableAds or RequestRewardedVideo.
    _bridge.DisableAds(AdShowType::Everything);
    InitializeConfig(std::nullopt, std::nullopt);
}

void VexaNetwork::Initialize(const std::optional<std::string>& cfg, bool limitTracking, bool ccpaApplies) {
    // After InitForConsent this returns at once: the two flags are then ignored and only the
    // configuration below is new.
    InternalInit(limitTracking, ccpaApplies);
    InitializeConfig(cfg, std::string(cfgRootKey));
}

void VexaNetwork::InitializeConfig(const std::optional<std::string>& cfg,
                                   const std::optional<std::string>& key) {
    try {
        _bridge.InitializeConfig(cfg, key);
    } catch (const std::exception& error) {
        Log::Error(std::string("Vexa fail to set config. ") + error.what());
    }
}

void VexaNetwork::InternalInit(bool limitTracking, bool ccpaApplies) {
    if (_inited) {
        return;
    }
    _inited = true;
    // The subscriptions come before InitializeSdk, so that a message caused by the start already
    // finds its listener.
    _onRewardedCompleted = _manager.RewardedCompleted().AddListener([this] { _rewardedComplete.Invoke(); });
    _onInitialized = _manager.Initialized().AddListener([this](const std::optional<VexaInitData>& data) {
        if (data) {
            _policyUrl = data->privacyPolicyUrl;
            _vendorsUrl = data->vendorListUrl;
        } else {
            // The SDK did report that it started; only its addresses are lost, and the consent flow
            // waits for this event, so it goes on without them.
            Log::Warning(
                "<b>[VexaNetwork]</b> SDK initialised without a readable record; addresses unchanged");
        }
        // Raised after the addresses are stored, so that a listener can read PolicyURL and
        // VendorsURL straight away.
        _consentInitialized.Invoke();
    });
    _onAdsEventReceived =
        _manager.AdsEventReceived().AddListener([this](const std::optional<VexaEventData>& data) {
            if (data) {
                _adsEvent.Invoke(
                    VexaEvent(data->eventName, data->EventDataToDictionary(), data->Destination()));
            }
        });
    _onAdsImpressionRevenue = _manager.AdsImpressionRevenue().AddListener(
        [this](const std::string& json) { _adjustRevenueImpression.Invoke(json); });
    _bridge.InitializeSdk(limitTracking, ccpaApplies);
}

void VexaNetwork::SetBannerPosition(BannerPosition position, float safeAreaOffset) {
    _bannerPosition = position;
    _bridge.SetBannerPosition(position, safeAreaOffset);
}

void VexaNetwork::ShowBanner(const std::string& placement) {
    _bridge.ShowBanner(placement, _adsTag);
}

void VexaNetwork::HideBanner() {
    _bridge.HideBanner();
}

void VexaNetwork::UtilizeBanner() {
    _bridge.HideBanner();
}

void VexaNetwork::RaiseReadinessEvent(const char* name) {
    // With nobody listening, the bridge is spared the connection query made for the event's
    // parameter.
    if (!_adsEvent.HasListeners()) {
        return;
    }
    _adsEvent.Invoke(VexaEvent(name, VexaParameters{{"connection", ConnectionType()}},
                               EventAnalyticDestination::Everywhere));
}

bool VexaNetwork::HasInterstitial(bool sendStateEvents) {
    const auto state = static_cast<AdInterstitialReadyState>(_bridge.InterstitialReadyState());
    if (sendStateEvents) {
        switch (state) {
            case AdInterstitialReadyState::NotCached:
                RaiseReadinessEvent("ad_interstitial_needed");
                break;
            case AdInterstitialReadyState::SkipByInterDelay:
                RaiseReadinessEvent("ad_interstitial_skipByInterDelay");
                break;
            case AdInterstitialReadyState::SkipByRewardedDelay:
                RaiseReadinessEvent("ad_interstitial_skipByRewardedDelay");
                break;
            // SomethingPresent, StateNotEnabled and numbers outside the enumeration raise no
            // event, yet the result is still false for them.
            default:
                break;
        }
    }
    return state == AdInterstitialReadyState::Ready;
}

void VexaNetwork::ShowInterstitial(const std::string& placement) {
    _bridge.ShowInterstitial(placement, _adsTag);
}

void VexaNetwork::RequestRewardedVideo() {
    // Asks for a video by enabling the rewarded kind; the outcome shows later in HasRewardedVideo.
    _bridge.EnableAds(AdShowType::Rewarded);
}

bool VexaNetwork::HasRewardedVideo(bool sendStateEvents) {
    const auto state = static_cast<AdRewardedReadyState>(_bridge.RewardedReadyState());
    if (sendStateEvents && state == AdRewardedReadyState::NotCached) {
        RaiseReadinessEvent("ad_rewarded_needed");
    }
    return state == AdRewardedReadyState::Ready;
}

void VexaNetwork::ShowRewardedVideo(const std::string& placement) {
    _bridge.ShowRewarded(placement, _adsTag);
}

void VexaNetwork::EnableAds(AdShowType kinds) {
    _bridge.EnableAds(kinds);
}

void VexaNetwork::DisableAds(AdShowType kinds) {
    _bridge.DisableAds(kinds);
}

void VexaNetwork::PreInitializationNetworks(bool enable) {
    _bridge.PreInitializationNetworks(enable);
}

void VexaNetwork::GrantConsent() {
    _bridge.GrantConsent();
}

bool VexaNetwork::ShouldShowConsentDialog() {
    return _bridge.ShouldShowConsentDialog();
}

std::optional<bool> VexaNetwork::IsGDPRApplicable() {
    const std::int32_t value = _bridge.IsGDPRApplicable();
    // Zero means not known. Otherwise the sign decides: 1 gives true, and -1, which the desktop
    // simulator answers, gives false.
    if (value == 0) {
        return std::nullopt;
    }
    return value > 0;
}

std::string VexaNetwork::ConnectionType() {
    return _bridge.GetConnectionType();
}

std::optional<std::string> VexaNetwork::GetStateLog() {
    return _bridge.GetStateLog();
}

bool VexaNetwork::IsTablet() {
    if (!_inited) {
        throw std::logic_error("Vexa not inited");
    }
    return _bridge.IsTablet();
}

}  // namespace VexaSdk
