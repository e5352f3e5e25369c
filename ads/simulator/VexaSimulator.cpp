/*
 * Imitates the ads SDK with a small state machine driven by frame time. Each of the two video
 * kinds has a slot that loads, becomes ready or fails to fill, while the ad on screen is held
 * apart from the slots in _showing. Show calls pass through the readiness checks, Tick plays the
 * ad to its end, and Close ends it and starts the delay before the next interstitial.
 * InitializeSdk must come first, since until then most calls do nothing or report the kind as not
 * enabled. Results reach the game as posted messages, not as direct calls.
 */
#include "ads/simulator/VexaSimulator.h"

#include "ads/network/AnswerReader.h"
#include "ads/sdk/VexaManager.h"
#include "engine/log/Log.h"
#include "engine/loop/FramePhase.h"
#include "engine/loop/Runtime.h"
#include "engine/messaging/MainThreadQueue.h"
#include "engine/platform/Random.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Korvel::Ads {
namespace {

using VexaSdk::AdInterstitialReadyState;
using VexaSdk::AdRewardedReadyState;
using VexaSdk::AdShowType;

constexpr const char* TAG = "<b>[AdsSimulator]</b> ";

std::int32_t State(AdInterstitialReadyState state) {
    return static_cast<std::int32_t>(state);
}

std::int32_t State(AdRewardedReadyState state) {
    return static_cast<std::int32_t>(state);
}

}  // namespace

VexaSimulator::VexaSimulator(Engine::MainThreadQueue& queue, SimulatorSettings settings)
    : _queue(queue), _settings(settings) {}

// Destroying the simulator in the middle of an ad must not leave the application paused.
VexaSimulator::~VexaSimulator() {
    SetPausedByAd(false);
}

void VexaSimulator::InitializeSdk(bool limitTracking, bool ccpaApplies) {
    _inited = true;
    _runtime = &Engine::Runtime::Current();
    // Unscaled time is used because the ad pauses the runtime, and its countdown has to go on
    // during that pause.
    _tick = _runtime->AddFrameHook(Engine::FramePhase::PlatformEvents,
                                   [this] { Tick(_runtime->Clock().unscaledDeltaTime); });
    Engine::Log::Info(std::string(TAG) + "Started; limit tracking " + (limitTracking ? "on" : "off") +
                      ", CCPA restricted " + (ccpaApplies ? "yes" : "no"));
}

// None is ignored, so the last real position is kept. The offset has no effect here.
void VexaSimulator::SetBannerPosition(VexaSdk::BannerPosition position, float) {
    if (_inited && position != VexaSdk::BannerPosition::None) {
        _bannerPosition = position;
    }
}

// Once the SDK is started, SdkInitialized is posted in every case, even for a missing or rejected
// configuration, so the game's start does not hang on it. A rejected configuration leaves the
// earlier delays in force.
void VexaSimulator::InitializeConfig(const std::optional<std::string>& cfg,
                                     const std::optional<std::string>& key) {
    if (!_inited) {
        return;
    }
    if (cfg && !cfg->empty()) {
        std::string problem;
        std::optional<nlohmann::json> document = AnswerReader::ParseObject(*cfg, problem);
        std::int32_t afterInterstitial = 0;
        std::int32_t afterRewarded = 0;
        if (document) {
            AnswerReader reader(*document);
            reader.Object(key.value_or("ads").c_str(), [&](AnswerReader& ads) {
                ads.Object("android", [&](AnswerReader& android) {
                    android.Read("delay_interstitial_interstitial", afterInterstitial);
                    android.Read("delay_rewarded_interstitial", afterRewarded);
                });
            });
            problem = reader.Problem();
        }
        if (problem.empty()) {
            // Both locals start at 0, so an accepted configuration that sets no delay clears the
            // old one. Negative values also become 0.
            _delayAfterInterstitial = std::max(0, afterInterstitial);
            _delayAfterRewarded = std::max(0, afterRewarded);
        } else {
            Engine::Log::Warning(std::string(TAG) + "Configuration not used: " + problem);
        }
    }
    Post("SdkInitialized", R"({"privacyPolicyUrl":"","vendorListUrl":""})");
}

void VexaSimulator::ShowBanner(const std::string& placement, const std::string&) {
    // A banner that is already up is left alone, so a repeated call posts no second event.
    if (!_inited || !_bannerEnabled || _bannerVisible) {
        return;
    }
    _bannerVisible = true;
    PostEvent("ad_banner_shown", placement);
}

void VexaSimulator::HideBanner() {
    _bannerVisible = false;
}

