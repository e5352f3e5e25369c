/*
 * Builds the ad classes, connects them through callbacks and forwards the game's calls to them.
 * Start launches StartUp, which ends by starting the consent routine; from there control moves by
 * callback: the SDK's start leads to the consent decision, and the decision to InitializeAds and
 * InitializationComplete. The parts that show ads share one AdCounters and get the SDK wrapper
 * through a function, not a stored pointer, because it is null until the consent routine starts
 * the SDK and again after OnDisable.
 */
#include "ads/manager/AdsManager.h"

#include "ads/config/ConfigManager.h"
#include "ads/consent/ConsentManager.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/manager/AdsSdk.h"
#include "ads/manager/AdsTimer.h"
#include "ads/network/NetworkServices.h"
#include "ads/sdk/VexaNetwork.h"
#include "analytics/parameters/UserIpParameter.h"
#include "analytics/services/FirebaseServices.h"

#include <memory>

namespace Korvel::Ads {

// The lambdas look up the other managers and the wrapper when they are called, not here, so
// construction does not depend on which managers exist already.
AdsManager::AdsManager()
    : _sdk(
          *this, [] { return std::make_unique<VexaSdk::VexaNetwork>(AdsSdk::Bridge(), AdsSdk::Manager()); },
          [] { return ConfigManager::Instance(); }, _events,
          {.started = [this] { _consent.OnSdkStarted(); }, .rewarded = [this] { AdsOnRewardedComplete(); }}),
      _interstitials([this] { return Ads(); }, [] { return AdsTimer::Instance(); }, _counters),
      _rewarded([this] { return Ads(); }, [] { return AdsTimer::Instance(); }, _counters),
      _banner([this] { return Ads(); }, _counters),
      _startUpWait(*this, &Analytics::FirebaseServices::IsInitialized,
                   &Analytics::UserIpParameter::GetIpRoutine, ANALYTICS_WAIT_LIMIT_SECONDS),
      _installReport(
          _counters, [] { return ConsentManager::Instance(); }, &AdsManager::IsNetworkReachable),
      _consent(*this, _sdk,
               {.consent = [] { return ConsentManager::Instance(); },
                .devices = [] { return DeviceDataManager::Instance(); },
                .isNetworkReachable = &AdsManager::IsNetworkReachable},
               [this] {
                   // Enabling comes first, so listeners to InitializationComplete find the ad
                   // kinds already enabled; the configuration load that InitializeAds starts is
                   // not waited for.
                   InitializeAds();
                   OnInitializationComplete();
               }) {}

// Defaulted here, where VexaNetwork is a complete type, as the unique_ptr inside _sdk needs that
// to delete it.
AdsManager::~AdsManager() = default;

bool AdsManager::ShowInterstitial() {
    return _interstitials.Show();
}

void AdsManager::RequestRewarded() {
    _rewarded.Request();
}

bool AdsManager::ShowRewarded() {
    return _rewarded.Show();
}

void AdsManager::AdsOnRewardedComplete() {
    _rewarded.OnRewarded();
}

void AdsManager::ShowBannerClick() {
    _banner.Show();
}

void AdsManager::HideBannerClick() {
    _banner.Hide();
}

bool AdsManager::IsNetworkReachable() {
    return NetworkServices::IsNetworkReachable();
}

void AdsManager::InitializeAds() {
    _sdk.EnableAds();
}

Engine::Routine AdsManager::CheckNetworkConnection() {
    return _probe.Check();
}

Engine::Routine AdsManager::CheckNetworkConnectionLoop() {
    return _probe.CheckLoop();
}

std::int32_t AdsManager::BannerCount() const {
    return _counters.BannerCount();
}

void AdsManager::SetBannerCount(std::int32_t count) {
    _counters.SetBannerCount(count);
}

std::int32_t AdsManager::InterstitialCount() const {
    return _counters.InterstitialCount();
}

void AdsManager::SetInterstitialCount(std::int32_t count) {
    _counters.SetInterstitialCount(count);
}

std::int32_t AdsManager::RewardedCount() const {
    return _counters.RewardedCount();
}

void AdsManager::SetRewardedCount(std::int32_t count) {
    _counters.SetRewardedCount(count);
}

bool AdsManager::IsFirstLaunch() const {
    return _counters.IsFirstLaunch();
}

void AdsManager::SetIsFirstLaunch(bool firstLaunch) {
    _counters.SetIsFirstLaunch(firstLaunch);
}

void AdsManager::Start() {
    (void)StartRoutine(StartUp());
}

void AdsManager::OnDisable() {
    _sdk.Release();
}

Engine::Routine AdsManager::StartUp() {
    co_await _startUpWait.Run();
    if (_installReport.IsDue()) {
        // The report is awaited, so the consent load does not begin until it has ended.
        co_await _installReport.Send();
    }
    // Only starts the routine, so StartUp may end before the decision is taken.
    _consent.Initialize();
}

}  // namespace Korvel::Ads
