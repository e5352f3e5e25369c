/*
 * Forwards the ad calls to the AdsManager singleton, looked up on each call and not kept. The
 * reward has an event of its own in the world, so listeners can subscribe before a manager exists;
 * ShowRewarded links the manager's event to it.
 */
#include "ads/manager/AdsService.h"

#include "ads/manager/AdsManager.h"
#include "engine/world/World.h"

namespace Korvel::Ads {
namespace {

struct Relay {
    Engine::Event<> rewardedComplete;
    // From the manager's event; replaced on every ShowRewarded, so it never runs twice.
    Engine::Connection connection;
};

// Kept by the current world.
Relay& Current() {
    return Engine::World::Current().Get<Relay>();
}

}  // namespace

Engine::Event<>& AdsService::RewardedComplete() {
    return Current().rewardedComplete;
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
    Relay& relay = Current();
    // The old link goes before the new one is made: two calls leave one link, so one reward is
    // raised once, not twice.
    relay.connection.Disconnect();
    // Linked before the video starts. The link stays after a reward, and also when the manager
    // answers false, until the next call.
    relay.connection = manager->RewardedComplete().AddListener([&relay] { relay.rewardedComplete.Invoke(); });
    return manager->ShowRewarded();
}

}  // namespace Korvel::Ads
