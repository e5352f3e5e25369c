#include "engine/jni/JniThread.h"

#include "engine/jni/JavaClass.h"
#include "engine/jni/JavaVm.h"

#include <gtest/gtest.h>

#include <thread>

namespace Korvel::Engine {
namespace {

// GetEnv only queries: a detached thread gets an error code and stays detached, so asking does not
// disturb what is measured.
bool IsAttached() {
    void* env = nullptr;
    return JavaVm::Get()->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK;
}

TEST(JniThread, AttachesANativeThreadForItsScopeOnly) {
    // afterOuter starts as true, so its check fails if the worker never reaches the assignment.
    bool insideOuter = false, insideInner = false, afterInner = false, afterOuter = true;
    std::thread worker([&] {
        {
            JniThread outer;
            insideOuter = outer && IsAttached();
            {
                JniThread inner;
                // The JVM has one JNIEnv per thread, so equal pointers show that the nested scope
                // reuses the attachment.
                insideInner = inner.Env() == outer.Env();
            }
            afterInner = IsAttached();
        }
        afterOuter = IsAttached();
    });
    worker.join();
    EXPECT_TRUE(insideOuter);
    EXPECT_TRUE(insideInner);
    EXPECT_TRUE(afterInner) << "a nested scope must not detach the thread";
    EXPECT_FALSE(afterOuter);
}

TEST(JniThread, KeepsTheMainThreadAttached) {
    { JniThread scope; }
    EXPECT_TRUE(IsAttached());
}

// A native thread gets only the system class loader from FindClass; the captured loader finds the
// application's classes, and a global reference made there may be dropped on the main thread.
TEST(JniThread, NativeThreadFindsApplicationClassesAndHandsObjectsOver) {
    JavaObject plugin;
    // Starts at a value other than the expected 0, so a worker that stops early cannot pass.
    std::int32_t state = -1;
    std::thread worker([&] {
        auto sdk = JavaClass::Find("com.lumora.vexa.VexaObject");
        // A failed ASSERT here leaves only the lambda; the checks after join still run and must
        // cope with the initial values.
        ASSERT_TRUE(sdk);
        state = sdk.Value().CallStatic<std::int32_t>("interstitialReadyStatus", "()I").ValueOr(-1);
        auto type = JavaClass::Find("com.lumora.vexaproxy.VexaEnginePlugin");
        ASSERT_TRUE(type);
        plugin = type.Value()
                     .CallStatic<JavaObject>("getInstance", "()Lcom/lumora/vexaproxy/VexaEnginePlugin;")
                     .ValueOr(JavaObject());
    });
    worker.join();
    EXPECT_EQ(0, state);
    ASSERT_FALSE(plugin.IsNull());
    EXPECT_EQ("com.lumora.vexaproxy.VexaEnginePlugin", plugin.ClassName());
    EXPECT_TRUE(plugin.Call<void>("BannerHide", "()V"));
}

}  // namespace
}  // namespace Korvel::Engine
