#pragma once

#include <jni.h>

namespace Korvel::Engine {

// Gives the current thread a JNIEnv for the scope. A thread the JVM already knows (the main thread, a Java
// thread inside a native method) keeps its attachment; a native thread is attached here and detached again
// when the scope ends. Env() is null when there is no JVM or the attach failed.
class JniThread {
public:
    JniThread();
    ~JniThread();
    JniThread(const JniThread&) = delete;
    JniThread& operator=(const JniThread&) = delete;

    JNIEnv* Env() const { return _env; }
    explicit operator bool() const { return _env != nullptr; }

private:
    JNIEnv* _env = nullptr;
    bool _attachedHere = false;
};

}  // namespace Korvel::Engine
