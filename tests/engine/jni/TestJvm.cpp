#include "engine/jni/TestJvm.h"

#include "engine/jni/AndroidContext.h"
#include "engine/jni/JavaVm.h"

#include <gtest/gtest.h>

#include <string>

// Sanitizer defaults compiled into the JNI test executables, so that they hold however the tests are
// started. The JVM uses SIGSEGV internally (implicit null checks, safepoint polls): the address sanitizer
// must leave that signal to it. The JVM keeps its own allocations where the leak checker cannot see
// them, so leaks allocated by the JVM's allocator (and by zlib, which it reads jars with) are not ours
// to report; our own still are.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:os::malloc\nleak:os::strdup\nleak:libz.so\n";
}
#endif

namespace Korvel::Engine::Testing {
namespace {

JNIEnv* _mainEnv = nullptr;

class JvmEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + KORVEL_STANDINS_JAR;
        std::string checks = "-Xcheck:jni";
        // No handlers for SIGINT and friends: the test runner owns them.
        std::string reduceSignals = "-Xrs";
        JavaVMOption options[] = {
            {classPath.data(), nullptr}, {checks.data(), nullptr}, {reduceSignals.data(), nullptr}};
        JavaVMInitArgs arguments{};
        arguments.version = JNI_VERSION_1_8;
        arguments.nOptions = 3;
        arguments.options = options;
        arguments.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_OK, JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&_mainEnv), &arguments));
        JavaVm::Set(vm);
        ASSERT_TRUE(JavaVm::CaptureClassLoader(_mainEnv, AndroidContext::PLAYER_CLASS));
    }
};

[[maybe_unused]] ::testing::Environment* const ENVIRONMENT =
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

}  // namespace

JNIEnv* TestJvm::MainEnv() {
    return _mainEnv;
}

}  // namespace Korvel::Engine::Testing
