/*
 * Passes ad requests from scene controls to the AdsManager singleton, looked up anew on each call;
 * without one the banner calls and RequestRewarded do nothing, while the interstitial and rewarded
 * calls still report failure through their events.
 */
#include "ads/manager/AdsMediator.h"

#include "ads/manager/AdsManager.h"
#include "engine/log/Log.h"

namespace Korvel::Ads {

void AdsMediator::ShowBanner() {
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->ShowBannerClick();
        Engine::Log::Info("ShowBanner", &GameObject());
    }
}

void AdsMediator::HideBanner() {
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->HideBannerClick();
        Engine::Log::Info("HideBanner", &GameObject());
    }
}

void AdsMediator::RequestRewarded() {
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->RequestRewarded();
        Engine::Log::Info("RequestRewarded", &GameObject());
    }
}

void AdsMediator::ShowInterstitial() {
    AdsManager* manager = AdsManager::Instance();
    _showInterstitialEvent.Invoke(manager != nullptr && manager->ShowInterstitial());
    Engine::Log::Info("ShowInterstitial", &GameObject());
}

void AdsMediator::ShowRewarded() {
    AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr) {
        _failReward.Invoke();
    } else if (manager->ShowRewarded()) {
        // A video that ended without a reward leaves its handler connected; dropping it here keeps
        // one completion from raising _shouldReward twice.
        _rewarded.Disconnect();
        _rewarded = manager->RewardedComplete().AddListener([this] { AdsManagerOnRewardedComplete(); });
    } else {
        _failReward.Invoke();
    }
    Engine::Log::Info("ShowRewarded", &GameObject());
}

void AdsMediator::AdsManagerOnRewardedComplete() {
    if (AdsManager::Instance() != nullptr) {
        // Disconnected before the event is raised, so a listener that starts another video at once
        // keeps that video's new subscription.
        _rewarded.Disconnect();
    }
    _shouldReward.Invoke();
    Engine::Log::Info("ShouldReward", &GameObject());
}

}  // namespace Korvel::Ads
