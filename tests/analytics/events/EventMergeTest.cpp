/*
 * Checks how an event merges its own parameters with the pairs a caller passes, and what then
 * reaches the manager and the log. Each test builds an event, sends it and compares the map caught
 * by RecordedEvents with the expected pairs, while LogCapture holds the lines written on the way.
 * Both belong to the fixture, so a test sees only its own sends and lines.
 */
#include "analytics/AnalyticsTestSupport.h"
#include "analytics/events/AnalyticsEvent.h"
#include "analytics/events/LevelEvent.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Korvel::Analytics {
namespace {

// A parameter with a fixed value that counts how often it is read.
class CountedParameter final : public Parameter {
public:
    CountedParameter(std::string key, std::optional<std::string> value, bool shouldSend = true)
        : _value(std::move(value)) {
        SetKey(std::move(key));
        SetShouldSend(shouldSend);
    }
    std::optional<std::string> Value() const override {
        ++reads;
        return _value;
    }
    // Mutable because Value() is const, yet each read has to be counted. The count tells a
    // parameter that was skipped from one that was read and then thrown away.
    mutable int reads = 0;

private:
    std::optional<std::string> _value;
};

std::shared_ptr<CountedParameter> Own(std::string key, std::optional<std::string> value,
                                      bool shouldSend = true) {
    // Shared ownership lets a test hand the parameter to an event and still look at its read count
    // after the send.
    return std::make_shared<CountedParameter>(std::move(key), std::move(value), shouldSend);
}

class EventMergeTest : public ::testing::Test {
protected:
    // The one map the manager received.
    const EventParameterMap& Sent() const {
        // EXPECT is used because ASSERT cannot return from a function with a result. If nothing
        // was received, at(0) throws and the test fails there instead of reading past the end.
        EXPECT_EQ(1u, _events.Received().size());
        return *_events.Received().at(0).parameters;
    }

    Engine::LogCapture _log;
    TestSupport::RecordedEvents _events;
};

TEST_F(EventMergeTest, AnEventWithoutParametersGoesOutWithAnEmptyMapAndNoPairLines) {
    AnalyticsEvent event("kv_rateus_shown", {});

    event.Send(ParameterPairs{});

    ASSERT_EQ(1u, _events.Received().size());
    EXPECT_EQ("kv_rateus_shown", _events.Received()[0].name);
    // Compared without dereferencing, so a send that carried no map would fail here just as one
    // with entries would.
    EXPECT_EQ(EventParameterMap{}, _events.Received()[0].parameters);
    EXPECT_EQ(0u, _log.Count("<b>[AnalyticsEvent]:</b>"));
    EXPECT_TRUE(_log.Contains("<b>[AnalyticsManager]:</b> Event: kv_rateus_shown; Destination: Everywhere;"));
}

TEST_F(EventMergeTest, OwnParametersComeFirstAndTheFirstOfKeysThatDifferOnlyInCaseWins) {
    auto level = Own("Level", "3");
    auto levelAgain = Own("LEVEL", "4");
    auto unsent = Own("debug", "x", false);
    auto empty = Own("tile_set", std::nullopt);
    // The null entry and the unsent one are skipped, "LEVEL" loses to the earlier "Level", and the
    // second listing of level adds nothing. The parameter without a value stays and goes out as an
    // empty string.
    AnalyticsEvent event("kv_level_started", {nullptr, level, unsent, levelAgain, empty, level});

    event.Send(ParameterPairs{{"screen_id", "popup"}});

    EXPECT_EQ((EventParameterMap{{"Level", "3"}, {"tile_set", ""}, {"screen_id", "popup"}}), Sent());
    EXPECT_EQ(1, level->reads) << "read once per send, listed twice or not";
    EXPECT_EQ(0, levelAgain->reads) << "a dropped parameter is never read";
    EXPECT_EQ(0, unsent->reads);
    EXPECT_FALSE(_log.Contains("Key: debug"));
}

TEST_F(EventMergeTest, CallerPairsFollowTheMergeRules) {
    AnalyticsEvent event("kv_level_finished", {Own("level", "3")});

    event.Send(ParameterPairs{{"LEVEL", "caller"},  // differs only in case: not a duplicate
                              {"level", "lost"},    // repeats an own key: the own value stays
                              {"", "no key"},       // dropped silently
                              {"score", ""},        // an empty value is still sent
                              {"score", "second"}});

    // Unlike the event's own keys, caller keys are compared exactly: "LEVEL" is added beside
    // "level". For "score" the first pair wins even though its value is empty, so "second" is
    // lost.
    EXPECT_EQ((EventParameterMap{{"level", "3"}, {"LEVEL", "caller"}, {"score", ""}}), Sent());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning,
                              "<b>[Event 'kv_level_finished']:</b> Parameter 'level' duplicate"));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning,
                              "<b>[Event 'kv_level_finished']:</b> Parameter 'score' duplicate"));
    // Two warnings for five pairs: one for "level" and one for the second "score". The pair with
    // the empty key leaves no such line.
    EXPECT_EQ(2u, _log.Count("duplicate"));
}

TEST_F(EventMergeTest, EveryPairIsLoggedInOrderUnderTheNameSent) {
    AnalyticsEvent event("own_name", {Own("a", "1")});

    event.Send("other_name", ParameterPairs{{"b", "2"}});

    std::vector<std::string> lines;
    for (const Engine::LogMessage& message : _log.Messages()) {
        // The manager writes its own line for a send to the same log, so the pair lines are picked
        // out by their prefix.
        if (message.text.starts_with("<b>[AnalyticsEvent]:</b>")) {
            lines.push_back(message.text);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"<b>[AnalyticsEvent]:</b> Name: other_name; Key: a; Value: 1",
                                        "<b>[AnalyticsEvent]:</b> Name: other_name; Key: b; Value: 2"}),
              lines);
    EXPECT_EQ("other_name", _events.Received().at(0).name);
}

TEST_F(EventMergeTest, DebugLogShowsTheOwnParametersAndSendsNothing) {
    AnalyticsEvent event("kv_install", {Own("a", "1"), Own("b", "2", false)});

    event.DebugLog();

    EXPECT_TRUE(_events.Received().empty());
    EXPECT_TRUE(_log.Contains("<b>[AnalyticsEvent]:</b> Name: kv_install; Key: a; Value: 1"));
    // A parameter that is not to be sent is left out of the debug output too, so the log shows
    // what a send would carry.
    EXPECT_FALSE(_log.Contains("Key: b"));
}

TEST_F(EventMergeTest, LevelEventsPutTheLevelNumberInPlaceOfThePlaceholder) {
    LevelEvent withPlaceholder("kv_level_{0}_finished", {Own("a", "1")});
    LevelEvent withoutPlaceholder("kv_level_finished", {});

    // The number replaces {0} at the time of sending, so 12 gives kv_level_12_finished. A name
    // without the placeholder goes out unchanged and the number does not appear in it.
    withPlaceholder.Send(12, ParameterPairs{{"level_score", "40"}});
    withoutPlaceholder.Send(12);

    ASSERT_EQ(2u, _events.Received().size());
    EXPECT_EQ("kv_level_12_finished", _events.Received()[0].name);
    EXPECT_EQ((EventParameterMap{{"a", "1"}, {"level_score", "40"}}), _events.Received()[0].parameters);
    EXPECT_EQ("kv_level_finished", _events.Received()[1].name);
    // The stored name must keep its placeholder, otherwise a later send for another level would
    // repeat the number 12.
    EXPECT_EQ("kv_level_{0}_finished", withPlaceholder.Name());
}

}  // namespace
}  // namespace Korvel::Analytics
