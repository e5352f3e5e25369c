#include "app/support/StandinAddresses.h"
#include "engine/jni/JavaClass.h"
#include "engine/jni/JniString.h"
#include "engine/jni/LocalRef.h"
#include "engine/jni/StandIns.h"
#include "engine/jni/TestJvm.h"
#include "engine/platform/TemporaryFolder.h"
#include "tools/standin/StandinConfig.h"
#include "tools/standin/StandinServer.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace Korvel::App {
namespace {

using Engine::JavaClass;
using Engine::JniString;
using Engine::LocalRef;
using Engine::Testing::StandIns;
using Engine::Testing::TestJvm;

// The Android game's library loaded into a real JVM the way an activity loads it, and driven through
// the activity's native calls, with the stand-ins of the ads SDK and Play services answering from Java.
class AndroidEntry : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto script = JavaClass::Find("com.korvel.standins.Script");
        ASSERT_TRUE(script) << script.Error();
        auto loaded = script.Value().CallStatic<void>("load", "(Ljava/lang/String;)V",
                                                      std::string(KORVEL_ANDROID_LIBRARY));
        ASSERT_TRUE(loaded) << loaded.Error();
    }

    void SetUp() override {
        StandIns::Reset();
        _standin.Start();
        std::ofstream(Path("addresses.json")) << Testing::StandinAddresses(_standin).dump();
        setenv("KORVEL_SERVICE_ADDRESSES", Path("addresses.json").c_str(), 1);
        JNIEnv* env = TestJvm::MainEnv();
        _activity = env->FindClass("com/korvel/pairs/PairsActivity");
        ASSERT_NE(nullptr, _activity);
    }

    void TearDown() override {
        unsetenv("KORVEL_SERVICE_ADDRESSES");
        if (_activity != nullptr)
            TestJvm::MainEnv()->DeleteLocalRef(_activity);
    }

    std::string Path(const std::string& name) const { return (_folder.Path() / name).string(); }
    static std::string Read(const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The bodies of the requests the stand-in server received on the path.
    std::string Body(std::string_view path) const {
        std::string bodies;
        for (const auto& request : _standin.RequestsTo(path))
            bodies += request.body + "\n";
        return bodies;
    }

    // The library logs to the process's standard output and error, as on a device to its log; the test
    // reads them from a file.
    class LogFile {
    public:
        explicit LogFile(const std::string& file) : _file(file) {
            std::fflush(nullptr);
            _out = dup(1);
            _err = dup(2);
            const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        ~LogFile() { Close(); }
        std::string Close() {
            if (_out >= 0) {
                std::fflush(nullptr);
                dup2(_out, 1);
                dup2(_err, 2);
                close(_out);
                close(_err);
                _out = _err = -1;
            }
            return Read(_file);
        }

    private:
        std::string _file;
        int _out = -1;
        int _err = -1;
    };

    bool Start(const std::vector<std::string>& arguments) {
        JNIEnv* env = TestJvm::MainEnv();
        LocalRef<jclass> text(env, env->FindClass("java/lang/String"));
        LocalRef<jobjectArray> array(env, env->NewObjectArray(jsize(arguments.size()), text.Get(), nullptr));
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            LocalRef<jstring> argument = JniString::ToJava(env, arguments[i]);
            env->SetObjectArrayElement(array.Get(), jsize(i), argument.Get());
        }
        return Call<jboolean>("nativeStart", "([Ljava/lang/String;)Z", array.Get()) == JNI_TRUE;
    }
    bool Frame() { return Call<jboolean>("nativeFrame", "()Z") == JNI_TRUE; }
    void Pause(bool paused) { Call<void>("nativePause", "(Z)V", paused ? JNI_TRUE : JNI_FALSE); }
    void Quit() { Call<void>("nativeQuit", "()V"); }

    template <class R, class... Args>
    R Call(const char* name, const char* signature, Args... args) {
        JNIEnv* env = TestJvm::MainEnv();
        jmethodID method = env->GetStaticMethodID(_activity, name, signature);
        EXPECT_NE(nullptr, method) << name;
        if constexpr (std::is_void_v<R>) {
            env->CallStaticVoidMethod(_activity, method, args...);
            EXPECT_FALSE(env->ExceptionCheck()) << name;
            env->ExceptionClear();
        } else {
            const R result = env->CallStaticBooleanMethod(_activity, method, args...);
            EXPECT_FALSE(env->ExceptionCheck()) << name;
            env->ExceptionClear();
            return result;
        }
    }

    Engine::TemporaryFolder _folder{"korvel-android"};
    Tools::Standin::StandinServer _standin;
    jclass _activity = nullptr;
};

// Runs frames until the stand-ins have received a call beginning with the text; false when the game quit
// or the frame budget ran out first.
bool FramesUntilCalled(const std::function<bool()>& frame, const std::string& call, int budget) {
    for (int i = 0; i < budget; ++i) {
        for (const std::string& received : StandIns::Calls())
            if (received.rfind(call, 0) == 0)
                return true;
        if (!frame())
            return false;
    }
    return false;
}

