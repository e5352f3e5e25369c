#pragma once

#include "ads/sdk/SdkEvent.h"
#include "ads/sdk/VexaEvent.h"
#include "core/lifetime/SingletonBehaviour.h"
#include "engine/signals/Connection.h"
#include "engine/signals/Event.h"

#include <cstdint>
#include <memory>

namespace VexaSdk {
class VexaNetwork;
}

namespace Korvel::Ads {

// The one place through which the game shows advertisements. At start it waits for the analytics SDK
// (at most ANALYTICS_WAIT_LIMIT_SECONDS) and the user-IP lookup, reports a first installation to the consent
// server, starts the ads SDK with every ad kind disabled and either opens the data-protection popup or
// enables ads at once. Afterwards it paces and shows interstitials, shows rewarded videos and announces their
// rewards, shows and hides the banner, counts every ad in the stored settings and relays every advertising
// event.
//
// Before the SDK wrapper exists (the start-up has not got that far) the ad operations do nothing and
// answer false.
class AdsManager final : public Core::SingletonBehaviour<AdsManager> {
public:
    static constexpr const char* FULL_NAME = "Korvel.Ads.AdsManager";
    static constexpr const char* SHORT_NAME = "AdsManager";
    static constexpr const char* FIRST_LAUCH_KEY = "firstLaunch";
    static constexpr const char* BANNER_COUNT = "banner_count";
    static constexpr const char* INTERSTITIAL_COUNT = "interstitial_count";
    static constexpr const char* REWARDED_COUNT = "rewarded_count";
    static constexpr const char* PLACEMENT_BANNER = "bottom";
    static constexpr const char* PLACEMENT_INTERSTITIAL = "main";
    static constexpr const char* PLACEMENT_REWARDED = "hint";
    // The connectivity probe loop's pause.
    static constexpr float NETWORK_CHECK_INTERVAL_SECONDS = 10;
    // An analytics SDK that never becomes ready (its start-up failed) must not hold ads back for the whole
    // run: the start-up goes on without it after this much real time.
    static constexpr double ANALYTICS_WAIT_LIMIT_SECONDS = 5.0;

    AdsManager();
    ~AdsManager() override;

    // True only when an interstitial was started now.
    bool ShowInterstitial();
    // Asks the SDK to load rewarded videos; again only after the next one was shown.
    void RequestRewarded();
    // True only when a rewarded video was started; its reward comes through RewardedComplete.
    bool ShowRewarded();
    void ShowBannerClick();
    void HideBannerClick();

    bool BannerIsShowed() const { return _bannerIsShowed; }
    bool ConsentInitialized() const { return consentInitialized; }
    // The platform reports some network (not the probe's last answer).
    static bool IsNetworkReachable();

    // Enables every ad kind, once, then loads the configuration and hands it to the SDK.
    void InitializeAds();
    void OnInitAdsClick() { InitializeAds(); }
    void OnInitializationComplete() { _initializationComplete.Invoke(); }
    void OnAdsEvent(const VexaSdk::VexaEvent& adsEvent) { _vexaEvent.Invoke(adsEvent); }
    void AdsOnRewardedComplete();

    // The probe once (its answer in the log and in IsProbeReachable), or every 10 seconds for ever.
    Engine::Routine CheckNetworkConnection();
    Engine::Routine CheckNetworkConnectionLoop();
    bool IsProbeReachable() const { return _isNetworkReachable; }

    // Stored counts of ads shown, kept as a record.
    std::int32_t BannerCount() const;
    void SetBannerCount(std::int32_t count);
    std::int32_t InterstitialCount() const;
    void SetInterstitialCount(std::int32_t count);
    std::int32_t RewardedCount() const;
    void SetRewardedCount(std::int32_t count);
    // True until a start with a network has reported the installation.
    bool IsFirstLaunch() const;
    void SetIsFirstLaunch(bool firstLaunch);

    // Once per completed rewarded video, for each listener.
    Engine::Event<>& RewardedComplete() { return _rewardedComplete; }
    // Every advertising event, for the scene to carry to analytics.
    Engine::Event<const VexaSdk::VexaEvent&>& VexaEvent() { return _vexaEvent; }
    // Ads have been initialised after the consent decision.
    Engine::Event<>& InitializationComplete() { return _initializationComplete; }

    // The SDK wrapper; null before the start-up created it and after the component was disabled.
    VexaSdk::VexaNetwork* Ads() const { return ads.get(); }

protected:
    // Starts the start-up routine.
    void Start() override;
    // Drops the SDK wrapper and its consent subscription.
    void OnDisable() override;

private:
    Engine::Routine StartUp();
    Engine::Routine FirstLaunch();
    void InitializeConsent();
    Engine::Routine ConsentRoutine();
    void OnConsentInitialized();
    void OnConsentGranted();
    Engine::Routine ConfigRoutine();
    void ReleaseAds();

    std::unique_ptr<VexaSdk::VexaNetwork> ads;
    bool consentInitialized = false;
    bool ccpaApplied = false;
    bool limitTracking = false;
    bool rewardVideoRequested = false;
    bool adsInited = false;
    bool _bannerIsShowed = false;
    bool _isNetworkReachable = false;
    Engine::Event<> _rewardedComplete;
    Engine::Event<const VexaSdk::VexaEvent&> _vexaEvent;
    Engine::Event<> _initializationComplete;

    Engine::Connection _consentInitializedListener;
    Engine::Connection _adsEventListener;
    Engine::Connection _rewardedListener;
    Engine::Connection _consentAccepted;
};

}  // namespace Korvel::Ads
