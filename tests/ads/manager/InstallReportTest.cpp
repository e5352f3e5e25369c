#include "ads/manager/InstallReport.h"

#include "ads/consent/ConsentManager.h"
#include "ads/device/DeviceDataEditor.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/manager/AdCounters.h"
#include "ads/network/ServiceAddresses.h"
#include "ads/support/AdsTestSupport.h"
#include "engine/device/DeviceFacts.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"
#include "support/LogCapture.h"
#include "tools/standin/StandinConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Korvel::Ads {
namespace {

using Engine::StoredSettings;
using Tools::Standin::StandinConfig;

class InstallReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory captures this fixture, so TearDown has to remove it before the facts it
        // hands out are destroyed.
        DeviceDataManager::SetSourceFactory([this] { return std::make_unique<DeviceDataEditor>(facts); });
    }
    void TearDown() override { DeviceDataManager::SetSourceFactory(nullptr); }

    Engine::TemporaryFolder folder{"korvel-install-report"};
    Engine::DeviceFacts facts{folder.Path()};
    Engine::LogCapture log;
};

// A first launch against the stand-in consent server: reported once a start has a network, whatever the
// server answers; due again after a start without one.
TEST_F(InstallReportTest, ReportedOnTheFirstStartWithANetwork) {
    struct Case {
        const char* name;
        bool online;
        bool consentManager;
        int status;
        std::size_t posts;
        bool dueAfter;
        int storedCcpa;  // -1: nothing stored
    };
    // One attempt uses the report up, even when the server answers 500; then nothing is stored.
    // Being offline keeps it due. Without a consent manager nothing is posted, yet the report is
    // no longer due.
    const Case cases[] = {
        {"online", true, true, 200, 1, false, 1},
        {"online, the server fails", true, true, 500, 1, false, -1},
        {"offline", false, true, 200, 0, true, -1},
        {"online while shutting down", true, false, 200, 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::StoredSettingsFolder settings;
        Testing::RealtimeLoop loop;
        loop.reachability.reachable = c.online;
        ServiceAddresses addresses;
        addresses.install = loop.server.Url(StandinConfig::INSTALL_PATH);
        ServiceAddresses::Set(addresses);
        Tools::Standin::StandinRoute route;
        route.method = "POST";
        route.path = StandinConfig::INSTALL_PATH;
        route.status = c.status;
        route.body = R"({"ccpa_applies": true, "gdpr_applies": false})";
        loop.server.SetRoute(route);

        AdCounters counters;
        InstallReport report(
            counters, [&c] { return c.consentManager ? ConsentManager::Instance() : nullptr; },
            [&loop] { return loop.reachability.reachable; });
        ASSERT_TRUE(report.IsDue()) << "a fresh install";
        EXPECT_TRUE(loop.Run(report.Send()));
        EXPECT_EQ(c.posts, loop.server.RequestsTo(StandinConfig::INSTALL_PATH).size());
        EXPECT_EQ(c.dueAfter, report.IsDue());
        // The default of -1 tells "nothing stored" from a stored false, which would read as 0.
        EXPECT_EQ(c.storedCcpa, StoredSettings::GetInt(ConsentManager::CCPA_APPLIED_KEY, -1));
        ServiceAddresses::Reset();
    }
}

}  // namespace
}  // namespace Korvel::Ads
