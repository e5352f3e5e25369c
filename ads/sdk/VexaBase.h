#pragma once

#include "ads/sdk/VexaTypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace VexaSdk {

// The platform bridge to the ads SDK: VexaAndroid over JNI, VexaEditor without any SDK. Results are the
// SDK's raw values; VexaNetwork gives them meaning. Main thread only.
class VexaBase {
public:
    virtual ~VexaBase() = default;

    virtual void InitializeSdk(bool limitTracking, bool ccpaApplies) = 0;
    virtual void SetBannerPosition(BannerPosition position, float offset) = 0;
    // Hands the configuration text and its root key (either may be absent) to the SDK. Throws
    // std::runtime_error when the SDK rejects it.
    virtual void InitializeConfig(const std::optional<std::string>& cfg,
                                  const std::optional<std::string>& key) = 0;
    virtual void ShowBanner(const std::string& placement, const std::string& tag) = 0;
    virtual void HideBanner() = 0;
    virtual std::int32_t InterstitialReadyState() = 0;
    virtual void ShowInterstitial(const std::string& placement, const std::string& tag) = 0;
    virtual void LoadRewarded() = 0;
    virtual std::int32_t RewardedReadyState() = 0;
    virtual void ShowRewarded(const std::string& placement, const std::string& tag) = 0;
    virtual void PreInitializationNetworks(bool enable) = 0;
    virtual void GrantConsent() = 0;
    virtual bool ShouldShowConsentDialog() = 0;
    // 0 undecided, above 0 applicable, below 0 not applicable.
    virtual std::int32_t IsGDPRApplicable() = 0;
    virtual void EnableAds(AdShowType kinds) = 0;
    virtual void DisableAds(AdShowType kinds) = 0;
    virtual void SetTestMode() = 0;
    virtual std::string GetConnectionType() = 0;
    virtual std::optional<std::string> GetStateLog() = 0;
    virtual bool IsTablet() = 0;
    virtual void AllowPauseRenderer(bool allow) = 0;
};

}  // namespace VexaSdk
