/*
 * Checks which links LinkOpener passes on and how ProcessLauncher starts programs. The link tests
 * use a launcher that only records its arguments, so no browser opens and the exact argument
 * vector can be compared. An accepted link must reach xdg-open unchanged, while a refused one must
 * stop before the launcher and leave a warning. The process test starts a real program to check
 * the search through PATH and the absence of a shell.
 */
#include "engine/device/LinkOpener.h"

#include "engine/device/ProcessLauncher.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

class RecordingLauncher final : public ILinkLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override {
        calls.push_back(arguments);
        // The test chooses this result, so a failed start can be played through without a real
        // process.
        return succeeds;
    }
    std::vector<std::vector<std::string>> calls;
    bool succeeds = true;
};

class LinkOpenerAccepts : public ::testing::TestWithParam<std::string> {};

TEST_P(LinkOpenerAccepts, PassesTheLinkAsOneArgumentOfXdgOpen) {
    RecordingLauncher launcher;
    LinkOpener opener(launcher);
    EXPECT_TRUE(opener.Open(GetParam()));
    ASSERT_EQ(1u, launcher.calls.size());
    EXPECT_EQ((std::vector<std::string>{"xdg-open", GetParam()}), launcher.calls[0]);
}

// The scheme is accepted in any letter case. A host may begin with a hyphen, because the argument
// as a whole still starts with "https" and cannot be read as an option.
INSTANTIATE_TEST_SUITE_P(Links, LinkOpenerAccepts,
                         ::testing::Values("https://example.com", "http://example.com/",
                                           "HTTPS://Example.com/a/b#part",
                                           "https://play.google.com/store/apps/details?id=com.korvel.pairs",
                                           // Shell syntax means nothing in an argument vector.
                                           "https://example.com/?q=a;b&c=$(id)|`ls`'\"",
                                           "https://-example.com"));

class LinkOpenerRefuses : public ::testing::TestWithParam<std::string> {};

TEST_P(LinkOpenerRefuses, LogsAndStartsNothing) {
    RecordingLauncher launcher;
    LinkOpener opener(launcher);
    LogCapture capture;
    EXPECT_FALSE(opener.Open(GetParam()));
    EXPECT_TRUE(launcher.calls.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not opened"));
    EXPECT_FALSE(LinkOpener::Problem(GetParam()).empty());
}

INSTANTIATE_TEST_SUITE_P(Links, LinkOpenerRefuses,
                         ::testing::Values("", "-https://example.com", "--help", " https://example.com",
                                           "https://exa mple.com", "https://example.com\n",
                                           "https://ex\tample.com", std::string("https://ex\0ample.com", 20),
                                           "https://ex\x7f"
                                           "ample.com",
                                           "https://ex\xc3\xa4mple.com", "ftp://example.com",
                                           "file:///etc/passwd", "javascript:alert(1)",
                                           "mailto:someone@example.com", "example.com", "https://",
                                           "https:///path", "http://?q=1", "httpsx://example.com"));

TEST(LinkOpener, ReportsALauncherThatCannotStart) {
    RecordingLauncher launcher;
    // The link below is a valid one, so the false result can come only from the launcher.
    launcher.succeeds = false;
    LinkOpener opener(launcher);
    EXPECT_FALSE(opener.Open("https://example.com"));
}

TEST(ProcessLauncher, StartsProgramsFromPathWithoutAShell) {
    ProcessLauncher launcher;
    EXPECT_TRUE(launcher.Launch({"true"}));
    LogCapture capture;
    // A program that does not exist must be reported by Launch itself, not found out later.
    EXPECT_FALSE(launcher.Launch({"korvel-no-such-program", "https://example.com"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not start 'korvel-no-such-program'"));
    // A whole command line is one program name, not something a shell would split.
    EXPECT_FALSE(launcher.Launch({"true; false"}));
    // With no arguments there is no program name, and the result is a plain failure.
    EXPECT_FALSE(launcher.Launch({}));
}

}  // namespace
}  // namespace Korvel::Engine
