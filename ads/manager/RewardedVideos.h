#pragma once

#include "engine/signals/Event.h"

#include <functional>

namespace VexaSdk {
class VexaNetwork;
}

namespace Korvel::Ads {

class AdCounters;
class AdsTimer;

// Rewarded videos: one load request at a time (idle, or requested until a video is shown), the show,
// and the reward, which is counted, announced and followed by the request for the next video.
class RewardedVideos {
public:
    static constexpr const char* PLACEMENT_REWARDED = "hint";

    // The wrapper in use and the timer are looked up at each use: neither may exist yet (or any more), and
    // a reward's listeners may drop the wrapper.
    RewardedVideos(std::function<VexaSdk::VexaNetwork*()> ads, std::function<AdsTimer*()> timer,
                   AdCounters& counters)
        : _ads(std::move(ads)), _timer(std::move(timer)), _counters(counters) {}

    void Request();
    // True only when a video was started; the level's count of shown videos goes up.
    bool Show();
    // The SDK reported a completed video.
    void OnRewarded();

    // Once per completed video, for each listener.
    Engine::Event<>& RewardedComplete() { return _rewardedComplete; }

private:
    std::function<VexaSdk::VexaNetwork*()> _ads;
    std::function<AdsTimer*()> _timer;
    AdCounters& _counters;
    bool rewardVideoRequested = false;
    Engine::Event<> _rewardedComplete;
};

}  // namespace Korvel::Ads
