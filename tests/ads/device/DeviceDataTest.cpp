/*
 * Tests the device record without a device: how the screen decides the device type, how the
 * platform's answer becomes a record, what the editor and desktop sources fill in, and how the
 * manager keeps one source for a run. ScriptedSource holds back the advertising-identifier answer
 * until the test gives it, which makes the waiting visible. Routines are started on a host
 * component and go on as the driver steps frames. Starting one already runs it to its first wait,
 * so a routine with nothing to wait for ends with no frame stepped.
 */
#include "ads/device/DeviceDataAndroid.h"
#include "ads/device/DeviceDataDesktop.h"
#include "ads/device/DeviceDataEditor.h"
#include "ads/device/DeviceDataManager.h"
#include "ads/support/AdsTestSupport.h"
#include "engine/device/DeviceFacts.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Korvel::Ads {
namespace {

// A platform whose advertising-identifier answer the test gives, when it likes.
class ScriptedSource final : public DeviceDataBase {
public:
    using DeviceDataBase::DeviceDataBase;

    // Returned from the request. False says that no answer will come, so the waiting routine must
    // end without one.
    bool supported = true;
    int requests = 0;
    // Empty until the source has asked, so a test can check that a request was made before it
    // answers.
    AdvertisingIdHandler pending;

protected:
    // The handler is kept, not called, so the answer can come frames later, as on a real platform.
    bool RequestAdvertisingIdentifier(AdvertisingIdHandler handler) override {
        ++requests;
        pending = std::move(handler);
        return supported;
    }
};

class DeviceDataTest : public ::testing::Test {
protected:
    // Runs the routine as far as it goes within a few frames; true when it ended.
    bool Run(Engine::Routine routine, int frames = 3) {
        // With frames at 0 the result tells whether the routine ended as soon as it was started.
        std::shared_ptr<bool> done = host.Run(std::move(routine));
        driver.Step(frames);
        return *done;
    }

    Engine::TemporaryFolder folder{"korvel-device-data"};
    Engine::DeviceFacts facts{folder.Path()};
    Engine::Runtime runtime;
    Engine::HeadlessDriver driver{runtime};
    Testing::RoutineHost& host = Engine::GameObject::Create("Host").AddComponent<Testing::RoutineHost>();
    Engine::LogCapture log;
};

TEST_F(DeviceDataTest, DeviceTypeByRatioAndDiagonal) {
    struct Case {
        int width;
        int height;
        float dpi;
        const char* type;
    };
    // The ratio is the longer side over the shorter one in whole numbers: 1920 / 1080 gives 1, and
    // 3200 / 1440 gives 2. The diagonal is the root of the summed squares over the dpi: for 1600
    // by 2560 at 320 that is about 3019 / 320, or 9.4 inches. The 1440 by 3200 screen would
    // measure about 17.5 inches, yet its ratio makes it a phone. A zero width or dpi would mean
    // dividing by zero, so such a screen is taken as a phone.
    const Case cases[] = {
        {1080, 1920, 420, "phone"},   // ratio 1, about 5.2 inches
        {1600, 2560, 320, "tablet"},  // ratio 1, about 9.4 inches
        {2560, 1600, 320, "tablet"},  // landscape alike
        {1440, 3200, 200, "phone"},   // ratio 2, whatever the size
        {0, 1920, 420, "phone"},      // no size reported
        {1600, 2560, 0, "phone"},     // no dpi reported
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.dpi);
        EXPECT_EQ(c.type, DeviceDataBase::DeviceTypeFor(c.width, c.height, c.dpi));
    }
    EXPECT_NEAR(9.43, DeviceDataBase::DiagonalInches(1600, 2560, 320), 0.01);
}

