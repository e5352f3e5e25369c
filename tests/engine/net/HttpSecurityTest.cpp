/*
 * Checks what HttpClient refuses: a certificate it has no reason to accept, schemes other than
 * http and https, and a redirect from https down to http. The https servers are real openssl
 * processes started through ChildProcess with a certificate made on the spot, so those two tests
 * are skipped where the tool is missing. Plain http comes from a StandinServer, whose request list
 * shows whether a refused address was contacted at all. Each test also checks the error text, so
 * that a failure for another reason does not pass as a refusal.
 */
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

// A certificate for 127.0.0.1 signed by itself, made with the openssl tool; false when it cannot be.
bool MakeCertificate(const std::filesystem::path& openssl, const std::string& certificate,
                     const std::string& key) {
    // The key is written without a passphrase (-nodes), so neither this run nor the server stops
    // to ask for one. The address is also given as subjectAltName, because an IP address in a URL
    // is matched against that entry.
    ChildProcess generate(
        openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                  "-keyout", key, "-out", certificate, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                  "subjectAltName=IP:127.0.0.1"});
    // Wait gives -1 for a process that ended by a signal, so only a normal exit with code 0 counts
    // as success.
    return generate.Started() && generate.Wait() == 0;
}

// The port an openssl s_server reports once it listens; empty when it does not.
std::string ListeningPort(ChildProcess& server) {
    // Skips whatever is printed before the port. The loop ends when the output closes or one line
    // takes longer than ReadLine's default of 10 seconds.
    while (auto line = server.ReadLine()) {
        const std::string prefix = "ACCEPT 127.0.0.1:";
        if (line->rfind(prefix, 0) == 0)
            return line->substr(prefix.size());
    }
    return {};
}

TEST(HttpSecurity, SelfSignedCertificateIsRefused) {
    auto openssl = ChildProcess::FindOnPath("openssl");
    if (!openssl) {
        GTEST_SKIP()
            << "the openssl command-line tool is not installed; cannot serve a self-signed certificate";
    }
    // Declared before the server process, so the folder is removed only after that process has
    // ended.
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string certificate = (folder.Path() / "certificate.pem").string();
    const std::string key = (folder.Path() / "key.pem").string();
    ASSERT_TRUE(MakeCertificate(*openssl, certificate, key));

    // Port 0 lets the system pick a free port, which is why it has to be read from the output.
    // With -naccept 1 the server accepts a single connection.
    ChildProcess server(*openssl, {"s_server", "-accept", "127.0.0.1:0", "-cert", certificate, "-key", key,
                                   "-www", "-naccept", "1"});
    ASSERT_TRUE(server.Started());
    const std::string port = ListeningPort(server);
    ASSERT_FALSE(port.empty()) << "openssl s_server did not report its port";

    // Built without the certificate, so the client has nothing that vouches for this server.
    HttpClient client;
    auto request = HttpRequest::Get("https://127.0.0.1:" + port + "/");
    request.timeout = std::chrono::seconds(10);
    HttpResponse response = Exchange(client, request);

    EXPECT_TRUE(response.isNetworkError);
    EXPECT_FALSE(response.isTimeout) << response.error;
    // Status 0 with an empty body shows that the exchange ended in the handshake, before any HTTP
    // answer.
    EXPECT_EQ(0, response.statusCode);
    EXPECT_EQ("", response.body);
    EXPECT_NE(std::string::npos, response.error.find("certificate")) << response.error;
}

TEST(HttpSecurity, OnlyHttpAndHttpsAreSpokenRedirectsIncluded) {
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::filesystem::path secret = folder.Path() / "secret.txt";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the first request.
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
        // A direct file or ftp address must not reach the server at all. A redirect case counts 1:
        // the first request is answered with the 302 and nothing follows it.
        std::size_t requestsReceived;
    } cases[] = {
        {"file address", fileUrl, 0},
        {"ftp address", ftpUrl, 0},
        {"redirect to a file", server.Url("/to-file"), 1},
        {"redirect to ftp", server.Url("/to-ftp"), 1},
    };
    HttpClient client;
    for (const auto& c : cases) {
        // Starts each case from an empty list, so the count covers that case alone.
        server.ClearRequests();
        auto request = HttpRequest::Get(c.url);
        request.timeout = std::chrono::seconds(5);
        HttpResponse response = Exchange(client, request);
        EXPECT_TRUE(response.isNetworkError) << c.name;
        EXPECT_FALSE(response.IsSuccess()) << c.name;
        EXPECT_EQ(std::string::npos, response.body.find("secret-content")) << c.name;
        EXPECT_FALSE(response.isTimeout) << c.name << ": refused at once, not tried";
        // The first letter is left out so that both "Protocol" and "protocol" match.
        EXPECT_NE(std::string::npos, response.error.find("rotocol")) << c.name << ": " << response.error;
        EXPECT_EQ(c.requestsReceived, server.Requests().size()) << c.name;
    }
}

// A trusted https server that redirects to http: the client does not follow it into the clear, and the
// http server never hears of the request.
TEST(HttpSecurity, ARedirectFromHttpsToHttpIsRefused) {
    auto openssl = ChildProcess::FindOnPath("openssl");
    if (!openssl) {
        GTEST_SKIP() << "the openssl command-line tool is not installed; cannot serve https";
    }
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string certificate = (folder.Path() / "certificate.pem").string();
    const std::string key = (folder.Path() / "key.pem").string();
    ASSERT_TRUE(MakeCertificate(*openssl, certificate, key));

    Tools::Standin::StandinServer plain;
    plain.Start();
    Tools::Standin::StandinRoute page;
    page.method = "GET";
    page.path = "/page";
    page.status = 200;
    page.body = "in the clear";
    plain.SetRoute(page);
    // s_server -HTTP sends a file of the folder it runs in as the whole answer, status line included.
    std::ofstream(folder.Path() / "moved")
        << "HTTP/1.0 302 Found\r\nLocation: " << plain.Url("/page") << "\r\nContent-Length: 0\r\n\r\n";
    const std::filesystem::path here = std::filesystem::current_path();
    // A child process takes over the working directory at the moment it is spawned, so the test
    // moves into the folder just for the constructor and then goes back.
    std::filesystem::current_path(folder.Path());
    ChildProcess server(*openssl, {"s_server", "-accept", "127.0.0.1:0", "-cert", certificate, "-key", key,
                                   "-HTTP", "-naccept", "1"});
    std::filesystem::current_path(here);
    ASSERT_TRUE(server.Started());
    const std::string port = ListeningPort(server);
    ASSERT_FALSE(port.empty()) << "openssl s_server did not report its port";

    // This client is given the server's certificate, so the handshake can succeed and the redirect
    // is what gets tested.
    HttpClient client(certificate);
    auto request = HttpRequest::Get("https://127.0.0.1:" + port + "/moved");
    request.timeout = std::chrono::seconds(10);
    HttpResponse response = Exchange(client, request);

    EXPECT_TRUE(response.isNetworkError) << response.statusCode << " " << response.body;
    EXPECT_FALSE(response.isTimeout) << response.error;
    EXPECT_EQ(std::string::npos, response.body.find("in the clear"));
    // Tells the refused redirect apart from a certificate failure, which would also be a network
    // error.
    EXPECT_NE(std::string::npos, response.error.find("rotocol")) << response.error;
    EXPECT_TRUE(plain.Requests().empty());
}

}  // namespace
}  // namespace Korvel::Engine
