/*
 * Takes rewarded videos through request, show and reward, with rewardVideoRequested holding back a
 * second load until Show has started a video.
 */
#include "ads/manager/RewardedVideos.h"

#include "ads/manager/AdCounters.h"
#include "ads/manager/AdsTimer.h"
#include "ads/sdk/VexaNetwork.h"

namespace Korvel::Ads {

void RewardedVideos::Request() {
    VexaSdk::VexaNetwork* ads = _ads();
    // With a null wrapper the flag stays clear, so a later call can still make the request.
    if (rewardVideoRequested || ads == nullptr) {
        return;
    }
    rewardVideoRequested = true;
    ads->EnableAds(VexaSdk::AdShowType::Rewarded);
}

bool RewardedVideos::Show() {
    VexaSdk::VexaNetwork* ads = _ads();
    if (ads == nullptr || !ads->HasRewardedVideo(true)) {
        return false;
    }
    ads->ShowRewardedVideo(PLACEMENT_REWARDED);
    if (AdsTimer* timer = _timer()) {
        timer->SetRewardedAdsCount(timer->RewardedAdsCount() + 1);
    }
    // Without this reset, the Request made after the reward would return early and load no further
    // video.
    rewardVideoRequested = false;
    return true;
}

void RewardedVideos::OnRewarded() {
    _counters.SetRewardedCount(_counters.RewardedCount() + 1);
    _rewardedComplete.Invoke();
    Request();
}

}  // namespace Korvel::Ads