TEST_F(DeviceDataTest, AnswerBuildsTheRecordOnce) {
    struct Case {
        const char* name;
        bool trackingEnabled;
        const char* error;
        bool hasRecord;
        bool limited;
    };
    // The platform reports whether tracking is enabled and the record stores whether it is
    // limited, so the value is turned round. An error of white space still gives a record, while a
    // real message gives none.
    const Case cases[] = {
        {"tracking enabled", true, "", true, false},
        {"tracking disabled", false, "", true, true},
        {"white-space error counts as none", true, "  ", true, false},
        {"error", true, "Play services missing", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSource source(facts);
        std::shared_ptr<bool> done = host.Run(source.GetDeviceInfo());
        driver.Step(2);
        EXPECT_FALSE(*done) << "waits for the platform's answer";
        ASSERT_TRUE(source.pending);
        // The answer is given between two frames, so the waiting routine notices it in the next
        // step and not during this call.
        source.pending("ad-id", c.trackingEnabled, c.error);
        driver.Step();
        EXPECT_TRUE(*done);
        // An assertion that stops the test, because the checks below read the record and would
        // fail badly on an empty one.
        ASSERT_EQ(c.hasRecord, source.DeviceInfo().has_value());
        if (c.hasRecord) {
            EXPECT_EQ("ad-id", source.DeviceInfo()->AdvertisingId());
            EXPECT_EQ(c.limited, source.DeviceInfo()->LimitAdTrackingEnabled());
            EXPECT_EQ(facts.DeviceModel(), source.DeviceInfo()->DeviceModel());
            EXPECT_EQ(facts.SystemLanguageName(), source.DeviceInfo()->Locale());
            EXPECT_EQ("com.korvel.pairs", source.DeviceInfo()->PackageName());
        } else {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                     "<color=#FF0000>Error get AdId: Play services missing</color>"));
        }
        // This holds for the failed case as well: a source that got an error counts as completed
        // and does not ask again.
        EXPECT_TRUE(Run(source.GetDeviceInfo(), 0)) << "a completed source ends at once";
        EXPECT_EQ(1, source.requests);
    }
}

TEST_F(DeviceDataTest, TwoWaitersShareOneRequest) {
    ScriptedSource source(facts);
    // Both routines start before the answer is given, so the second finds a request under way and
    // joins it. One call of the handler then releases both in the same frame.
    std::shared_ptr<bool> first = host.Run(source.GetDeviceInfo());
    std::shared_ptr<bool> second = host.Run(source.GetDeviceInfo());
    source.pending("id", true, "");
    driver.Step();
    EXPECT_TRUE(*first && *second);
    EXPECT_EQ(1, source.requests);
}

TEST_F(DeviceDataTest, UnsupportedRequestEndsWithoutARecord) {
    ScriptedSource source(facts);
    source.supported = false;
    // No frame is stepped and the handler is not called, so the refusal alone has to end the
    // routine. Otherwise a platform without the service would hold up its caller for good.
    EXPECT_TRUE(Run(source.GetDeviceInfo(), 0));
    EXPECT_FALSE(source.DeviceInfo().has_value());
}

TEST_F(DeviceDataTest, EditorAndDesktopSources) {
    DeviceDataEditor editor(facts);
    ASSERT_TRUE(Run(editor.GetDeviceInfo(), 0));
    ASSERT_TRUE(editor.DeviceInfo().has_value());
    // The records are compared as JSON, which covers all their fields at once. The app version and
    // the language come from the machine's facts and the device type from the editor source, while
    // the rest is fixed.
    EXPECT_EQ(DeviceInfo("38400000-8cf0-11bd-b23e-10b96e40000d", "9774d56d682e549c",
                         std::string(facts.ApplicationVersion()), "iPhone 8", editor.DeviceType(), false,
                         std::string(facts.SystemLanguageName()), "android", "10", "com.korvel.pairs")
                  .ToJson(),
              editor.DeviceInfo()->ToJson());

    DeviceDataDesktop desktop(facts);
    ASSERT_TRUE(Run(desktop.GetDeviceInfo(), 0));
    ASSERT_TRUE(desktop.DeviceInfo().has_value());
    const DeviceInfo& record = *desktop.DeviceInfo();
    EXPECT_EQ(facts.DeviceModel(), record.DeviceModel());
    EXPECT_EQ(facts.OperatingSystem(), record.OsVersion());
    EXPECT_EQ(facts.UniqueDeviceId(), record.AlternativeId());
    EXPECT_EQ("linux", record.OsName());
    EXPECT_TRUE(record.LimitAdTrackingEnabled()) << "a desktop has no advertising identifier to track";
    // The expected type is worked out from the same screen facts, so the test holds on a machine
    // with any screen or none.
    const Engine::ScreenFacts& screen = facts.Screen();
    EXPECT_EQ(DeviceDataBase::DeviceTypeFor(screen.width, screen.height, screen.dpi), record.DeviceType());
}

