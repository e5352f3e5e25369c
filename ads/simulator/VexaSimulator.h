#pragma once

#include "ads/sdk/VexaBase.h"
#include "ads/simulator/SimulatorSettings.h"
#include "engine/signals/Connection.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvel::Engine {
class MainThreadQueue;
class Runtime;
}  // namespace Korvel::Engine

namespace Korvel::Ads {

// The ads SDK of desktop builds, keeping the Java side's contract without any network: ad kinds load
// after a delay and fill at a set rate, readiness answers the SDK's states, an interstitial or rewarded
// video plays as a test advertisement with a countdown and a close control while the application is
// paused, the banner shows at its position, and every message back (initialisation, events, the reward)
// goes through the main-thread queue to the "VexaManager" receiver, as the SDK's Java threads post them.
// The on-screen part reads Showing() and BannerVisible() each frame and calls Close() for its control.
class VexaSimulator final : public VexaSdk::VexaBase {
public:
    enum class AdKind { Interstitial, Rewarded };

    // The ad on screen.
    struct ShowingAd {
        AdKind kind = AdKind::Interstitial;
        std::string placement;
        double secondsLeft = 0;
        // An interstitial can be closed once played; a rewarded video at any time (early: no reward).
        bool canClose = false;
        bool played = false;
    };

    // The queue must outlive the simulator. It may outlive the frame loop, which holds the SDK wrapper.
    explicit VexaSimulator(Engine::MainThreadQueue& queue, SimulatorSettings settings = {});
    ~VexaSimulator() override;

    // Starts advancing in the frames of the current runtime.
    void InitializeSdk(bool limitTracking, bool ccpaApplies) override;
    void SetBannerPosition(VexaSdk::BannerPosition position, float offset) override;
    // Takes the configuration's delays after an interstitial and after a rewarded video; then reports
    // the SDK initialised.
    void InitializeConfig(const std::optional<std::string>& cfg,
                          const std::optional<std::string>& key) override;
    void ShowBanner(const std::string& placement, const std::string& tag) override;
    void HideBanner() override;
    std::int32_t InterstitialReadyState() override;
    void ShowInterstitial(const std::string& placement, const std::string& tag) override;
    void LoadRewarded() override;
    std::int32_t RewardedReadyState() override;
    void ShowRewarded(const std::string& placement, const std::string& tag) override;
    void PreInitializationNetworks(bool enable) override {}
    void GrantConsent() override {}
    bool ShouldShowConsentDialog() override { return false; }
    std::int32_t IsGDPRApplicable() override { return -1; }
    void EnableAds(VexaSdk::AdShowType kinds) override;
    void DisableAds(VexaSdk::AdShowType kinds) override;
    void SetTestMode() override {}
    std::string GetConnectionType() override { return "simulator"; }
    std::optional<std::string> GetStateLog() override;
    bool IsTablet() override { return false; }
    void AllowPauseRenderer(bool allow) override {}

    const std::optional<ShowingAd>& Showing() const { return _showing; }
    bool BannerVisible() const { return _bannerVisible; }
    VexaSdk::BannerPosition GetBannerPosition() const { return _bannerPosition; }
    // The close control; false while the ad cannot be closed yet.
    bool Close();

    // Advances loading and the ad on screen by real (unscaled) time; the frame hook calls it.
    void Tick(double seconds);

private:
    enum class LoadState { Idle, Loading, Ready, NoFill };
    struct Slot {
        bool enabled = false;
        LoadState state = LoadState::Idle;
        double loadingLeft = 0;
    };

    void Enable(Slot& slot, bool enabled);
    void StartLoading(Slot& slot);
    void Advance(Slot& slot, double seconds);
    void Show(AdKind kind, Slot& slot, const std::string& placement);
    void PostEvent(const std::string& name, const std::string& placement);
    void Post(const char* method, const std::string& argument);
    static const char* KindName(AdKind kind);

    void SetPausedByAd(bool paused);

    Engine::MainThreadQueue& _queue;
    Engine::Runtime* _runtime = nullptr;
    SimulatorSettings _settings;
    Engine::Connection _tick;
    bool _inited = false;
    Slot _interstitial;
    Slot _rewarded;
    bool _bannerEnabled = false;
    bool _bannerVisible = false;
    VexaSdk::BannerPosition _bannerPosition = VexaSdk::BannerPosition::Bottom;
    std::optional<ShowingAd> _showing;
    bool _pausedByAd = false;
    // Seconds the configuration holds interstitials back after each kind, and what is left of them.
    double _delayAfterInterstitial = 0;
    double _delayAfterRewarded = 0;
    double _interstitialHoldLeft = 0;
    double _rewardedHoldLeft = 0;
};

}  // namespace Korvel::Ads
