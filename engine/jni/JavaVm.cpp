#include "engine/jni/JavaVm.h"

#include "engine/jni/JavaException.h"
#include "engine/jni/LocalRef.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <atomic>
#include <string>

namespace Korvel::Engine {
namespace {

std::atomic<JavaVM*> _vm{nullptr};
std::atomic<jobject> _classLoader{nullptr};

// FindClass wants slashes: "com.lumora.vexa.VexaObject" becomes "com/lumora/vexa/VexaObject". The
// copy also supplies the terminating NUL that a string_view does not promise.
std::string SlashedName(std::string_view dotted) {
    std::string name(dotted);
    for (char& c : name) {
        if (c == '.') {
            c = '/';
        }
    }
    return name;
}

}  // namespace

void JavaVm::Set(JavaVM* vm) {
    _vm.store(vm);
}

JavaVM* JavaVm::Get() {
    return _vm.load();
}

bool JavaVm::CaptureClassLoader(JNIEnv* env, std::string_view anchorClass) {
    LocalRef<jclass> anchor(env, env->FindClass(SlashedName(anchorClass).c_str()));
    if (auto error = JavaException::Take(env)) {
        Log::Error(
            Format("<b>[JavaVm]</b> Cannot find {0} to capture the class loader: {1}", anchorClass, *error));
        return false;
    }
    // The class of a jclass object is java.lang.Class, which is where getClassLoader is declared.
    LocalRef<jclass> classType(env, env->GetObjectClass(anchor.Get()));
    jmethodID getClassLoader =
        env->GetMethodID(classType.Get(), "getClassLoader", "()Ljava/lang/ClassLoader;");
    // When the lookup failed its exception is still pending, so the call is skipped and the check
    // below reports it.
    LocalRef<jobject> loader(
        env, getClassLoader != nullptr ? env->CallObjectMethod(anchor.Get(), getClassLoader) : nullptr);
    if (auto error = JavaException::Take(env)) {
        Log::Error(Format("<b>[JavaVm]</b> Cannot read the class loader of {0}: {1}", anchorClass, *error));
        return false;
    }
    // getClassLoader returns null, without throwing, for classes of the bootstrap loader such as
    // java.lang.String.
    if (!loader) {
        Log::Error(Format("<b>[JavaVm]</b> {0} has no class loader of its own", anchorClass));
        return false;
    }
    ReleaseClassLoader(env);
    // The local reference ends with this function and is valid on this thread only; the global one
    // outlives both limits.
    _classLoader.store(env->NewGlobalRef(loader.Get()));
    return true;
}

jobject JavaVm::ClassLoader() {
    return _classLoader.load();
}

void JavaVm::ReleaseClassLoader(JNIEnv* env) {
    // The exchange hands the old reference to one caller only, so two releases cannot delete it
    // twice.
    if (jobject old = _classLoader.exchange(nullptr)) {
        env->DeleteGlobalRef(old);
    }
}

}  // namespace Korvel::Engine
