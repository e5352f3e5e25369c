#include "engine/jni/JniString.h"

#include "engine/jni/JavaClass.h"
#include "engine/jni/TestJvm.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Korvel::Engine {
namespace {

using namespace std::string_literals;

struct RoundTrip {
    std::string text;
    int javaLength;  // UTF-16 code units
};

// Names a case by its length alone, which keeps NUL and non-ASCII characters out of the printed
// parameter.
std::ostream& operator<<(std::ostream& out, const RoundTrip& c) {
    return out << c.javaLength << " units";
}

class JniStringRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Characters outside the BMP and NUL are where JNI's modified UTF-8 differs from UTF-8.
TEST_P(JniStringRoundTrip, KeepsTheTextAndGivesJavaItsUtf16Length) {
    JNIEnv* env = Testing::TestJvm::MainEnv();
    LocalRef<jstring> java = JniString::ToJava(env, GetParam().text);
    // A null reference must end the test here, because GetStringLength requires a valid string.
    ASSERT_TRUE(java);
    EXPECT_EQ(GetParam().javaLength, env->GetStringLength(java.Get()));
    EXPECT_EQ(GetParam().text, JniString::ToUtf8(env, java.Get()));
}

// A character outside the BMP counts as two units: "😀 ok" is 2 + 3 = 5, and "𝄞\0😀" is 2 + 1 + 2 =
// 5. The s suffix keeps what follows the NUL; a plain literal would end there.
INSTANTIATE_TEST_SUITE_P(Texts, JniStringRoundTrip,
                         ::testing::Values(RoundTrip{"", 0}, RoundTrip{"plain", 5}, RoundTrip{"Grüße", 5},
                                           RoundTrip{"日本語", 3}, RoundTrip{"😀 ok", 5},
                                           RoundTrip{"a\0b"s, 3}, RoundTrip{"𝄞\0😀"s, 5}));

TEST(JniString, ReadsCharactersOutsideTheBmpMadeByJava) {
    auto character = JavaClass::Find("java.lang.Character").Value();
    auto text = character.CallStatic<std::optional<std::string>>("toString", "(I)Ljava/lang/String;",
                                                                 std::int32_t{0x1F600});
    // Proves only that the call succeeded; a null Java string would show up in the comparison
    // below.
    ASSERT_TRUE(text);
    EXPECT_EQ("😀", text.Value());
}

TEST(JniString, NullJavaStringIsEmpty) {
    EXPECT_EQ("", JniString::ToUtf8(Testing::TestJvm::MainEnv(), nullptr));
}

struct Broken {
    std::string utf8;
    std::u16string utf16;
};

std::ostream& operator<<(std::ostream& out, const Broken& c) {
    return out << c.utf8.size() << " bytes";
}

class JniStringBrokenUtf8 : public ::testing::TestWithParam<Broken> {};

TEST_P(JniStringBrokenUtf8, BecomesReplacementCharacters) {
    EXPECT_EQ(GetParam().utf16, JniString::Utf8ToUtf16(GetParam().utf8));
}

// A broken sequence gives one U+FFFD, not one per byte: ED A0 80 becomes a single mark. Decoding
// resumes at the first byte that cannot continue it, so E6 97 'x' keeps the 'x'.
INSTANTIATE_TEST_SUITE_P(Inputs, JniStringBrokenUtf8,
                         ::testing::Values(Broken{"\xff", u"\uFFFD"},              // not a lead byte
                                           Broken{"a\xc3", u"a\uFFFD"},            // cut short
                                           Broken{"\xc0\xaf!", u"\uFFFD!"},        // overlong '/'
                                           Broken{"\xed\xa0\x80", u"\uFFFD"},      // a surrogate
                                           Broken{"\xf4\x90\x80\x80", u"\uFFFD"},  // past U+10FFFF
                                           Broken{"\xe6\x97x", u"\uFFFDx"}));      // continuation missing

TEST(JniString, LoneSurrogatesFromJavaBecomeReplacementCharacters) {
    // The literals are split before "a" because a hex escape takes in every hex digit after it,
    // and 'a' is one.
    EXPECT_EQ(
        "\xef\xbf\xbd"
        "a",
        JniString::Utf16ToUtf8(u"\xD83D"
                               u"a"));
    EXPECT_EQ("a\xef\xbf\xbd", JniString::Utf16ToUtf8(u"a\xDE00"));
}

}  // namespace
}  // namespace Korvel::Engine
