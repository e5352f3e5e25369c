#pragma once

#include "ads/sdk/IConsentProvider.h"
#include "ads/sdk/SdkEvent.h"
#include "ads/sdk/VexaEvent.h"
#include "ads/sdk/VexaTypes.h"
#include "engine/signals/Connection.h"

#include <optional>
#include <string>
#include <string_view>

namespace VexaSdk {

class VexaBase;
class VexaManager;

// The ads SDK as the game sees it: one per run. Turns game calls into bridge calls and the SDK's
// messages (through VexaManager) into the game's events. The bridge and the manager must outlive it.
// Main thread only.
class VexaNetwork final : public IConsentProvider {
public:
    static constexpr std::string_view SDK_VERSION = "1.3.1";
    // The root key passed with the configuration.
    static constexpr std::string_view cfgRootKey = "ads";

    VexaNetwork(VexaBase& bridge, VexaManager& manager);
    ~VexaNetwork() override;
    VexaNetwork(const VexaNetwork&) = delete;
    VexaNetwork& operator=(const VexaNetwork&) = delete;

    // Starts the SDK with every ad kind disabled and no configuration.
    void InitForConsent(bool ccpaApplied, bool limitTracking) override;
    // Starts the SDK (once) and hands it the configuration; a rejected configuration is logged.
    void Initialize(const std::optional<std::string>& cfg, bool limitTracking, bool ccpaApplies);

    void SetBannerPosition(BannerPosition position, float safeAreaOffset);
    void ShowBanner(const std::string& placement);
    void HideBanner();
    void UtilizeBanner();
    // True only when the SDK reports the interstitial ready; with sendStateEvents, the reasons it is not
    // are raised as AdsEvent.
    bool HasInterstitial(bool sendStateEvents);
    void ShowInterstitial(const std::string& placement);
    void RequestRewardedVideo();
    bool HasRewardedVideo(bool sendStateEvents);
    void ShowRewardedVideo(const std::string& placement);
    void EnableAds(AdShowType kinds);
    void DisableAds(AdShowType kinds);
    void PreInitializationNetworks(bool enable);
    void GrantConsent() override;
    bool ShouldShowConsentDialog() override;
    std::optional<bool> IsGDPRApplicable() override;
    std::string ConnectionType();
    std::optional<std::string> GetStateLog();
    // Throws std::logic_error "Vexa not inited" before the SDK was started.
    bool IsTablet();
    void AllowPauseRenderer(bool allow) {}

    const std::string& PolicyURL() const override { return _policyUrl; }
    const std::string& VendorsURL() const override { return _vendorsUrl; }
    BannerPosition GetBannerPosition() const { return _bannerPosition; }
    bool Inited() const { return _inited; }

    SdkEvent<const VexaEvent&>& AdsEvent() { return _adsEvent; }
    // Impression revenue JSON from the SDK.
    SdkEvent<const std::string&>& AdjustRevenueImpression() { return _adjustRevenueImpression; }
    SdkEvent<>& ConsentInitialized() override { return _consentInitialized; }
    // A rewarded video earned its reward.
    SdkEvent<>& RewardedComplete() { return _rewardedComplete; }

private:
    void InternalInit(bool limitTracking, bool ccpaApplies);
    void InitializeConfig(const std::optional<std::string>& cfg, const std::optional<std::string>& key);
    void RaiseReadinessEvent(const char* name);

    VexaBase& _bridge;
    VexaManager& _manager;
    bool _inited = false;
    BannerPosition _bannerPosition = BannerPosition::None;
    std::string _policyUrl;
    std::string _vendorsUrl;
    // Passed as the tag of every show call.
    std::string _adsTag;

    SdkEvent<const VexaEvent&> _adsEvent;
    SdkEvent<const std::string&> _adjustRevenueImpression;
    SdkEvent<> _consentInitialized;
    SdkEvent<> _rewardedComplete;

    // Subscriptions to the manager's events, removed on destruction.
    Korvel::Engine::Connection _onRewardedCompleted;
    Korvel::Engine::Connection _onInitialized;
    Korvel::Engine::Connection _onAdsEventReceived;
    Korvel::Engine::Connection _onAdsImpressionRevenue;
};

}  // namespace VexaSdk
