#include "app/support/GameRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Korvel::Testing::GameRun;

TEST_F(GameRun, AMalformedAddressesFileIsReportedAtStartUpAndTheGameRuns) {
    std::ofstream(AddressesFile(), std::ios::trunc) << R"({"config": 1e999})";
    ASSERT_EQ(0, Run({"--ads=none", "--headless", "--frames", "30"})) << Log();
    EXPECT_NE(std::string::npos,
              Log().find(AddressesFile() + " is malformed; the shipped addresses stay in use"))
        << Log();
}

// A stored record with a number no double holds once made the game scene fail on every start.
TEST_F(GameRun, ASavedLevelThatCannotBeReadStartsThePlayAfresh) {
    {
        const auto settings = Settings();
        settings->SetString("Saved_Level",
                            R"({"levelIndex": 0, "tiles": [], "time": 1e999, "score": 0, "duration": 0})");
        settings->Save();
    }
    ASSERT_EQ(0, Run({"--ads=none", "--headless", "--autoplay", "--frames", "400"})) << Log();
    const std::string log = Log();
    EXPECT_NE(std::string::npos, log.find("The saved level cannot be read; the play starts afresh")) << log;
    const std::string saved = Settings()->GetString("Saved_Level", "");
    EXPECT_EQ(std::string::npos, saved.find("1e999")) << "a record of the new play replaced it: " << saved;
}

// The disk fills up: a file size limit one page above the store's shared-memory file (32 KiB), which its
// journal soon outgrows. The game plays on, tells the player once, and the store opens cleanly after.
TEST_F(GameRun, AFullDiskIsToldOnceAndThePlayGoesOn) {
    Settings()->SetInt("stored_before", 7);
    const std::vector<std::string> fullDisk = {"/bin/sh", "-c",
                                               "trap '' XFSZ; exec prlimit --fsize=36864 \"$0\" \"$@\""};
    ASSERT_EQ(0, Wait(Start({"--ads=none", "--headless", "--autoplay", "--frames", "1500"}, fullDisk)))
        << Log();
    const std::string log = Log();
    const std::string notice = "Progress cannot be saved: not enough disk space";
    const std::size_t first = log.find(notice);
    ASSERT_NE(std::string::npos, first) << log;
    EXPECT_EQ(std::string::npos, log.find(notice, first + 1)) << "told once";
    EXPECT_NE(std::string::npos, log.find("Could not store")) << log;
    EXPECT_EQ(7, Stored("stored_before"));
    for (const auto& entry : std::filesystem::directory_iterator(_folder.Path()))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find("corrupt")) << entry.path();
}

}  // namespace
