#include "ads/sdk/VexaEventData.h"

#include "ads/sdk/VexaInitData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace VexaSdk {
namespace {

using Korvel::Engine::LogCapture;
using Korvel::Engine::LogLevel;

TEST(VexaEventData, ReadsTheSdksMessage) {
    auto data = VexaEventData::FromJson(
        R"({"eventName":"ad_shown","service":"adjust","eventKeys":["placement","network"],)"
        R"("eventVals":["main","net 1"],"extra":1})");
    ASSERT_TRUE(data);
    EXPECT_EQ("ad_shown", data->eventName);
    EXPECT_EQ("adjust", data->service);
    EXPECT_EQ(EventAnalyticDestination::Adjust, data->Destination());
    EXPECT_EQ((VexaParameters{{"placement", "main"}, {"network", "net 1"}}), data->EventDataToDictionary());
}

// A null service and missing arrays are accepted without failing the parse. With no keys there are
// no pairs, so the dictionary is nothing, not an empty map.
TEST(VexaEventData, AbsentAndNullMembersReadAsEmpty) {
    auto data = VexaEventData::FromJson(R"({"eventName":"ad_click","service":null})");
    ASSERT_TRUE(data);
    EXPECT_EQ("", data->service);
    EXPECT_TRUE(data->eventKeys.empty());
    EXPECT_EQ(std::nullopt, data->EventDataToDictionary());
}

struct Malformed {
    const char* json;
    const char* reason;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const Malformed& c) {
    return out << c.json;
}

// An event message of that many distinct keys, each with a value.
const char* ManyKeys(int count) {
    static std::string text;
    std::string keys, values;
    for (int i = 0; i < count; ++i) {
        keys += (i ? ",\"k" : "\"k") + std::to_string(i) + "\"";
        values += i ? ",\"v\"" : "\"v\"";
    }
    text = R"({"eventName":"a","eventKeys":[)" + keys + R"(],"eventVals":[)" + values + "]}";
    return text.c_str();
}

class VexaEventDataMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(VexaEventDataMalformed, IsLoggedAndGivesNoRecord) {
    // The capture has to exist before parsing, since the reason is looked up in what it recorded.
    LogCapture capture;
    EXPECT_EQ(std::nullopt, VexaEventData::FromJson(GetParam().json));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, VexaEventDataMalformed,
    ::testing::Values(Malformed{"{\"eventName\":", "not valid JSON"}, Malformed{"", "not valid JSON"},
                      Malformed{"[\"ad_shown\"]", "not a JSON object"},
                      Malformed{R"({"eventName":5})", "eventName is not a string"},
                      Malformed{R"({"eventName":"a","eventKeys":"k"})", "eventKeys is not an array"},
                      Malformed{R"({"eventName":"a","eventVals":["v",2]})", "eventVals[1] is not a string"},
                      Malformed{ManyKeys(40000), "more than the 65536 a message may hold"}));

struct Pairing {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    std::optional<VexaParameters> expected;
};

class VexaEventDataPairing : public ::testing::TestWithParam<Pairing> {};

TEST_P(VexaEventDataPairing, PairsKeysWithValuesOrGivesNothing) {
    VexaEventData data{"event", "", GetParam().keys, GetParam().values};
    EXPECT_EQ(GetParam().expected, data.EventDataToDictionary());
}

// Pairing goes by index, so keys b, a with values 2, 1 give b=2 and a=1. A repeated key rejects
// the whole set, so neither 1 nor 3 wins for a.
INSTANTIATE_TEST_SUITE_P(
    Arrays, VexaEventDataPairing,
    ::testing::Values(Pairing{{"b", "a"}, {"2", "1"}, VexaParameters{{"b", "2"}, {"a", "1"}}},
                      Pairing{{"a", "b", "c"}, {"1", "2"}, std::nullopt},  // three keys, two values
                      Pairing{{}, {}, std::nullopt}, Pairing{{"a"}, {}, std::nullopt},
                      Pairing{{"a", "b", "a"}, {"1", "2", "3"}, std::nullopt}));  // repeated key

// An empty service means everywhere, while an unrecognised one falls back to Firebase. The match
// is case-sensitive, so "Adjust" lands on Firebase just as "unknown" does.
TEST(VexaEventData, DestinationFollowsTheService) {
    const std::pair<const char*, EventAnalyticDestination> cases[] = {
        {"", EventAnalyticDestination::Everywhere},
        {"firebase", EventAnalyticDestination::Firebase},
        {"adjust_token", EventAnalyticDestination::AdjustByToken},
        {"adjust", EventAnalyticDestination::Adjust},
        {"unknown", EventAnalyticDestination::Firebase},
        {"Adjust", EventAnalyticDestination::Firebase},
    };
    for (const auto& [service, destination] : cases) {
        // The extra parentheses stop the macro from splitting the braced initialiser at its
        // commas.
        EXPECT_EQ(destination, (VexaEventData{"e", service, {}, {}}.Destination())) << service;
    }
}

TEST(VexaInitData, ReadsTheAddressesAndRejectsMalformedText) {
    auto data = VexaInitData::FromJson(
        R"({"privacyPolicyUrl":"https://p.example/policy","vendorListUrl":"https://p.example/v"})");
    ASSERT_TRUE(data);
    EXPECT_EQ("https://p.example/policy", data->privacyPolicyUrl);
    EXPECT_EQ("https://p.example/v", data->vendorListUrl);

    LogCapture capture;
    EXPECT_EQ(std::nullopt, VexaInitData::FromJson(R"({"privacyPolicyUrl":["x"]})"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "privacyPolicyUrl is not a string"));
}

}  // namespace
}  // namespace VexaSdk
