#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace Korvel::Engine {

// Pending Java exceptions. JNI forbids almost every call while one is pending, and an exception left
// pending when native code returns to Java is rethrown there; so after each call into Java we take it.
class JavaException {
public:
    // When an exception is pending: clears it and returns its description (the throwable's toString,
    // "java.lang.IllegalStateException: reason"). Otherwise nothing.
    static std::optional<std::string> Take(JNIEnv* env);
};

}  // namespace Korvel::Engine
