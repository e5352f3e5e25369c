/*
 * Checks the pacing rules for interstitials and the per-level limit for rewarded videos on a fake
 * clock, so intervals are exact to the tick and no test waits. An interstitial needs two
 * conditions: more scene transitions than the settings ask for, looked at first, and a gap since
 * the last one that is strictly longer than the interval. The last time lives in the stored
 * settings as text, so several tests write or delete that key behind the timer's back. A test must
 * get its timer through StartedTimer before it counts transitions.
 */
#include "ads/manager/AdsTimer.h"

#include "ads/support/AdsTestSupport.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/settings/StoredSettings.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Korvel::Ads {
namespace {

using Engine::DateTime;
using Engine::StoredSettings;

class AdsTimerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Clock::SetCurrent(&clock); }

    // The timer of a new run, once its Start has run.
    AdsTimer& StartedTimer() {
        AdsTimer& timer = *AdsTimer::Instance();
        // The timer has to be created before this step, because the step is what runs its Start.
        driver.Step();
        return timer;
    }

    // Members are built from top to bottom and destroyed in reverse. The settings folder therefore
    // outlives the runtime that holds the timer, and the runtime must stay above the driver built
    // on it.
    Testing::StoredSettingsFolder settings;
    Engine::FakeClock clock;
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    Engine::LogCapture log;
};

TEST_F(AdsTimerTest, PacingCountsTransitionsThenTime) {
    AdsTimer& timer = StartedTimer();
    timer.EnterPlayMode();
    EXPECT_FALSE(timer.IsCanShowInterstitial()) << "the first transition of a run shows none";
    EXPECT_FALSE(log.Contains("TimeSpan:")) << "the time is not looked at";
    // The last time starts out one interval back, and a gap of exactly the interval is refused.
    // Without this frame the check below would see 60 s and fail; with it the gap is about 60.017
    // s.
    clock.AdvanceSeconds(1.0 / 60);  // the next transition comes frames later
    timer.EnterPlayMode();
    EXPECT_TRUE(timer.IsCanShowInterstitial()) << "a new run may show one at once";
    EXPECT_TRUE(log.Contains("TimeSpan: 00:01:00; IsShowInterstitialTimeSpent: True"));
    EXPECT_TRUE(log.Contains("IsCanShowInterstitial: True"));
    EXPECT_TRUE(log.Contains("GET - Game session count: 2"));
    EXPECT_TRUE(log.Contains("SET - Game session count: 2"));
}

TEST_F(AdsTimerTest, ExactlyTheIntervalAfterTheLastInterstitialIsRefused) {
    struct Case {
        const char* name;
        DateTime::Duration after;
        bool allowed;
    };
    // Durations count ticks of 100 nanoseconds, so the 10'000 added in the third case is one
    // millisecond, giving a gap of 60.001 s.
    const auto seconds = [](std::int64_t s) { return DateTime::Duration(s * DateTime::TICKS_PER_SECOND); };
    const Case cases[] = {
        {"half the interval", seconds(30), false},
        {"exactly the interval", seconds(60), false},
        {"a millisecond more", seconds(60) + DateTime::Duration(10'000), true},
        {"an hour later", seconds(3600), true},
    };
    AdsTimer& timer = StartedTimer();
    timer.EnterPlayMode();
    timer.EnterPlayMode();
    // Both transitions are already counted, so the gap alone decides here. Each case takes the
    // current time as the last showing before advancing, which keeps the time added by earlier
    // cases out of its gap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DateTime shown = clock.Now();
        timer.SetLastTime(shown);
        clock.Advance(c.after);
        EXPECT_EQ(c.allowed, timer.IsCanShowInterstitial());
        EXPECT_EQ(c.after, timer.NowTimeAndLastTimeDifferent());
    }
}

TEST_F(AdsTimerTest, SettingsOfTheSceneChangeTheRule) {
    AdsTimer& timer = StartedTimer();
    // The first number is the count of transitions that must be exceeded, the second the interval
    // in seconds. With 3 and 10, transitions 1 to 3 are refused and the fourth is the first that
    // can pass.
    timer.SetSettings({3, 10, 2});
    for (int transition = 1; transition <= 3; ++transition) {
        timer.EnterPlayMode();
        EXPECT_FALSE(timer.IsCanShowInterstitial()) << "transition " << transition;
    }
    timer.EnterPlayMode();
    timer.SetLastTime(clock.Now());
    // 10.5 s is past the new interval of 10 s but would be refused under the 60 s that the other
    // tests rely on.
    clock.AdvanceSeconds(10.5);
    EXPECT_TRUE(timer.IsCanShowInterstitial());
}

TEST_F(AdsTimerTest, StoredTimeRoundTripsAndIsNegativeText) {
    AdsTimer& timer = StartedTimer();
    // Seven decimals come to a whole number of ticks, 123,456,789, so the comparison below would
    // notice a format that keeps only milliseconds.
    const DateTime moment = clock.Now().AddSeconds(-12.3456789);
    timer.SetLastTime(moment);
    const std::string text = StoredSettings::GetString(AdsTimer::LAST_TIME_KEY);
    EXPECT_EQ('-', text.front()) << text;
    EXPECT_EQ(std::to_string(moment.ToBinary()), text);

    settings.Restart();
    const DateTime read = timer.LastTime();
    EXPECT_EQ(moment, read);
    EXPECT_EQ(Engine::DateTimeKind::Local, read.Kind());
    EXPECT_EQ(moment.Ticks(), read.Ticks()) << "the same clock face, to the tick";
    EXPECT_TRUE(log.Contains("Get Last time: " + moment.ToString()));
}

TEST_F(AdsTimerTest, MissingOrBadStoredTimeReadsAsNowMinusTheInterval) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: no key
        bool warns;
    };
    // Blank text counts as missing and gives no warning. Text that has content but cannot be used
    // warns: a number followed by other characters is rejected whole, and the largest 64-bit
    // integer parses but is no date.
    const Case cases[] = {
        {"missing", nullptr, false},
        {"empty", "", false},
        {"white space", "  \t", false},
        {"not a number", "yesterday", true},
        {"number with text", "-8585000000000000000x", true},
        {"outside the calendar", "9223372036854775807", true},
    };
    AdsTimer& timer = StartedTimer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        StoredSettings::DeleteKey(AdsTimer::LAST_TIME_KEY);
        if (c.stored != nullptr) {
            StoredSettings::SetString(AdsTimer::LAST_TIME_KEY, c.stored);
        }
        const DateTime expected = clock.Now().AddSeconds(-60);
        EXPECT_EQ(expected, timer.LastTime());
        // Reading has a side effect: the fallback is written back under the key, replacing the bad
        // text.
        EXPECT_EQ(AdsTimer::EncodeTime(expected), StoredSettings::GetString(AdsTimer::LAST_TIME_KEY));
        EXPECT_EQ(c.warns, log.Contains(Engine::LogLevel::Warning, "Unreadable stored time"));
    }
    timer.EnterPlayMode();
    timer.EnterPlayMode();
    // That write-back matters here. The first check stores a last time 60 s back and refuses; a
    // millisecond later the gap is 60.001 s and passes. If the fallback were worked out anew at
    // each read, the gap would stay at 60 s and nothing would ever be allowed.
    StoredSettings::DeleteKey(AdsTimer::LAST_TIME_KEY);
    EXPECT_FALSE(timer.IsCanShowInterstitial()) << "exactly the interval ago";
    clock.AdvanceSeconds(0.001);
    EXPECT_TRUE(timer.IsCanShowInterstitial());
}

