#pragma once

#include <jni.h>

#include <string_view>

namespace Korvel::Engine {

// The process's Java virtual machine. The Android entry point (JNI_OnLoad) or a test sets it once; there
// is never more than one per process. Native threads cannot see the application's classes through
// FindClass (they get the system class loader), so the main thread captures the application's class
// loader once and JavaClass::Find goes through it from every thread.
class JavaVm {
public:
    static void Set(JavaVM* vm);
    static JavaVM* Get();

    // Main thread, after Set: keeps the class loader of anchorClass (dotted name, an application class).
    // Returns false, with a logged error, when the class or its loader cannot be read.
    static bool CaptureClassLoader(JNIEnv* env, std::string_view anchorClass);
    // The captured loader (a global reference), or null when none was captured.
    static jobject ClassLoader();
    // Drops the captured loader; the next lookups use FindClass again.
    static void ReleaseClassLoader(JNIEnv* env);
};

}  // namespace Korvel::Engine
