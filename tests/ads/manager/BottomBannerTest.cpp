/*
 * Runs lists of show and hide requests through a BottomBanner and compares what reached the
 * recording bridge, the remembered state and the banner count. The last request decides the state,
 * shows alone raise the count, and a repeated show is passed on and counted again. Without a
 * wrapper the calls are lost but state and count still move.
 */
#include "ads/manager/BottomBanner.h"

#include "ads/manager/AdCounters.h"
#include "ads/sdk/VexaManager.h"
#include "ads/sdk/VexaNetwork.h"
#include "ads/support/AdsTestSupport.h"
#include "ads/support/RecordingBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Ads {
namespace {

// Every show request is counted and remembered, whether or not a wrapper is there to reach the SDK.
TEST(BottomBannerTest, RequestsAreRememberedAndCountedWithOrWithoutTheSdk) {
    struct Case {
        const char* name;
        bool wrapper;
        std::vector<bool> requests;  // true: show, false: hide
        std::vector<std::string> calls;
        bool showed;
        int count;
    };
    const Case cases[] = {
        {"nothing asked", true, {}, {}, false, 0},
        {"shown", true, {true}, {"ShowBanner(bottom)"}, true, 1},
        {"shown twice then hidden",
         true,
         {true, true, false},
         {"ShowBanner(bottom)", "ShowBanner(bottom)", "HideBanner()"},
         false,
         2},
        {"hidden then shown", true, {false, true}, {"HideBanner()", "ShowBanner(bottom)"}, true, 1},
        {"shown before the SDK", false, {true}, {}, true, 1},
        {"hidden before the SDK", false, {true, false}, {}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own storage, SDK objects and counters, so counts begin at zero. The
        // order matters: the network wraps the bridge and the manager, and the banner's lambda
        // refers to the network, which must outlive it.
        Testing::StoredSettingsFolder settings;
        VexaSdk::VexaManager sdkManager;
        Testing::RecordingBridge bridge{sdkManager};
        VexaSdk::VexaNetwork ads{bridge, sdkManager};
        AdCounters counters;
        BottomBanner banner([&] { return c.wrapper ? &ads : nullptr; }, counters);
        for (bool show : c.requests) {
            show ? banner.Show() : banner.Hide();
        }
        EXPECT_EQ(c.calls, bridge.calls);
        EXPECT_EQ(c.showed, banner.IsShowed());
        EXPECT_EQ(c.count, counters.BannerCount());
    }
}

}  // namespace
}  // namespace Korvel::Ads
