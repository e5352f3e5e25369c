#pragma once

#include "engine/jni/JavaObject.h"
#include "engine/jni/JniResult.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Engine {

// What the engine's Java player (the activity side of the Android build) exposes to native code: the
// current activity in its static field, and the device facts read through it.
class AndroidContext {
public:
    static constexpr std::string_view PLAYER_CLASS = "com.korvel.engine.KorvelPlayer";

    // The player's "currentActivity" (a null object before the activity exists).
    static JniResult<JavaObject> CurrentActivity();
    // Settings.Secure "android_id" through the activity's content resolver; nothing when unavailable.
    static std::optional<std::string> AndroidId();
};

}  // namespace Korvel::Engine
