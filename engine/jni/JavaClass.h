#pragma once

#include "engine/jni/GlobalRef.h"
#include "engine/jni/JavaObject.h"
#include "engine/jni/JniCall.h"

#include <jni.h>

#include <string>
#include <string_view>

namespace Korvel::Engine {

// A Java class held through a global reference, with static calls in the same form as JavaObject::Call:
//   auto sdk = JavaClass::Find("com.lumora.vexa.VexaObject");
//   int state = sdk.Value().CallStatic<std::int32_t>("interstitialReadyStatus", "()I").ValueOr(2);
class JavaClass {
public:
    // name is the binary name with dots ("android.provider.Settings$Secure"). Works from any thread: it
    // goes through the class loader captured on the main thread when there is one.
    static JniResult<JavaClass> Find(std::string_view name);

    const std::string& Name() const { return _name; }
    jclass Get() const { return _class.Get(); }

    template <class R, class... A>
    JniResult<R> CallStatic(std::string_view method, std::string_view signature, const A&... args) const {
        return Jni::Call<R>(_class.Get(), nullptr, _name, method, signature, args...);
    }

    // The value of a static object field ("currentActivity", "Landroid/app/Activity;").
    JniResult<JavaObject> GetStaticObjectField(std::string_view field, std::string_view signature) const;

private:
    JavaClass(JNIEnv* env, jclass type, std::string name) : _class(env, type), _name(std::move(name)) {}

    GlobalRef<jclass> _class;
    std::string _name;
};

}  // namespace Korvel::Engine
