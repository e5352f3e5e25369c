/*
 * Checks that the ad counters and the first-launch flag go straight to stored settings, each under
 * its own key, and are read back after a restart. Values are written through the counters and read
 * through the raw settings as well, so an error made alike in getter and setter can't hide.
 */
#include "ads/manager/AdCounters.h"

#include "ads/support/AdsTestSupport.h"
#include "engine/settings/StoredSettings.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Korvel::Ads {
namespace {

using Engine::StoredSettings;

class AdCountersTest : public ::testing::Test {
protected:
    // Declared first, so the settings folder is in place before the counters are constructed and
    // outlasts them.
    Testing::StoredSettingsFolder settings;
    AdCounters counters;
};

TEST_F(AdCountersTest, EachCountIsItsOwnKeyAndSurvivesARestart) {
    struct Case {
        const char* key;
        std::int32_t (AdCounters::*get)() const;
        void (AdCounters::*set)(std::int32_t);
        std::int32_t value;
    };
    const Case cases[] = {
        {AdCounters::BANNER_COUNT, &AdCounters::BannerCount, &AdCounters::SetBannerCount, 7},
        {AdCounters::INTERSTITIAL_COUNT, &AdCounters::InterstitialCount, &AdCounters::SetInterstitialCount,
         3},
        {AdCounters::REWARDED_COUNT, &AdCounters::RewardedCount, &AdCounters::SetRewardedCount, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each count is read after the earlier cases were written, so a key shared with the banner
        // count would show 7 here instead of 0.
        EXPECT_EQ(0, (counters.*c.get)()) << "nothing stored reads as 0";
        (counters.*c.set)(c.value);
    }
    settings.Restart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(c.value, StoredSettings::GetInt(c.key, -1)) << "saved at once, under its own key";
        EXPECT_EQ(c.value, (counters.*c.get)());
    }
}

TEST_F(AdCountersTest, OnlyAStoredOneIsAFirstLaunch) {
    struct Case {
        const char* name;
        std::int32_t stored;  // -1: nothing stored
        bool firstLaunch;
    };
    const Case cases[] = {
        {"nothing stored", -1, true},
        {"stored 1", 1, true},
        {"stored 0", 0, false},
        {"stored 2", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case would see the value left by the one before it.
        StoredSettings::DeleteKey(AdCounters::FIRST_LAUCH_KEY);
        if (c.stored >= 0) {
            StoredSettings::SetInt(AdCounters::FIRST_LAUCH_KEY, c.stored);
        }
        EXPECT_EQ(c.firstLaunch, counters.IsFirstLaunch());
    }
    // The last case left 2 in storage, so the 0 read after the restart can only come from this
    // call.
    counters.SetIsFirstLaunch(false);
    settings.Restart();
    EXPECT_EQ(0, StoredSettings::GetInt(AdCounters::FIRST_LAUCH_KEY, -1));
    counters.SetIsFirstLaunch(true);
    EXPECT_EQ(1, StoredSettings::GetInt(AdCounters::FIRST_LAUCH_KEY, -1));
}

}  // namespace
}  // namespace Korvel::Ads
