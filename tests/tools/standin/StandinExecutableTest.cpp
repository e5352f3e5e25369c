/*
 * Runs the built server program as a child process and checks it from outside, through its printed
 * lines, HTTP answers and exit status. A good start prints the address it listens on, which the
 * test must read before it can send a request. A bad start prints a reason and exits with 2.
 */
#include "engine/net/ChildProcess.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetTestSupport.h"
#include "engine/net/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace Korvel::Tools::Standin {
namespace {

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::NetTest::ChildProcess;
using Engine::NetTest::Exchange;
using Engine::NetTest::TempFolder;

class StandinExecutableTest : public ::testing::Test {
protected:
    std::string WriteConfig(const std::string& text) {
        const auto path = folder.Path() / "routes.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a child is given the path.
        std::ofstream(path) << text;
        return path.string();
    }
    TempFolder folder;
};

TEST_F(StandinExecutableTest, ServesTheConfiguredRoutesUntilTerminated) {
    const std::string config = WriteConfig(R"({"routes": [{"method": "POST", "path": "/v1/install",
        "body": {"ccpa_applies": true, "gdpr_applies": true}}]})");
    // Port 0 lets the system pick a free port, so the address is known only from the line the
    // program prints.
    ChildProcess standin(KORVEL_STANDIN_EXECUTABLE, {"--port", "0", "--config", config});
    ASSERT_TRUE(standin.Started());
    const std::string prefix = "korvel-standin listening on ";
    auto line = standin.ReadLine();
    ASSERT_TRUE(line.has_value());
    ASSERT_EQ(0u, line->find(prefix)) << *line;
    const std::string base = line->substr(prefix.size());

    HttpClient client;
    auto install = Exchange(client, HttpRequest::PostJson(base + "/v1/install", "{}"));
    auto probe = Exchange(client, HttpRequest::Get(base + "/probe"));

    EXPECT_EQ(R"({"ccpa_applies":true,"gdpr_applies":true})", install.body);
    // /probe is not among the configured routes, so this answer is built into the program.
    EXPECT_EQ(204, probe.statusCode);
    EXPECT_EQ(0, standin.Terminate());
}

TEST_F(StandinExecutableTest, RefusesBadArgumentsAndConfigurations) {
    const std::string badConfig =
        WriteConfig(R"({"routes": [{"method": "GET", "path": "/a", "mode": "slow"}]})");
    // 70000 lies above 65535, the highest TCP port.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {"bad mode", {"--config", badConfig}, "routes[0].mode: unknown mode"},
        {"missing file", {"--config", (folder.Path() / "none.json").string()}, "cannot be read"},
        {"bad port", {"--port", "70000"}, "--port expects a number"},
        {"unknown argument", {"--verbose"}, "unknown argument --verbose"},
    };
    for (const auto& c : cases) {
        ChildProcess standin(KORVEL_STANDIN_EXECUTABLE, c.arguments);
        ASSERT_TRUE(standin.Started()) << c.name;
        std::string output;
        // Reading to the end of the output before waiting keeps the child from blocking on a full
        // pipe.
        while (auto line = standin.ReadLine()) {
            output += *line + "\n";
        }
        EXPECT_EQ(2, standin.Wait()) << c.name;
        EXPECT_NE(std::string::npos, output.find(c.message)) << c.name << ": " << output;
    }
}

}  // namespace
}  // namespace Korvel::Tools::Standin