TEST_F(DeviceDataTest, ToStringNamesEveryProperty) {
    DeviceDataEditor editor(facts);
    editor.SetAdvertisingId("x");
    const std::string text = editor.ToString();
    // Just the start, one middle piece and the end are compared, because the values between them
    // depend on the machine. The labels and the capital in False are part of the expected text.
    EXPECT_TRUE(text.starts_with("AdvertisingId: x, AlternativeId: 9774d56d682e549c, AppVersion: ")) << text;
    EXPECT_NE(std::string::npos, text.find(", LimitAdTrackingEnabled: False, Locale: "));
    EXPECT_TRUE(text.ends_with(", OS_Name: android, OS_Version: 10, PackageName: com.korvel.pairs")) << text;
}

TEST_F(DeviceDataTest, AndroidVersionFromTheSystemDescription) {
    struct Case {
        const char* description;
        const char* version;
    };
    // At most two parts of the version are kept, so 8.1.0 becomes 8.1 and 10 stays 10. A
    // description without a number gives an empty version, and so does one that is not Android,
    // even though the Linux line does contain 6.1.
    const Case cases[] = {
        {"Android OS 8.1.0 / API-27 (OPM1.171019.011/4448085)", "8.1"},
        {"Android OS 10 / API-29 (QKQ1.190910.002/V11.0.3.0)", "10"},
        {"Android OS 12.1 / API-32", "12.1"},
        {"Android OS / API-29", ""},
        {"Linux 6.1 / Debian GNU/Linux 12 (bookworm)", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(c.version, DeviceDataAndroid::ParseOsVersion(c.description));
    }
}

TEST_F(DeviceDataTest, ManagerKeepsTheRecordOfTheRun) {
    int made = 0;
    DeviceDataManager::SetSourceFactory([this, &made] {
        // Counts the sources built, which shows below whether the manager reused its source or
        // made another.
        ++made;
        return std::make_unique<DeviceDataEditor>(facts);
    });
    DeviceDataManager* manager = DeviceDataManager::Instance();
    ASSERT_NE(nullptr, manager);
    EXPECT_EQ(manager, DeviceDataManager::Instance());
    EXPECT_EQ("DeviceDataManager (Singleton)", manager->GameObject().Name());
    ASSERT_TRUE(Run(manager->GetDeviceInfo(), 0));
    ASSERT_TRUE(manager->DeviceInfo().has_value());
    EXPECT_EQ("iPhone 8", manager->DeviceInfo()->DeviceModel());
    // The second request finds the finished source still in place, so the factory is not called
    // again.
    ASSERT_TRUE(Run(manager->GetDeviceInfo(), 0));
    EXPECT_EQ(1, made);

    // Switching the manager off and on is what forces a fresh record within one run.
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    ASSERT_TRUE(Run(manager->GetDeviceInfo(), 0));
    EXPECT_EQ(2, made) << "a disabled manager drops its source; the record is built anew";
    EXPECT_TRUE(manager->DeviceInfo().has_value());
}

TEST_F(DeviceDataTest, ManagerWithoutASourceHasNoRecord) {
    DeviceDataManager* manager = DeviceDataManager::Instance();
    // The routine ends at once even with nothing to ask, so callers that wait on it go on and must
    // check for a missing record themselves.
    ASSERT_TRUE(Run(manager->GetDeviceInfo(), 0));
    EXPECT_FALSE(manager->DeviceInfo().has_value());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No device data source is installed"));
}

}  // namespace
}  // namespace Korvel::Ads