TEST_F(AdsTimerTest, EveryRunStartsWithTheTimeConditionMet) {
    // The previous run showed one a moment ago; a new run only holds back for its transition count.
    StoredSettings::SetString(AdsTimer::LAST_TIME_KEY, AdsTimer::EncodeTime(clock.Now()));
    // The key must be written before this call, since starting the timer replaces the stored time.
    // Had the old value survived, the gap at the end would be a sixtieth of a second and the check
    // would refuse.
    AdsTimer& timer = StartedTimer();
    EXPECT_EQ(0, timer.GameSessionCount());
    timer.EnterPlayMode();
    clock.AdvanceSeconds(1.0 / 60);
    timer.EnterPlayMode();
    EXPECT_TRUE(timer.IsCanShowInterstitial());
}

TEST_F(AdsTimerTest, RewardedCounterPerLevel) {
    AdsTimer& timer = StartedTimer();
    timer.SetSettings({1, 60, 2});
    timer.SetIsCanShowRewarded(true);
    EXPECT_EQ(0, timer.RewardedAdsCount());
    EXPECT_TRUE(timer.IsCanShowRewarded());
    timer.SetRewardedAdsCount(2);
    EXPECT_FALSE(timer.IsCanShowRewarded());
    // Setting the permission directly wins over a count that has reached the limit of 2, and it
    // leaves the count alone: the stored value is still 2 below.
    timer.SetIsCanShowRewarded(true);
    EXPECT_TRUE(timer.IsCanShowRewarded());
    timer.SetIsCanShowRewarded(false);
    EXPECT_EQ(2, StoredSettings::GetInt(AdsTimer::REWARDED_ADS_COUNT_KEY));
    EXPECT_TRUE(log.Contains("Rewarded Ads Count: 2"));
}

TEST_F(AdsTimerTest, SpansPrintLikeTimeSpans) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    // Days and fractions appear only when they are not zero. In the last case 90,061 s is one day,
    // one hour, one minute and one second, and the 5 ticks fill the last of seven decimals.
    const Case cases[] = {
        {0, "00:00:00"},
        {60 * DateTime::TICKS_PER_SECOND, "00:01:00"},
        {-90 * DateTime::TICKS_PER_SECOND, "-00:01:30"},
        {(86400 + 3661) * DateTime::TICKS_PER_SECOND + 5, "1.01:01:01.0000005"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, AdsTimer::SpanText(DateTime::Duration(c.ticks)));
    }
}

}  // namespace
}  // namespace Korvel::Ads
