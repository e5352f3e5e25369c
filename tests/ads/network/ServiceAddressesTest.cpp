#include "ads/network/ServiceAddresses.h"

#include "engine/platform/TemporaryFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace Korvel::Ads {
namespace {

class ServiceAddressesTest : public ::testing::Test {
protected:
    void TearDown() override { unsetenv(ServiceAddresses::ENVIRONMENT_VARIABLE); }

    void Override(const std::string& json) {
        const auto file = _folder.Path() / "addresses.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load can read it. Opening it also empties it, which lets the table of bad values reuse
        // one name.
        std::ofstream(file) << json;
        setenv(ServiceAddresses::ENVIRONMENT_VARIABLE, file.c_str(), 1);
    }

    Engine::TemporaryFolder _folder{"korvel-addresses"};
    Engine::LogCapture log;
};

TEST_F(ServiceAddressesTest, ShippedSettingsAreTheMakersHttpsAddresses) {
    const ServiceAddresses loaded = ServiceAddresses::Load();
    // A default-constructed value holds the built-in addresses and serves as the yardstick in the
    // other tests too.
    const ServiceAddresses builtIn;
    for (const std::string* address : {&loaded.config, &loaded.install, &loaded.confirm, &loaded.ipEcho,
                                       &loaded.ipGeolocation, &loaded.probe}) {
        EXPECT_TRUE(address->starts_with("https://")) << *address;
    }
    EXPECT_EQ(builtIn.config, loaded.config);
    EXPECT_TRUE(loaded.config.ends_with("/api/config"));
    EXPECT_TRUE(loaded.install.ends_with("/v1/install"));
    EXPECT_TRUE(loaded.confirm.ends_with("/v1/confirm"));
    EXPECT_TRUE(loaded.ipGeolocation.ends_with("/json"));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "ServiceAddresses"));
}

TEST_F(ServiceAddressesTest, EnvironmentFileOverridesMemberByMember) {
    // Plain http is accepted as well as https. The file names two members, and install, which it
    // leaves out, keeps its default.
    Override(R"({"config": "http://127.0.0.1:8080/api/config", "probe": "http://127.0.0.1:8080/probe"})");
    const ServiceAddresses addresses = ServiceAddresses::Load();
    EXPECT_EQ("http://127.0.0.1:8080/api/config", addresses.config);
    EXPECT_EQ("http://127.0.0.1:8080/probe", addresses.probe);
    EXPECT_EQ(ServiceAddresses().install, addresses.install);
}

TEST_F(ServiceAddressesTest, BadValuesAreReportedAndLeaveTheDefault) {
    struct Case {
        const char* name;
        const char* json;
        const char* line;
    };
    const Case cases[] = {
        {"not a web address", R"({"config": "file:///etc/passwd"})",
         "config: expected an http or https address"},
        {"white space", R"({"config": "https://a.example/x y"})", "config: an address holds no white space"},
        {"option-like text", R"({"config": "--upload-file=/etc/passwd"})",
         "expected an http or https address"},
        {"wrong type", R"({"config": 5})", "config: expected a string"},
        {"unknown member", R"({"configuration": "https://a.example/"})", "configuration"},
        {"one good member beside a bad one", R"({"config": "https://a.example/", "install": 5})",
         "is malformed; the shipped addresses stay in use"},
        {"not JSON", "{", "addresses.json"},
        {"a number no double holds", R"({"config": 1e999})",
         "addresses.json: malformed JSON: number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Override(c.json);
        const ServiceAddresses addresses = ServiceAddresses::Load();
        EXPECT_EQ(ServiceAddresses().config, addresses.config);
        EXPECT_TRUE(log.Contains(c.line));
    }
}

TEST_F(ServiceAddressesTest, SetReplacesTheAddressesInUse) {
    // Starts from the defaults, so just ipEcho differs when Set installs it.
    ServiceAddresses local;
    local.ipEcho = "http://127.0.0.1:9/ip";
    ServiceAddresses::Set(local);
    EXPECT_EQ("http://127.0.0.1:9/ip", ServiceAddresses::Current().ipEcho);
    ServiceAddresses::Reset();
    EXPECT_EQ(ServiceAddresses().ipEcho, ServiceAddresses::Current().ipEcho);
}

}  // namespace
}  // namespace Korvel::Ads
