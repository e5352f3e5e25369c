#include "ads/device/DeviceDataAndroid.h"

#include "ads/support/AdsTestSupport.h"
#include "engine/device/DeviceFacts.h"
#include "engine/jni/StandIns.h"
#include "engine/loop/FramePhase.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/messaging/JavaMessageBridge.h"
#include "engine/messaging/MainThreadQueue.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Korvel::Ads {
namespace {

using Engine::Testing::StandIns;

// The Android source in a real JVM with the Java stand-ins; the queue is drained once per frame.
class DeviceDataAndroidTest : public ::testing::Test {
protected:
    // The scripts and recorded calls are reached through static functions, so leftovers from an
    // earlier test are cleared first.
    void SetUp() override { StandIns::Reset(); }

    // Steps frames until the routine ends; the lookup answers from another thread, in its own time.
    bool RunToEnd(Engine::Routine routine) {
        // Gives up after 5000 frames with at least 1 ms of sleep in each, so a lookup has five
        // seconds or more before false is returned. The sleep lets the lookup thread run. Without
        // it the frames could be used up before an answer arrived.
        std::shared_ptr<bool> done = host.Run(std::move(routine));
        for (int frame = 0; frame < 5000 && !*done; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            driver.Step();
        }
        return *done;
    }

    Engine::TemporaryFolder folder{"korvel-android-data"};
    Engine::DeviceFacts facts{folder.Path()};
    Engine::MainThreadQueue queue;
    Engine::JavaMessageBridge bridge{queue};
    Engine::Runtime runtime;
    // Without this hook the answers would stay in the queue and RunToEnd would time out. It is
    // declared after the queue and the runtime, so it is destroyed before both.
    Engine::Connection drain =
        runtime.AddFrameHook(Engine::FramePhase::PlatformEvents, [this] { queue.Drain(); });
    Engine::HeadlessDriver driver{runtime};
    Testing::RoutineHost& host = Engine::GameObject::Create("Host").AddComponent<Testing::RoutineHost>();
    Engine::LogCapture log;
};

TEST_F(DeviceDataAndroidTest, RecordFromThePlatformsAnswers) {
    // The three scripted answers end up in different fields: getString gives the alternative
    // identifier, getId the advertising identifier, and the text "true" becomes the
    // limited-tracking flag.
    StandIns::SetResult("getString", "a1b2c3d4e5f60718");
    StandIns::SetResult("getId", "6f1d2e3c-aaaa-4bbb-8ccc-123456789abc");
    StandIns::SetResult("isLimitAdTrackingEnabled", "true");
    DeviceDataAndroid source(facts, queue);
    ASSERT_TRUE(RunToEnd(source.GetDeviceInfo()));
    ASSERT_TRUE(source.DeviceInfo().has_value());
    EXPECT_EQ("6f1d2e3c-aaaa-4bbb-8ccc-123456789abc", source.DeviceInfo()->AdvertisingId());
    EXPECT_TRUE(source.DeviceInfo()->LimitAdTrackingEnabled());
    EXPECT_EQ("a1b2c3d4e5f60718", source.DeviceInfo()->AlternativeId());

    bool lookedUpOffTheMainThread = false;
    for (const std::string& call : StandIns::Calls()) {
        if (call.starts_with("getAdvertisingIdInfo(")) {
            lookedUpOffTheMainThread = call != "getAdvertisingIdInfo(main)";
        }
    }
    EXPECT_TRUE(lookedUpOffTheMainThread);
}

TEST_F(DeviceDataAndroidTest, FailedLookupsLeaveTheRunWithoutARecord) {
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* line;
    };
    // Three places where the lookup can break off: the Java call throws, it returns nothing, or
    // there is no activity to call it with. In each case the routine still ends, leaving no record
    // and an error line.
    const Case cases[] = {
        {"Play services throw", [] { StandIns::ThrowOn("getAdvertisingIdInfo", "not available"); },
         "not available"},
        {"no information", [] { StandIns::SetResult("getAdvertisingIdInfo", std::nullopt); },
         "Error get AdId: no advertising identifier"},
        {"no activity", [] { StandIns::SetActivity(false); }, "Error get AdId: no current activity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous script, because a missing activity or a pending throw would
        // otherwise carry over into the next case.
        StandIns::Reset();
        c.script();
        log.Clear();
        // A new source for each case, since one that has completed does not ask the platform
        // again.
        DeviceDataAndroid source(facts, queue);
        ASSERT_TRUE(RunToEnd(source.GetDeviceInfo()));
        EXPECT_FALSE(source.DeviceInfo().has_value());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.line));
    }
}

TEST_F(DeviceDataAndroidTest, SourceDroppedDuringTheLookupIsSafe) {
    auto source = std::make_unique<DeviceDataAndroid>(facts, queue);
    std::shared_ptr<bool> done = host.Run(source->GetDeviceInfo());
    // The routine runs inside the source, so it is stopped before the source is destroyed. The
    // lookup has already begun, and an answer that arrives in the five frames below finds its
    // source gone.
    host.StopAllRoutines();
    source.reset();
    driver.Step(5);
    // The routine was stopped and did not run to its end, so the flag stays false.
    EXPECT_FALSE(*done);
}

}  // namespace
}  // namespace Korvel::Ads
