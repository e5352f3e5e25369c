#include "ui/popups/RewardedVideo.h"

#include "ads/manager/AdsManager.h"
#include "engine/objects/Object.h"

namespace Korvel::UI::Popup {

Ads::AdsManager* RewardedVideo::AdsManager() {
    // Not AdsManager::Instance(), which would start a whole ad start-up from a popup.
    return Engine::Object::FindObjectOfType<Ads::AdsManager>();
}

bool RewardedVideo::Show(std::function<void()> onReward) {
    Ads::AdsManager* ads = AdsManager();
    if (!ads || !ads->ShowRewarded())
        return false;
    // Assigning drops the earlier wait, so the reward reaches its handler exactly once.
    _rewardedComplete = ads->RewardedComplete().AddListener([this, onReward = std::move(onReward)] {
        Cancel();
        onReward();
    });
    return true;
}

}  // namespace Korvel::UI::Popup
