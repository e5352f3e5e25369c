/*
 * Checks the text that each kind of parameter yields from its source, such as stored settings, the
 * clock, the session, the device or the network. Some parameters are built from JSON through the
 * ParameterTypes registry, as the loader builds them, and others are constructed directly. Several
 * sources are shared by the whole process, so a test puts its fake or its stored value in place
 * before it reads Value(). The stored-settings kind has the most variants and is run from a table
 * of cases.
 */
#include "analytics/parameters/DurationParameter.h"
#include "analytics/parameters/ManualParameter.h"
#include "analytics/parameters/NoInternetParameter.h"
#include "analytics/parameters/ParameterTypes.h"
#include "analytics/parameters/SessionIdParameter.h"
#include "analytics/parameters/TileSetParameter.h"
#include "analytics/parameters/UniqueDeviceIdParameter.h"
#include "analytics/sdk/EngineAnalytics.h"
#include "engine/device/DeviceFacts.h"
#include "engine/net/IReachability.h"
#include "engine/platform/Clock.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/resources/JsonReader.h"
#include "engine/settings/StoredSettings.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/StoredSettingsFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

namespace Korvel::Analytics {
namespace {

using Engine::StoredSettings;

// A parameter asset built from its JSON, as the product events file declares it.
std::unique_ptr<Parameter> Make(const char* text) {
    // The text holds a single parameter object. Any problem reported while building it fails the
    // calling test, so a case cannot pass on a value that came from a misread member.
    nlohmann::json json = nlohmann::json::parse(text);
    Engine::AssetReport report("test.json");
    std::unique_ptr<Parameter> parameter;
    {
        // Ends the reader before the report is read, so that anything reported as it closes is
        // seen too.
        Engine::JsonReader reader(json, report);
        parameter = ParameterTypes::Registry().Create(reader);
    }
    for (const Engine::AssetProblem& problem : report.Problems()) {
        ADD_FAILURE() << problem.ToString();
    }
    // May be null, as the registry gives no object for a type it does not know.
    return parameter;
}

// Stored settings in a real file of a fresh data folder.
class ParameterKindsTest : public ::testing::Test {
protected:
    Engine::StoredSettingsFolder _settings{"korvel-parameters"};
};

struct PrefsCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    const char* asset;
    // Puts the value into the stored settings before the parameter is read; null stands for a
    // setting that was never stored. It is a plain function pointer, so the lambdas in the table
    // cannot capture anything.
    void (*store)();
    const char* expected;
};

// The fixture gives each case a fresh data folder. Cases can therefore reuse names such as "n" and
// "b" without seeing one another's values.
class PrefsParameterTest : public ParameterKindsTest, public ::testing::WithParamInterface<PrefsCase> {};

TEST_P(PrefsParameterTest, ValueIsTheStoredValueOrTheDefaultAsText) {
    const PrefsCase& c = GetParam();
    if (c.store != nullptr) {
        c.store();
    }
    std::unique_ptr<Parameter> parameter = Make(c.asset);
    ASSERT_NE(nullptr, parameter);
    // Compares the text, not the pointer, and a parameter without a value would not be equal to
    // it.
    EXPECT_EQ(c.expected, parameter->Value());
}

// The offset is added to the stored value or to the default: 5 - 1 gives 4, and an absent integer
// gives 0 - 1 = -1. Adding 1 to 2147483647 must wrap to -2147483648, although plain signed
// overflow is undefined in C++. A stored 2 is not true, as only 1 is. The float cases use
// fractions that binary holds exactly, so 1.5 + 0.25 prints as 1.75. A string stored where an
// integer is expected counts as absent and gives the default, 7.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, PrefsParameterTest,
    ::testing::Values(
        PrefsCase{"IntWithOffset", R"({"type": "PrefsParameter", "prefsPropertyName": "n", "intOffset": -1})",
                  [] { StoredSettings::SetInt("n", 5); }, "4"},
        PrefsCase{"AbsentIntIsDefaultPlusOffset",
                  R"({"type": "PrefsParameter", "prefsPropertyName": "n", "intOffset": -1})", nullptr, "-1"},
        PrefsCase{"LevelNumberIsSentOneBased",
                  R"({"type": "PrefsParameter", "prefsPropertyName": "Level_Number", "intOffset": 1})",
                  [] { StoredSettings::SetInt("Level_Number", 0); }, "1"},
        PrefsCase{"IntOffsetWrapsAround",
                  R"({"type": "PrefsParameter", "prefsPropertyName": "n", "intOffset": 1})",
                  [] { StoredSettings::SetInt("n", 2147483647); }, "-2147483648"},
        PrefsCase{"BoolIsTrueOnlyForOne",
                  R"({"type": "PrefsParameter", "prefsPropertyName": "b", "prefsType": "Bool"})",
                  [] { StoredSettings::SetInt("b", 2); }, "False"},
        PrefsCase{"BoolOne", R"({"type": "PrefsParameter", "prefsPropertyName": "b", "prefsType": "Bool"})",
                  [] { StoredSettings::SetInt("b", 1); }, "True"},
        PrefsCase{
            "AbsentBoolWithTrueDefault",
            R"({"type": "PrefsParameter", "prefsPropertyName": "b", "prefsType": "Bool", "boolDefault": true})",
            nullptr, "True"},
        PrefsCase{
            "FloatWithOffset",
            R"({"type": "PrefsParameter", "prefsPropertyName": "f", "prefsType": "Float", "floatOffset": 0.25})",
            [] { StoredSettings::SetFloat("f", 1.5f); }, "1.75"},
        PrefsCase{"AbsentFloatIsDefaultPlusOffset",
                  R"({"type": "PrefsParameter", "prefsPropertyName": "f", "prefsType": "Float",
                      "floatDefault": 2, "floatOffset": 0.5})",
                  nullptr, "2.5"},
        PrefsCase{"String", R"({"type": "PrefsParameter", "prefsPropertyName": "s", "prefsType": "String"})",
                  [] { StoredSettings::SetString("s", "fruits"); }, "fruits"},
        PrefsCase{"AbsentStringIsDefault",
                  R"({"type": "PrefsParameter", "prefsPropertyName": "s", "prefsType": "String",
                      "stringDefault": "none"})",
                  nullptr, "none"},
        PrefsCase{"AValueOfAnotherTypeReadsAsTheDefault",
                  R"({"type": "PrefsParameter", "prefsPropertyName": "n", "intDefault": 7})",
                  [] { StoredSettings::SetString("n", "seven"); }, "7"}),
    [](const ::testing::TestParamInfo<PrefsCase>& info) { return info.param.name; });

