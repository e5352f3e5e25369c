#include "ads/config/ConfigRequest.h"

#include "ads/config/ConfigNewRequest.h"
#include "ads/device/DeviceInfo.h"
#include "ads/support/AdsTestSupport.h"
#include "support/LogCapture.h"
#include "tools/standin/StandinConfig.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Korvel::Ads {
namespace {

using Tools::Standin::StandinConfig;
using Tools::Standin::StandinRoute;

class ConfigRequestTest : public ::testing::Test {
protected:
    std::string Url() const { return loop.server.Url(StandinConfig::CONFIG_PATH); }

    // The route set last for this method and path decides the answer, so a test can call this
    // again inside a loop to change the answer between requests.
    void Answer(int status, std::string body) {
        StandinRoute route;
        route.method = "POST";
        route.path = StandinConfig::CONFIG_PATH;
        route.status = status;
        route.body = std::move(body);
        loop.server.SetRoute(route);
    }

    // Part of this record has no place in the posted form: the model, the language and the app
    // version stay out. The api_version field is 1.0.0 although the app version here is 2.0.1, so
    // the two must not be mixed up.
    const DeviceInfo tablet{"ad-77", "alt",    "2.0.1",   "Tab S9", "tablet",
                            true,    "German", "android", "14",     "com.korvel.pairs"};
    Testing::RealtimeLoop loop;
    Engine::LogCapture log;
};

TEST_F(ConfigRequestTest, FormListsTheSevenFieldsInOrder) {
    ConfigNewRequest request(Url(), ConfigForm(tablet));
    ASSERT_TRUE(loop.Run(request.Send()));
    const auto received = loop.server.RequestsTo(StandinConfig::CONFIG_PATH);
    ASSERT_EQ(1u, received.size());
    EXPECT_EQ("POST", received[0].method);
    EXPECT_EQ("application/x-www-form-urlencoded", received[0].Header("Content-Type"));
    EXPECT_EQ(
        "os_name=android&os_version=14&api_version=1.0.0&device_type=tablet&package_name=com.korvel.pairs"
        "&sdk_version=0.0.1&ad_id=ad-77",
        received[0].body);
    EXPECT_EQ("1.0.0", request.ApiVersion());
    EXPECT_EQ("tablet", request.DeviceType1());
}

TEST_F(ConfigRequestTest, TextFormKeepsTheDocumentAsReceived) {
    // The irregular spacing and the extra array are there on purpose: parsing and writing the
    // document again would change the text, and the comparison below would fail.
    const std::string document = R"({"ads": {"android": {"log": 1}}, "extra": [1, 2]})";
    Answer(200, document);
    ConfigNewRequest request(Url(), ConfigForm(tablet));
    ASSERT_TRUE(loop.Run(request.Send()));
    ASSERT_TRUE(request.Response().has_value());
    EXPECT_EQ(document, request.Response()->JSON());
    EXPECT_TRUE(log.Contains("Request ConfigNewRequest - OK"));
    EXPECT_TRUE(log.Contains("<color=#00FF00>Response - ConfigNewResponse</color> :" + document));
}

TEST_F(ConfigRequestTest, AnswerThatIsNoDocumentIsAFailure) {
    // All three come with status 200, so it is the content that makes them failures: a page that
    // is not JSON, an empty body, and valid JSON whose top level is an array.
    for (const char* body : {"<html>Service unavailable</html>", "", "[1]"}) {
        SCOPED_TRACE(body);
        Answer(200, body);
        ConfigNewRequest request(Url(), ConfigForm(tablet));
        ASSERT_TRUE(loop.Run(request.Send()));
        EXPECT_TRUE(request.IsError());
        EXPECT_FALSE(request.Response().has_value());
    }
    EXPECT_TRUE(log.Contains("not a JSON object"));
}

TEST_F(ConfigRequestTest, TypedFormReadsTheDocument) {
    ConfigRequest request(Url(), ConfigForm(tablet));
    ASSERT_TRUE(loop.Run(request.Send()));
    ASSERT_TRUE(request.Response().has_value());
    const ConfigResponse::Platform& android = request.Response()->Ads().Android();
    EXPECT_EQ("standin-banner-phone", android.Phone().BannerAdUnit());
    EXPECT_EQ("standin-rewarded-tablet", android.Tablet().RewardedAdUnit());
    EXPECT_EQ(30, android.DelayRewardedInterstitial());
    EXPECT_EQ(1, android.ReloadInterstitialOnexpire());
    // The typed response is logged as indented JSON with four spaces a level, unlike the text
    // form, which logs the document as received.
    EXPECT_TRUE(log.Contains(
        "<color=#00FF00>Response - ConfigResponse</color> :{\n    \"ads\": {\n        \"android\": {"));
}

TEST_F(ConfigRequestTest, TypedFormRefusesMembersOfTheWrongType) {
    // The unit is a number where text is expected. The logged message gives the dotted path to the
    // member, so a bad document can be traced to one field.
    Answer(200, R"({"ads": {"android": {"phone": {"banner_adunit": 5}}}})");
    ConfigRequest request(Url(), ConfigForm(tablet));
    ASSERT_TRUE(loop.Run(request.Send()));
    EXPECT_TRUE(request.IsError());
    EXPECT_TRUE(log.Contains("\"ads.android.phone.banner_adunit\" is not a text"));
}

TEST_F(ConfigRequestTest, CallbackSendReportsWithoutTouchingTheRequest) {
    struct Case {
        int status;
        bool success;
    };
    for (const Case c : {Case{200, true}, Case{404, false}}) {
        SCOPED_TRACE(c.status);
        Answer(c.status, R"({"ads": {}})");
        ConfigNewRequest request(Url(), ConfigForm(tablet));
        // Empty until the callback runs, which keeps "not yet called" apart from "called with
        // false" and gives the loop below its end condition.
        std::optional<bool> reported;
        std::optional<std::string> text;
        // The lambda writes to locals of this pass by reference, so the pass must wait for the
        // callback before those locals go out of scope.
        request.Send([&](bool success, const std::optional<ConfigNewResponse>& response) {
            reported = success;
            if (response) {
                text = response->JSON();
            }
        });
        ASSERT_TRUE(loop.RunUntil([&] { return reported.has_value(); }));
        EXPECT_EQ(c.success, *reported);
        EXPECT_EQ(c.success, text.has_value());
        // The outcome goes to the callback alone. Even after the 404 the request shows neither a
        // response nor an error.
        EXPECT_FALSE(request.Response().has_value());
        EXPECT_FALSE(request.IsError());
    }
}

}  // namespace
}  // namespace Korvel::Ads
