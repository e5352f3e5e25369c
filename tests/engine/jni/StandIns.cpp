#include "engine/jni/StandIns.h"

#include "engine/jni/JavaClass.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Korvel::Engine::Testing {
namespace {

constexpr const char* TEXT = "Ljava/lang/String;";

// Looked up on first use and then kept for the process, so the JVM and its captured class loader
// must be in place before the first call.
const JavaClass& Script() {
    static const JavaClass script = JavaClass::Find("com.korvel.standins.Script").Value();
    return script;
}

// Records a non-fatal failure: the calling test goes on, and callers still have to handle a result
// without a value.
template <class R>
void Expect(const JniResult<R>& result) {
    if (!result) {
        ADD_FAILURE() << "scripting the Java stand-ins failed: " << result.Error();
    }
}

}  // namespace

void StandIns::Reset() {
    Expect(Script().CallStatic<void>("reset", "()V"));
}

std::vector<std::string> StandIns::Calls() {
    auto text = Script().CallStatic<std::optional<std::string>>("calls", "()Ljava/lang/String;");
    Expect(text);
    std::vector<std::string> calls;
    // Two kinds of absence end in an empty list: a failed call becomes nullopt, and a null Java
    // string becomes "". Only the first is also reported as a failure.
    std::istringstream lines(text.ValueOr(std::nullopt).value_or(""));
    // Splits at newlines, one call per line. A final newline adds no empty entry, but a newline
    // inside an argument would split that call in two.
    for (std::string line; std::getline(lines, line);) {
        calls.push_back(line);
    }
    return calls;
}

void StandIns::ClearCalls() {
    Expect(Script().CallStatic<void>("clearCalls", "()V"));
}

void StandIns::SetResult(const std::string& method, const std::optional<std::string>& value) {
    // Starting from std::string makes + concatenate, as two char pointers cannot be added. The
    // result is "(Ljava/lang/String;Ljava/lang/String;)V".
    Expect(Script().CallStatic<void>("setResult", std::string("(") + TEXT + TEXT + ")V", method, value));
}

void StandIns::ThrowOn(const std::string& method, const std::string& message) {
    Expect(Script().CallStatic<void>("throwOn", std::string("(") + TEXT + TEXT + ")V", method, message));
}

void StandIns::ReplyOn(const std::string& method, const std::string& objectName, const std::string& message,
                       const std::string& argument) {
    Expect(Script().CallStatic<void>("replyOn", std::string("(") + TEXT + TEXT + TEXT + TEXT + ")V", method,
                                     objectName, message, argument));
}

void StandIns::Post(const std::string& objectName, const std::string& method, const std::string& argument) {
    Expect(Script().CallStatic<void>("post", std::string("(") + TEXT + TEXT + TEXT + ")V", objectName, method,
                                     argument));
}

void StandIns::PostConcurrently(const std::string& objectName, const std::string& method, int threads,
                                int count) {
    Expect(Script().CallStatic<void>("postConcurrently", std::string("(") + TEXT + TEXT + "II)V", objectName,
                                     method, threads, count));
}

void StandIns::SetActivity(bool present) {
    Expect(Script().CallStatic<void>("setActivity", "(Z)V", present));
}

}  // namespace Korvel::Engine::Testing
