#include "app/support/GameRun.h"
#include "tools/standin/StandinConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Korvel::Testing {
namespace {

using Tools::Standin::StandinConfig;

struct DeviceCase {
    const char* ads;
    const char* advertisingId;
    const char* alternativeId;  // empty: the installation's own id, different in every folder
    const char* osName;
};

// The desktop game's device source follows its ads layer: the simulator runs as this machine, the
// editor bridge as the editor's placeholder test phone. What the install request carries shows which.
TEST_F(GameRun, TheDeviceSourceFollowsTheAdsLayer) {
    const DeviceCase cases[] = {
        {"simulator", "00000000-0000-0000-0000-000000000000", "", "linux"},
        {"editor", "38400000-8cf0-11bd-b23e-10b96e40000d", "9774d56d682e549c", "android"},
    };
    const std::string scriptFile = (_folder.Path() / "script.txt").string();
    std::ofstream(scriptFile) << "until Request NewApplicationInstallRequest\nquit\n";
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(c.ads);
        for (const char* file : {"settings.db", "settings.db-wal", "settings.db-shm"})
            std::filesystem::remove(_folder.Path() / file);
        _standin.ClearRequests();
        ASSERT_EQ(0, Run({std::string("--ads=") + c.ads, "--headless", "--script", scriptFile, "--frames",
                          "200000"}))
            << Log();
        const auto requests = _standin.RequestsTo(StandinConfig::INSTALL_PATH);
        ASSERT_EQ(1u, requests.size()) << Log();
        const nlohmann::json device = nlohmann::json::parse(requests[0].body);
        EXPECT_EQ(c.advertisingId, device.value("advertising_id", "")) << requests[0].body;
        EXPECT_EQ(c.osName, device.value("os_name", "")) << requests[0].body;
        if (*c.alternativeId != '\0') {
            EXPECT_EQ(c.alternativeId, device.value("alternative_id", "")) << requests[0].body;
        }
    }
}

}  // namespace
}  // namespace Korvel::Testing
