/*
 * Turns a pending Java exception into text and leaves the thread with nothing pending, so the
 * caller can go on using JNI.
 */
#include "engine/jni/JavaException.h"

#include "engine/jni/JniString.h"
#include "engine/jni/LocalRef.h"

namespace Korvel::Engine {

std::optional<std::string> JavaException::Take(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return std::nullopt;
    }
    // The throwable must be fetched before the clear, which forgets it, and the clear must precede
    // the calls below, which JNI forbids while an exception is pending.
    LocalRef<jthrowable> throwable(env, env->ExceptionOccurred());
    env->ExceptionClear();

    const std::string unknown = "unknown Java exception";
    LocalRef<jclass> type(env, env->GetObjectClass(throwable.Get()));
    jmethodID toString = env->GetMethodID(type.Get(), "toString", "()Ljava/lang/String;");
    // A failed lookup raises an exception of its own, so it is cleared too.
    if (toString == nullptr) {
        env->ExceptionClear();
        return unknown;
    }
    LocalRef<jstring> description(env,
                                  static_cast<jstring>(env->CallObjectMethod(throwable.Get(), toString)));
    if (env->ExceptionCheck()) {
        // toString itself threw; its exception says nothing about the first one.
        env->ExceptionClear();
        return unknown;
    }
    // A null description becomes "", still a present value, so the caller sees that something was
    // thrown.
    return JniString::ToUtf8(env, description.Get());
}

}  // namespace Korvel::Engine
