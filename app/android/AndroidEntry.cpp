// The native side of the Android game: the library the activity loads. JNI_OnLoad keeps the VM, captures
// the class loader the engine finds the SDK's classes with (a thread attached later has only the system
// one), and binds the activity's native calls to the one AndroidGame of the process.
#include "app/android/AndroidGame.h"
#include "engine/jni/AndroidContext.h"
#include "engine/jni/JavaException.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/JniString.h"
#include "engine/jni/LocalRef.h"
#include "engine/log/Log.h"

#include <jni.h>

#include <string>
#include <vector>

namespace {

using Korvel::App::AndroidGame;
using Korvel::Engine::JavaException;
using Korvel::Engine::JavaVm;
using Korvel::Engine::JniString;
using Korvel::Engine::LocalRef;
using Korvel::Engine::Log;

// JNI's FindClass takes slashes between package names, not dots.
constexpr const char* ACTIVITY_CLASS = "com/korvel/pairs/PairsActivity";

// The game is constructed on the first call rather than when the library loads, and every native
// call then reaches the same object.
AndroidGame& Game() {
    static AndroidGame game;
    return game;
}

jboolean NativeStart(JNIEnv* env, jclass, jobjectArray arguments) {
    std::vector<std::string> texts;
    // A null array counts as no arguments.
    const jsize count = arguments != nullptr ? env->GetArrayLength(arguments) : 0;
    for (jsize i = 0; i < count; ++i) {
        LocalRef<jstring> text(env, static_cast<jstring>(env->GetObjectArrayElement(arguments, i)));
        // A null element becomes an empty string, so the arguments after it keep their positions.
        texts.push_back(text ? JniString::ToUtf8(env, text.Get()) : std::string());
    }
    return Game().Start(texts) ? JNI_TRUE : JNI_FALSE;
}

jboolean NativeFrame(JNIEnv*, jclass) {
    return Game().Frame() ? JNI_TRUE : JNI_FALSE;
}

void NativePause(JNIEnv*, jclass, jboolean paused) {
    Game().Pause(paused == JNI_TRUE);
}

void NativeQuit(JNIEnv*, jclass) {
    Game().Quit();
}

}  // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    // Fails if the loading thread is not attached or the VM lacks this JNI version; returning
    // JNI_ERR makes the library load fail.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    JavaVm::Set(vm);
    if (!JavaVm::CaptureClassLoader(env, Korvel::Engine::AndroidContext::PLAYER_CLASS))
        return JNI_ERR;
    // FindClass reports a missing class by a pending Java exception, which has to be taken before
    // further JNI calls are made.
    LocalRef<jclass> activity(env, env->FindClass(ACTIVITY_CLASS));
    if (auto error = JavaException::Take(env)) {
        Log::Error("<b>[AndroidEntry]</b> The game's activity class is missing: " + *error);
        return JNI_ERR;
    }
    // Names and signatures must match the activity's native declarations exactly:
    // "([Ljava/lang/String;)Z" takes a String array and returns a boolean, "(Z)V" takes a boolean
    // and returns nothing. A change on either side needs the same change on the other.
    static const JNINativeMethod METHODS[] = {
        {const_cast<char*>("nativeStart"), const_cast<char*>("([Ljava/lang/String;)Z"),
         reinterpret_cast<void*>(&NativeStart)},
        {const_cast<char*>("nativeFrame"), const_cast<char*>("()Z"), reinterpret_cast<void*>(&NativeFrame)},
        {const_cast<char*>("nativePause"), const_cast<char*>("(Z)V"), reinterpret_cast<void*>(&NativePause)},
        {const_cast<char*>("nativeQuit"), const_cast<char*>("()V"), reinterpret_cast<void*>(&NativeQuit)},
    };
    env->RegisterNatives(activity.Get(), METHODS, sizeof(METHODS) / sizeof(METHODS[0]));
    if (auto error = JavaException::Take(env)) {
        Log::Error("<b>[AndroidEntry]</b> Cannot bind the activity's native calls: " + *error);
        return JNI_ERR;
    }
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNI_OnUnload(JavaVM* vm, void*) {
    // The game quits while the class loader is still held, so its teardown can still look up Java
    // classes. If no game is running, Quit returns at once.
    Game().Quit();
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK)
        JavaVm::ReleaseClassLoader(env);
}
