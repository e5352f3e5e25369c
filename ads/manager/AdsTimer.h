#pragma once

#include "core/lifetime/SingletonBehaviour.h"
#include "engine/platform/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Korvel::Ads {

// The pacing state of advertisements: scene transitions counted in this run, the stored time of the
// last interstitial and the stored count of rewarded videos shown in the current level. Time comes from
// the engine's clock, so tests set it.
class AdsTimer final : public Core::SingletonBehaviour<AdsTimer> {
public:
    static constexpr const char* FULL_NAME = "Korvel.Ads.AdsTimer";
    static constexpr const char* SHORT_NAME = "AdsTimer";
    static constexpr const char* LAST_TIME_KEY = "LAST_TIME_KEY";
    static constexpr const char* REWARDED_ADS_COUNT_KEY = "REWARDED_ADS_COUNT_KEY";

    // Set in the scene; these defaults hold otherwise.
    struct Settings {
        // Scene transitions at the start of a run during which no interstitial is shown.
        std::int32_t _dontShowInterstitialSessionCount = 1;
        // The least number of seconds between two interstitials.
        std::int32_t _timeBetweenAdServing = 60;
        // Rewarded videos per level that IsCanShowRewarded allows.
        std::int32_t _rewardedAdsCount = 1;

        std::int32_t DontShowInterstitionalSesstionCount() const { return _dontShowInterstitialSessionCount; }
        std::int32_t TimeBetweenAdServing() const { return _timeBetweenAdServing; }
        std::int32_t RewardedAdsCount() const { return _rewardedAdsCount; }
    };

    const Settings& GetSettings() const { return _settings; }
    void SetSettings(const Settings& settings) { _settings = settings; }

    // A scene transition.
    void EnterPlayMode();
    std::int32_t GameSessionCount() const;
    void SetGameSessionCount(std::int32_t count);

    // Not during the first transitions of a run; afterwards only once the interval has passed.
    bool IsCanShowInterstitial() const;
    // More than TimeBetweenAdServing seconds since the last interstitial.
    bool IsShowInterstitialTimeSpent() const;

    // The time of the last interstitial; a missing stored value is replaced by DefaultLastTime.
    Engine::DateTime LastTime() const;
    void SetLastTime(const Engine::DateTime& time);
    // Now minus TimeBetweenAdServing seconds: a time after which an interstitial may be shown at once.
    Engine::DateTime DefaultLastTime() const;
    Engine::DateTime::Duration NowTimeAndLastTimeDifferent() const;

    std::int32_t RewardedAdsCount() const;
    void SetRewardedAdsCount(std::int32_t count);
    bool IsCanShowRewarded() const;
    // True re-arms the level's rewarded videos; false uses them up.
    void SetIsCanShowRewarded(bool canShow);

    // The stored form of a time: its 64-bit binary form as decimal text (negative for a local time).
    static std::string EncodeTime(const Engine::DateTime& time);
    // Nothing for a text that is not such a number or not a date.
    static std::optional<Engine::DateTime> DecodeTime(const std::string& text);
    // A time span as "[-][d.]hh:mm:ss[.fffffff]".
    static std::string SpanText(Engine::DateTime::Duration span);

protected:
    // Once, after creation: a new run counts its transitions from 0 and may show an interstitial at once.
    void Start() override;

private:
    Settings _settings;
    std::int32_t _gameSessionsCount = 0;
};

}  // namespace Korvel::Ads
