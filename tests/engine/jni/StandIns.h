#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Korvel::Engine::Testing {

// Scripts the Java stand-ins (com.korvel.standins.Script) through the JNI layer under test: what their
// methods return or throw, which call answers with a message from a Java thread, and the calls they got.
class StandIns {
public:
    // Forgets calls and scripts; installs a fresh current activity.
    static void Reset();
    // Every call the stand-ins received since Reset, as "method(arg, arg)", oldest first.
    static std::vector<std::string> Calls();
    static void ClearCalls();
    // The named Java method returns value (null when absent) from now on.
    static void SetResult(const std::string& method, const std::optional<std::string>& value);
    static void ThrowOn(const std::string& method, const std::string& message);
    // A call of method posts (objectName, message, argument) from a Java thread before it returns, after
    // the replies added for it before.
    static void ReplyOn(const std::string& method, const std::string& objectName, const std::string& message,
                        const std::string& argument);
    // Posts from a new Java thread and waits for it.
    static void Post(const std::string& objectName, const std::string& method, const std::string& argument);
    // threads Java threads post count messages each, argument "sender:index".
    static void PostConcurrently(const std::string& objectName, const std::string& method, int threads,
                                 int count);
    static void SetActivity(bool present);
};

}  // namespace Korvel::Engine::Testing
