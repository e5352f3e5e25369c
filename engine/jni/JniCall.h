#pragma once

#include "engine/jni/JniResult.h"
#include "engine/jni/JniString.h"
#include "engine/jni/JniThread.h"
#include "engine/jni/LocalRef.h"

#include <jni.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Korvel::Engine {
class JavaObject;
}

// The machinery under JavaClass and JavaObject: converting C++ arguments to jvalues, checking them and the
// wanted result against the method's signature (a mismatch is undefined behaviour in JNI, so it is refused
// here), calling, and turning a pending Java exception into a logged failure.
namespace Korvel::Engine::Jni {

enum class JavaType { Void, Boolean, Int, Long, Float, Double, String, Object };

struct Argument {
    jvalue value{};
    JavaType type = JavaType::Object;
};

// Converts call arguments; owns the Java strings made for them until the call is over.
class Arguments {
public:
    explicit Arguments(JNIEnv* env) : _env(env) {}

    Argument Add(bool value);
    Argument Add(std::int32_t value);
    Argument Add(std::int64_t value);
    Argument Add(float value);
    Argument Add(double value);
    Argument Add(std::string_view text);
    Argument Add(const std::string& text) { return Add(std::string_view(text)); }
    Argument Add(const char* text) { return Add(std::string_view(text)); }
    // An absent text is passed as a null string.
    Argument Add(const std::optional<std::string>& text);
    Argument Add(const JavaObject& object);

private:
    JNIEnv* _env;
    std::vector<LocalRef<jstring>> _strings;
};

template <class R>
struct ReturnTraits;

template <>
struct ReturnTraits<void> {
    static constexpr JavaType TYPE = JavaType::Void;
};
template <>
struct ReturnTraits<bool> {
    static constexpr JavaType TYPE = JavaType::Boolean;
    static bool From(JNIEnv*, jvalue value, std::string_view) { return value.z != JNI_FALSE; }
};
template <>
struct ReturnTraits<std::int32_t> {
    static constexpr JavaType TYPE = JavaType::Int;
    static std::int32_t From(JNIEnv*, jvalue value, std::string_view) { return value.i; }
};
template <>
struct ReturnTraits<std::int64_t> {
    static constexpr JavaType TYPE = JavaType::Long;
    static std::int64_t From(JNIEnv*, jvalue value, std::string_view) { return value.j; }
};
template <>
struct ReturnTraits<float> {
    static constexpr JavaType TYPE = JavaType::Float;
    static float From(JNIEnv*, jvalue value, std::string_view) { return value.f; }
};
template <>
struct ReturnTraits<double> {
    static constexpr JavaType TYPE = JavaType::Double;
    static double From(JNIEnv*, jvalue value, std::string_view) { return value.d; }
};
// A Java string result; a null string is an absent text.
template <>
struct ReturnTraits<std::optional<std::string>> {
    static constexpr JavaType TYPE = JavaType::String;
    static std::optional<std::string> From(JNIEnv* env, jvalue value, std::string_view) {
        if (value.l == nullptr) {
            return std::nullopt;
        }
        LocalRef<jstring> text(env, static_cast<jstring>(value.l));
        return JniString::ToUtf8(env, text.Get());
    }
};

// Calls a static method (instance null) or an instance method; owner names the class in log lines.
// A failure is logged before it is returned.
JniResult<jvalue> Invoke(JNIEnv* env, jclass type, jobject instance, std::string_view owner,
                         std::string_view method, std::string_view signature,
                         std::span<const Argument> arguments, JavaType result);

// Logs and returns the failure of a call that could not be made at all.
std::string LogFailure(std::string_view owner, std::string_view member, std::string_view signature,
                       std::string_view error);

// The dotted class name of a signature's object result ("com.lumora.vexa.VexaObject").
std::string ResultClassName(std::string_view signature);

template <class R, class... A>
JniResult<R> Call(jclass type, jobject instance, std::string_view owner, std::string_view method,
                  std::string_view signature, const A&... args) {
    JniThread thread;
    if (!thread) {
        return JniResult<R>::Failure(LogFailure(owner, method, signature, "no Java VM"));
    }
    JNIEnv* env = thread.Env();
    Arguments arguments(env);
    const std::array<Argument, sizeof...(A)> values{arguments.Add(args)...};
    JniResult<jvalue> raw =
        Invoke(env, type, instance, owner, method, signature, values, ReturnTraits<R>::TYPE);
    if constexpr (std::is_void_v<R>) {
        return raw ? JniResult<void>::Success() : JniResult<void>::Failure(raw.Error());
    } else {
        if (!raw) {
            return JniResult<R>::Failure(raw.Error());
        }
        return JniResult<R>::Success(ReturnTraits<R>::From(env, raw.Value(), signature));
    }
}

}  // namespace Korvel::Engine::Jni
