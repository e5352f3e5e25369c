#include "engine/jni/AndroidContext.h"

#include "engine/jni/StandIns.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Korvel::Engine {
namespace {

using Testing::StandIns;

class AndroidContextTest : public ::testing::Test {
protected:
    void SetUp() override { StandIns::Reset(); }
};

TEST_F(AndroidContextTest, CurrentActivityIsThePlayersField) {
    auto activity = AndroidContext::CurrentActivity();
    ASSERT_TRUE(activity);
    EXPECT_FALSE(activity.Value().IsNull());
    EXPECT_EQ("android.app.Activity", activity.Value().ClassName());

    StandIns::SetActivity(false);
    // Having no activity is a successful read of a null object, not a failed result.
    EXPECT_TRUE(AndroidContext::CurrentActivity().Value().IsNull());
}

TEST_F(AndroidContextTest, AndroidIdIsReadThroughTheActivitysContentResolver) {
    StandIns::SetResult("getString", "9774d56d682e549c");
    EXPECT_EQ("9774d56d682e549c", AndroidContext::AndroidId());
    EXPECT_EQ((std::vector<std::string>{"getContentResolver()", "getString(android_id)"}), StandIns::Calls());
}

TEST_F(AndroidContextTest, AndroidIdIsAbsentWithoutActivityOrValue) {
    LogCapture capture;
    StandIns::SetResult("getString", std::nullopt);
    EXPECT_EQ(std::nullopt, AndroidContext::AndroidId());

    StandIns::SetActivity(false);
    EXPECT_EQ(std::nullopt, AndroidContext::AndroidId());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "No current activity"));

    StandIns::SetActivity(true);
    StandIns::ThrowOn("getString", "settings unavailable");
    EXPECT_EQ(std::nullopt, AndroidContext::AndroidId());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "settings unavailable"));
}

}  // namespace
}  // namespace Korvel::Engine