// The first matching reason wins, so the order matters. Showing an ad puts its slot back to
// loading, and testing the screen before the slot reports that as SomethingPresent, not NotCached.
// When both delays run, the one after an interstitial is reported until it ends.
std::int32_t VexaSimulator::InterstitialReadyState() {
    if (!_inited || !_interstitial.enabled) {
        return State(AdInterstitialReadyState::StateNotEnabled);
    }
    if (_showing) {
        return State(AdInterstitialReadyState::SomethingPresent);
    }
    if (_interstitial.state != LoadState::Ready) {
        return State(AdInterstitialReadyState::NotCached);
    }
    if (_interstitialHoldLeft > 0) {
        return State(AdInterstitialReadyState::SkipByInterDelay);
    }
    if (_rewardedHoldLeft > 0) {
        return State(AdInterstitialReadyState::SkipByRewardedDelay);
    }
    return State(AdInterstitialReadyState::Ready);
}

std::int32_t VexaSimulator::RewardedReadyState() {
    if (!_inited || !_rewarded.enabled) {
        return State(AdRewardedReadyState::StateNotEnabled);
    }
    // The rewarded states have no value for an ad on screen, so that case is reported as
    // NotCached. The delays hold back interstitials only and are not consulted.
    return State(_rewarded.state == LoadState::Ready && !_showing ? AdRewardedReadyState::Ready
                                                                  : AdRewardedReadyState::NotCached);
}

void VexaSimulator::ShowInterstitial(const std::string& placement, const std::string&) {
    // Checked again here, so a caller that skipped the readiness query cannot replace the ad on
    // screen or cut a delay short.
    if (InterstitialReadyState() != State(AdInterstitialReadyState::Ready)) {
        Engine::Log::Warning(std::string(TAG) + "No interstitial ready for \"" + placement + "\"");
        return;
    }
    Show(AdKind::Interstitial, _interstitial, placement);
}

void VexaSimulator::ShowRewarded(const std::string& placement, const std::string&) {
    if (RewardedReadyState() != State(AdRewardedReadyState::Ready)) {
        Engine::Log::Warning(std::string(TAG) + "No rewarded video ready for \"" + placement + "\"");
        return;
    }
    Show(AdKind::Rewarded, _rewarded, placement);
}

void VexaSimulator::LoadRewarded() {
    if (_inited) {
        // Also enables the kind. A slot that is already loading, ready or waiting after a failed
        // fill is not restarted.
        Enable(_rewarded, true);
    }
}

void VexaSimulator::EnableAds(AdShowType kinds) {
    if (!_inited) {
        return;
    }
    // Kinds are tested bit by bit, and Everything is -1 with all bits set, so it passes each test.
    // Enabling the banner only permits it; ShowBanner puts it up.
    if (VexaSdk::HasKind(kinds, AdShowType::Banner)) {
        _bannerEnabled = true;
    }
    if (VexaSdk::HasKind(kinds, AdShowType::Interstitial)) {
        Enable(_interstitial, true);
    }
    if (VexaSdk::HasKind(kinds, AdShowType::Rewarded)) {
        Enable(_rewarded, true);
    }
}

// Affects the banner and future ads only: an ad already on screen plays on, because _showing does
// not depend on its slot.
void VexaSimulator::DisableAds(AdShowType kinds) {
    if (!_inited) {
        return;
    }
    if (VexaSdk::HasKind(kinds, AdShowType::Banner)) {
        _bannerEnabled = false;
        _bannerVisible = false;
    }
    if (VexaSdk::HasKind(kinds, AdShowType::Interstitial)) {
        Enable(_interstitial, false);
    }
    if (VexaSdk::HasKind(kinds, AdShowType::Rewarded)) {
        Enable(_rewarded, false);
    }
}

std::optional<std::string> VexaSimulator::GetStateLog() {
    const auto name = [](const Slot& slot) {
        if (!slot.enabled) {
            return "disabled";
        }
        switch (slot.state) {
            case LoadState::Loading:
                return "loading";
            case LoadState::Ready:
                return "ready";
            case LoadState::NoFill:
                return "no fill";
            default:
                return "idle";
        }
    };
    return std::string("interstitial: ") + name(_interstitial) + "; rewarded: " + name(_rewarded) +
           "; banner: " + (_bannerVisible ? "shown" : "hidden");
}

bool VexaSimulator::Close() {
    if (!_showing || !_showing->canClose) {
        return false;
    }
    // Copied because the reset destroys the placement that the event below still needs.
    const ShowingAd closed = *_showing;
    _showing.reset();
    if (closed.kind == AdKind::Interstitial) {
        // The delay counts from the close, not from the start of the ad.
        _interstitialHoldLeft = _delayAfterInterstitial;
    } else {
        _rewardedHoldLeft = _delayAfterRewarded;
    }
    PostEvent(std::string("ad_") + KindName(closed.kind) + "_closed", closed.placement);
    SetPausedByAd(false);
    return true;
}

