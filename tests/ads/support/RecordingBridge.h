#pragma once

#include "ads/sdk/VexaBase.h"
#include "ads/sdk/VexaManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Ads::Testing {

// The ads SDK at the edge of the platform: records every bridge call as "Name(arg, arg)", answers the
// readiness the test sets, and reports itself initialised through the manager whenever a configuration
// is handed over, as the SDK does.
class RecordingBridge final : public VexaSdk::VexaBase {
public:
    explicit RecordingBridge(VexaSdk::VexaManager& manager) : _manager(manager) {}

    std::vector<std::string> calls;
    std::int32_t interstitialState = 0;
    std::int32_t rewardedState = 0;
    bool shouldShowConsentDialog = false;

    // How many recorded calls begin with the text.
    int Count(const std::string& prefix) const;

    void InitializeSdk(bool limitTracking, bool ccpaApplies) override;
    void SetBannerPosition(VexaSdk::BannerPosition position, float offset) override;
    void InitializeConfig(const std::optional<std::string>& cfg,
                          const std::optional<std::string>& key) override;
    void ShowBanner(const std::string& placement, const std::string& tag) override;
    void HideBanner() override { calls.push_back("HideBanner()"); }
    std::int32_t InterstitialReadyState() override { return interstitialState; }
    void ShowInterstitial(const std::string& placement, const std::string& tag) override;
    void LoadRewarded() override { calls.push_back("LoadRewarded()"); }
    std::int32_t RewardedReadyState() override { return rewardedState; }
    void ShowRewarded(const std::string& placement, const std::string& tag) override;
    void PreInitializationNetworks(bool enable) override {}
    void GrantConsent() override { calls.push_back("GrantConsent()"); }
    bool ShouldShowConsentDialog() override { return shouldShowConsentDialog; }
    std::int32_t IsGDPRApplicable() override { return -1; }
    void EnableAds(VexaSdk::AdShowType kinds) override;
    void DisableAds(VexaSdk::AdShowType kinds) override;
    void SetTestMode() override {}
    std::string GetConnectionType() override { return "wifi"; }
    std::optional<std::string> GetStateLog() override { return std::nullopt; }
    bool IsTablet() override { return false; }
    void AllowPauseRenderer(bool) override {}

private:
    VexaSdk::VexaManager& _manager;
};

}  // namespace Korvel::Ads::Testing
