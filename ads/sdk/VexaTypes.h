#pragma once

#include <cstdint>

namespace VexaSdk {

// The SDK's enumerations; their numbers cross the Java bridge and reach analytics, so they are fixed.

enum class AdInterstitialReadyState : std::int32_t {
    Ready = 0,
    SomethingPresent = 1,
    StateNotEnabled = 2,
    NotCached = 3,
    SkipByInterDelay = 4,
    SkipByRewardedDelay = 5,
};

enum class AdRewardedReadyState : std::int32_t {
    Ready = 0,
    StateNotEnabled = 2,
    NotCached = 3,
};

// A bit set of ad kinds.
enum class AdShowType : std::int32_t {
    None = 0,
    Banner = 1,
    Interstitial = 2,
    Rewarded = 4,
    Everything = -1,
};

constexpr bool HasKind(AdShowType kinds, AdShowType kind) {
    return (static_cast<std::int32_t>(kinds) & static_cast<std::int32_t>(kind)) != 0;
}

enum class BannerPosition : std::int32_t {
    None = 0,
    Bottom = 1,
    Top = 2,
};

enum class EventAnalyticDestination : std::int32_t {
    Everywhere = 0,
    Firebase = 1,
    AdjustByToken = 2,
    Adjust = 3,
};

}  // namespace VexaSdk
