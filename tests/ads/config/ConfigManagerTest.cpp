#include "ads/config/ConfigManager.h"

#include "ads/device/DeviceDataEditor.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/network/ServiceAddresses.h"
#include "ads/support/AdsTestSupport.h"
#include "engine/device/DeviceFacts.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"
#include "support/LogCapture.h"
#include "tools/standin/StandinConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace Korvel::Ads {
namespace {

using Engine::StoredSettings;
using Tools::Standin::StandinConfig;
using Tools::Standin::StandinRoute;

// Runs of the game against the stand-in, with the stored settings kept in a folder across runs.
class ConfigManagerTest : public ::testing::Test {
protected:
    // Both must be in place before a test calls Load; the factory reads this fixture's facts each
    // time it is called.
    void SetUp() override {
        DeviceDataManager::SetSourceFactory([this] { return std::make_unique<DeviceDataEditor>(facts); });
        ServiceAddresses addresses;
        addresses.config = loop.server.Url(StandinConfig::CONFIG_PATH);
        ServiceAddresses::Set(addresses);
    }

    void Answer(int status, std::string body, std::chrono::milliseconds delay = {}) {
        StandinRoute route;
        route.method = "POST";
        route.path = StandinConfig::CONFIG_PATH;
        route.status = status;
        route.body = std::move(body);
        route.delay = delay;
        loop.server.SetRoute(route);
    }

    // One LoadConfig of a run; returns the text it settled on.
    std::string Load() {
        ConfigManager* manager = ConfigManager::Instance();
        EXPECT_TRUE(loop.Run(manager->LoadConfig()));
        // The marker keeps a config without a value apart from an empty one.
        return manager->Config().value_or("<none>");
    }

    Engine::TemporaryFolder folder{"korvel-config"};
    // Built from folder's path, so folder has to be declared first.
    Engine::DeviceFacts facts{folder.Path()};
    Testing::StoredSettingsFolder settings;
    Testing::RealtimeLoop loop;
    Engine::LogCapture log;
};

TEST_F(ConfigManagerTest, FirstRunOfflineHandsOverEmptyText) {
    loop.reachability.reachable = false;
    EXPECT_EQ(std::nullopt, ConfigManager::Instance()->Config());
    // With nothing stored and nothing fetched, the load still settles on a text, an empty one,
    // where Config had no value before.
    EXPECT_EQ("", Load());
    EXPECT_TRUE(log.Contains("Load previous config"));
    EXPECT_TRUE(loop.server.RequestsTo(StandinConfig::CONFIG_PATH).empty());
}

TEST_F(ConfigManagerTest, GoodAnswerIsStoredAndServesLaterFailures) {
    const std::string document = R"({"ads":{"android":{"log":1}}})";
    Answer(200, document);
    EXPECT_EQ(document, Load());
    EXPECT_EQ(document, StoredSettings::GetString(ConfigManager::PREVIOUS_CONFIG_KEY));

    settings.Restart();
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool offline;
    };
    // The second case carries status 200, so the body must be judged as well. In the last, the
    // server would answer {} if asked, and that must not replace the document.
    const Case failures[] = {
        {"server error", 500, "{}", false},
        {"error page with a success status", 200, "<html>maintenance</html>", false},
        {"offline", 200, "{}", true},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        Answer(c.status, c.body);
        loop.reachability.reachable = !c.offline;
        EXPECT_EQ(document, Load());
        EXPECT_EQ(document, StoredSettings::GetString(ConfigManager::PREVIOUS_CONFIG_KEY));
    }
}

TEST_F(ConfigManagerTest, LateAnswerIsNotStored) {
    ConfigManager::Instance()->SetPreviousConfig(R"({"earlier":true})");
    Answer(200, R"({"late":true})", std::chrono::milliseconds(3000));
    EXPECT_EQ(R"({"earlier":true})", Load());
    // Gives the delayed answer more time to come in after Load has settled; the stored text must
    // hold even then.
    loop.RunFor(1.5);
    EXPECT_EQ(R"({"earlier":true})", StoredSettings::GetString(ConfigManager::PREVIOUS_CONFIG_KEY));
}

TEST_F(ConfigManagerTest, RunWithoutADeviceRecordSkipsTheFetch) {
    // Takes away the source SetUp installed. The test does not go offline, so the empty request
    // list shows a fetch skipped for want of a device record.
    DeviceDataManager::SetSourceFactory(nullptr);
    ConfigManager::Instance()->SetPreviousConfig(R"({"kept":1})");
    EXPECT_EQ(R"({"kept":1})", Load());
    EXPECT_TRUE(loop.server.RequestsTo(StandinConfig::CONFIG_PATH).empty());
}

}  // namespace
}  // namespace Korvel::Ads
