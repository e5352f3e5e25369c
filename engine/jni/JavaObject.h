#pragma once

#include "engine/jni/GlobalRef.h"
#include "engine/jni/JniCall.h"

#include <jni.h>

#include <string>
#include <string_view>

namespace Korvel::Engine {

// A Java object held through a global reference, so it may be kept and used from any thread. Calls name
// the method and its exact JNI signature; the arguments must match the signature's parameters:
//   plugin.Call<void>("setBannerPosition", "(IF)V", 1, 0.0f);
//   plugin.Call<std::optional<std::string>>("GetConnectionType", "()Ljava/lang/String;");
// Results: void, bool, std::int32_t, std::int64_t, float, double, std::optional<std::string>, JavaObject.
// Any Java exception is logged, cleared and returned as a failure; nothing is thrown.
class JavaObject {
public:
    JavaObject() = default;
    // Takes a global reference to ref (which the caller keeps); className serves log lines.
    JavaObject(JNIEnv* env, jobject ref, std::string className)
        : _ref(env, ref), _className(std::move(className)) {}

    bool IsNull() const { return !_ref; }
    jobject Get() const { return _ref.Get(); }
    const std::string& ClassName() const { return _className; }

    template <class R, class... A>
    JniResult<R> Call(std::string_view method, std::string_view signature, const A&... args) const {
        if (IsNull()) {
            return JniResult<R>::Failure(
                Jni::LogFailure(_className, method, signature, "called on a null object"));
        }
        return Jni::Call<R>(nullptr, _ref.Get(), _className, method, signature, args...);
    }

private:
    GlobalRef<jobject> _ref;
    std::string _className;
};

namespace Jni {
template <>
struct ReturnTraits<JavaObject> {
    static constexpr JavaType TYPE = JavaType::Object;
    static JavaObject From(JNIEnv* env, jvalue value, std::string_view signature) {
        LocalRef<jobject> object(env, value.l);
        return JavaObject(env, object.Get(), ResultClassName(signature));
    }
};
}  // namespace Jni

}  // namespace Korvel::Engine