TEST_F(ParameterKindsTest, TileSetIsNoneUntilStoredAndSurvivesARestart) {
    std::unique_ptr<Parameter> parameter = Make(R"({"type": "TileSetParameter", "key": "tile_set"})");
    EXPECT_EQ("none", parameter->Value());

    TileSetParameter::SetName("animals");
    // The name has to have reached the file by now, because a value kept only in memory would not
    // survive this.
    _settings.Restart();

    // The parameter made before the name was stored now gives the new name, so it does not hold on
    // to its first answer.
    EXPECT_EQ("animals", parameter->Value());
    EXPECT_EQ("animals", StoredSettings::GetString("CurrentTileSet"));
}

TEST(SessionIdParameter, OneIdPerObjectInTheUuidTextForm) {
    SessionIdParameter session;
    // A second object stands in for the next run of the game, since the id belongs to the object.
    SessionIdParameter nextRun;
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");

    ASSERT_TRUE(session.Value().has_value());
    EXPECT_TRUE(std::regex_match(*session.Value(), form)) << *session.Value();
    // Two reads of one object must agree, so the id cannot be made anew on each read.
    EXPECT_EQ(session.Value(), session.Value());
    EXPECT_NE(session.Value(), nextRun.Value());
}

TEST(TimestampParameter, WholeMicrosecondsSinceTheUnixEpochOfTheEngineClock) {
    // 19:00 UTC on this day is 1714590000 seconds after the epoch. The added 12.9 microseconds
    // must come out as 12, which shows that the rest is cut off and not rounded to 13.
    Engine::FakeClock clock(
        Engine::DateTime(2024, 5, 1, 19, 0, 0, Engine::DateTimeKind::Utc).AddSeconds(0.0000129));
    // The parameter takes its time from the engine's clock, so the fake has to be installed before
    // Value() is called.
    Engine::Clock::SetCurrent(&clock);
    std::unique_ptr<Parameter> parameter = Make(R"({"type": "TimestampParameter"})");

    EXPECT_EQ("1714590000000012", parameter->Value());
}

TEST(DurationParameter, WholeSecondsOfTheSessionTruncated) {
    // Part of a second never counts: 999 ms gives 0 and 1999 ms gives 1.
    EXPECT_EQ("0", DurationParameter::FromMilliseconds(999));
    EXPECT_EQ("1", DurationParameter::FromMilliseconds(1999));
    EXPECT_EQ("3600", DurationParameter::FromMilliseconds(3'600'000));

    Engine::TemporaryFolder folder("korvel-duration");
    Sdk::EngineAnalytics::Open(folder.Path());  // a session starts
    // Read right after the session opened, so less than a whole second has passed.
    EXPECT_EQ("0", DurationParameter().Value());
    // Closed before the end of the test, where the temporary folder it was opened on goes away.
    Sdk::EngineAnalytics::Close();
}

