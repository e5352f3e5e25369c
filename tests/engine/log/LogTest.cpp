#include "engine/log/Log.h"

#include "engine/log/RichText.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

TEST(Log, CaptureKeepsMarkupAndLevels) {
    LogCapture capture;
    Log::Info("<b>[LevelSaver]:</b> Level saved");
    Log::Warning("careful");
    Log::Error("broken");
    auto messages = capture.Messages();
    ASSERT_EQ(3u, messages.size());
    EXPECT_EQ("<b>[LevelSaver]:</b> Level saved", messages[0].text);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "careful"));
    // The text was logged, but as an error: a match needs both the level and the text.
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "broken"));
}

TEST(Log, ListenerMayRemoveItselfAndOthersWhileALineIsDelivered) {
    LogCapture capture;
    int first = 0, second = 0;
    Connection secondConnection;
    Connection firstConnection;
    firstConnection = Log::AddListener([&](const LogMessage&) {
        ++first;
        firstConnection.Disconnect();
        secondConnection.Disconnect();
    });
    secondConnection = Log::AddListener([&](const LogMessage&) { ++second; });
    Log::Info("one");
    Log::Info("two");
    EXPECT_EQ(1, first);
    EXPECT_EQ(0, second);
}

// Angle brackets alone do not make a tag: unknown names and a tag without its closing bracket stay
// as they are.
TEST(RichText, StripsKnownTagsOnly) {
    EXPECT_EQ("[Level Manager] Level = 3", StripRichText("<b>[Level Manager]</b> Level = 3"));
    EXPECT_EQ("Can show Interstitial", StripRichText("<color=#00FF00>Can show Interstitial</color>"));
    EXPECT_EQ("a < b and <tag> stay", StripRichText("a < b and <tag> stay"));
    EXPECT_EQ("open <b", StripRichText("open <b"));
}

}  // namespace
}  // namespace Korvel::Engine
