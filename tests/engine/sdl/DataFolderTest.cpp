/*
 * Checks which data folder is chosen from a flag and the environment, and that it is created. The
 * variables belong to the whole process, so the fixture clears them before each test and restores
 * them afterwards, while the folders themselves go under a temporary one.
 */
#include "engine/sdl/DataFolder.h"

#include "engine/platform/TemporaryFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace Korvel::Engine {
namespace {

// Each case sets the variables it names and unsets the others; the fixture puts them back.
class DataFolderTest : public ::testing::Test {
protected:
    // A variable that a test changes must be listed here, or its value leaks into later tests.
    static constexpr const char* VARIABLES[] = {"HOME", "XDG_DATA_HOME", DataFolder::ENVIRONMENT_VARIABLE};

    void SetUp() override {
        for (const char* name : VARIABLES) {
            const char* value = std::getenv(name);
            // The text is copied before unsetenv, which may invalidate the pointer that getenv
            // returned.
            if (value != nullptr)
                _saved[name] = value;
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const char* name : VARIABLES) {
            // No saved entry means the variable was unset, so it is unset again instead of
            // becoming empty.
            auto found = _saved.find(name);
            if (found != _saved.end())
                setenv(name, found->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }

    TemporaryFolder _temp{"korvel-data-folder"};

private:
    std::map<std::string, std::string> _saved;
};

TEST_F(DataFolderTest, FlagThenVariableThenPreferenceFolder) {
    const std::filesystem::path root = _temp.Path();
    struct Case {
        const char* name;
        std::string flag;
        // An empty optional leaves the variable unset, while an empty string sets it to nothing;
        // the rows need both.
        std::optional<std::string> dataDir, xdgDataHome, home;
        std::filesystem::path expected;
    };
    // Flag and variable are used exactly as given, while the preference folders get two subfolders
    // appended. In the third row both flag and variable are empty, so the choice falls through to
    // xdg.
    const Case cases[] = {
        {"flag", (root / "flag/nested").string(), (root / "env").string(), {}, {}, root / "flag/nested"},
        {"variable", "", (root / "env").string(), (root / "xdg").string(), {}, root / "env"},
        {"empty variable", "", "", (root / "xdg").string(), {}, root / "xdg/Korvel/KorvelPairs"},
        {"xdg", "", {}, (root / "xdg").string(), (root / "home").string(), root / "xdg/Korvel/KorvelPairs"},
        // An empty XDG_DATA_HOME means unset, never the filesystem root.
        {"empty xdg", "", {}, "", (root / "home").string(), root / "home/.local/share/Korvel/KorvelPairs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto set = [](const char* name, const std::optional<std::string>& value) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        };
        set(DataFolder::ENVIRONMENT_VARIABLE, c.dataDir);
        set("XDG_DATA_HOME", c.xdgDataHome);
        set("HOME", c.home);
        std::filesystem::path resolved = DataFolder::Resolve(c.flag);
        EXPECT_EQ(c.expected.lexically_normal(), resolved.lexically_normal());
        // Resolving also creates the folder, including missing parents such as flag in
        // flag/nested.
        EXPECT_TRUE(std::filesystem::is_directory(resolved));
    }
}

TEST_F(DataFolderTest, RelativeFlagBecomesAbsolute) {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(_temp.Path());
    std::filesystem::path resolved = DataFolder::Resolve("relative/data");
    // The working directory is shared by the whole process, so it is put back before any check.
    std::filesystem::current_path(previous);
    EXPECT_TRUE(resolved.is_absolute());
    EXPECT_TRUE(std::filesystem::is_directory(_temp.Path() / "relative/data"));
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeGivesNothingAndAnError) {
    std::filesystem::path file = _temp.Path() / "plain-file";
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // Resolve runs.
    std::ofstream(file) << "not a folder";
    LogCapture capture;
    // A regular file in the middle of the path makes creation fail whatever permissions the test
    // runs with.
    EXPECT_TRUE(DataFolder::Resolve((file / "data").string()).empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot create the data folder"));
}

}  // namespace
}  // namespace Korvel::Engine