void VexaSimulator::Tick(double seconds) {
    Advance(_interstitial, seconds);
    Advance(_rewarded, seconds);
    _interstitialHoldLeft = std::max(0.0, _interstitialHoldLeft - seconds);
    _rewardedHoldLeft = std::max(0.0, _rewardedHoldLeft - seconds);
    // Once played is set the rest is skipped, which keeps the reward below to one per ad.
    if (!_showing || _showing->played) {
        return;
    }
    _showing->secondsLeft = std::max(0.0, _showing->secondsLeft - seconds);
    if (_showing->secondsLeft > 0) {
        return;
    }
    _showing->played = true;
    _showing->canClose = true;
    if (_showing->kind == AdKind::Rewarded) {
        // The reward is posted when playback ends, before the close, so a video closed early has
        // not posted one.
        Post("ShouldReward", "");
    }
    if (_settings.closeAutomatically) {
        Close();
    }
}

void VexaSimulator::Enable(Slot& slot, bool enabled) {
    slot.enabled = enabled;
    if (!enabled) {
        // Going back to Idle drops a loaded ad, so enabling the kind again loads from the start.
        slot.state = LoadState::Idle;
    } else if (slot.state == LoadState::Idle) {
        StartLoading(slot);
    }
}

void VexaSimulator::StartLoading(Slot& slot) {
    slot.state = LoadState::Loading;
    slot.loadingLeft = _settings.loadingDelaySeconds;
}

// A failed fill waits one delay and then loads for another. With a delay of 1.5 seconds, a request
// that fails at 1.5 starts again at about 3 and is decided at about 4.5. Even a zero delay needs a
// tick to finish.
void VexaSimulator::Advance(Slot& slot, double seconds) {
    if (!slot.enabled || (slot.state != LoadState::Loading && slot.state != LoadState::NoFill)) {
        return;
    }
    slot.loadingLeft -= seconds;
    if (slot.loadingLeft > 0) {
        return;
    }
    if (slot.state == LoadState::NoFill) {
        // The second test makes a rate of 1 fill whatever number is drawn.
        StartLoading(slot);  // the SDK keeps trying on its own
    } else if (Engine::Random::Value() < _settings.fillRate || _settings.fillRate >= 1) {
        slot.state = LoadState::Ready;
    } else {
        slot.state = LoadState::NoFill;
        slot.loadingLeft = _settings.loadingDelaySeconds;
    }
}

void VexaSimulator::Show(AdKind kind, Slot& slot, const std::string& placement) {
    const double duration =
        kind == AdKind::Interstitial ? _settings.interstitialSeconds : _settings.rewardedSeconds;
    _showing = ShowingAd{kind, placement, duration, kind == AdKind::Rewarded, false};
    // The slot can reload at once because _showing already holds all that the ad on screen needs.
    StartLoading(slot);
    PostEvent(std::string("ad_") + KindName(kind) + "_shown", placement);
    SetPausedByAd(true);
}

void VexaSimulator::SetPausedByAd(bool paused) {
    // Only a pause of its own is lifted again, and only in the runtime that is still running.
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // _runtime is only compared here, not dereferenced, since it may already be gone. It is null
    // before InitializeSdk, and then nothing is paused.
    if (runtime == nullptr || runtime != _runtime) {
        return;
    }
    // If the game was already paused when the ad opened, the flag stays false and closing the ad
    // leaves that pause in place.
    if (paused && !runtime->IsPaused()) {
        _pausedByAd = true;
        runtime->SetPaused(true);
    } else if (!paused && _pausedByAd) {
        _pausedByAd = false;
        runtime->SetPaused(false);
    }
}

void VexaSimulator::PostEvent(const std::string& name, const std::string& placement) {
    const nlohmann::ordered_json data = {{"eventName", name},
                                         {"service", ""},
                                         {"eventKeys", nlohmann::ordered_json::array({"placement"})},
                                         {"eventVals", nlohmann::ordered_json::array({placement})}};
    // With the default handler, dump throws on text that is not valid UTF-8; replace substitutes
    // the bad bytes, so an odd placement name still produces an event.
    Post("AdsEvent", data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void VexaSimulator::Post(const char* method, const std::string& argument) {
    // The receiver is addressed by object name, so the name and the method strings must match what
    // the manager answers to.
    _queue.Post(std::string(VexaSdk::VexaManager::OBJECT_NAME), method, argument);
}

const char* VexaSimulator::KindName(AdKind kind) {
    return kind == AdKind::Interstitial ? "interstitial" : "rewarded";
}

}  // namespace Korvel::Ads
