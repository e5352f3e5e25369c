/*
 * Checks how the route table is built: from built-in defaults, from JSON text laid over those
 * defaults, and from a file on disk. Lookups go through Find, which takes a method and a path and
 * gives a null pointer when no route has both. Bad input surfaces as std::runtime_error, whose
 * text begins with the source name and then says where the problem lies. No server runs here, so
 * these tests cover the table alone and not how a mode or delay is carried out.
 */
#include "tools/standin/StandinConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Korvel::Tools::Standin {
namespace {

TEST(StandinConfig, DefaultsServeEveryServiceTheGameTalksTo) {
    const StandinConfig config = StandinConfig::Defaults();
    const struct {
        const char* method;
        const char* path;
        int status;
    } routes[] = {{"POST", "/api/config", 200}, {"POST", "/v1/install", 200}, {"POST", "/v1/confirm", 200},
                  {"GET", "/ip", 200},          {"GET", "/json", 200},        {"GET", "/probe", 204}};
    for (const auto& expected : routes) {
        const StandinRoute* route = config.Find(expected.method, expected.path);
        // Stops the test on a missing route, because the next checks read through the pointer.
        ASSERT_NE(nullptr, route) << expected.path;
        EXPECT_EQ(expected.status, route->status) << expected.path;
        EXPECT_EQ(StandinMode::Answer, route->mode) << expected.path;
    }
    // The path exists for POST, so a null result here shows that the method is part of the key.
    EXPECT_EQ(nullptr, config.Find("GET", "/v1/install"));

    // A route holds its body as text, so it is parsed again to check single members without
    // depending on spacing or member order.
    auto install = nlohmann::json::parse(config.Find("POST", "/v1/install")->body);
    EXPECT_FALSE(install.at("ccpa_applies").get<bool>());
    EXPECT_FALSE(install.at("gdpr_applies").get<bool>());
    EXPECT_TRUE(nlohmann::json::parse(config.Find("POST", "/v1/confirm")->body).at("ok").get<bool>());
    auto ads = nlohmann::json::parse(config.Find("POST", "/api/config")->body);
    EXPECT_TRUE(ads.at("ads").at("android").at("phone").contains("rewarded_adunit"));
    EXPECT_TRUE(ads.at("ads").at("android").contains("amazonLimitRequest"));
}

TEST(StandinConfig, FileRoutesReplaceDefaultsAndAddNewOnes) {
    const StandinConfig config = StandinConfig::Parse(R"({"routes": [
        {"method": "POST", "path": "/v1/install", "body": {"ccpa_applies": true, "gdpr_applies": false},
         "delayMs": 2500},
        {"method": "GET", "path": "/moved", "status": 302, "body": "", "contentType": "text/plain",
         "headers": {"Location": "http://127.0.0.1/ip"}, "mode": "answer"},
        {"method": "GET", "path": "/big", "mode": "huge"},
        {"method": "GET", "path": "/hang", "mode": "silent"}]})",
                                                      "routes.json");
    const StandinRoute* install = config.Find("POST", "/v1/install");
    ASSERT_NE(nullptr, install);
    // The body was given as a JSON object and is stored as compact text, so this exact comparison
    // fails if spaces or line breaks creep in.
    EXPECT_EQ(R"({"ccpa_applies":true,"gdpr_applies":false})", install->body);
    EXPECT_EQ(std::chrono::milliseconds(2500), install->delay);
    const StandinRoute* moved = config.Find("GET", "/moved");
    ASSERT_NE(nullptr, moved);
    EXPECT_EQ(302, moved->status);
    EXPECT_EQ("text/plain", moved->contentType);
    ASSERT_EQ(1u, moved->headers.size());
    EXPECT_EQ("Location", moved->headers[0].name);
    EXPECT_EQ(StandinMode::HugeBody, config.Find("GET", "/big")->mode);
    EXPECT_EQ(StandinMode::Silent, config.Find("GET", "/hang")->mode);
    EXPECT_NE(nullptr, config.Find("GET", "/json")) << "defaults stay";
    // The file lists four routes, but POST /v1/install takes the place of a default, so the table
    // grows by three.
    EXPECT_EQ(StandinConfig::Defaults().Routes().size() + 3, config.Routes().size());
}

TEST(StandinConfig, BadFilesNameTheMemberAndTheProblem) {
    // Each entry pairs a faulty text with the start of its expected message. Indexes in messages
    // count from zero: in the status case the first route is valid and the second has 99, so the
    // message names routes[1].
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{", "routes.json: not valid JSON"},
        {"[]", "routes.json: expected an object"},
        {R"({"route": []})", "routes.json: route: unknown member"},
        {R"({"routes": {}})", "routes.json: routes: expected an array"},
        {R"({"routes": [7]})", "routes.json: routes[0]: expected an object"},
        {R"({"routes": [{"method": "GET"}]})", "routes.json: routes[0]: missing member \"path\""},
        {R"({"routes": [{"method": "get", "path": "/a"}]})",
         "routes.json: routes[0].method: expected an upper-case"},
        {R"({"routes": [{"method": "GET", "path": "a"}]})", "routes.json: routes[0].path: expected a path"},
        {R"({"routes": [{"method": "GET", "path": "/a"}, {"method": "GET", "path": "/b", "status": 99}]})",
         "routes.json: routes[1].status: expected an integer from 200 to 599"},
        {R"({"routes": [{"method": "GET", "path": "/a", "delayMs": -5}]})",
         "routes.json: routes[0].delayMs: expected a non-negative integer"},
        {R"({"routes": [{"method": "GET", "path": "/a", "mode": "slow"}]})",
         "routes.json: routes[0].mode: unknown mode \"slow\""},
        {R"({"routes": [{"method": "GET", "path": "/a", "delay": 5}]})",
         "routes.json: routes[0].delay: unknown member"},
        {R"({"routes": [{"method": "GET", "path": "/a", "headers": {"X-A": "1\r\nX-B: 2"}}]})",
         "routes.json: routes[0].headers.X-A: not a valid header"},
    };
    for (const auto& c : cases) {
        try {
            StandinConfig::Parse(c.text, "routes.json");
            // Reached when Parse returns normally, so a text that is wrongly accepted fails the
            // test instead of passing unnoticed.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            // Finding the message at position 0 means it must be a prefix. Further detail may
            // follow, so "expected an upper-case" matches whatever wording comes after it.
            EXPECT_EQ(0u, std::string(error.what()).find(c.message)) << error.what();
        }
    }
}

TEST(StandinConfig, MissingFileIsAClearError) {
    EXPECT_THROW(
        {
            try {
                StandinConfig::Load("no-such-folder/routes.json");
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ("no-such-folder/routes.json: cannot be read", error.what());
                // Rethrown so that EXPECT_THROW sees the exception. Without this the inner catch
                // would swallow it and the outer check would report that nothing was thrown.
                throw;
            }
        },
        std::runtime_error);
}

}  // namespace
}  // namespace Korvel::Tools::Standin
