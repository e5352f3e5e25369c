/*
 * Reads the current activity from the Java player's static field and, through its content
 * resolver, the Android ID. Each step needs the result of the one before, and a failure at any of
 * them ends in an empty result.
 */
#include "engine/jni/AndroidContext.h"

#include "engine/jni/JavaClass.h"
#include "engine/log/Log.h"

namespace Korvel::Engine {

JniResult<JavaObject> AndroidContext::CurrentActivity() {
    JniResult<JavaClass> player = JavaClass::Find(PLAYER_CLASS);
    if (!player) {
        return JniResult<JavaObject>::Failure(player.Error());
    }
    return player.Value().GetStaticObjectField("currentActivity", "Landroid/app/Activity;");
}

std::optional<std::string> AndroidContext::AndroidId() {
    JniResult<JavaObject> activity = CurrentActivity();
    if (!activity) {
        return std::nullopt;
    }
    // A successful read can still carry a Java null, on which no method can be called.
    if (activity.Value().IsNull()) {
        Log::Warning("<b>[AndroidContext]</b> No current activity to read the Android ID");
        return std::nullopt;
    }
    JniResult<JavaObject> resolver =
        activity.Value().Call<JavaObject>("getContentResolver", "()Landroid/content/ContentResolver;");
    // The dollar sign is Java's binary name for a nested class, which class loading expects.
    JniResult<JavaClass> secure = JavaClass::Find("android.provider.Settings$Secure");
    if (!resolver || !secure) {
        return std::nullopt;
    }
    return secure.Value()
        .CallStatic<std::optional<std::string>>(
            "getString", "(Landroid/content/ContentResolver;Ljava/lang/String;)Ljava/lang/String;",
            resolver.Value(), "android_id")
        .ValueOr(std::nullopt);
}

}  // namespace Korvel::Engine
