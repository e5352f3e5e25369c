/*
 * Decides whether an interstitial or a rewarded video may be shown now, from a transition count
 * held in memory and two values in the stored settings. An interstitial has to pass the transition
 * count first and then the time since the last one. This class does not notice that an ad was
 * shown: callers have to report it through SetLastTime and SetRewardedAdsCount. Both setters save
 * at once.
 */
#include "ads/manager/AdsTimer.h"

#include "engine/log/Log.h"
#include "engine/platform/Clock.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace Korvel::Ads {
namespace {

using Engine::DateTime;
using Engine::Log;
using Engine::StoredSettings;

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Widened first so that the multiplication is done in 64 bits.
DateTime::Duration Seconds(std::int32_t seconds) {
    return DateTime::Duration(static_cast<std::int64_t>(seconds) * DateTime::TICKS_PER_SECOND);
}

}  // namespace

// Overwrites the time stored by an earlier run. With the default 60 seconds, a start at 12:00:00
// stores 11:59:00, so the interval has passed as soon as the clock moves on.
void AdsTimer::Start() {
    SetGameSessionCount(0);
    SetLastTime(DefaultLastTime());
}

void AdsTimer::EnterPlayMode() {
    SetGameSessionCount(GameSessionCount() + 1);
}

std::int32_t AdsTimer::GameSessionCount() const {
    Log::Info(Engine::Format("GET - Game session count: {0}", _gameSessionsCount));
    return _gameSessionsCount;
}

void AdsTimer::SetGameSessionCount(std::int32_t count) {
    _gameSessionsCount = count;
    Log::Info(Engine::Format("SET - Game session count: {0}", _gameSessionsCount));
}

bool AdsTimer::IsCanShowInterstitial() const {
    // With the default of 1, the first transition gives 1 <= 1 and is refused; the second gives 2
    // and goes on to the time test.
    if (GameSessionCount() <= _settings.DontShowInterstitionalSesstionCount()) {
        return false;
    }
    const bool canShow = IsShowInterstitialTimeSpent();
    if (canShow) {
        Log::Info(Engine::Format("IsCanShowInterstitial: {0}", canShow));
    }
    return canShow;
}

bool AdsTimer::IsShowInterstitialTimeSpent() const {
    const DateTime::Duration required = Seconds(_settings.TimeBetweenAdServing());
    // The comparison is strict: exactly 60 seconds is not enough for an interval of 60. If the
    // clock was set back behind the stored time, the difference is negative and the answer stays
    // false until the clock catches up.
    const bool spent = Engine::Clock::Now() - LastTime() > required;
    Log::Info(Engine::Format("TimeSpan: {0}; IsShowInterstitialTimeSpent: {1}", SpanText(required), spent));
    return spent;
}

DateTime AdsTimer::LastTime() const {
    const DateTime fallback = DefaultLastTime();
    const std::string text = StoredSettings::GetString(LAST_TIME_KEY);
    std::optional<DateTime> stored = IsBlank(text) ? std::nullopt : DecodeTime(text);
    if (!stored) {
        // A blank text is replaced silently, as nothing was stored yet; a text that fails to
        // decode is logged first.
        if (!IsBlank(text)) {
            Log::Warning("<b>[AdsTimer]</b> Unreadable stored time \"" + text + "\" replaced");
        }
        // Saving pins the fallback to one moment, although this is a getter; recomputed on each
        // call, it would move along with the clock.
        StoredSettings::SetString(LAST_TIME_KEY, EncodeTime(fallback));
        StoredSettings::Save();
        stored = fallback;
    }
    Log::Info("DateTime Now:" + Engine::Clock::Now().ToString());
    Log::Info("Get Last time: " + stored->ToString());
    return *stored;
}

void AdsTimer::SetLastTime(const DateTime& time) {
    StoredSettings::SetString(LAST_TIME_KEY, EncodeTime(time));
    StoredSettings::Save();
    Log::Info("Set Last time: " + time.ToString());
}

DateTime AdsTimer::DefaultLastTime() const {
    return Engine::Clock::Now().Add(-Seconds(_settings.TimeBetweenAdServing()));
}

DateTime::Duration AdsTimer::NowTimeAndLastTimeDifferent() const {
    const DateTime now = Engine::Clock::Now();
    const DateTime::Duration difference = now - LastTime();
    Log::Info("Date time now: " + now.ToString());
    Log::Info("Different time: " + SpanText(difference));
    return difference;
}

std::int32_t AdsTimer::RewardedAdsCount() const {
    const std::int32_t count = StoredSettings::GetInt(REWARDED_ADS_COUNT_KEY, 0);
    Log::Info(Engine::Format("Rewarded Ads Count: {0}", count));
    return count;
}

void AdsTimer::SetRewardedAdsCount(std::int32_t count) {
    StoredSettings::SetInt(REWARDED_ADS_COUNT_KEY, count);
    StoredSettings::Save();
    Log::Info(Engine::Format("Rewarded Ads Count: {0}", count));
}

bool AdsTimer::IsCanShowRewarded() const {
    // With the default limit of 1, a count of 0 allows a video and a count of 1 does not.
    return RewardedAdsCount() < _settings.RewardedAdsCount();
}

void AdsTimer::SetIsCanShowRewarded(bool canShow) {
    // Storing the limit itself makes the strict comparison in IsCanShowRewarded fail. With a limit
    // of 0, even true allows no video.
    SetRewardedAdsCount(canShow ? 0 : _settings.RewardedAdsCount());
}

std::string AdsTimer::EncodeTime(const DateTime& time) {
    return std::to_string(time.ToBinary());
}

std::optional<DateTime> AdsTimer::DecodeTime(const std::string& text) {
    std::int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, binary);
    // The whole text has to be one number in the 64-bit range: "12x", " 12" and an overflowing
    // number all give nothing.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    std::optional<DateTime> time = DateTime::FromBinary(binary);
    if (time && time->Kind() != Engine::DateTimeKind::Local) {
        time = time->ToLocalTime();
    }
    return time;
}

// Takes the largest unit out first and carries the remainder on: 93784 seconds become 1 day, 2
// hours, 3 minutes and 4 seconds, written "1.02:03:04", and minus 60 seconds give "-00:01:00".
std::string AdsTimer::SpanText(DateTime::Duration span) {
    std::int64_t ticks = span.count();
    std::string text = ticks < 0 ? "-" : "";
    // Negated as an unsigned value, because the smallest 64-bit number has no positive signed
    // counterpart.
    std::uint64_t magnitude =
        ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const std::uint64_t perSecond = DateTime::TICKS_PER_SECOND;
    const std::uint64_t days = magnitude / (86400 * perSecond);
    magnitude %= 86400 * perSecond;
    const std::uint64_t hours = magnitude / (3600 * perSecond);
    magnitude %= 3600 * perSecond;
    const std::uint64_t minutes = magnitude / (60 * perSecond);
    magnitude %= 60 * perSecond;
    const std::uint64_t seconds = magnitude / perSecond;
    const std::uint64_t fraction = magnitude % perSecond;
    char buffer[64];
    if (days > 0) {
        text += std::to_string(days) + ".";
    }
    std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(hours),
                  static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds));
    text += buffer;
    if (fraction > 0) {
        // Padded with leading zeros so that a small fraction keeps its decimal place.
        std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
        text += buffer;
    }
    return text;
}

}  // namespace Korvel::Ads
