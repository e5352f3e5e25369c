#include "ads/manager/AdsManager.h"

#include "ads/config/ConfigManager.h"
#include "ads/consent/ConsentManager.h"
#include "ads/consent/ConsentRules.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/manager/AdsSdk.h"
#include "ads/manager/AdsTimer.h"
#include "ads/network/CheckInternetConnectionRequest.h"
#include "ads/network/NetworkServices.h"
#include "ads/network/Watchdog.h"
#include "ads/sdk/VexaNetwork.h"
#include "analytics/parameters/UserIpParameter.h"
#include "analytics/services/FirebaseServices.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Clock.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Wait.h"
#include "engine/routines/WaitCondition.h"
#include "engine/settings/StoredSettings.h"

namespace Korvel::Ads {
namespace {

using Engine::Log;
using Engine::StoredSettings;

std::int32_t ReadCount(const char* key) {
    return StoredSettings::GetInt(key, 0);
}

void WriteCount(const char* key, std::int32_t count) {
    StoredSettings::SetInt(key, count);
    StoredSettings::Save();
}

bool IsRunning(Engine::RoutineHandle handle) {
    return Engine::Runtime::Current().Routines().IsRunning(handle);
}

}  // namespace

AdsManager::AdsManager() = default;

AdsManager::~AdsManager() = default;

bool AdsManager::ShowInterstitial() {
    AdsTimer* timer = AdsTimer::Instance();
    if (timer == nullptr || !timer->IsCanShowInterstitial()) {
        Log::Info("<color=#FF0000>Can't show Interstitial</color>");
        return false;
    }
    Log::Info("<color=#00FF00>Can show Interstitial</color>");
    if (ads == nullptr || !ads->HasInterstitial(true)) {
        return false;
    }
    timer->SetLastTime(Engine::Clock::Now());
    ads->ShowInterstitial(PLACEMENT_INTERSTITIAL);
    SetInterstitialCount(InterstitialCount() + 1);
    return true;
}

void AdsManager::RequestRewarded() {
    if (rewardVideoRequested || ads == nullptr) {
        return;
    }
    rewardVideoRequested = true;
    ads->EnableAds(VexaSdk::AdShowType::Rewarded);
}

bool AdsManager::ShowRewarded() {
    if (ads == nullptr || !ads->HasRewardedVideo(true)) {
        return false;
    }
    ads->ShowRewardedVideo(PLACEMENT_REWARDED);
    if (AdsTimer* timer = AdsTimer::Instance()) {
        timer->SetRewardedAdsCount(timer->RewardedAdsCount() + 1);
    }
    rewardVideoRequested = false;
    return true;
}

void AdsManager::AdsOnRewardedComplete() {
    SetRewardedCount(RewardedCount() + 1);
    _rewardedComplete.Invoke();
    RequestRewarded();
}

void AdsManager::ShowBannerClick() {
    _bannerIsShowed = true;
    SetBannerCount(BannerCount() + 1);
    if (ads != nullptr) {
        ads->ShowBanner(PLACEMENT_BANNER);
    }
}

void AdsManager::HideBannerClick() {
    _bannerIsShowed = false;
    if (ads != nullptr) {
        ads->HideBanner();
    }
}

bool AdsManager::IsNetworkReachable() {
    return NetworkServices::IsNetworkReachable();
}

void AdsManager::InitializeAds() {
    if (adsInited || ads == nullptr) {
        return;
    }
    adsInited = true;
    ads->SetBannerPosition(VexaSdk::BannerPosition::Bottom, 0);
    _rewardedListener = ads->RewardedComplete().AddListener([this] { AdsOnRewardedComplete(); });
    ads->EnableAds(VexaSdk::AdShowType::Everything);
    (void)StartRoutine(ConfigRoutine());
}

Engine::Routine AdsManager::ConfigRoutine() {
    ConfigManager* config = ConfigManager::Instance();
    if (config == nullptr) {
        co_return;
    }
    co_await config->LoadConfig();
    if (ads == nullptr) {
        co_return;
    }
    // Handed over even when empty: the SDK then keeps its own defaults.
    ads->Initialize(config->Config().value_or(""), limitTracking, ccpaApplied);
    Log::Info("ads config loaded. reinitialize vexa");
}

Engine::Routine AdsManager::CheckNetworkConnection() {
    CheckInternetConnectionRequest probe;
    co_await probe.Send();
    _isNetworkReachable = probe.Response() && probe.Response()->IsNetworkReachable();
    Log::Info(std::string("Network connection - <b><color=#") + (_isNetworkReachable ? "00FF00" : "FF0000") +
              ">" + (_isNetworkReachable ? "TRUE" : "FALSE") + "</color></b>");
}

Engine::Routine AdsManager::CheckNetworkConnectionLoop() {
    for (;;) {
        co_await Engine::Seconds(NETWORK_CHECK_INTERVAL_SECONDS);
        co_await CheckNetworkConnection();
    }
}

std::int32_t AdsManager::BannerCount() const {
    return ReadCount(BANNER_COUNT);
}

void AdsManager::SetBannerCount(std::int32_t count) {
    WriteCount(BANNER_COUNT, count);
}

std::int32_t AdsManager::InterstitialCount() const {
    return ReadCount(INTERSTITIAL_COUNT);
}

void AdsManager::SetInterstitialCount(std::int32_t count) {
    WriteCount(INTERSTITIAL_COUNT, count);
}

std::int32_t AdsManager::RewardedCount() const {
    return ReadCount(REWARDED_COUNT);
}

void AdsManager::SetRewardedCount(std::int32_t count) {
    WriteCount(REWARDED_COUNT, count);
}

bool AdsManager::IsFirstLaunch() const {
    return StoredSettings::GetInt(FIRST_LAUCH_KEY, 1) == 1;
}

void AdsManager::SetIsFirstLaunch(bool firstLaunch) {
    WriteCount(FIRST_LAUCH_KEY, firstLaunch ? 1 : 0);
}

void AdsManager::Start() {
    (void)StartRoutine(StartUp());
}

void AdsManager::OnDisable() {
    ReleaseAds();
}

void AdsManager::ReleaseAds() {
    if (ads != nullptr) {
        ads->ConsentInitialized().RemoveListener(_consentInitializedListener);
        ads->AdsEvent().RemoveListener(_adsEventListener);
        ads->RewardedComplete().RemoveListener(_rewardedListener);
    }
    ads.reset();
}

Engine::Routine AdsManager::StartUp() {
    const Engine::RoutineHandle userIp = StartRoutine(Analytics::UserIpParameter::GetIpRoutine());
    Watchdog analyticsLimit("Analytics start-up", ANALYTICS_WAIT_LIMIT_SECONDS);
    while (!Analytics::FirebaseServices::IsInitialized()) {
        if (analyticsLimit.HasFired()) {
            Log::Warning("<b>[AdsManager]</b> The analytics SDK is not ready; ads start without it");
            break;
        }
        co_await Engine::NextFrame();
    }
    auto lookedUp = Engine::Until([userIp] { return !IsRunning(userIp); });
    co_await lookedUp;

    if (IsFirstLaunch()) {
        co_await FirstLaunch();
    } else {
        InitializeConsent();
    }
}

Engine::Routine AdsManager::FirstLaunch() {
    if (IsNetworkReachable()) {
        if (ConsentManager* consent = ConsentManager::Instance()) {
            co_await consent->SendNewInstall();
        }
        SetIsFirstLaunch(false);
    } else {
        // Asked again on the next start; until the server says otherwise, the rules apply.
        ccpaApplied = true;
    }
    InitializeConsent();
}

void AdsManager::InitializeConsent() {
    if (consentInitialized) {
        return;
    }
    Log::Info("<color=#FF0000>Initialize consent..</color>");
    (void)StartRoutine(ConsentRoutine());
}

Engine::Routine AdsManager::ConsentRoutine() {
    ConsentManager* consent = ConsentManager::Instance();
    DeviceDataManager* devices = DeviceDataManager::Instance();
    if (consent == nullptr || devices == nullptr) {
        co_return;  // the application is shutting down
    }
    const Engine::RoutineHandle loading = StartRoutine(consent->LoadConsent());
    const Engine::RoutineHandle building = StartRoutine(devices->GetDeviceInfo());
    auto bothDone =
        Engine::Until([loading, building] { return !IsRunning(loading) && !IsRunning(building); });
    co_await bothDone;

    if (consent->IsConsentWasLoaded()) {
        ccpaApplied = consent->CcpaApplied() || consent->GdprApplied();
    } else {
        Log::Info("Consent not loaded.");
        ccpaApplied = true;
    }
    // Without a device record nothing says the user allows tracking, so it is taken as limited.
    limitTracking = devices->DeviceInfo() ? devices->DeviceInfo()->LimitAdTrackingEnabled() : true;

    ReleaseAds();
    ads = std::make_unique<VexaSdk::VexaNetwork>(AdsSdk::Bridge(), AdsSdk::Manager());
    _adsEventListener = ads->AdsEvent().AddListener([this](const VexaSdk::VexaEvent& e) { OnAdsEvent(e); });
    _consentInitializedListener = ads->ConsentInitialized().AddListener([this] { OnConsentInitialized(); });
    ads->InitForConsent(ccpaApplied, limitTracking);
}

void AdsManager::OnConsentInitialized() {
    if (ads != nullptr) {
        ads->ConsentInitialized().RemoveListener(_consentInitializedListener);
    }
    ConsentManager* consent = ConsentManager::Instance();
    if (consent == nullptr) {
        return;
    }
    const bool popupNeeded = ConsentRules::IsPopupNeeded(
        ccpaApplied, consent->IsConsentConfirmed(), consent->IsConsentWasShowed(), !IsNetworkReachable());
    if (popupNeeded) {
        Log::Info("should open consent dialog");
        _consentAccepted = consent->ConsentAccepted().AddListener([this] { OnConsentGranted(); });
        consent->ShowConsentDialog();
    } else {
        Log::Info("consent not applied");
        consent->SetIsConsentConfirmed(true);
        InitializeAds();
        OnInitializationComplete();
    }
    consentInitialized = true;
}

void AdsManager::OnConsentGranted() {
    _consentAccepted.Disconnect();
    if (ads != nullptr && ads->ShouldShowConsentDialog()) {
        ads->GrantConsent();
    }
    InitializeAds();
    OnInitializationComplete();
}

}  // namespace Korvel::Ads
