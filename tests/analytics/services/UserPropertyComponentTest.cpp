#include "analytics/SceneFixture.h"
#include "analytics/services/CountryCodeUserPropertyComponent.h"
#include "engine/net/HttpClient.h"
#include "engine/objects/GameObject.h"
#include "tools/standin/StandinServer.h"

#include <gtest/gtest.h>

namespace Korvel::Analytics {
namespace {

using Tools::Standin::StandinConfig;
using Tools::Standin::StandinRoute;

// The component in a scene, asking the local stand-in's geolocation route over real HTTP; the client is
// polled in the frame's platform phase, as the game does.
class CountryCodeComponentTest : public TestSupport::SceneFixture {
protected:
    CountryCodeComponentTest() {
        _server.Start();
        _poll = _runtime->AddFrameHook(Engine::FramePhase::PlatformEvents, [this] { _http.Poll(); });
    }

    void AddComponent(std::string url) {
        auto& component = Engine::GameObject::Create("UserProperties")
                              .AddComponent<CountryCodeUserPropertyComponent>("country_code", std::move(url));
        // The client is handed over in a separate call, before any frame is stepped, so it is in
        // place when the component's routine first runs.
        component.Constructor(_http);
    }
    void Answer(int status, std::string body) {
        StandinRoute route;
        route.method = "GET";
        route.path = StandinConfig::GEOLOCATION_PATH;
        route.status = status;
        route.body = std::move(body);
        _server.SetRoute(route);
    }
    // Steps frames until the line is logged or a few seconds passed.
    bool RunUntilLogged(const std::string& line) {
        // The answer crosses a real socket, so the wait is bounded by the clock and not by a
        // number of frames. The limit costs time only when the line never comes.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!_log.Contains(line) && std::chrono::steady_clock::now() < deadline) {
            _driver->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return _log.Contains(line);
    }
    std::vector<nlohmann::json> UserProperties() const {
        std::vector<nlohmann::json> properties;
        for (nlohmann::json& line :
             TestSupport::ReadJsonLines(_settings.Path() / Sdk::AnalyticsSdk::FILE_NAME)) {
            if (line["call"] == "SetUserProperty") {
                properties.push_back(line);
            }
        }
        return properties;
    }

    // Members are destroyed in reverse order: the hook's connection goes before the client that
    // the hook polls, and the client before the server.
    Tools::Standin::StandinServer _server;
    Engine::HttpClient _http;
    Engine::Connection _poll;
};

TEST_F(CountryCodeComponentTest, OnceTheSdkIsReadyTheCountryCodeBecomesAUserProperty) {
    AddComponent(_server.Url(StandinConfig::GEOLOCATION_PATH));
    _driver->Step(5);
    EXPECT_TRUE(_server.Requests().empty()) << "no request before the analytics SDK is ready";

    MakeSdkReady();
    ASSERT_TRUE(
        RunUntilLogged("<b>[FirebaseUserPropertyComponent]:</b> Add user property: country_code = DE"));

    std::vector<nlohmann::json> properties = UserProperties();
    ASSERT_EQ(1u, properties.size());
    EXPECT_EQ("country_code", properties[0]["name"]);
    EXPECT_EQ("DE", properties[0]["value"]);
}

TEST_F(CountryCodeComponentTest, AnErrorStatusIsReadLikeAnyAnswer) {
    Answer(500, R"({"status": "fail", "countryCode": "FR"})");
    AddComponent(_server.Url(StandinConfig::GEOLOCATION_PATH));
    MakeSdkReady();

    EXPECT_TRUE(RunUntilLogged("Add user property: country_code = FR"));
}

TEST_F(CountryCodeComponentTest, AnAnswerThatIsNoJsonIsAParseErrorAndSetsNothing) {
    Answer(200, "<html>busy</html>");
    AddComponent(_server.Url(StandinConfig::GEOLOCATION_PATH));
    MakeSdkReady();

    // Waiting for the error line first gives the next check its meaning: before the answer arrives
    // the list would be empty anyway.
    ASSERT_TRUE(RunUntilLogged("Parse error"));
    EXPECT_TRUE(UserProperties().empty());
}

TEST_F(CountryCodeComponentTest, ATransportFailureIsARequestErrorAndSetsNothing) {
    std::string url = _server.Url(StandinConfig::GEOLOCATION_PATH);
    _server.Stop();  // nothing listens on the port any more
    AddComponent(url);
    MakeSdkReady();

    ASSERT_TRUE(RunUntilLogged("Request error: "));
    EXPECT_TRUE(UserProperties().empty());
}

TEST_F(CountryCodeComponentTest, AnEmptyAnswerEndsWithoutAValue) {
    Answer(204, "");
    AddComponent(_server.Url(StandinConfig::GEOLOCATION_PATH));
    MakeSdkReady();

    // Without this step no transfer would be active yet and the loop below would end at once. The
    // loop watches the transfers because an empty answer logs none of the lines RunUntilLogged
    // could wait for.
    _driver->Step();  // the routine sends its request
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (_http.ActiveTransfers() > 0 && std::chrono::steady_clock::now() < deadline) {
        _driver->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _driver->Step(2);  // the answer's callback ran in the last poll; the routine resumes next

    // One request shows that the component did ask, so the missing log lines are the effect of the
    // empty answer.
    EXPECT_EQ(1u, _server.RequestsTo(StandinConfig::GEOLOCATION_PATH).size());
    EXPECT_FALSE(_log.Contains("Add user property"));
    EXPECT_FALSE(_log.Contains("Parse error"));
    EXPECT_FALSE(_log.Contains("Request error"));
}

TEST(CountryCodeUserPropertyComponent, ParseDataReadsTheRecordLeniently) {
    // A field of the wrong type falls back to its default without spoiling the record: the text in
    // lon reads as 0 and the number in city as an empty string. Valid JSON that is an array, or an
    // object cut short, gives no record at all.
    auto data = CountryCodeUserPropertyComponent::ParseData(
        R"({"countryCode": "JP", "lat": 35.5, "lon": "east", "city": 7, "as": "AS1"})");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ("JP", data->countryCode);
    EXPECT_FLOAT_EQ(35.5f, data->lat);
    EXPECT_FLOAT_EQ(0.0f, data->lon);
    EXPECT_EQ("", data->city);
    EXPECT_FALSE(CountryCodeUserPropertyComponent::ParseData("[1, 2]").has_value());
    EXPECT_FALSE(CountryCodeUserPropertyComponent::ParseData("{\"countryCode\": ").has_value());
}

}  // namespace
}  // namespace Korvel::Analytics
