/*
 * Forwards the bridge's calls to Java through two handles that InitializeSdk fills: the plugin
 * object for actions such as showing ads, and the SDK's static class for readiness, consent and
 * log queries. InitializeSdk has to succeed before the other calls have an effect. Apart from
 * InitializeConfig, which throws, methods absorb a failed Java call: actions drop the result and
 * queries give a fixed fallback. The Java method names and signature strings are resolved at run
 * time, so they must match the Java side exactly.
 */
#include "ads/sdk/VexaAndroid.h"

#include "engine/jni/AndroidContext.h"
#include "engine/log/Log.h"

#include <stdexcept>

namespace VexaSdk {

using Korvel::Engine::AndroidContext;
using Korvel::Engine::JavaClass;
using Korvel::Engine::JavaObject;
using Korvel::Engine::JniResult;
using Korvel::Engine::Log;

namespace {

constexpr std::string_view TWO_TEXTS = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr std::string_view FLAG = "(Z)V";
constexpr std::string_view NO_ARGUMENTS = "()V";

// The readiness answer of a bridge that cannot ask the SDK.
constexpr std::int32_t STATE_NOT_ENABLED = 2;

}  // namespace

void VexaAndroid::InitializeSdk(bool limitTracking, bool ccpaApplies) {
    // Success makes later calls do nothing, even with other privacy flags; after a failure the
    // next call starts again from the beginning.
    if (_inited) {
        return;
    }
    // Clears both handles together with the flag, so no later call can work on a half-bound
    // bridge.
    auto fail = [this](const std::string& error) {
        _inited = false;
        _plugin = JavaObject();
        _sdk.reset();
        Log::Error("VexaAndroid InitializeSdk ex. " + error);
    };

    JniResult<JavaClass> pluginClass = JavaClass::Find(helperClassName);
    if (!pluginClass) {
        return fail(pluginClass.Error());
    }
    JniResult<JavaObject> plugin = pluginClass.Value().CallStatic<JavaObject>(
        "getInstance", "()Lcom/lumora/vexaproxy/VexaEnginePlugin;");
    if (!plugin) {
        return fail(plugin.Error());
    }
    _plugin = std::move(plugin).Value();
    // A null plugin is logged but does not stop the set-up. The static class is still bound and
    // the bridge counts as initialised, so readiness queries reach the SDK while HasPlugin() turns
    // the plugin's calls into no-ops.
    if (_plugin.IsNull()) {
        Log::Error("plug is null");
    } else {
        // The activity reference is released when this block ends.
        JniResult<JavaObject> activity = AndroidContext::CurrentActivity();
        if (!activity) {
            return fail(activity.Error());
        }
        auto handed =
            _plugin.Call<void>("VexaEngineInitialize", "(Landroid/app/Activity;)V", activity.Value());
        if (!handed) {
            return fail(handed.Error());
        }
    }

    JniResult<JavaClass> sdk = JavaClass::Find(SDK_CLASS_NAME);
    if (!sdk) {
        return fail(sdk.Error());
    }
    _sdk.emplace(std::move(sdk).Value());
    // Set after _sdk is filled, and fail clears both, so a true _inited means _sdk may be
    // dereferenced; the methods below rely on this. If passing either privacy flag fails,
    // initialisation is taken back as a whole.
    _inited = true;
    if (auto result = _sdk->CallStatic<void>("setCCPARestricted", FLAG, ccpaApplies); !result) {
        return fail(result.Error());
    }
    if (auto result = _sdk->CallStatic<void>("setCCPAOptOut", FLAG, limitTracking); !result) {
        return fail(result.Error());
    }
}

void VexaAndroid::SetBannerPosition(BannerPosition position, float offset) {
    if (!HasPlugin() || position == BannerPosition::None) {
        return;
    }
    // None has already returned above, so Top gives 1 and any other position gives 0.
    const std::int32_t side = position == BannerPosition::Top ? 1 : 0;
    _plugin.Call<void>("setBannerPosition", "(IF)V", side, offset);
}

void VexaAndroid::InitializeConfig(const std::optional<std::string>& cfg,
                                   const std::optional<std::string>& key) {
    if (!HasPlugin()) {
        return;
    }
    // A failure here is passed on as an exception, so the caller learns that the configuration was
    // not taken. Without a plugin the method returns quietly instead, and no exception tells of
    // it.
    auto result = _plugin.Call<void>("VexaInitializeConfig", TWO_TEXTS, cfg, key);
    if (!result) {
        throw std::runtime_error(result.Error());
    }
}

void VexaAndroid::ShowBanner(const std::string& placement, const std::string& tag) {
    if (HasPlugin()) {
        _plugin.Call<void>("BannerShow", TWO_TEXTS, placement, tag);
    }
}

void VexaAndroid::HideBanner() {
    if (HasPlugin()) {
        _plugin.Call<void>("BannerHide", NO_ARGUMENTS);
    }
}

std::int32_t VexaAndroid::InterstitialReadyState() {
    // The static class is enough for this query, so it is answered even when getInstance gave no
    // plugin. A failed call reads as not enabled.
    if (!_inited) {
        return STATE_NOT_ENABLED;
    }
    return _sdk->CallStatic<std::int32_t>("interstitialReadyStatus", "()I").ValueOr(STATE_NOT_ENABLED);
}

void VexaAndroid::ShowInterstitial(const std::string& placement, const std::string& tag) {
    if (HasPlugin()) {
        _plugin.Call<void>("ShowInterstitial", TWO_TEXTS, placement, tag);
    }
}

void VexaAndroid::LoadRewarded() {
    if (HasPlugin()) {
        // Makes the same Java call as EnableAds for the rewarded kind, so it also undoes an
        // earlier DisableAds of that kind.
        _plugin.Call<void>("EnableRewarded", FLAG, true);
    }
}

std::int32_t VexaAndroid::RewardedReadyState() {
    if (!_inited) {
        return STATE_NOT_ENABLED;
    }
    return _sdk->CallStatic<std::int32_t>("rewardedReadyStatus", "()I").ValueOr(STATE_NOT_ENABLED);
}

void VexaAndroid::ShowRewarded(const std::string& placement, const std::string& tag) {
    if (HasPlugin()) {
        _plugin.Call<void>("ShowRewarded", TWO_TEXTS, placement, tag);
    }
}

void VexaAndroid::PreInitializationNetworks(bool enable) {
    if (HasPlugin()) {
        _plugin.Call<void>("PreInitializationNetworks", FLAG, enable);
    }
}

void VexaAndroid::GrantConsent() {
    if (HasPlugin()) {
        _plugin.Call<void>("GrantConsent", NO_ARGUMENTS);
    }
}

bool VexaAndroid::ShouldShowConsentDialog() {
    if (!_inited) {
        // When the SDK cannot be asked, the answer leans towards showing the dialog rather than
        // skipping consent.
        return true;
    }
    return _sdk->CallStatic<bool>("isNeedShowConsent", "()Z").ValueOr(true);
}

std::int32_t VexaAndroid::IsGDPRApplicable() {
    if (!HasPlugin()) {
        // Above 0 means applicable, so a bridge without a plugin, or a failed call, is treated as
        // falling under GDPR and not as undecided (0).
        return 1;
    }
    return _plugin.Call<std::int32_t>("isGDPRApplicable", "()I").ValueOr(1);
}

void VexaAndroid::EnableAds(AdShowType kinds) {
    SetAdsEnabled(kinds, true);
}

void VexaAndroid::DisableAds(AdShowType kinds) {
    SetAdsEnabled(kinds, false);
}

void VexaAndroid::SetAdsEnabled(AdShowType kinds, bool enabled) {
    if (!HasPlugin()) {
        return;
    }
    // The kinds are tested independently, not as alternatives: a value holding Banner and Rewarded
    // makes two Java calls.
    if (HasKind(kinds, AdShowType::Banner)) {
        _plugin.Call<void>("EnableBanner", FLAG, enabled);
    }
    if (HasKind(kinds, AdShowType::Interstitial)) {
        _plugin.Call<void>("EnableInterstitial", FLAG, enabled);
    }
    if (HasKind(kinds, AdShowType::Rewarded)) {
        _plugin.Call<void>("EnableRewarded", FLAG, enabled);
    }
}

void VexaAndroid::SetTestMode() {
    if (_inited) {
        // The one effect is to switch on the SDK's setLog flag.
        _sdk->CallStatic<void>("setLog", FLAG, true);
    }
}

std::string VexaAndroid::GetConnectionType() {
    if (_plugin.IsNull()) {
        return {};
    }
    // Two fallbacks in a row: ValueOr covers a failed call, value_or a call that gave no string.
    // Both end as empty text.
    return _plugin.Call<std::optional<std::string>>("GetConnectionType", "()Ljava/lang/String;")
        .ValueOr(std::nullopt)
        .value_or("");
}

std::optional<std::string> VexaAndroid::GetStateLog() {
    if (!_inited) {
        return std::nullopt;
    }
    // Here a missing text stays nullopt, so callers can tell it from an empty log.
    return _sdk->CallStatic<std::optional<std::string>>("getLogStackTrace", "()Ljava/lang/String;")
        .ValueOr(std::nullopt);
}

bool VexaAndroid::IsTablet() {
    if (!_sdk) {
        return false;
    }
    // The activity is fetched anew for this call and its reference released on return; without one
    // the device counts as not a tablet.
    JniResult<JavaObject> activity = AndroidContext::CurrentActivity();
    if (!activity) {
        return false;
    }
    return _sdk->CallStatic<bool>("isTabletScreen", "(Landroid/app/Activity;)Z", activity.Value())
        .ValueOr(false);
}

}  // namespace VexaSdk
