#pragma once

#include <jni.h>

namespace Korvel::Engine::Testing {

// The JVM of a JNI test process: created once, before the first test, by a global test environment,
// with the Java stand-ins on its class path and JNI's own checks (-Xcheck:jni) switched on, so that a
// misuse of JNI fails loudly instead of corrupting memory. It lives until the process ends: a JVM
// cannot be created again once destroyed.
class TestJvm {
public:
    // The test's main thread's environment.
    static JNIEnv* MainEnv();
};

}  // namespace Korvel::Engine::Testing
