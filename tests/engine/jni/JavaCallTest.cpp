#include "engine/jni/JavaClass.h"
#include "engine/jni/JavaObject.h"
#include "engine/jni/TestJvm.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Korvel::Engine {
namespace {

JavaClass Find(std::string_view name) {
    // The expectation is not fatal, because a function that returns a value cannot use the ASSERT
    // macros. The error text still reaches the test's output.
    auto type = JavaClass::Find(name);
    EXPECT_TRUE(type) << type.Error();
    return std::move(type).Value();
}

TEST(JavaCall, ReturnsEveryKindOfResult) {
    EXPECT_EQ(42, Find("java.lang.Integer")
                      .CallStatic<std::int32_t>("parseInt", "(Ljava/lang/String;)I", "42")
                      .Value());
    EXPECT_EQ(-9000000000LL,
              Find("java.lang.Long")
                  .CallStatic<std::int64_t>("parseLong", "(Ljava/lang/String;)J", "-9000000000")
                  .Value());
    EXPECT_TRUE(
        Find("java.lang.Boolean").CallStatic<bool>("parseBoolean", "(Ljava/lang/String;)Z", "true").Value());
    EXPECT_FLOAT_EQ(
        2.5f,
        Find("java.lang.Float").CallStatic<float>("parseFloat", "(Ljava/lang/String;)F", "2.5").Value());
    EXPECT_DOUBLE_EQ(
        0.125,
        Find("java.lang.Double").CallStatic<double>("parseDouble", "(Ljava/lang/String;)D", "0.125").Value());
    EXPECT_EQ("7", Find("java.lang.String")
                       .CallStatic<std::optional<std::string>>("valueOf", "(I)Ljava/lang/String;", 7)
                       .Value());

    JavaObject boxed =
        Find("java.lang.Integer").CallStatic<JavaObject>("valueOf", "(I)Ljava/lang/Integer;", 7).Value();
    EXPECT_EQ("java.lang.Integer", boxed.ClassName());
    EXPECT_EQ(7, boxed.Call<std::int32_t>("intValue", "()I").Value());
    // A Java object also serves as an argument; comparing the boxed 7 with itself gives 0.
    EXPECT_EQ(0, boxed.Call<std::int32_t>("compareTo", "(Ljava/lang/Integer;)I", boxed).Value());
}

TEST(JavaCall, NullStringResultIsAbsent) {
    auto absent = Find("java.lang.System")
                      .CallStatic<std::optional<std::string>>(
                          "getProperty", "(Ljava/lang/String;)Ljava/lang/String;", "korvel.no.such.property");
    // There are two layers here: the call succeeded, and the optional inside it is empty because
    // Java returned null. A failed call would stop at this assertion.
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent.Value().has_value());
}

TEST(JavaCall, JavaExceptionIsLoggedClearedAndReportedAsFailure) {
    LogCapture capture;
    auto integer = Find("java.lang.Integer");
    auto failed = integer.CallStatic<std::int32_t>("parseInt", "(Ljava/lang/String;)I", "seven");
    ASSERT_FALSE(failed);
    EXPECT_NE(std::string::npos, failed.Error().find("java.lang.NumberFormatException"));
    EXPECT_EQ(-1, failed.ValueOr(-1));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "java.lang.NumberFormatException"));
    // JNI allows hardly any calls while an exception is pending, so it must be cleared before
    // control returns. The parse of "8" that follows uses the same class to show that calls still
    // work.
    EXPECT_FALSE(Testing::TestJvm::MainEnv()->ExceptionCheck());
    EXPECT_EQ(8, integer.CallStatic<std::int32_t>("parseInt", "(Ljava/lang/String;)I", "8").ValueOr(-1));
}

struct Refused {
    const char* what;
    std::string method;
    std::string signature;
    std::string error;  // a part of the failure's text
};

// Lets the test framework print a case by its description.
std::ostream& operator<<(std::ostream& out, const Refused& c) {
    return out << c.what;
}

class JavaCallRefused : public ::testing::TestWithParam<Refused> {};

// Calls that do not fit the method are refused before JNI sees them: JNI would read the jvalues as the
// signature says and corrupt memory.
TEST_P(JavaCallRefused, IsLoggedAndFails) {
    LogCapture capture;
    auto integer = Find("java.lang.Integer");
    const Refused& c = GetParam();
    // Each case passes the same single text "1" and asks for an int, so only the method name and
    // signature decide why it is refused.
    auto result = integer.CallStatic<std::int32_t>(c.method, c.signature, "1");
    ASSERT_FALSE(result) << c.what;
    EXPECT_NE(std::string::npos, result.Error().find(c.error)) << c.what << ": " << result.Error();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.method)) << c.what;
    EXPECT_FALSE(Testing::TestJvm::MainEnv()->ExceptionCheck()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, JavaCallRefused,
    ::testing::Values(Refused{"no such method", "parseNumber", "(Ljava/lang/String;)I", "NoSuchMethodError"},
                      Refused{"text for an int", "valueOf", "(I)I", "argument 0"},
                      Refused{"too many arguments", "parseInt", "()I", "1 arguments given for 0"},
                      Refused{"result not an int", "toString", "(Ljava/lang/String;)Ljava/lang/String;",
                              "result"},
                      Refused{"malformed signature", "parseInt", "(Ljava/lang/String;", "malformed"}));

TEST(JavaCall, WrongResultKindsAreRefused) {
    LogCapture capture;
    auto integer = Find("java.lang.Integer");
    // The signature promises an int and the caller asks for a bool; the value is not converted,
    // even though 1 could be read as true.
    EXPECT_FALSE(integer.CallStatic<bool>("parseInt", "(Ljava/lang/String;)I", "1"));
    // An Object result cannot be read as text: it may be anything.
    EXPECT_FALSE(Find("java.util.Objects")
                     .CallStatic<std::optional<std::string>>("requireNonNull",
                                                             "(Ljava/lang/Object;)Ljava/lang/Object;", "x"));
}

TEST(JavaCall, UnknownClassIsLoggedAndFails) {
    LogCapture capture;
    auto missing = JavaClass::Find("com.korvel.NoSuchClass");
    ASSERT_FALSE(missing);
    EXPECT_NE(std::string::npos, missing.Error().find("ClassNotFoundException"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "com.korvel.NoSuchClass"));
    EXPECT_FALSE(Testing::TestJvm::MainEnv()->ExceptionCheck());
}

TEST(JavaCall, CallOnNullObjectFails) {
    LogCapture capture;
    // A default-constructed object refers to nothing, so the call has to fail before any method
    // lookup.
    JavaObject none;
    EXPECT_FALSE(none.Call<void>("run", "()V"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "null object"));
}

}  // namespace
}  // namespace Korvel::Engine
