#pragma once

#include "engine/signals/Connection.h"

#include <functional>

namespace Korvel::Ads {
class AdsManager;
}

namespace Korvel::UI::Popup {

// One offer of a rewarded video through the ad manager: shows a video when one is ready and waits for
// its reward. Showing again while waiting replaces the wait, so one reward is granted once; a video
// closed before its reward leaves the wait in place for a later one.
class RewardedVideo {
public:
    RewardedVideo() = default;
    // The wait refers to this object.
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    // The ad manager of the run, or null when there is none; the screens never create one.
    static Ads::AdsManager* AdsManager();

    // False when there is no ad manager or no video ready. onReward runs once, when the video pays.
    bool Show(std::function<void()> onReward);
    // Stops waiting for the reward.
    void Cancel() { _rewardedComplete.Disconnect(); }
    bool IsWaiting() const { return _rewardedComplete.IsConnected(); }

private:
    Engine::Connection _rewardedComplete;
};

}  // namespace Korvel::UI::Popup