TEST(ScreenResolutionParameter, WidthTimesHeight) {
    std::unique_ptr<Parameter> parameter = Make(R"({"type": "ScreenResolutionParameter"})");
    ASSERT_TRUE(parameter->Value().has_value());
    // The real size depends on the machine, so only the form is checked. Both numbers must start
    // with a digit from 1 to 9, which rules out a width or height of zero.
    EXPECT_TRUE(std::regex_match(*parameter->Value(), std::regex("^[1-9][0-9]*x[1-9][0-9]*$")))
        << *parameter->Value();
}

TEST(UniqueDeviceIdParameter, TheInstalledFactsIdOrEmpty) {
    Engine::TemporaryFolder folder("korvel-device-id");
    Engine::DeviceFacts facts(folder.Path());
    UniqueDeviceIdParameter parameter;

    // Before any facts are installed the value is an empty string, not an absent value.
    EXPECT_EQ("", parameter.Value());
    UniqueDeviceIdParameter::SetDeviceFacts(&facts);
    EXPECT_EQ(facts.UniqueDeviceId(), parameter.Value());
}

// The platform's answer at the edge: whether any network is up.
class FixedReachability final : public Engine::IReachability {
public:
    explicit FixedReachability(bool reachable) : _reachable(reachable) {}
    bool IsNetworkReachable() const override { return _reachable; }

private:
    bool _reachable;
};

TEST(NoInternetParameter, TrueOnlyWithoutAnyNetwork) {
    FixedReachability offline(false);
    // The interface answers only yes or no, so one fake covers every kind of connection.
    FixedReachability mobileOrLocal(true);
    std::unique_ptr<Parameter> parameter = Make(R"({"type": "NoInternetParameter", "key": "no_internet"})");

    // The answer is turned round: an unreachable network is sent as "True". The same parameter
    // object follows each change, so it asks anew on each read.
    NoInternetParameter::SetReachability(&offline);
    EXPECT_EQ("True", parameter->Value());
    NoInternetParameter::SetReachability(&mobileOrLocal);
    EXPECT_EQ("False", parameter->Value());
    // With no fake installed the answer depends on the machine, so either text is accepted. This
    // also drops the pointer to a local object that is about to end.
    NoInternetParameter::SetReachability(nullptr);
    EXPECT_TRUE(parameter->Value() == "True" || parameter->Value() == "False");
}

TEST(Parameter, BaseAndManualValuesAndTheDebugLine) {
    Engine::LogCapture log;
    std::unique_ptr<Parameter> base = Make(R"({"type": "Parameter", "key": "k", "shouldSend": false})");
    std::unique_ptr<Parameter> manual = Make(R"({"type": "ManualParameter", "key": "m"})");

    EXPECT_FALSE(base->ShouldSend());
    // The base kind has no value until one is set, while the manual kind starts with the text
    // "Value".
    EXPECT_EQ(std::nullopt, base->Value());
    EXPECT_EQ("Value", manual->Value());
    base->SetValue("set");
    manual->SetValue("changed");
    EXPECT_EQ("set", base->Value());
    EXPECT_EQ("changed", manual->Value());
    manual->Log();
    // The line carries the changed value, so Log() uses the current one.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "<b>[Parameter]:</b> Key: m; Value: changed"));
}

TEST(ParameterTypes, AnUnknownKindOrStoredTypeIsReportedWithItsMember) {
    // Two faults with different results: an unknown kind leaves nothing to build, while an unknown
    // stored type still gives a parameter and only reports the member.
    nlohmann::json json = nlohmann::json::parse(R"([
        {"type": "WeatherParameter", "key": "w"},
        {"type": "PrefsParameter", "prefsType": "Colour", "prefsPropertyName": "p"}])");
    Engine::AssetReport report("ProductEvents.json");
    {
        // The third argument is the path put in front of each member's name, as if the entry had
        // been reached through the whole file.
        Engine::JsonReader first(json[0], report, "parameters[0]");
        EXPECT_EQ(nullptr, ParameterTypes::Registry().Create(first));
        Engine::JsonReader second(json[1], report, "parameters[1]");
        EXPECT_NE(nullptr, ParameterTypes::Registry().Create(second));
    }
    ASSERT_EQ(2u, report.Problems().size());
    EXPECT_EQ("ProductEvents.json: parameters[0].type: unknown type \"WeatherParameter\"",
              report.Problems()[0].ToString());
    // The path holds only the member; the file name is added by ToString().
    EXPECT_EQ("parameters[1].prefsType", report.Problems()[1].path);
}

}  // namespace
}  // namespace Korvel::Analytics