TEST_F(AndroidEntry, StartsPlaysARewardedVideoOfTheSdkAndQuits) {
    constexpr const char* ADVERTISING_ID = "a1b2c3d4-0000-4000-8000-00000000a001";
    constexpr const char* ANDROID_ID = "fedcba9876543210";
    Tools::Standin::StandinRoute consentApplies;
    consentApplies.method = "POST";
    consentApplies.path = Tools::Standin::StandinConfig::INSTALL_PATH;
    consentApplies.body = R"({"ccpa_applies": false, "gdpr_applies": true})";
    _standin.SetRoute(consentApplies);
    StandIns::SetResult("getId", ADVERTISING_ID);
    StandIns::SetResult("getString", ANDROID_ID);
    StandIns::SetResult("isNeedShowConsent", "true");
    StandIns::ReplyOn("VexaInitializeConfig", "VexaManager", "SdkInitialized",
                      R"({"privacyPolicyUrl":"","vendorListUrl":""})");
    StandIns::ReplyOn(
        "ShowRewarded", "VexaManager", "AdsEvent",
        R"({"eventName":"ad_rewarded_shown","service":"","eventKeys":["placement"],"eventVals":["time"]})");
    // Consent, the tutorial level, then level 2 left to run out of time; the time-is-over popup offers
    // the video.
    std::ofstream(Path("script.txt"))
        << "until Show consent dialog\nwait 1\ntap Accept\nuntil Level = (\nwait 2\n"
           "cell 0 1\nwait 1\ncell 0 3\nwait 4\ncell 1 3\nwait 1\ncell 0 2\nwait 4\n"
           "merge 6\nuntil Victory\nwait 2\ntap Next\nuntil Level = (\nwait 2\n"
           "timescale 40\nuntil kv_rewarded_suggested\ntimescale 1\nwait 1\ntap Watch\n"
           "until ad_rewarded_closed\n";
    const std::string data = Path("data");
    const auto frame = [this] { return Frame(); };

    LogFile log(Path("run.log"));
    ASSERT_TRUE(Start({"--headless", "--data-dir", data, "--script", Path("script.txt")}));
    EXPECT_FALSE(Start({"--headless", "--data-dir", data})) << "a second start while the game runs";
    const bool shown = FramesUntilCalled(frame, "ShowRewarded(", 400000);
    // The SDK's video covers the activity: it pauses, the SDK rewards and closes, the activity resumes.
    Pause(true);
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(Frame());
    StandIns::Post("VexaManager", "ShouldReward", "");
    StandIns::Post(
        "VexaManager", "AdsEvent",
        R"({"eventName":"ad_rewarded_closed","service":"","eventKeys":["placement"],"eventVals":["time"]})");
    Pause(false);
    for (int i = 0; i < 120; ++i)
        EXPECT_TRUE(Frame());
    Quit();
    EXPECT_FALSE(Frame()) << "frames after the quit";
    const std::string text = log.Close();
    ASSERT_TRUE(shown) << "the game never asked the SDK for a video:\n" << text;

    const std::vector<std::string> calls = StandIns::Calls();
    const auto called = [&calls](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    };
    EXPECT_TRUE(called("VexaEngineInitialize(activity)"));
    EXPECT_TRUE(called("GrantConsent()"));
    EXPECT_TRUE(called("getString(android_id)"));
    EXPECT_TRUE(called("EnableRewarded(true)"));
    // The Play services lookup runs on a worker thread, never on the one the activity calls from.
    EXPECT_FALSE(called("getAdvertisingIdInfo(main)"));
    // In the order of the activity's calls: the video asked for, the pause (which hands the reminders
    // over), the reward after it, and the quit.
    std::size_t at = 0;
    for (const char* line :
         {"[TimeIsOverPopup]: Show reward", "[NotificationCenter]: Notification(",
          "[TimeIsOverPopup]: Rewarded complete", "Event: ad_rewarded_closed", "[AndroidGame] Quit"}) {
        at = text.find(line, at);
        ASSERT_NE(std::string::npos, at) << "missing or out of order: " << line << "\n" << text;
    }

    // What the game sent carries the device's identifiers from Play services and the platform.
    const std::string install = Body(Tools::Standin::StandinConfig::INSTALL_PATH);
    EXPECT_NE(std::string::npos, install.find(ADVERTISING_ID)) << install;
    EXPECT_NE(std::string::npos, install.find(ANDROID_ID)) << install;
    const std::string events = Read(data + "/analytics_sdk.jsonl");
    EXPECT_NE(std::string::npos, events.find("\"ad_rewarded_closed\"")) << events;
    EXPECT_NE(std::string::npos, events.find("\"kv_session_end\"")) << events;
}

// An activity can go and come back in the same process (the Back key, then the launcher): the game
// starts afresh from its stored state.
TEST_F(AndroidEntry, StartsAgainAfterTheActivityWent) {
    const std::string data = Path("data");
    LogFile log(Path("run.log"));
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(Start({"--headless", "--data-dir", data, "--ads=none"})) << "start " << start;
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(Frame()) << "start " << start << ", frame " << i;
        Quit();
    }
    const std::string text = log.Close();
    const std::string events = Read(data + "/analytics_sdk.jsonl");
    std::size_t starts = 0;
    for (std::size_t at = events.find("\"kv_session_start\""); at != std::string::npos;
         at = events.find("\"kv_session_start\"", at + 1))
        ++starts;
    EXPECT_EQ(2u, starts) << events;
    EXPECT_EQ(std::string::npos, ("\n" + text).find("\nerror: ")) << text;
}

}  // namespace
}  // namespace Korvel::App
