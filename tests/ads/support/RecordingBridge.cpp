/*
 * Writes the calls the ads code makes to the SDK as text into one list, so that tests can check
 * their arguments and their order. Flags appear as words and enum values as their integers, while
 * banner offsets and tags are left out. Handing over a configuration also drives the manager's
 * initialisation.
 */
#include "ads/support/RecordingBridge.h"

#include <algorithm>

namespace Korvel::Ads::Testing {
namespace {

std::string Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

// A prefix with its bracket, "ShowBanner(", counts one method for every placement; plain "Show"
// adds up banners, interstitials and rewarded ads.
int RecordingBridge::Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [&prefix](const std::string& call) { return call.starts_with(prefix); }));
}

void RecordingBridge::InitializeSdk(bool limitTracking, bool ccpaApplies) {
    calls.push_back("InitializeSdk(" + Flag(limitTracking) + ", " + Flag(ccpaApplies) + ")");
}

void RecordingBridge::SetBannerPosition(VexaSdk::BannerPosition position, float offset) {
    calls.push_back("SetBannerPosition(" + std::to_string(static_cast<int>(position)) + ")");
}

void RecordingBridge::InitializeConfig(const std::optional<std::string>& cfg,
                                       const std::optional<std::string>& key) {
    calls.push_back("InitializeConfig(" + cfg.value_or("<none>") + ", " + key.value_or("<none>") + ")");
    // Called after the recording, so calls that the initialisation sets off stand behind this one
    // in the list.
    _manager.FakeInit();
}

void RecordingBridge::ShowBanner(const std::string& placement, const std::string& tag) {
    calls.push_back("ShowBanner(" + placement + ")");
}

void RecordingBridge::ShowInterstitial(const std::string& placement, const std::string& tag) {
    calls.push_back("ShowInterstitial(" + placement + ")");
}

void RecordingBridge::ShowRewarded(const std::string& placement, const std::string& tag) {
    calls.push_back("ShowRewarded(" + placement + ")");
}

void RecordingBridge::EnableAds(VexaSdk::AdShowType kinds) {
    calls.push_back("EnableAds(" + std::to_string(static_cast<int>(kinds)) + ")");
}

void RecordingBridge::DisableAds(VexaSdk::AdShowType kinds) {
    calls.push_back("DisableAds(" + std::to_string(static_cast<int>(kinds)) + ")");
}

}  // namespace Korvel::Ads::Testing
