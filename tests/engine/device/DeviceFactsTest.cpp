/*
 * Checks the facts DeviceFacts gathers about the machine and the rules for its stored device id.
 * The id is made on first use, read back from the data folder later, replaced if the file is
 * damaged, and kept for the current run only if it cannot be saved. The last two tests pass sample
 * text to the static parsing functions, so their results do not depend on the machine that runs
 * them.
 */
#include "engine/device/DeviceFacts.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace Korvel::Engine {
namespace {

// The fixed 4 is the UUID version, and 8, 9, a or b is its variant digit. Only lower-case hex
// digits match.
const std::regex UUID_V4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");

// Returns the text byte for byte, final newline included; a file that cannot be opened gives an
// empty string.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A fresh data folder per test.
class DeviceFactsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests apart when they run in parallel. The folder is
        // removed but not created: DeviceFacts has to make it, and tests that plant a file first
        // create it themselves.
        _folder = std::filesystem::temp_directory_path() /
                  ("korvel-device-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder;
};

TEST_F(DeviceFactsTest, FactsOfThisMachineAreFilledIn) {
    DeviceFacts facts(_folder);
    EXPECT_FALSE(facts.DeviceModel().empty());
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // "Linux".
    EXPECT_EQ(0u, facts.OperatingSystem().rfind("Linux", 0)) << facts.OperatingSystem();
    EXPECT_FALSE(facts.SystemLanguage().empty());
    EXPECT_FALSE(facts.SystemLanguageName().empty());
    EXPECT_TRUE(std::regex_match(facts.UniqueDeviceId(), UUID_V4)) << facts.UniqueDeviceId();
    EXPECT_GT(facts.Screen().width, 0);
    EXPECT_GT(facts.Screen().height, 0);
    EXPECT_GT(facts.Screen().dpi, 0);
    EXPECT_EQ("com.korvel.pairs", facts.ApplicationIdentifier());
    EXPECT_TRUE(std::regex_match(std::string(facts.ApplicationVersion()), std::regex(R"(^\d+\.\d+\.\d+$)")));
}

TEST_F(DeviceFactsTest, DeviceIdIsMadeOnceAndReadBackOnLaterRuns) {
    // Two short-lived objects stand for two runs of the program; the id can pass between them only
    // through the folder.
    std::string first = DeviceFacts(_folder).UniqueDeviceId();
    std::string second = DeviceFacts(_folder).UniqueDeviceId();
    EXPECT_EQ(first, second);
    // The file ends with a newline that the returned id does not have.
    EXPECT_EQ(first + "\n", Contents(_folder / "device_id"));
    EXPECT_NE(first, DeviceFacts::LoadOrCreateDeviceId(_folder / "other"));
}

TEST_F(DeviceFactsTest, DamagedIdFileIsKeptAsideAndReplaced) {
    std::filesystem::create_directories(_folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read below.
    std::ofstream(_folder / "device_id") << "not-a-uuid";
    LogCapture capture;
    std::string id = DeviceFacts::LoadOrCreateDeviceId(_folder);
    EXPECT_TRUE(std::regex_match(id, UUID_V4));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "holds no device id"));
    EXPECT_EQ("not-a-uuid", Contents(_folder / "device_id.corrupt"));
    // A second load gives the same id, which shows that the replacement was saved.
    EXPECT_EQ(id, DeviceFacts::LoadOrCreateDeviceId(_folder));
}

TEST_F(DeviceFactsTest, UnwritableFolderGivesAnIdForThisRunAndAnError) {
    std::filesystem::create_directories(_folder);
    // A plain file stands where a folder is needed, so creating "file/data" fails whatever rights
    // the user has.
    std::ofstream(_folder / "file") << "x";
    LogCapture capture;
    std::string id = DeviceFacts::LoadOrCreateDeviceId(_folder / "file" / "data");
    EXPECT_TRUE(std::regex_match(id, UUID_V4));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "lasts this run only"));
}

TEST(DeviceFacts, ModelFromDmiThenCpuThenDefault) {
    const struct {
        const char* dmi;
        const char* cpuInfo;
        const char* expected;
    } cases[] = {
        {"ThinkPad X1 Carbon Gen 9\n", "model name\t: Intel(R) Core(TM) i7", "ThinkPad X1 Carbon Gen 9"},
        {"  Precision   5560 \n", "", "Precision 5560"},
        {"To Be Filled By O.E.M.\n", "processor\t: 0\nmodel name\t: AMD Ryzen 7 5800X 8-Core Processor\n",
         "AMD Ryzen 7 5800X 8-Core Processor"},
        {"System Product Name", "processor\t: 0\nModel\t\t: Raspberry Pi 4 Model B Rev 1.4\n",
         "Raspberry Pi 4 Model B Rev 1.4"},
        {"", "", "Linux PC"},
        {"Default string", "flags\t: fpu vme\n", "Linux PC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, DeviceFacts::ModelFrom(c.dmi, c.cpuInfo)) << c.dmi;
    }
}

TEST(DeviceFacts, OperatingSystemTextFromOsReleaseAndKernel) {
    const struct {
        const char* osRelease;
        const char* kernel;
        const char* expected;
    } cases[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n",
         "6.1.0-18-amd64", "Linux 6.1 / Debian GNU/Linux 12 (bookworm)"},
        {"NAME=Arch\nID=arch\n", "6.7.4-arch1-1", "Linux 6.7 / Arch"},
        {"PRETTY_NAME='Studio \\\"Box\\\" 1'\n", "5.15.0", "Linux 5.15 / Studio \"Box\" 1"},
        {"", "5.10.0", "Linux 5.10"},
        {"", "6", "Linux 6"},
        {"", "", "Linux"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, DeviceFacts::OperatingSystemFrom(c.osRelease, c.kernel)) << c.osRelease;
    }
}

}  // namespace
}  // namespace Korvel::Engine
