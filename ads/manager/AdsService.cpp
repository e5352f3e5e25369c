/*
 * Forwards static calls to the current AdsManager and passes its reward event on through an event
 * that exists without any manager, so listeners can subscribe early.
 */
#include "ads/manager/AdsService.h"

#include "ads/manager/AdsManager.h"

namespace Korvel::Ads {
namespace {

Engine::Event<> _rewardedComplete;
// The relay from the manager's event; replaced on every ShowRewarded, so it never runs twice.
Engine::Connection _relay;

}  // namespace

Engine::Event<>& AdsService::RewardedComplete() {
    return _rewardedComplete;
}

void AdsService::ShowBanner() {
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->ShowBannerClick();
    }
}

void AdsService::HideBanner() {
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->HideBannerClick();
    }
}

bool AdsService::ShowInterstitial() {
    AdsManager* manager = AdsManager::Instance();
    return manager != nullptr && manager->ShowInterstitial();
}

void AdsService::RequestRewarded() {
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->RequestRewarded();
    }
}

bool AdsService::ShowRewarded() {
    AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    // The relay is connected before the video is requested, so a reward raised during that call is
    // passed on too. It stays connected after a completion or a refused start, until the next call
    // replaces it.
    _relay.Disconnect();
    _relay = manager->RewardedComplete().AddListener([] { _rewardedComplete.Invoke(); });
    return manager->ShowRewarded();
}

}  // namespace Korvel::Ads
