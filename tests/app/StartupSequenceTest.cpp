/*
 * Checks the order in which StartupSequence starts its steps and stops them again. The steps
 * append to a journal in the fixture, and each test compares the whole journal with the expected
 * order. Stops come from Stop() or from the end of the sequence's scope, so the journal has to
 * outlive the sequence.
 */
#include "app/StartupSequence.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::App {
namespace {

class StartupSequenceTest : public ::testing::Test {
protected:
    // A step that records its start and, when asked to, its stop.
    void Add(StartupSequence& startup, const std::string& name, bool stops = true) {
        // The explicit std::function gives both branches of the conditional one type, which a bare
        // lambda and nullptr lack.
        startup.Then(
            name, [this, name] { journal.push_back("start " + name); },
            stops ? std::function<void()>([this, name] { journal.push_back("stop " + name); }) : nullptr);
    }

    std::vector<std::string> journal;
};

TEST_F(StartupSequenceTest, StepsStartInOrderAndStopInReverseWhenTheSequenceGoes) {
    {
        // The inner block destroys the sequence, so its stops are in the journal before the
        // comparison.
        StartupSequence startup;
        Add(startup, "settings");
        Add(startup, "registry", false);
        Add(startup, "network");
        Add(startup, "ads");
    }
    EXPECT_EQ((std::vector<std::string>{"start settings", "start registry", "start network", "start ads",
                                        "stop ads", "stop network", "stop settings"}),
              journal);
}

TEST_F(StartupSequenceTest, AFailedStepIsNamedKeepsNoStopAndTheStepsBeforeItStillGo) {
    Engine::LogCapture log;
    {
        StartupSequence startup;
        Add(startup, "settings");
        // This step reports failure by returning false, so "stop window" must never reach the
        // journal.
        EXPECT_FALSE(startup.Step(
            "window", [] { return false; }, [this] { journal.push_back("stop window"); }));
    }
    EXPECT_EQ((std::vector<std::string>{"start settings", "stop settings"}), journal);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Start-up stopped at \"window\""));
}

TEST_F(StartupSequenceTest, StoppingTwiceStopsEachStepOnce) {
    StartupSequence startup;
    Add(startup, "settings");
    startup.Stop();
    startup.Stop();
    EXPECT_EQ((std::vector<std::string>{"start settings", "stop settings"}), journal);
}

}  // namespace
}  // namespace Korvel::App
