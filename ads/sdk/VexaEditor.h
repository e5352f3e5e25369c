#pragma once

#include "ads/sdk/VexaBase.h"

namespace VexaSdk {

class VexaManager;

// The bridge of desktop and editor builds: no SDK behind it. Ads always read as ready, consent is not
// asked for, and handing over a configuration makes the manager report an initialised SDK at once.
class VexaEditor final : public VexaBase {
public:
    static constexpr const char* CONNECTION_TYPE = "Editor";

    explicit VexaEditor(VexaManager& manager) : _manager(manager) {}

    void InitializeSdk(bool, bool) override {}
    void SetBannerPosition(BannerPosition, float) override {}
    void InitializeConfig(const std::optional<std::string>& cfg,
                          const std::optional<std::string>& key) override;
    void ShowBanner(const std::string&, const std::string&) override {}
    void HideBanner() override {}
    std::int32_t InterstitialReadyState() override { return 0; }
    void ShowInterstitial(const std::string&, const std::string&) override {}
    void LoadRewarded() override {}
    std::int32_t RewardedReadyState() override { return 0; }
    void ShowRewarded(const std::string&, const std::string&) override {}
    void PreInitializationNetworks(bool) override {}
    void GrantConsent() override {}
    bool ShouldShowConsentDialog() override { return false; }
    std::int32_t IsGDPRApplicable() override { return -1; }
    void EnableAds(AdShowType) override {}
    void DisableAds(AdShowType) override {}
    void SetTestMode() override {}
    std::string GetConnectionType() override { return CONNECTION_TYPE; }
    std::optional<std::string> GetStateLog() override { return std::nullopt; }
    bool IsTablet() override { return false; }
    void AllowPauseRenderer(bool) override {}

private:
    VexaManager& _manager;
};

}  // namespace VexaSdk
