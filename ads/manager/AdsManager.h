#pragma once

#include "ads/manager/AdCounters.h"
#include "ads/manager/AdsConsent.h"
#include "ads/manager/AdsEventRelay.h"
#include "ads/manager/AdsSdkStart.h"
#include "ads/manager/AdsStartUpWait.h"
#include "ads/manager/BottomBanner.h"
#include "ads/manager/InstallReport.h"
#include "ads/manager/InterstitialAds.h"
#include "ads/manager/NetworkProbe.h"
#include "ads/manager/RewardedVideos.h"
#include "ads/sdk/VexaEvent.h"
#include "core/lifetime/SingletonBehaviour.h"
#include "engine/signals/Event.h"

#include <cstdint>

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
// answer false. Each job is a small class of its own; this component owns them, wires them together and
// keeps the one surface the game calls.
class AdsManager final : public Core::SingletonBehaviour<AdsManager> {
public:
    static constexpr const char* FULL_NAME = "Korvel.Ads.AdsManager";
    static constexpr const char* SHORT_NAME = "AdsManager";
    static constexpr const char* FIRST_LAUCH_KEY = AdCounters::FIRST_LAUCH_KEY;
    static constexpr const char* BANNER_COUNT = AdCounters::BANNER_COUNT;
    static constexpr const char* INTERSTITIAL_COUNT = AdCounters::INTERSTITIAL_COUNT;
    static constexpr const char* REWARDED_COUNT = AdCounters::REWARDED_COUNT;
    static constexpr const char* PLACEMENT_BANNER = BottomBanner::PLACEMENT_BANNER;
    static constexpr const char* PLACEMENT_INTERSTITIAL = InterstitialAds::PLACEMENT_INTERSTITIAL;
    static constexpr const char* PLACEMENT_REWARDED = RewardedVideos::PLACEMENT_REWARDED;
    // The connectivity probe loop's pause.
    static constexpr float NETWORK_CHECK_INTERVAL_SECONDS = NetworkProbe::INTERVAL_SECONDS;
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

    bool BannerIsShowed() const { return _banner.IsShowed(); }
    bool ConsentInitialized() const { return _consent.IsInitialized(); }
    // The platform reports some network (not the probe's last answer).
    static bool IsNetworkReachable();

    // Enables every ad kind, once, then loads the configuration and hands it to the SDK.
    void InitializeAds();
    void OnInitAdsClick() { InitializeAds(); }
    void OnInitializationComplete() { _initializationComplete.Invoke(); }
    void OnAdsEvent(const VexaSdk::VexaEvent& adsEvent) { _events.Raise(adsEvent); }
    void AdsOnRewardedComplete();

    // The probe once (its answer in the log and in IsProbeReachable), or every 10 seconds for ever.
    Engine::Routine CheckNetworkConnection();
    Engine::Routine CheckNetworkConnectionLoop();
    bool IsProbeReachable() const { return _probe.IsReachable(); }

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
    Engine::Event<>& RewardedComplete() { return _rewarded.RewardedComplete(); }
    // Every advertising event, for the scene to carry to analytics.
    Engine::Event<const VexaSdk::VexaEvent&>& VexaEvent() { return _events.VexaEvent(); }
    // Ads have been initialised after the consent decision.
    Engine::Event<>& InitializationComplete() { return _initializationComplete; }

    // The SDK wrapper; null before the start-up created it and after the component was disabled.
    VexaSdk::VexaNetwork* Ads() const { return _sdk.Ads(); }

protected:
    // Starts the start-up routine.
    void Start() override;
    // Drops the SDK wrapper and its consent subscription.
    void OnDisable() override;

private:
    Engine::Routine StartUp();

    // In the order they are built: each takes references to those above it, and the handlers that reach
    // those below run only after construction.
    AdCounters _counters;
    AdsEventRelay _events;
    AdsSdkStart _sdk;
    InterstitialAds _interstitials;
    RewardedVideos _rewarded;
    BottomBanner _banner;
    AdsStartUpWait _startUpWait;
    InstallReport _installReport;
    AdsConsent _consent;
    NetworkProbe _probe;
    Engine::Event<> _initializationComplete;
};

}  // namespace Korvel::Ads
