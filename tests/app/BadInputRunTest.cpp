#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/settings/StoredSettings.h"
#include "tests/app/support/GameRun.h"

namespace {

using Korvel::Engine::StoredSettings;
using Korvel::Testing::GameRun;

TEST_F(GameRun, AMalformedAddressesFileIsReportedAtStartUpAndTheGameRuns) {
    std::ofstream(AddressesFile(), std::ios::trunc) << R"({"config": 1e999})";
    ASSERT_EQ(0, Run({"--ads=none", "--headless", "--frames", "30"})) << Log();
    EXPECT_NE(std::string::npos, Log().find(AddressesFile() + " is malformed; the shipped addresses stay in use"))
        << Log();
}

// A stored record with a number no double holds once made the game scene fail on every start.
TEST_F(GameRun, ASavedLevelThatCannotBeReadStartsThePlayAfresh) {
    StoredSettings::Open(_folder.Path());
    StoredSettings::SetString("Saved_Level",
                              R"({"levelIndex": 0, "tiles": [], "time": 1e999, "score": 0, "duration": 0})");
    StoredSettings::Save();
    StoredSettings::Close();
    ASSERT_EQ(0, Run({"--ads=none", "--headless", "--autoplay", "--frames", "400"})) << Log();
    const std::string log = Log();
    EXPECT_NE(std::string::npos, log.find("The saved level cannot be read; the play starts afresh")) << log;
    EXPECT_GE(Stored("LevelIndex"), 1) << log;
}

}  // namespace
