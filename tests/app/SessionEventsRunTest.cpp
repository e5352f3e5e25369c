#include "app/support/GameRun.h"
#include "tools/standin/StandinServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Korvel::Testing::GameRun;
using Korvel::Tools::Standin::StandinConfig;
using Korvel::Tools::Standin::StandinRoute;
using nlohmann::json;

// The analytics SDK's calls as its desktop layer wrote them, in order.
struct SdkCall {
    std::string call;
    std::string name;
    std::map<std::string, std::string> parameters;
    std::string value;
};

std::string Text(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// The stand-in geolocation service's answer: a country that no locale of the run names.
constexpr const char* GEOLOCATION = R"({"status": "success", "country": "Iceland", "countryCode": "IS"})";

// The index of the first shipped level with a bomb.
int FirstBombLevel() {
    const std::filesystem::path assets = KORVEL_SOURCE_ASSETS_DIR;
    const json list = json::parse(std::ifstream(assets / "Levels.json"));
    for (std::size_t i = 0; i < list["levels"].size(); ++i) {
        std::ifstream file(assets / (list["levels"][i].get<std::string>() + ".json"));
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (text.find("\"BombFeature\"") != std::string::npos)
            return static_cast<int>(i);
    }
    return -1;
}

class SessionEventsRun : public GameRun {
protected:
    std::vector<SdkCall> Calls() const {
        std::vector<SdkCall> calls;
        std::ifstream file(_folder.Path() / "analytics_sdk.jsonl");
        for (std::string line; std::getline(file, line);) {
            const json record = json::parse(line, nullptr, false);
            if (record.is_discarded())
                continue;
            SdkCall call{record.value("call", ""), record.value("name", ""), {}, ""};
            if (record.contains("value"))
                call.value = Text(record["value"]);
            if (record.contains("parameters"))
                for (const json& parameter : record["parameters"])
                    call.parameters[parameter.value("name", "")] = Text(parameter["value"]);
            calls.push_back(std::move(call));
        }
        return calls;
    }
    int RunScript(const std::string& name, const std::string& script, std::vector<std::string> extra = {}) {
        const std::string file = (_folder.Path() / (name + ".txt")).string();
        std::ofstream(file) << script;
        std::vector<std::string> arguments = {"--ads=simulator", "--headless", "--window", "540x960",
                                              "--frames",        "20000",      "--script", file};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return Run(arguments);
    }
    void SetStored(const char* key, int value) { Settings()->SetInt(key, value); }
};

// The first start from the consent step through the tutorial and a level with a continue, then a second
// start opened from a reminder with an offer of an extra hint: what the analytics SDK received.
TEST_F(SessionEventsRun, TwoStartsSendTheSessionLevelAndRewardedEventsWithTheirValues) {
    StandinRoute install;
    install.method = "POST";
    install.path = StandinConfig::INSTALL_PATH;
    install.body = R"({"ccpa_applies": false, "gdpr_applies": true})";
    _standin.SetRoute(install);
    StandinRoute geolocation;
    geolocation.method = "GET";
    geolocation.path = StandinConfig::GEOLOCATION_PATH;
    geolocation.body = GEOLOCATION;
    _standin.SetRoute(geolocation);

    // Every ad comes within the SDK's hold after the previous rewarded video, so no interstitial comes
    // between the steps.
    const std::string first =
        "until Show consent dialog\nwait 1\ntap Accept\nuntil Level = (\nwait 2\n"
        "cell 0 1\nwait 1\ncell 0 3\nwait 4\ncell 1 3\nwait 1\ncell 0 2\nwait 4\n"
        "merge 6\nuntil Victory\nwait 2\ntap Next\nuntil Level = (\nwait 2\n"
        "timescale 40\nuntil kv_rewarded_suggested\ntimescale 1\nwait 1\ntap Watch\n"
        "wait 11\ntap Test Ad Close\nuntil ad_rewarded_closed\nwait 1\nquit\n";
    // A locale that names no region, as on a minimal system.
    const std::string locale = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    setenv("LC_ALL", "C", 1);
    const int status = RunScript("first", first);
    locale.empty() ? unsetenv("LC_ALL") : setenv("LC_ALL", locale.c_str(), 1);
    ASSERT_EQ(0, status) << Log();
    ASSERT_NE(std::string::npos, Log().find("[ScriptPlayer] quit")) << "the first script did not finish:\n"
                                                                    << Log();
    const std::size_t firstCalls = Calls().size();

    // No hint charge left: the hint control offers one for a video. Then a level with a bomb, left to
    // explode, and its offer taken too.
    SetStored("Reward_Hint", 0);
    const int bombLevel = FirstBombLevel();
    ASSERT_GE(bombLevel, 0) << "no shipped level has a bomb";
    const std::string second =
        "until Load scene 'Menu'\nwait 2\ntap Play\nuntil Level = (\nwait 2\ntap Hint\n"
        "until kv_rewarded_suggested\nwait 1\ntap Watch\nwait 11\ntap Test Ad Close\n"
        "until ad_rewarded_closed\nwait 1\nconsole LoadLevel " +
        std::to_string(bombLevel) +
        "\nuntil Level = (\nwait 2\ntap GotIt\nwait 1\ntimescale 40\nuntil BombExplodedPopup\n"
        "timescale 1\nwait 1\ntap Watch\nwait 11\ntap Test Ad Close\nuntil ad_rewarded_closed\nwait 1\n"
        "quit\n";
    // Opened from the next day's reminder, which the first start scheduled as it left.
    const int reminder = Stored("Notification_1");
    ASSERT_GT(reminder, 0);
    const std::size_t firstLog = Log().size();
    ASSERT_EQ(0,
              RunScript("second", second, {"--from-notification", std::to_string(reminder), "--dev-tools"}))
        << Log();
    ASSERT_NE(std::string::npos, Log().find("[ScriptPlayer] quit", firstLog)) << Log().substr(firstLog);

    const std::vector<SdkCall> calls = Calls();
    auto events = [&](const std::string& name, std::size_t from, std::size_t to) {
        std::vector<const SdkCall*> found;
        for (std::size_t i = from; i < to; ++i)
            if (calls[i].call == "LogEvent" && calls[i].name == name)
                found.push_back(&calls[i]);
        return found;
    };
    auto index = [&](const SdkCall* call) { return static_cast<std::size_t>(call - calls.data()); };
    const std::size_t all = calls.size();

    const auto installs = events("kv_install", 0, all);
    ASSERT_EQ(1u, installs.size());
    for (const auto& [from, to] : {std::pair{std::size_t{0}, firstCalls}, std::pair{firstCalls, all}}) {
        const auto starts = events("kv_session_start", from, to);
        ASSERT_EQ(1u, starts.size()) << "from " << from;
        EXPECT_EQ(1u, events("kv_session_end", from, to).size()) << "from " << from;
        if (from == 0) {
            EXPECT_LT(index(installs[0]), index(starts[0])) << "the install goes before the session";
        }
    }

    // Each level's start and finish name the same level; the per-level events come for their levels.
    const auto started = events("kv_level_started", 0, all);
    const auto finished = events("kv_level_finished", 0, all);
    ASSERT_FALSE(finished.empty());
    for (const SdkCall* finish : finished) {
        const std::string number = finish->parameters.at("level_number");
        EXPECT_TRUE(std::any_of(started.begin(), started.end(),
                                [&](const SdkCall* start) {
                                    return start->parameters.at("level_number") == number &&
                                           index(start) < index(finish);
                                }))
            << "level " << number << " finished without its start";
    }
    EXPECT_EQ("1", finished[0]->parameters.at("level_number"));
    EXPECT_EQ(1u, events("kv_level_1_started", 0, all).size());
    EXPECT_EQ(1u, events("kv_level_1_finished", 0, all).size());
    EXPECT_FALSE(events("kv_level_2_started", 0, all).empty());

    const auto opened = events("kv_app_opened_from_notification", 0, all);
    ASSERT_EQ(1u, opened.size());
    EXPECT_GE(index(opened[0]), firstCalls) << "only the start from the reminder";

    // The offers that were taken tell themselves apart.
    std::vector<std::string> buttons;
    for (const SdkCall* rewarded : events("kv_rewarded_started", 0, all))
        buttons.push_back(rewarded->parameters.at("button_id"));
    EXPECT_EQ((std::vector<std::string>{"get_time", "get_extra", "get_bomb"}), buttons);

    // The properties: the region of the locale (none under C), the country of the address.
    std::map<std::string, std::string> properties;
    for (const SdkCall& call : calls)
        if (call.call == "SetUserProperty")
            properties[call.name] = call.value;
    EXPECT_FALSE(properties["country_code"].empty());
    EXPECT_EQ("IS", properties["ip_country_code"]);
}

}  // namespace
