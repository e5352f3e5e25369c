/*
 * Keeps the ad counts and the first-launch flag as integers in the stored settings, with no copy
 * in the object, so a read sees what any instance last wrote. The setters replace the value and
 * add nothing: a caller that counts an ad reads, adds one and writes back.
 */
#include "ads/manager/AdCounters.h"

#include "engine/settings/StoredSettings.h"

namespace Korvel::Ads {
namespace {

using Engine::StoredSettings;

std::int32_t ReadCount(const char* key) {
    return StoredSettings::GetInt(key, 0);
}

void WriteCount(const char* key, std::int32_t count) {
    StoredSettings::SetInt(key, count);
    StoredSettings::Save();
}

}  // namespace

std::int32_t AdCounters::BannerCount() const {
    return ReadCount(BANNER_COUNT);
}

void AdCounters::SetBannerCount(std::int32_t count) {
    WriteCount(BANNER_COUNT, count);
}

std::int32_t AdCounters::InterstitialCount() const {
    return ReadCount(INTERSTITIAL_COUNT);
}

void AdCounters::SetInterstitialCount(std::int32_t count) {
    WriteCount(INTERSTITIAL_COUNT, count);
}

std::int32_t AdCounters::RewardedCount() const {
    return ReadCount(REWARDED_COUNT);
}

void AdCounters::SetRewardedCount(std::int32_t count) {
    WriteCount(REWARDED_COUNT, count);
}

bool AdCounters::IsFirstLaunch() const {
    // The default of 1 makes a fresh installation, which has no key yet, a first launch.
    return StoredSettings::GetInt(FIRST_LAUCH_KEY, 1) == 1;
}

void AdCounters::SetIsFirstLaunch(bool firstLaunch) {
    WriteCount(FIRST_LAUCH_KEY, firstLaunch ? 1 : 0);
}

}  // namespace Korvel::Ads
