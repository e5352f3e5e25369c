#include "ChildProcess.h"
#include "NetTestSupport.h"
#include "TempFolder.h"
#include "engine/net/HttpClient.h"
#include "tools/standin/StandinServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace Korvel::Engine {
namespace {

using NetTest::ChildProcess;
using NetTest::Exchange;
using NetTest::TempFolder;

TEST(HttpSecurity, SelfSignedCertificateIsRefused) {
    auto openssl = ChildProcess::FindOnPath("openssl");
    if (!openssl) {
        GTEST_SKIP()
            << "the openssl command-line tool is not installed; cannot serve a self-signed certificate";
    }
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string certificate = (folder.Path() / "certificate.pem").string();
    const std::string key = (folder.Path() / "key.pem").string();
    ChildProcess generate(
        *openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-keyout", key, "-out", certificate, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1"});
    ASSERT_TRUE(generate.Started());
    // The server below reads both files, so the generator has to finish successfully first.
    ASSERT_EQ(0, generate.Wait());

    // Port 0 lets the system pick a free port, which is then read from the tool's output.
    ChildProcess server(*openssl, {"s_server", "-accept", "127.0.0.1:0", "-cert", certificate, "-key", key,
                                   "-www", "-naccept", "1"});
    ASSERT_TRUE(server.Started());
    std::string port;
    // ReadLine gives nothing once the output closes or stays silent for its limit, so the loop
    // ends and the empty port fails the assertion below.
    while (auto line = server.ReadLine()) {
        const std::string prefix = "ACCEPT 127.0.0.1:";
        if (line->rfind(prefix, 0) == 0) {
            port = line->substr(prefix.size());
            break;
        }
    }
    ASSERT_FALSE(port.empty()) << "openssl s_server did not report its port";

    HttpClient client;
    auto request = HttpRequest::Get("https://127.0.0.1:" + port + "/");
    request.timeout = std::chrono::seconds(10);
    HttpResponse response = Exchange(client, request);

    EXPECT_TRUE(response.isNetworkError);
    EXPECT_FALSE(response.isTimeout) << response.error;
    // The handshake fails before any HTTP is exchanged, so there is no status.
    EXPECT_EQ(0, response.statusCode);
    EXPECT_EQ("", response.body);
    EXPECT_NE(std::string::npos, response.error.find("certificate")) << response.error;
}

TEST(HttpSecurity, OnlyHttpAndHttpsAreSpokenRedirectsIncluded) {
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::filesystem::path secret = folder.Path() / "secret.txt";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the requests run.
    std::ofstream(secret) << "secret-content";
    const std::string fileUrl = "file://" + secret.string();

    Tools::Standin::StandinServer server;
    server.Start();
    const std::string ftpUrl = "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/";
    for (const auto& [path, target] : {std::pair{"/to-file", fileUrl}, std::pair{"/to-ftp", ftpUrl}}) {
        Tools::Standin::StandinRoute redirect;
        redirect.method = "GET";
        redirect.path = path;
        redirect.status = 302;
        redirect.headers.push_back({"Location", target});
        server.SetRoute(redirect);
    }

    const struct {
        const char* name;
        std::string url;
        // A direct address never reaches the server, while a redirect costs the one request that
        // fetched the 302.
        std::size_t requestsReceived;
    } cases[] = {
        {"file address", fileUrl, 0},
        {"ftp address", ftpUrl, 0},
        {"redirect to a file", server.Url("/to-file"), 1},
        {"redirect to ftp", server.Url("/to-ftp"), 1},
    };
    HttpClient client;
    for (const auto& c : cases) {
        // The count is per case, so requests from the case before must go.
        server.ClearRequests();
        auto request = HttpRequest::Get(c.url);
        request.timeout = std::chrono::seconds(5);
        HttpResponse response = Exchange(client, request);
        EXPECT_TRUE(response.isNetworkError) << c.name;
        EXPECT_FALSE(response.IsSuccess()) << c.name;
        EXPECT_EQ(std::string::npos, response.body.find("secret-content")) << c.name;
        EXPECT_FALSE(response.isTimeout) << c.name << ": refused at once, not tried";
        // Leaves out the first letter to match both "Protocol" and "protocol".
        EXPECT_NE(std::string::npos, response.error.find("rotocol")) << c.name << ": " << response.error;
        EXPECT_EQ(c.requestsReceived, server.Requests().size()) << c.name;
    }
}

}  // namespace
}  // namespace Korvel::Engine
