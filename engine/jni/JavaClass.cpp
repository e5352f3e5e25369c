/*
 * Finds Java classes by dotted name and reads their static object fields. Each JNI lookup is
 * followed by taking the pending Java exception, since most JNI calls are not allowed while one is
 * pending. Failures are logged and returned as results.
 */
#include "engine/jni/JavaClass.h"

#include "engine/jni/JavaException.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/JniString.h"
#include "engine/jni/LocalRef.h"

namespace Korvel::Engine {
namespace {

// Loads through the captured application class loader; FindClass on a native thread would only see
// the system classes.
jclass LoadClass(JNIEnv* env, std::string_view name) {
    jobject loader = JavaVm::ClassLoader();
    // FindClass wants slashes where the loader takes dots: java.lang.String becomes
    // java/lang/String.
    if (loader == nullptr) {
        std::string slashed(name);
        for (char& c : slashed) {
            if (c == '.') {
                c = '/';
            }
        }
        return env->FindClass(slashed.c_str());
    }
    LocalRef<jclass> loaderType(env, env->GetObjectClass(loader));
    jmethodID loadClass =
        env->GetMethodID(loaderType.Get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // The failed lookup leaves its exception pending for Find to take.
    if (loadClass == nullptr) {
        return nullptr;
    }
    LocalRef<jstring> javaName = JniString::ToJava(env, name);
    // The result is a local reference that the caller must release; Find wraps it in a LocalRef.
    return static_cast<jclass>(env->CallObjectMethod(loader, loadClass, javaName.Get()));
}

}  // namespace

JniResult<JavaClass> JavaClass::Find(std::string_view name) {
    JniThread thread;
    if (!thread) {
        return JniResult<JavaClass>::Failure(Jni::LogFailure(name, "<find>", "", "no Java VM"));
    }
    JNIEnv* env = thread.Env();
    LocalRef<jclass> type(env, LoadClass(env, name));
    // Checked before the null test, so that a Java error is reported with its own text and not as
    // a plain missing class.
    if (auto error = JavaException::Take(env)) {
        return JniResult<JavaClass>::Failure(Jni::LogFailure(name, "<find>", "", *error));
    }
    if (!type) {
        return JniResult<JavaClass>::Failure(Jni::LogFailure(name, "<find>", "", "class not found"));
    }
    return JniResult<JavaClass>::Success(JavaClass(env, type.Get(), std::string(name)));
}

JniResult<JavaObject> JavaClass::GetStaticObjectField(std::string_view field,
                                                      std::string_view signature) const {
    JniThread thread;
    if (!thread) {
        return JniResult<JavaObject>::Failure(Jni::LogFailure(_name, field, "", "no Java VM"));
    }
    JNIEnv* env = thread.Env();
    // The object getter must not be used on a primitive field: "Landroid/app/Activity;" and "[I"
    // pass, "I" is refused.
    if (signature.empty() || (signature[0] != 'L' && signature[0] != '[')) {
        return JniResult<JavaObject>::Failure(
            Jni::LogFailure(_name, field, signature, "not an object field"));
    }
    // A string_view need not end in a zero byte, which JNI requires of its names.
    const std::string fieldName(field);
    const std::string descriptor(signature);
    jfieldID id = env->GetStaticFieldID(_class.Get(), fieldName.c_str(), descriptor.c_str());
    // A failed lookup gives a null id, so the return must come before the field is read.
    if (auto error = JavaException::Take(env)) {
        return JniResult<JavaObject>::Failure(Jni::LogFailure(_name, field, signature, *error));
    }
    LocalRef<jobject> value(env, env->GetStaticObjectField(_class.Get(), id));
    // A field holding null still counts as success, with a null object inside; callers have to
    // test for it.
    return JniResult<JavaObject>::Success(JavaObject(env, value.Get(), Jni::ResultClassName(signature)));
}

}  // namespace Korvel::Engine
