#pragma once

#include <cstdint>

namespace Korvel::Ads {

// The stored record of ads shown and the stored first-launch flag. Every write saves the store at once,
// so that a count survives a crash right after the ad.
class AdCounters {
public:
    static constexpr const char* FIRST_LAUCH_KEY = "firstLaunch";
    static constexpr const char* BANNER_COUNT = "banner_count";
    static constexpr const char* INTERSTITIAL_COUNT = "interstitial_count";
    static constexpr const char* REWARDED_COUNT = "rewarded_count";

    std::int32_t BannerCount() const;
    void SetBannerCount(std::int32_t count);
    std::int32_t InterstitialCount() const;
    void SetInterstitialCount(std::int32_t count);
    std::int32_t RewardedCount() const;
    void SetRewardedCount(std::int32_t count);
    // True until a start with a network has reported the installation; only a stored 1 reads as true.
    bool IsFirstLaunch() const;
    void SetIsFirstLaunch(bool firstLaunch);
};

}  // namespace Korvel::Ads
