#pragma once

#include "ads/sdk/VexaBase.h"
#include "engine/jni/JavaClass.h"
#include "engine/jni/JavaObject.h"

#include <optional>
#include <string_view>

namespace VexaSdk {

// The bridge on Android: calls the SDK's Java plugin object and its static class over JNI. Until
// InitializeSdk succeeds the bridge is uninitialised and its calls do nothing or return the SDK's "not
// enabled" answers. A Java exception in a call is logged and gives the same answers.
class VexaAndroid final : public VexaBase {
public:
    static constexpr std::string_view helperClassName = "com.lumora.vexaproxy.VexaEnginePlugin";
    static constexpr std::string_view SDK_CLASS_NAME = "com.lumora.vexa.VexaObject";

    // Obtains the plugin object, hands it the current activity, binds the SDK class and passes the
    // privacy flags; once only. Any failure leaves the bridge uninitialised, with an error logged.
    void InitializeSdk(bool limitTracking, bool ccpaApplies) override;
    void SetBannerPosition(BannerPosition position, float offset) override;
    void InitializeConfig(const std::optional<std::string>& cfg,
                          const std::optional<std::string>& key) override;
    void ShowBanner(const std::string& placement, const std::string& tag) override;
    void HideBanner() override;
    std::int32_t InterstitialReadyState() override;
    void ShowInterstitial(const std::string& placement, const std::string& tag) override;
    void LoadRewarded() override;
    std::int32_t RewardedReadyState() override;
    void ShowRewarded(const std::string& placement, const std::string& tag) override;
    void PreInitializationNetworks(bool enable) override;
    void GrantConsent() override;
    bool ShouldShowConsentDialog() override;
    std::int32_t IsGDPRApplicable() override;
    void EnableAds(AdShowType kinds) override;
    void DisableAds(AdShowType kinds) override;
    void SetTestMode() override;
    std::string GetConnectionType() override;
    std::optional<std::string> GetStateLog() override;
    bool IsTablet() override;
    void AllowPauseRenderer(bool) override {}

    bool Inited() const { return _inited; }

private:
    // The plugin's calls count only once the bridge is initialised, and do nothing when getInstance gave
    // no plugin object.
    bool HasPlugin() const { return _inited && !_plugin.IsNull(); }
    void SetAdsEnabled(AdShowType kinds, bool enabled);

    bool _inited = false;
    Korvel::Engine::JavaObject _plugin;
    std::optional<Korvel::Engine::JavaClass> _sdk;
};

}  // namespace VexaSdk
