#pragma once

#include <functional>

namespace VexaSdk {
class VexaNetwork;
}

namespace Korvel::Ads {

class AdCounters;

// The bottom banner: remembers whether it was last asked to show and counts every show request, also
// those made before the SDK wrapper exists (they reach no SDK).
class BottomBanner {
public:
    static constexpr const char* PLACEMENT_BANNER = "bottom";

    // The wrapper in use, null before the start-up made it.
    BottomBanner(std::function<VexaSdk::VexaNetwork*()> ads, AdCounters& counters)
        : _ads(std::move(ads)), _counters(counters) {}

    void Show();
    void Hide();
    bool IsShowed() const { return _bannerIsShowed; }

private:
    std::function<VexaSdk::VexaNetwork*()> _ads;
    AdCounters& _counters;
    bool _bannerIsShowed = false;
};

}  // namespace Korvel::Ads
